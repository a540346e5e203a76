#pragma once
#include <QTableView>

#include "core/values/grid_range.h"
#include "core/values/sheet_cells.h"
#include "gui/sheet/sheet_model.h"

namespace corvane {

// The sheet's grid (`Grid1`): it owns the cells and their Qt model and
// speaks in grid positions, heading row and column included, as every
// sheet command counts them. It has a current cell, which anchors the
// selection, and a selection end, the opposite corner of the selected
// block. Cells are never edited in place: typing follows the sheet's own
// rules. A change of size or shape resets the model, which is the signal
// to show the new matrix size.
class SheetGrid : public QTableView {
  Q_OBJECT

 public:
  explicit SheetGrid(QWidget* parent = nullptr);

  SheetCells& cells() { return cells_; }
  const SheetCells& cells() const { return cells_; }
  SheetModel& sheetModel() { return model_; }

  int rows() const { return cells_.rows(); }
  int columns() const { return cells_.columns(); }
  int fixedRows() const { return model_.fixedRows(); }
  int fixedColumns() const { return model_.fixedColumns(); }
  // Freezes (2) or frees (1) the labels row and column; the current cell
  // moves off a row or column that becomes frozen.
  void SetFixed(int rows, int columns);

  // The current cell; the first non-frozen cell when there is none.
  int currentRow() const;
  int currentColumn() const;
  // Makes a cell current and the whole selection (held inside the
  // non-frozen part of the grid).
  void SetCurrentCell(int row, int column);
  // `SelectCell`: the same, then the cell counts as entered (the edit box
  // shows it and the next key starts a new entry), as after a click.
  void SelectCell(int row, int column);
  // The selected block; the current cell alone when nothing is selected.
  GridRange selection() const;
  // Selects from the current cell to this corner, keeping the current cell.
  void SetSelectionEnd(int row, int column);

  // The width of a text in the grid's font, in twips.
  int TextWidth(const QString& text) const;
  // What a cell draws beside its text (the style's text margins and the
  // grid line), in twips: a column must be this much wider than its text.
  int CellPadding() const;

  // A new size in grid rows and columns, keeping what fits.
  void Resize(int rows, int columns);
  // After the cells changed size or shape outside the grid's own calls.
  void Reload();

  // Column widths in twips, the unit of the sheet's files and commands.
  int ColumnWidth(int column) const { return cells_.Width(column); }
  void SetColumnWidth(int column, int twips);

  // The first grid row and column scrolled into view, and moving them;
  // false, moving nothing, when the grid cannot show that row (column) first.
  int topRow() const;
  int leftColumn() const;
  bool SetTopRow(int row);
  bool SetLeftColumn(int column);

 signals:
  // A cell was entered by a click or by SelectCell (never by the arrow keys).
  void cellEntered(int row, int column);

 private:
  void ApplyColumnWidths();

  SheetCells cells_;
  SheetModel model_;
};

}  // namespace corvane
