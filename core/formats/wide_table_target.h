#pragma once
#include <string_view>

namespace corvane {

// Where the labels and numbers of a wide table go once its label rows and
// columns are known: the workspace's cells, or a spreadsheet's. Positions
// are in matrix numbering: row 0 holds the column labels, column 0 the row
// labels, (0, 0) is the corner, data starts at row and column 1.
class WideTableTarget {
 public:
  // False, storing nothing, for a value the target cannot hold (NaN, an infinity).
  [[nodiscard]] virtual bool Value(int row, int column, double value) = 0;
  virtual void Label(int row, int column, std::string_view text) = 0;
  // Counts a position towards the highest row and column of the file.
  virtual void See(int row, int column) = 0;

 protected:
  ~WideTableTarget() = default;
};

}  // namespace corvane
