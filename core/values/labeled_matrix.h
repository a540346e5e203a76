#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/matrix.h"

namespace corvane {

// The workspace: values indexed [0..R+1][0..C+1] with data in rows 1..R and
// columns 1..C, and 16-character labels for every row and column index.
// Row 0, column 0 and the slots after the last row and column are scratch
// space for totals and pivots. Storage is one contiguous row-major block.
class LabeledMatrix {
 public:
  LabeledMatrix() = default;
  LabeledMatrix(int rows, int columns) { Allocate(rows, columns); }

  // Sizes the arrays for rows x columns data cells, all zero or blank.
  // Throws std::bad_alloc when the memory cannot be had (callers report it).
  void Allocate(int rows, int columns);
  void Release();
  bool IsAllocated() const { return values_.IsAllocated(); }

  int rows() const { return values_.rows(); }
  int columns() const { return values_.columns(); }
  // Distance between the starts of two consecutive rows (columns + 2).
  int stride() const { return values_.stride(); }

  double& at(int r, int c) { return values_.at(r, c); }
  double at(int r, int c) const { return values_.at(r, c); }
  double* row(int r) { return values_.row(r); }
  const double* row(int r) const { return values_.row(r); }
  MatrixView view() { return values_.view(); }
  ConstMatrixView view() const { return values_.view(); }

  const std::string& rowLabel(int r) const { return rowLabels_[static_cast<size_t>(r)]; }
  const std::string& columnLabel(int c) const { return columnLabels_[static_cast<size_t>(c)]; }
  // Keeps the first 16 characters and pads a shorter text with blanks.
  void setRowLabel(int r, std::string_view text);
  void setColumnLabel(int c, std::string_view text);

 private:
  Matrix values_;
  std::vector<std::string> rowLabels_;
  std::vector<std::string> columnLabels_;
};

// Gives `to` the row and column labels of `from`, which is no larger.
void CopyLabels(const LabeledMatrix& from, LabeledMatrix& to);

// The workspace's values as a view for the numerical routines.
inline MatrixView ViewOf(LabeledMatrix& m) { return m.view(); }
inline ConstMatrixView ViewOf(const LabeledMatrix& m) { return m.view(); }

}  // namespace corvane
