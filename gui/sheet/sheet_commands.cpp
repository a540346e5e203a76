#include "gui/sheet/sheet_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QStyle>
#include <algorithm>

#include "core/sheet/apply_number_format.h"
#include "core/sheet/sheet_number_format.h"
#include "gui/widgets/busy_pointer.h"

namespace corvane {
namespace {

// The widest text the general form writes, which an unformatted column must show.
constexpr const char* kWidestGeneralNumber = "123456789.12345678910";
// Room beside a pattern's digits, in twips.
constexpr int kPatternMargin = 32;

// The widest text a number takes in a pattern: the pattern with a sign, and
// a third exponent digit in the exponent form (doubles reach E+308).
QString WidestInPattern(const std::string& pattern) {
  QString widest = '-' + QString::fromStdString(pattern);
  if (widest.contains(QLatin1Char('E'))) widest += QLatin1Char('0');
  return widest;
}

// The selected count when two or more are selected, or when whole lines
// are (one selected row is one row to insert), held below `cap`; else 0.
int OfferedCount(int first, int last, int cap, bool wholeLines) {
  const int count = std::min(last - first + 1, cap);
  return count >= 2 || wholeLines ? count : 0;
}

}  // namespace

SheetCommands::SheetCommands(SheetGrid& grid, ProgramState& state, Messages& messages)
    : QObject(&grid),
      grid_(grid),
      state_(state),
      messages_(messages),
      valuesDialog_(state, &grid) {}

void SheetCommands::PrepareRowColDialog(const QString& caption) {
  const GridRange selected = grid_.selection();
  // Whole rows (as a click on a row number selects them) reach from the
  // first column past the titles to the last and offer rows only; whole
  // columns likewise offer columns only.
  const bool wholeRows = selected.left == grid_.fixedColumns() &&
                         selected.right == grid_.columns() - 1 && selected.right > selected.left;
  const bool wholeColumns = selected.top == grid_.fixedRows() &&
                            selected.bottom == grid_.rows() - 1 && selected.bottom > selected.top &&
                            !wholeRows;
  const int rows =
      OfferedCount(selected.top, selected.bottom, grid_.rows() - grid_.fixedRows() - 1, wholeRows);
  const int columns = OfferedCount(selected.left, selected.right,
                                   grid_.columns() - grid_.fixedColumns() - 1, wholeColumns);
  valuesDialog_.Prepare(caption, "Rows", "Columns", wholeColumns ? 0 : rows,
                        wholeRows ? 0 : columns);
}

void SheetCommands::InsertRowsColumns() {
  ChangeRowsColumns("Insert", &SheetCells::InsertRows, &SheetCells::InsertColumns);
}

void SheetCommands::DeleteRowsColumns() {
  ChangeRowsColumns("Delete", &SheetCells::RemoveRows, &SheetCells::RemoveColumns);
}

// The cells move in the store, which knows nothing of frozen titles, so
// the grid need not be unfrozen while they move.
void SheetCommands::ChangeRowsColumns(const QString& caption, CellsStep rowsStep,
                                      CellsStep columnsStep) {
  const int row = grid_.currentRow();
  const int column = grid_.currentColumn();
  PrepareRowColDialog(caption);
  if (!valuesDialog_.Ask(grid_)) return;
  const int rows = valuesDialog_.first();
  const int columns = valuesDialog_.second();
  if (rows <= 0 && columns <= 0) return;
  BusyPointer busy;
  (grid_.cells().*rowsStep)(row, rows);
  (grid_.cells().*columnsStep)(column, columns);
  grid_.Reload();
  emit changed();
  grid_.SelectCell(row, column);
}

void SheetCommands::ResizeSheet() {
  const SheetCells& cells = grid_.cells();
  valuesDialog_.Prepare("Resize", "Rows", "Columns", cells.matrixRows(), cells.matrixColumns());
  if (!valuesDialog_.Ask(grid_)) return;
  const int rows = valuesDialog_.first();
  const int columns = valuesDialog_.second();
  const int row = grid_.currentRow();
  const int column = grid_.currentColumn();
  const int top = grid_.topRow();
  const int left = grid_.leftColumn();
  const int width = grid_.ColumnWidth(column);
  if (!SaveBeforeShrinking(rows, columns)) return;
  BusyPointer busy;
  SheetCells& resized = grid_.cells();
  resized.Resize(rows + 2, columns + 2);
  for (int c = 1; c < resized.columns(); ++c) resized.SetWidth(c, width);
  grid_.Reload();
  ScrollBackTo(top, left);
  grid_.SelectCell(row, column);
}

bool SheetCommands::SaveBeforeShrinking(int rows, int columns) {
  const SheetCells& cells = grid_.cells();
  const bool shrinks = rows < cells.matrixRows() || columns < cells.matrixColumns();
  if (!shrinks || !saving_.changedOrTitled || !saving_.changedOrTitled()) return true;
  const std::string text =
      std::string("The file has changed.") + kLineBreak + kLineBreak + "Save it now?";
  switch (messages_.Show({text, "Confirm", MessageIcon::Question, MessageButtons::YesNoCancel})) {
    case MessageAnswer::Yes:
      return saving_.save && saving_.save();
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void SheetCommands::GoTo() {
  valuesDialog_.Prepare("Go to", "Goto to row", "Goto to column", grid_.fixedRows(),
                        grid_.fixedColumns());
  if (!valuesDialog_.Ask(grid_)) return;
  const int row = valuesDialog_.first() + 1;
  const int column = valuesDialog_.second() + 1;
  ScrollBackTo(row, column);
  grid_.SelectCell(row, column);
}

void SheetCommands::ScrollBackTo(int row, int column) {
  for (int c = column; c >= grid_.fixedColumns() && !grid_.SetLeftColumn(c); --c) {
  }
  for (int r = row; r >= grid_.fixedRows() && !grid_.SetTopRow(r); --r) {
  }
}

void SheetCommands::Scientific() {
  SetScientific(state_.numberFormat);
  ShowNumbersInFormat();
}

void SheetCommands::Decimal() {
  valuesDialog_.Prepare("Number Format", "Integers", "Decimals", integers_, decimals_);
  if (!valuesDialog_.Ask(grid_)) return;
  integers_ = valuesDialog_.first();
  decimals_ = valuesDialog_.second();
  SetDecimal(state_.numberFormat, integers_, decimals_);
  ShowNumbersInFormat();
}

void SheetCommands::NoFormatting() {
  SetNoFormatting(state_.numberFormat);
  ShowNumbersInFormat();
}

void SheetCommands::ShowNumbersInFormat() {
  BusyPointer busy;
  const int row = grid_.currentRow();
  const int column = grid_.currentColumn();
  const std::string& pattern = state_.numberFormat.pattern;
  const int width = grid_.CellPadding() +
                    (pattern.empty() ? grid_.TextWidth(kWidestGeneralNumber)
                                     : grid_.TextWidth(WidestInPattern(pattern)) + kPatternMargin);
  ApplyNumberFormat(grid_.cells(), {grid_.fixedColumns(), width});
  grid_.sheetModel().SetShownPattern(pattern);
  grid_.Reload();
  emit changed();
  grid_.SelectCell(row, column);
}

void SheetCommands::FreezeColumnHeadings() {
  FreezeTitles(TitleRows(grid_.fixedRows() == 1), grid_.fixedColumns());
}

void SheetCommands::FreezeRowStubs() {
  FreezeTitles(grid_.fixedRows(), TitleColumns(grid_.fixedColumns() == 1));
}

void SheetCommands::FreezeBoth() {
  const bool both = grid_.fixedRows() == 2 && grid_.fixedColumns() == 2;
  FreezeTitles(TitleRows(!both), TitleColumns(!both));
}

// The labels row can be frozen only with a row left below it, and the
// labels column only with a column left beside it.
int SheetCommands::TitleRows(bool frozen) const { return frozen && grid_.rows() > 2 ? 2 : 1; }

int SheetCommands::TitleColumns(bool frozen) const { return frozen && grid_.columns() > 2 ? 2 : 1; }

void SheetCommands::FreezeTitles(int rows, int columns) {
  const int top = grid_.topRow();
  const int left = grid_.leftColumn();
  grid_.SetFixed(rows, columns);
  grid_.SetLeftColumn(left);
  grid_.SetTopRow(top);
  ReportFrozenTitles();
}

void SheetCommands::ReportFrozenTitles() {
  emit titlesFrozen(grid_.fixedRows() == 2, grid_.fixedColumns() == 2);
}

void SheetCommands::Calculator() {
  const std::string_view text = grid_.cells().Text(grid_.currentRow(), grid_.currentColumn());
  QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
  if (calculator_.isEmpty() || !QProcess::startDetached(calculator_, {})) {
    messages_.Show({"Could not open ZEPCALC5.EXE.", state_.errorTitle, MessageIcon::Warning,
                    MessageButtons::Ok});
  }
}

}  // namespace corvane
