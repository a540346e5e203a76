#pragma once
#include <cstddef>
#include <stdexcept>
#include <type_traits>

namespace corvane {

// A window on a contiguous row-major block of doubles that keeps the
// workspace's index convention: data in rows 1..rows() and columns
// 1..columns(), with index 0 and the index after the last row or column
// as scratch slots. The workspace and the models' own matrices both hand
// out views, so every numerical routine is written once for both.
template <typename Value>
class BasicMatrixView {
 public:
  BasicMatrixView(Value* origin, int rows, int columns, std::ptrdiff_t stride)
      : origin_(origin), rows_(rows), columns_(columns), stride_(stride) {}

  // A read-only view of a writable one.
  template <typename Other>
  requires(std::is_const_v<Value>&& std::is_same_v<std::remove_const_t<Value>, Other>)
      BasicMatrixView(const BasicMatrixView<Other>& other)  // NOLINT: intended conversion
      : BasicMatrixView(other.row(0), other.rows(), other.columns(), other.stride()) {}

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  std::ptrdiff_t stride() const { return stride_; }

  Value& at(int r, int c) const { return origin_[r * stride_ + c]; }
  Value* row(int r) const { return origin_ + r * stride_; }

  // The first and one past the last element the view can reach.
  Value* begin() const { return origin_; }
  Value* end() const { return origin_ + (rows_ + 1) * stride_ + columns_ + 2; }

 private:
  Value* origin_;
  int rows_;
  int columns_;
  std::ptrdiff_t stride_;
};

using MatrixView = BasicMatrixView<double>;
using ConstMatrixView = BasicMatrixView<const double>;

// Refuses, as a programming error, an index range that would reach past the
// scratch slots of a view, below its first slot, or into a matrix without
// storage: no routine may read or write outside its matrix.
template <typename Value>
void RequireReach(const BasicMatrixView<Value>& m, int highestRow, int highestColumn,
                  int lowestIndex = 0) {
  if (m.begin() == nullptr || lowestIndex < 0 || highestRow > m.rows() + 1 ||
      highestColumn > m.columns() + 1) {
    throw std::out_of_range("matrix index beyond the matrix bounds");
  }
}

// Refuses, as a programming error, a target without rows x columns data
// cells: results go to data cells only, never into a target's scratch slots.
void RequireFit(ConstMatrixView target, int rows, int columns);

// True when two views share any storage.
bool SharesStorage(ConstMatrixView a, ConstMatrixView b);

// The square window of `order` rows and columns whose data cell (1, 1) is
// m's cell (first, first); its scratch row and column 0 are m's row and
// column first - 1, so a routine that writes them writes into m.
template <typename Value>
BasicMatrixView<Value> DiagonalBlock(const BasicMatrixView<Value>& m, int first, int order) {
  const int last = first + order - 1;
  if (first < 1 || order < 1 || last > m.rows() || last > m.columns()) {
    throw std::out_of_range("block beyond the matrix bounds");
  }
  return BasicMatrixView<Value>(m.row(first - 1) + (first - 1), order, order, m.stride());
}

}  // namespace corvane
