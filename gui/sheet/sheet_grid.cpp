/*
 * Shows the sheet's cells in a table view and translates between grid positions, which count the
 * frozen rows and columns, and the view's own sections, which start after them. Moves of the
 * current cell pass through SetCurrentCell, which clamps them to the non-frozen part. Changes of
 * size or shape follow one order: remember the position, change the cells or the model, then set
 * the position again. Column widths live in the cells in twips and are copied to the header in
 * pixels.
 */
#include "gui/sheet/sheet_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "gui/sheet/sheet_header.h"
#include "gui/shell/twips.h"

namespace corvane {
SheetGrid::SheetGrid(QWidget* parent) : QTableView(parent), model_(cells_) {
  setHorizontalHeader(new SheetHeader(this));
  setModel(&model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  // Every row is as high as the first, so nothing scales with the sheet's rows.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // A text wider than its cell loses its middle: a number keeps its sign and
  // its exponent, a label its first and last words.
  setTextElideMode(Qt::ElideMiddle);
  connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
    emit cellEntered(model_.GridRow(index), model_.GridColumn(index));
  });
  // A section stands for another column once the frozen part changes: column 5 is section 3 with
  // two fixed columns, section 4 with one. The stored widths are therefore applied again after
  // each reset.
  connect(&model_, &QAbstractItemModel::modelReset, this, &SheetGrid::ApplyColumnWidths);
  ApplyColumnWidths();
  SetCurrentCell(fixedRows(), fixedColumns());
}

// The position is read first, because it is derived from the fixed counts that are about to
// change. Freezing a second row while row 1 is current ends on row 2, through the clamp in
// SetCurrentCell.
void SheetGrid::SetFixed(int rows, int columns) {
  const int row = currentRow();
  const int column = currentColumn();
  model_.SetFixed(rows, columns);
  // A taller frozen heading needs room for the labels line.
  horizontalHeader()->setMinimumHeight(fixedRows() == 2 ? 2 * fontMetrics().height() + 6 : 0);
  SetCurrentCell(row, column);
}

int SheetGrid::currentRow() const {
  const QModelIndex index = currentIndex();
  return index.isValid() ? model_.GridRow(index) : fixedRows();
}

int SheetGrid::currentColumn() const {
  const QModelIndex index = currentIndex();
  return index.isValid() ? model_.GridColumn(index) : fixedColumns();
}

void SheetGrid::SetCurrentCell(int row, int column) {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow: with two rows, both fixed, the bounds are 2 and 2 rather than 2 and 1.
  row = std::clamp(row, fixedRows(), std::max(rows() - 1, fixedRows()));
  column = std::clamp(column, fixedColumns(), std::max(columns() - 1, fixedColumns()));
  const QModelIndex index = model_.CellIndex(row, column);
  if (!index.isValid()) return;
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void SheetGrid::SelectCell(int row, int column) {
  SetCurrentCell(row, column);
  // Reports the position actually reached, which differs from the arguments when they were
  // clamped.
  emit cellEntered(currentRow(), currentColumn());
}

GridRange SheetGrid::selection() const {
  const QItemSelection selected = selectionModel()->selection();
  if (selected.isEmpty()) {
    return {currentRow(), currentColumn(), currentRow(), currentColumn()};
  }
  // Starts inside out, so that the first part replaces all four bounds; several parts end up as
  // the one block that encloses them.
  GridRange range{rows(), columns(), -1, -1};
  for (const QItemSelectionRange& part : selected) {
    range.top = std::min(range.top, part.top() + fixedRows());
    range.left = std::min(range.left, part.left() + fixedColumns());
    range.bottom = std::max(range.bottom, part.bottom() + fixedRows());
    range.right = std::max(range.right, part.right() + fixedColumns());
  }
  return range;
}

void SheetGrid::SetSelectionEnd(int row, int column) {
  const QModelIndex anchor = currentIndex();
  row = std::clamp(row, fixedRows(), rows() - 1);
  column = std::clamp(column, fixedColumns(), columns() - 1);
  const QModelIndex end = model_.CellIndex(row, column);
  if (!anchor.isValid() || !end.isValid()) return;
  // Only the selection changes here. Moving the current index as well would lose the anchor for
  // the next call.
  selectionModel()->select(QItemSelection(anchor, end), QItemSelectionModel::ClearAndSelect);
}

int SheetGrid::TextWidth(const QString& text) const {
  // An inch has 1440 twips, so 10 pixels at 96 dpi give 150.
  return fontMetrics().horizontalAdvance(text) * 1440 / logicalDpiX();
}

int SheetGrid::CellPadding() const {
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  // Margins on both sides plus one pixel of grid line: a margin of 3 gives 7 pixels, or 105 twips
  // at 96 dpi.
  return (2 * margin + 1) * 1440 / logicalDpiX();
}

void SheetGrid::Resize(int rows, int columns) {
  const int row = currentRow();
  const int column = currentColumn();
  // The cells must have their new size before the model reloads from them. Shrinking to 10 rows
  // with row 15 current leaves row 9 current.
  cells_.Resize(rows, columns);
  model_.Reload();
  SetCurrentCell(row, column);
}

void SheetGrid::Reload() {
  const int row = currentRow();
  const int column = currentColumn();
  model_.Reload();
  SetCurrentCell(row, column);
}

void SheetGrid::SetColumnWidth(int column, int twips) {
  if (column < 0 || column >= columns()) return;
  cells_.SetWidth(column, twips);
  // A frozen column keeps its stored width but has no section to resize.
  if (column >= fixedColumns()) {
    horizontalHeader()->resizeSection(column - fixedColumns(), TwipsToPixels(twips, *this));
  }
}

// Both scroll bars count whole rows and columns, so their values are the
// first row and column in view.
int SheetGrid::topRow() const { return verticalScrollBar()->value() + fixedRows(); }

int SheetGrid::leftColumn() const { return horizontalScrollBar()->value() + fixedColumns(); }

bool SheetGrid::SetTopRow(int row) {
  const int value = row - fixedRows();
  // The scroll bar's maximum is the last row that can stand first: with a maximum of 79 and one
  // fixed row, row 80 is accepted and row 81 refused.
  if (value < 0 || value > verticalScrollBar()->maximum()) return false;
  verticalScrollBar()->setValue(value);
  return true;
}

bool SheetGrid::SetLeftColumn(int column) {
  const int value = column - fixedColumns();
  if (value < 0 || value > horizontalScrollBar()->maximum()) return false;
  horizontalScrollBar()->setValue(value);
  return true;
}

void SheetGrid::ApplyColumnWidths() {
  for (int column = fixedColumns(); column < columns(); ++column) {
    horizontalHeader()->resizeSection(column - fixedColumns(),
                                      TwipsToPixels(cells_.Width(column), *this));
  }
}

}  // namespace corvane
