#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/values/text_arena.h"

namespace corvane {

// The cells of a spreadsheet as the grid holds them: every cell is text,
// numbers included, exactly as shown. Grid row 0 and column 0 are the
// headings (the matrix numbers, drawn from the position, never stored);
// row 1 holds the column labels and column 1 the row labels; grid cell
// (r, c) from row and column 2 on is matrix element (r - 1, c - 1).
// Each column also keeps its width in twips and whether its cells are
// right-aligned, which the sheet's files and number formats read.
// The texts live in one arena: a cell costs its 8-byte place, and a
// text its bytes and a length byte (two from 128 bytes on).
class SheetCells {
 public:
  static constexpr int kNewRows = 18;
  static constexpr int kNewColumns = 4;
  static constexpr int kDefaultWidth = 1200;  // twips

  SheetCells() : SheetCells(kNewRows, kNewColumns) {}
  SheetCells(int rows, int columns);

  // Grid rows and columns, the heading row and column included.
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // The matrix size: grid rows and columns less the headings and labels.
  int matrixRows() const { return rows_ - 2; }
  int matrixColumns() const { return columns_ - 2; }
  bool Contains(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
  }

  // A cell's text; "" outside the grid. The view lasts until the cells change.
  std::string_view Text(int row, int column) const;
  // Ignored outside the grid: a sheet never grows by writing past its edge.
  // The text may be a view of another cell.
  void SetText(int row, int column, std::string_view text);
  // Room for this many more bytes of text without growing: a hint from the
  // size of a file about to be read.
  void ReserveText(size_t bytes) { arena_.Reserve(bytes); }
  // Empties every cell of the block, both corners included.
  void Clear(int top, int left, int bottom, int right);

  // New size in grid rows and columns (at least 1 each): cells beyond it are
  // dropped, new ones are empty, new columns take the default layout.
  void Resize(int rows, int columns);
  // Empty rows (columns) before `at`, the rest moving down (right). Moved
  // columns keep their layout; the new ones take the layout of column `at`.
  void InsertRows(int at, int count);
  void InsertColumns(int at, int count);
  // Removes `count` rows (columns) from `at` on, clipped to the grid. The
  // texts move; column layouts stay with their positions, the last ones
  // going.
  void RemoveRows(int at, int count);
  void RemoveColumns(int at, int count);

  int Width(int column) const { return layout_[Index(column)].width; }
  void SetWidth(int column, int twips) { layout_[Index(column)].width = twips; }
  bool RightAligned(int column) const { return layout_[Index(column)].rightAligned; }
  void SetRightAligned(int column, bool right) { layout_[Index(column)].rightAligned = right; }

 private:
  struct ColumnLayout {
    int width = kDefaultWidth;
    bool rightAligned = true;
  };

  static size_t Index(int i) { return static_cast<size_t>(i); }
  size_t At(int row, int column) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  }

  using Place = TextArena::Place;

  void Forget(Place place) { dead_ += arena_.Room(place); }
  void ForgetBlock(int top, int left, int bottom, int right);
  // Rebuilds the arena once most of it is dead.
  void Tidy();

  int rows_ = 0;
  int columns_ = 0;
  std::vector<Place> places_;  // row-major, rows_ x columns_
  TextArena arena_;
  size_t dead_ = 0;  // arena bytes that no cell holds
  std::vector<ColumnLayout> layout_;
};

}  // namespace corvane
