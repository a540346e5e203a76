#pragma once
#include <vector>

#include "core/values/matrix_view.h"

namespace corvane {

// A model's working matrix with the workspace's index convention: values
// indexed [0..rows+1][0..columns+1], data from index 1, one contiguous
// row-major block.
class Matrix {
 public:
  Matrix() = default;
  Matrix(int rows, int columns) { Allocate(rows, columns); }

  // Sizes the matrix for rows x columns data cells, all zero. Throws
  // std::bad_alloc when the memory cannot be had (callers report it); the
  // old contents are gone either way.
  void Allocate(int rows, int columns);
  void Release();
  bool IsAllocated() const { return !values_.empty(); }

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  int stride() const { return columns_ + 2; }

  double& at(int r, int c) { return values_[Offset(r, c)]; }
  double at(int r, int c) const { return values_[Offset(r, c)]; }
  double* row(int r) { return values_.data() + Offset(r, 0); }
  const double* row(int r) const { return values_.data() + Offset(r, 0); }

  // A matrix without storage gives a view without storage, which every routine refuses.
  MatrixView view() { return MatrixView(storage(), rows_, columns_, stride()); }
  ConstMatrixView view() const { return ConstMatrixView(storage(), rows_, columns_, stride()); }
  operator MatrixView() { return view(); }             // NOLINT: a matrix is usable as a view
  operator ConstMatrixView() const { return view(); }  // NOLINT

 private:
  double* storage() { return IsAllocated() ? values_.data() : nullptr; }
  const double* storage() const { return IsAllocated() ? values_.data() : nullptr; }
  size_t Offset(int r, int c) const {
    return static_cast<size_t>(r) * static_cast<size_t>(stride()) + static_cast<size_t>(c);
  }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<double> values_;
};

}  // namespace corvane
