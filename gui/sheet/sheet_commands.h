#pragma once
#include <QObject>
#include <QString>
#include <functional>

#include "core/ports/messages.h"
#include "core/values/program_state.h"
#include "gui/sheet/sheet_grid.h"
#include "gui/sheet/two_value_dialog.h"

namespace corvane {

// What the sheet's window does for the commands: whether the sheet has
// unsaved changes or a file of its own, and its Save (true on success).
struct SheetSaving {
  std::function<bool()> changedOrTitled;
  std::function<bool()> save;
};

// The structure and tool commands of a sheet: insert and delete rows and
// columns, resize, go to, number formats, frozen titles and the calculator. The window's menu calls
// the slots; the signals tell the window what it must do itself.
class SheetCommands : public QObject {
  Q_OBJECT

 public:
  SheetCommands(SheetGrid& grid, ProgramState& state, Messages& messages);

  void SetSaving(SheetSaving saving) { saving_ = std::move(saving); }
  // The calculator program found at start-up ("" when none was).
  void SetCalculator(const QString& program) { calculator_ = program; }

  TwoValueDialog& dialog() { return valuesDialog_; }

 public slots:
  void InsertRowsColumns();
  void DeleteRowsColumns();
  void ResizeSheet();
  void GoTo();

  void Scientific();
  void Decimal();
  void NoFormatting();

  void FreezeColumnHeadings();
  void FreezeRowStubs();
  // Frees both titles when both are frozen, else freezes both.
  void FreezeBoth();

  void Calculator();

 signals:
  // The sheet was edited (not by Resize, which is no edit).
  void changed();
  // The check marks of "Column Headings" and "Row Stubs" ("Both" is both).
  void titlesFrozen(bool headings, bool stubs);

 private:
  // Inserts or removes (a step of the cells) the rows and columns the
  // dialog asks for at the current cell.
  using CellsStep = void (SheetCells::*)(int at, int count);
  void ChangeRowsColumns(const QString& caption, CellsStep rowsStep, CellsStep columnsStep);
  // Labels "Rows" and "Columns" and the selected rows and columns as the
  // values when two or more are selected, or whole rows or columns are.
  void PrepareRowColDialog(const QString& caption);
  // True unless the user cancelled or a save he asked for failed.
  bool SaveBeforeShrinking(int rows, int columns);
  // The view's first column, else the nearest to its left the grid can
  // show; then the same for the top row.
  void ScrollBackTo(int row, int column);
  void ShowNumbersInFormat();
  // The fixed rows (columns) for the labels row (column) frozen or not.
  int TitleRows(bool frozen) const;
  int TitleColumns(bool frozen) const;
  // Freezes the titles as asked, keeping the view where it was.
  void FreezeTitles(int rows, int columns);
  void ReportFrozenTitles();

  SheetGrid& grid_;
  ProgramState& state_;
  Messages& messages_;
  TwoValueDialog valuesDialog_;
  SheetSaving saving_;
  QString calculator_;
  // What the Decimal dialog offers: the values it held last.
  int integers_ = 0;
  int decimals_ = 0;
};

}  // namespace corvane
