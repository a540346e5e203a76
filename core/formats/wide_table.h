#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "core/values/account_limit.h"
#include "core/values/labeled_matrix.h"
#include "core/values/wide_table_layout.h"

namespace corvane {

// The cells of one sheet (a CSV file, or a workbook's sheet) as a reader
// meets them, before it is known which leading rows and columns hold
// labels. Positions count from 0, the top row and the left column, and
// must come in reading order (row by row, left to right). Empty cells are
// not added: they read as 0.
//
// Memory never follows the size a file claims: only cells within
// kHeldSize rows and columns are kept, texts only where a label may stand
// (the first kMostLabelLines rows and columns) and cut to kHeldTextBytes,
// and the first text cell that can only be a data cell ends the keeping,
// since that cell refuses the file. The extent counts every cell added.
class WideTable {
 public:
  static constexpr int kLabelBand = WideTableLayout::kMostLabelLines;
  static constexpr int kHeldSize = kHighestAccountLimit + kLabelBand;
  static constexpr size_t kHeldTextBytes = 64;

  // What a cell holds: a number, or one of the things that are no number
  // (Formula: a formula whose result the file does not hold).
  enum class Kind : uint8_t { Number, Text, Error, Date, Truth, Formula };

  struct Cell {
    int row;
    int column;
    double number;  // with Number (and Date: the day count)
    uint32_t textStart;
    uint16_t textLength;
    Kind kind;
  };

  // `written` is the number as the file writes it, kept for a label position.
  // False when the position does not come after the last one added.
  [[nodiscard]] bool AddNumber(int row, int column, double value, std::string_view written);
  // Text, an error value ("#N/A"), a date (as written), a truth value
  // ("TRUE") or a formula without its result ("").
  [[nodiscard]] bool AddOther(int row, int column, Kind kind, std::string_view text);

  // Past the first text that can only stand in a data cell: nothing more is kept.
  bool closed() const { return closed_; }
  int rows() const { return rows_; }        // 1 + the last row holding a cell
  int columns() const { return columns_; }  // 1 + the last column holding a cell
  const std::deque<Cell>& cells() const { return cells_; }
  std::string_view TextOf(const Cell& cell) const {
    return std::string_view(texts_).substr(cell.textStart, cell.textLength);
  }

 private:
  bool Admit(int row, int column);
  void Keep(int row, int column, Kind kind, double number, std::string_view text);

  // In blocks: a table of a million cells grows without being copied and
  // needs no guess at its size beforehand, which a file could inflate.
  std::deque<Cell> cells_;
  std::string texts_;
  int rows_ = 0;
  int columns_ = 0;
  int lastRow_ = -1;
  int lastColumn_ = -1;
  bool closed_ = false;
};

}  // namespace corvane
