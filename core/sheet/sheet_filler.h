#pragma once
#include <cstddef>
#include <string_view>

#include "core/values/sheet_cells.h"

namespace corvane {

// Puts the texts read from files into a sheet's cells, growing the grid to
// hold them. The grid never shrinks while files are read; it grows by
// doubling, so a file written column by column does not copy the grid at
// every new column, and `Finish` sets the size that was asked for. Cells
// beyond the limit of rows and columns (the program's account limit) are not
// placed; the filler remembers that some were met.
class SheetFiller {
 public:
  SheetFiller(SheetCells& cells, int limit);

  // Matrix rows and columns that the sheet may reach.
  int limit() const { return limit_; }

  // Places the text at grid (row, column), from row and column 1 on (the
  // headings are never stored); outside the limit only `overflowed` learns of it.
  void Place(int row, int column, std::string_view text);
  // A file of this many bytes is about to be read.
  void Expect(size_t bytes) { cells_.ReserveText(bytes); }
  // The grown size reaches at least this many matrix rows and columns.
  void GrowTo(int rows, int columns);
  // Gives the grid the matrix size rows x columns (held to 0..limit).
  void Finish(int rows, int columns);

  int grownRows() const { return grownRows_; }
  int grownColumns() const { return grownColumns_; }
  bool overflowed() const { return overflowed_; }

 private:
  int Held(int size) const;
  void Reserve(int gridRows, int gridColumns);

  SheetCells& cells_;
  int limit_;
  int grownRows_;
  int grownColumns_;
  bool overflowed_ = false;
};

}  // namespace corvane
