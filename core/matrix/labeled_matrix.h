#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The workspace: values indexed [0..R+1][0..C+1] with data in rows 1..R and
// columns 1..C, and 16-character labels for every row and column index.
// Row 0, column 0 and the slots after the last row and column are scratch
// space for totals and pivots. Storage is one contiguous row-major block.
class LabeledMatrix {
 public:
  static constexpr int kMaxSize = 1024;

  LabeledMatrix() = default;
  LabeledMatrix(int rows, int columns) { Allocate(rows, columns); }

  // Sizes the arrays for rows x columns data cells, all zero or blank.
  // Throws std::bad_alloc when the memory cannot be had (callers report it).
  void Allocate(int rows, int columns);
  void Release();
  bool IsAllocated() const { return !values_.empty(); }

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // Distance between the starts of two consecutive rows (columns + 2).
  int stride() const { return columns_ + 2; }

  double& at(int r, int c) { return values_[Offset(r, c)]; }
  double at(int r, int c) const { return values_[Offset(r, c)]; }
  double* row(int r) { return values_.data() + Offset(r, 0); }
  const double* row(int r) const { return values_.data() + Offset(r, 0); }

  const std::string& rowLabel(int r) const { return rowLabels_[static_cast<size_t>(r)]; }
  const std::string& columnLabel(int c) const { return columnLabels_[static_cast<size_t>(c)]; }
  // Keeps the first 16 characters and pads a shorter text with blanks.
  void setRowLabel(int r, std::string_view text);
  void setColumnLabel(int c, std::string_view text);

 private:
  size_t Offset(int r, int c) const {
    return static_cast<size_t>(r) * static_cast<size_t>(stride()) + static_cast<size_t>(c);
  }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<double> values_;
  std::vector<std::string> rowLabels_;
  std::vector<std::string> columnLabels_;
};

}  // namespace corvane
