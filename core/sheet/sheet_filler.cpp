#include "core/sheet/sheet_filler.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

constexpr int kGridLimit = SheetFiller::kLimit + 2;

int Held(int size) { return std::clamp(size, 0, SheetFiller::kLimit); }

// The grid size to grow to: what is needed, or twice what there is.
int GrownGrid(int current, int needed) {
  if (needed <= current) return current;
  return std::min(std::max(needed, 2 * current), kGridLimit);
}

}  // namespace

SheetFiller::SheetFiller(SheetCells& cells)
    : cells_(cells), grownRows_(cells.matrixRows()), grownColumns_(cells.matrixColumns()) {}

void SheetFiller::Place(int row, int column, std::string text) {
  if (row < 1 || column < 1) return;
  if (row > kGridLimit - 1 || column > kGridLimit - 1) {
    overflowed_ = true;
    return;
  }
  GrowTo(row - 1, column - 1);
  cells_.SetText(row, column, std::move(text));
}

void SheetFiller::GrowTo(int rows, int columns) {
  if (rows > kLimit || columns > kLimit) overflowed_ = true;
  grownRows_ = std::max(grownRows_, Held(rows));
  grownColumns_ = std::max(grownColumns_, Held(columns));
  Reserve(grownRows_ + 2, grownColumns_ + 2);
}

void SheetFiller::Finish(int rows, int columns) {
  cells_.Resize(Held(rows) + 2, Held(columns) + 2);
}

void SheetFiller::Reserve(int gridRows, int gridColumns) {
  if (gridRows <= cells_.rows() && gridColumns <= cells_.columns()) return;
  cells_.Resize(GrownGrid(cells_.rows(), gridRows), GrownGrid(cells_.columns(), gridColumns));
}

}  // namespace corvane
