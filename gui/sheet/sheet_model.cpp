/*
 * Presents the sheet's store to Qt as a table that begins at the first cell not frozen. Table
 * positions become grid positions by adding fixedRows_ and fixedColumns_, and the frozen labels
 * reach the views through headerData instead. Text set here goes to the store first and is then
 * announced by CellsChanged, while a new frozen count or a Reload resets the whole model.
 */
#include "gui/sheet/sheet_model.h"

#include <algorithm>

#include "core/sheet/apply_number_format.h"

namespace corvane {

SheetModel::SheetModel(SheetCells& cells, QObject* parent)
    : QAbstractTableModel(parent), cells_(cells) {}

// The counts shift the meaning of the table's positions, so a real change needs a full reset; an
// unchanged pair returns early and spares the views one.
void SheetModel::SetFixed(int rows, int columns) {
  rows = std::clamp(rows, 1, 2);
  columns = std::clamp(columns, 1, 2);
  if (rows == fixedRows_ && columns == fixedColumns_) return;
  beginResetModel();
  fixedRows_ = rows;
  fixedColumns_ = columns;
  endResetModel();
}

// The check catches the frozen side, where the subtraction would go negative; index() itself gives
// an invalid index past the last row or column.
QModelIndex SheetModel::CellIndex(int gridRow, int gridColumn) const {
  if (gridRow < fixedRows_ || gridColumn < fixedColumns_) return {};
  return index(gridRow - fixedRows_, gridColumn - fixedColumns_);
}

void SheetModel::SetShownPattern(const std::string& pattern) { shownPattern_ = pattern; }

void SheetModel::SetText(int gridRow, int gridColumn, const QString& text) {
  cells_.SetText(gridRow, gridColumn, text.toStdString());
  CellsChanged(gridRow, gridColumn, gridRow, gridColumn);
}

// Clips a grid block to the table. With two frozen rows, a change of grid rows 1 to 5 refreshes
// the column headings and table rows 0 to 3; a change of row 1 alone gives a last row of -1 and
// stops before dataChanged.
void SheetModel::CellsChanged(int top, int left, int bottom, int right) {
  // A frozen labels row or column is drawn by the headers.
  if (top < fixedRows_) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  if (left < fixedColumns_) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
  const int firstRow = std::max(top, fixedRows_) - fixedRows_;
  const int firstColumn = std::max(left, fixedColumns_) - fixedColumns_;
  const int lastRow = std::min(bottom - fixedRows_, rowCount() - 1);
  const int lastColumn = std::min(right - fixedColumns_, columnCount() - 1);
  if (firstRow > lastRow || firstColumn > lastColumn) return;
  emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn));
}

void SheetModel::Reload() {
  beginResetModel();
  endResetModel();
}

int SheetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(cells_.rows() - fixedRows_, 0);
}

int SheetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(cells_.columns() - fixedColumns_, 0);
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int column = GridColumn(index);
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(ShownText(cells_.Text(GridRow(index), column), shownPattern_));
    // The edit role hands out the stored text without the pattern, so formatting does not flow
    // back into a cell.
    case Qt::EditRole:
      return QString::fromUtf8(cells_.Text(GridRow(index), column));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignVCenter |
                                 (cells_.RightAligned(column) ? Qt::AlignRight : Qt::AlignLeft));
    default:
      return {};
  }
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  SetText(GridRow(index), GridColumn(index), value.toString());
  // SetText does not emit this, so a direct caller of SetText has to report the edit itself.
  emit edited();
  return true;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
  // Typing goes through the sheet's own key rules, never an item editor.
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::TextAlignmentRole) {
    // A frozen labels column is drawn in the row headings, left-aligned like its labels.
    const bool labels = orientation == Qt::Vertical && fixedColumns_ == 2;
    return QVariant::fromValue(labels ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
  }
  if (role != Qt::DisplayRole) return {};
  // The heading shows the matrix number: grid position less one.
  if (orientation == Qt::Horizontal) {
    // With one frozen column, section 0 is grid column 1 and is headed 0; with two it is grid
    // column 2 and is headed 1.
    const int column = section + fixedColumns_;
    const QString number = QString::number(column - 1);
    return fixedRows_ == 2 ? number + '\n' + QString::fromUtf8(cells_.Text(1, column)) : number;
  }
  const int row = section + fixedRows_;
  const QString number = QString::number(row - 1);
  return fixedColumns_ == 2 ? number + "  " + QString::fromUtf8(cells_.Text(row, 1)) : number;
}

}  // namespace corvane
