/*
 * Stores texts in a grid that is enlarged just before they need it. Each placement turns its grid
 * position into a matrix size, raises the recorded maximum and resizes the cells only if they are
 * too small. That maximum is kept apart from the real grid size, which doubling can push past it.
 */
#include "core/sheet/sheet_filler.h"

#include <algorithm>

namespace corvane {
namespace {

// The grid size to grow to: what is needed, or twice what there is, within the grid's limit.
int GrownGrid(int current, int needed, int gridLimit) {
  if (needed <= current) return current;
  // From 10, a need of 11 gives 20 and a need of 25 gives 25, both capped at gridLimit.
  return std::min(std::max(needed, 2 * current), gridLimit);
}

}  // namespace

SheetFiller::SheetFiller(SheetCells& cells, int limit)
    : cells_(cells),
      limit_(limit),
      grownRows_(cells.matrixRows()),
      grownColumns_(cells.matrixColumns()) {}

void SheetFiller::Place(int row, int column, std::string_view text) {
  if (row < 1 || column < 1) return;
  if (row > limit_ + 1 || column > limit_ + 1) {
    overflowed_ = true;
    return;
  }
  GrowTo(row - 1, column - 1);
  cells_.SetText(row, column, text);
}

void SheetFiller::GrowTo(int rows, int columns) {
  if (rows > limit_ || columns > limit_) overflowed_ = true;
  grownRows_ = std::max(grownRows_, Held(rows));
  grownColumns_ = std::max(grownColumns_, Held(columns));
  // Grid indexes run one ahead of matrix indexes and start at 0, hence two extra.
  Reserve(grownRows_ + 2, grownColumns_ + 2);
}

void SheetFiller::Finish(int rows, int columns) {
  cells_.Resize(Held(rows) + 2, Held(columns) + 2);
}

int SheetFiller::Held(int size) const { return std::clamp(size, 0, limit_); }

void SheetFiller::Reserve(int gridRows, int gridColumns) {
  if (gridRows <= cells_.rows() && gridColumns <= cells_.columns()) return;
  const int gridLimit = limit_ + 2;
  cells_.Resize(GrownGrid(cells_.rows(), gridRows, gridLimit),
                GrownGrid(cells_.columns(), gridColumns, gridLimit));
}

}  // namespace corvane
