/*
 * Runs one spreadsheet window: it lays out the grid and the controls below it, wires the menus,
 * and carries out opening, saving, erasing and closing. Open goes through the input dialog, Erase
 * if needed, and ReadFiles; Save and SaveAs settle what to write and end in WriteSheet. Reading
 * and writing run inside run_, whose result is empty when the work was cancelled. The flags in
 * sheet_, which live in the table's slot, decide when to ask about saving and whether Save needs a
 * name, while state_ is shared by the sheets and is brought up to date before it is used.
 */
#include "gui/sheet/sheet_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "core/sheet/sheet_reader.h"
#include "core/sheet/sheet_writer.h"
#include "core/values/label_text.h"
#include "gui/sheet/file_in_dialog.h"
#include "gui/sheet/file_out_dialog.h"
#include "gui/sheet/what_to_save_dialog.h"
#include "gui/shell/program_icon.h"
#include "gui/shell/twips.h"
#include "gui/widgets/named_control.h"

namespace corvane {
namespace {

// Places of the controls, in twips.
constexpr int kMargin = 120;
// The "Less" values are taken off the width or height of the whole window. The grid starts at 120
// and is w - 315 wide, so it ends 195 short of the window's outer right edge.
constexpr int kGridWidthLess = 315;
constexpr int kGridHeightLess = 1000;
// Close starts 1575 from the right and is 1215 wide, ending 360 short of the edge. The calculator
// button starts at 2070 and is 375 wide, which leaves one margin of 120 between the two.
constexpr int kCloseLeftLess = 1575;
constexpr int kCalculatorLeftLess = 2070;
// The edit box starts at 2640 when the status label has its usual width, so it ends at w - 2265,
// 195 before the calculator button. A change to kStatusWidth or kMargin has to be matched here.
constexpr int kEditWidthLess = 4905;
constexpr int kControlHeight = 375;
constexpr int kStatusWidth = 2400;   // room for "Matrix size: 1024 x 1024"
constexpr int kStatusPadding = 240;  // the border and a little air around the text
constexpr int kCalculatorWidth = 375;
constexpr int kCloseWidth = 1215;
// The frozen count that takes in the labels row or column; a count of 1 freezes the number
// headings alone.
constexpr int kFrozen = 2;
// A sheet opens wide enough for this many columns of the first width.
constexpr int kColumnsShown = 8;
// The widest number the sheet shows when no number pattern is set.
constexpr char kWidestNumber[] = "123456789.12345678910";

// The calculator button's picture: a small pocket calculator.
QIcon CalculatorPicture() {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::lightGray);
  // The one-pixel outline makes drawRect cover one pixel more each way, so this body fills 12 by
  // 16 pixels, the full height of the picture.
  painter.drawRect(2, 0, 11, 15);
  painter.setBrush(Qt::white);
  painter.drawRect(4, 2, 7, 3);
  painter.setBrush(Qt::black);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) painter.drawRect(4 + 3 * column, 7 + 2 * row, 1, 1);
  }
  return QIcon(picture);
}

// Ties the busy state to a scope, so that an early return or an exception also ends it. It cannot
// be copied, as the copy's destructor would end the busy state too soon.
class BusyPointer {
 public:
  explicit BusyPointer(Progress& progress) : progress_(progress) { progress_.SetBusy(true); }
  ~BusyPointer() { progress_.SetBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Progress& progress_;
};

}  // namespace

SheetWindow::SheetWindow(int slot, SheetState& sheet, SheetServices& services, QWidget* parent)
    : QWidget(parent),
      slot_(slot),
      sheet_(sheet),
      services_(services),
      state_(services.state),
      grid_(Named(new SheetGrid(this), "Grid1")),
      editBox_(Named(new QLineEdit(this), "Text1")),
      status_(Named(new QLabel(this), "Label1")),
      progressBar_(Named(new QProgressBar(this), "ProgressBar1")),
      closeButton_(Named(new QPushButton("&Close", this), "butClose")),
      calculatorButton_(Named(new QPushButton(this), "butCalc")),
      commands_(new SheetCommands(*grid_, services.state, services.messages)),
      progress_(this, progressBar_, status_),
      messages_(services.messages),
      context_{services.state, messages_, progress_},
      run_(*this, progress_, context_) {
  setObjectName("Form1");
  // The window deletes itself once a close is accepted; the slot's QPointer then reads as null.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(ProgramIcon());
  setWindowTitle(UntitledCaption(slot));
  BuildBody();
  run_.KeepEnabled({progressBar_});
  // Fills actions_, whose pointers WireCommands and WireEditing use, so it has to come before
  // both.
  BuildMenus();
  WireCommands();
  WireEditing();
  resize(TwipsToPixels(kWidth, *this), TwipsToPixels(kHeight, *this));
  // Set after the wiring, so that nothing done while building leaves the new sheet marked as
  // edited.
  sheet_.changed = false;
  sheet_.untitled = true;
  ShowMatrixSize();
}

QString SheetWindow::UntitledCaption(int slot) { return QString("Spreadsheet  %1").arg(slot); }

void SheetWindow::BuildBody() {
  editBox_->setToolTip("Shows what is in current cell");
  editBox_->setText("Edit box");
  status_->setFrameStyle(QFrame::Box | QFrame::Plain);
  progressBar_->setRange(0, 100);
  progressBar_->setTextVisible(false);
  progressBar_->hide();
  calculatorButton_->setToolTip("Click to open a calculator");
  calculatorButton_->setIcon(CalculatorPicture());
  calculatorButton_->setVisible(!services_.calculator.empty());
  connect(closeButton_, &QPushButton::clicked, this, &SheetWindow::closeWindow);
  // Resizing, reloading and freezing reset the model, so the size shown follows them without a
  // call of its own.
  connect(&grid_->sheetModel(), &QAbstractItemModel::modelReset, this,
          &SheetWindow::ShowMatrixSize);
  connect(&grid_->sheetModel(), &SheetModel::edited, this, &SheetWindow::MarkChanged);
  PlaceControls();
}

// Connects the entries this window answers itself. New, Exit and the help entries are only relayed
// as signals, because they concern the frame or other windows.
void SheetWindow::BuildMenus() {
  menus_ = BuildSheetMenus(*this, actions_);
  const SheetActions& a = actions_;
  a.contents->setVisible(services_.helpFound);
  connect(a.newSheet, &QAction::triggered, this, &SheetWindow::newSheetRequested);
  connect(a.open, &QAction::triggered, this, &SheetWindow::Open);
  connect(a.save, &QAction::triggered, this, &SheetWindow::Save);
  connect(a.saveAs, &QAction::triggered, this, &SheetWindow::SaveAs);
  connect(a.close, &QAction::triggered, this, &SheetWindow::closeWindow);
  connect(a.exit, &QAction::triggered, this, &SheetWindow::exitRequested);
  connect(a.erase, &QAction::triggered, this, &SheetWindow::Erase);
  connect(a.helpOnHelp, &QAction::triggered, this, &SheetWindow::helpOnHelpRequested);
  connect(a.contents, &QAction::triggered, this, &SheetWindow::contentsRequested);
  connect(a.about, &QAction::triggered, this, &SheetWindow::aboutRequested);
}

void SheetWindow::WireCommands() {
  commands_->SetCalculator(QString::fromStdString(services_.calculator));
  // The first callback tells whether the sheet has edits or a file of its own; the second saves
  // and returns true only if the file was written.
  commands_->SetSaving(
      {[this] { return sheet_.changed || !sheet_.untitled; }, [this] { return Save(); }});
  const SheetActions& a = actions_;
  connect(a.insert, &QAction::triggered, commands_, &SheetCommands::InsertRowsColumns);
  connect(a.remove, &QAction::triggered, commands_, &SheetCommands::DeleteRowsColumns);
  connect(a.resize, &QAction::triggered, commands_, &SheetCommands::ResizeSheet);
  connect(a.goTo, &QAction::triggered, commands_, &SheetCommands::GoTo);
  connect(a.scientific, &QAction::triggered, commands_, &SheetCommands::Scientific);
  connect(a.decimal, &QAction::triggered, commands_, &SheetCommands::Decimal);
  connect(a.noFormatting, &QAction::triggered, commands_, &SheetCommands::NoFormatting);
  connect(a.freezeHeadings, &QAction::triggered, commands_, &SheetCommands::FreezeColumnHeadings);
  connect(a.freezeStubs, &QAction::triggered, commands_, &SheetCommands::FreezeRowStubs);
  connect(a.freezeBoth, &QAction::triggered, commands_, &SheetCommands::FreezeBoth);
  connect(a.calculator, &QAction::triggered, commands_, &SheetCommands::Calculator);
  connect(calculatorButton_, &QPushButton::clicked, commands_, &SheetCommands::Calculator);
  connect(commands_, &SheetCommands::changed, this, &SheetWindow::MarkChanged);
  connect(commands_, &SheetCommands::titlesFrozen, this, &SheetWindow::ShowFrozenTitles);
}

void SheetWindow::WireEditing() {
  editing_ = new SheetEditing(*grid_, *editBox_, services_.messages, &QApplication::beep, this);
  const SheetActions& a = actions_;
  connect(a.copy, &QAction::triggered, editing_, &SheetEditing::Copy);
  connect(a.cut, &QAction::triggered, editing_, &SheetEditing::Cut);
  connect(a.paste, &QAction::triggered, editing_, &SheetEditing::Paste);
  connect(a.deleteCells, &QAction::triggered, editing_, &SheetEditing::Delete);
  connect(a.undo, &QAction::triggered, editing_, &SheetEditing::UndoLastChange);
  connect(a.redo, &QAction::triggered, editing_, &SheetEditing::RedoLastUndo);
  connect(a.selectAll, &QAction::triggered, editing_, &SheetEditing::SelectAll);
  // Made checkable before use, since an action that is not checkable does not emit toggled.
  a.disableUndo->setCheckable(true);
  connect(a.disableUndo, &QAction::toggled, editing_, &SheetEditing::SetUndoDisabled);
  connect(editing_, &SheetEditing::undoAvailable, a.undo, &QAction::setEnabled);
  connect(editing_, &SheetEditing::redoAvailable, a.redo, &QAction::setEnabled);
  connect(editing_, &SheetEditing::changed, this, &SheetWindow::MarkChanged);
  // BuildSheetMenus leaves these entries disabled until they are wired. Undo and redo are not in
  // the list: they follow the history through undoAvailable and redoAvailable.
  for (QAction* wired : {a.copy, a.cut, a.paste, a.deleteCells, a.selectAll, a.disableUndo}) {
    wired->setEnabled(true);
  }
}

// Needs the MDI host, so it has an effect only after the window was added to the frame;
// SheetTable::NewSheet calls it then.
void SheetWindow::FitHost() {
  auto* host = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (host == nullptr) return;
  // What the host adds around this widget. The least sizes are meant for the whole window, so this
  // is taken off before they become the widget's own minimum.
  const QSize frame = host->size() - size();
  setMinimumSize(QSize(TwipsToPixels(kLeastWidth, *this), TwipsToPixels(kLeastHeight, *this)) -
                 frame);
  host->resize(OpeningWidth(), TwipsToPixels(kHeight, *this));
  PlaceControls();
}

// Adds up the first eight columns that are not frozen, counting the default width for columns the
// grid lacks, then the row headings, scroll bar and grid frame. kGridWidthLess is added back
// because PlaceControls takes it off again. The result is at least kWidth.
int SheetWindow::OpeningWidth() const {
  int columns = 0;
  for (int shown = 0; shown < kColumnsShown; ++shown) {
    const int column = grid_->fixedColumns() + shown;
    columns += TwipsToPixels(
        column < grid_->columns() ? grid_->ColumnWidth(column) : SheetCells::kDefaultWidth, *this);
  }
  const int grid = grid_->verticalHeader()->sizeHint().width() + columns +
                   grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth();
  return std::max(TwipsToPixels(kWidth, *this), grid + TwipsToPixels(kGridWidthLess, *this));
}

// Only ever widens, and only up to the right edge of the area: a host at x 300 in an area 1000
// wide has 700 to fill. If it needs 900, a host 500 wide grows to 700, while one already 800 wide
// stays so.
void SheetWindow::WidenForColumns() {
  auto* host = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (host == nullptr || host->isMaximized()) return;
  const int room = host->parentWidget()->width() - host->x();
  host->resize(std::max(host->width(), std::min(OpeningWidth(), room)), host->height());
}

void SheetWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceControls();
}

// Works in twips, 1440 to the inch, and converts to pixels at the end. At 96 dots per inch, a
// window 600 by 400 pixels is 9000 by 6000 twips: the grid is 8685 by 4880, and the row of
// controls starts at 5120.
void SheetWindow::PlaceControls() {
  const auto px = [this](int twips) { return TwipsToPixels(twips, *this); };
  // The rules speak of the whole window, its frame included.
  const QWidget* host = qobject_cast<QMdiSubWindow*>(parentWidget());
  const QSize outer = host ? host->size() : size();
  const int pixelsPerInch = logicalDpiX();
  const int w = outer.width() * 1440 / pixelsPerInch;
  const int h = outer.height() * 1440 / pixelsPerInch;
  // A very low window still gets a grid as high as one control instead of a negative height.
  const int gridHeight = std::max(h - kMargin - kGridHeightLess, kControlHeight);
  grid_->setGeometry(px(kMargin), px(kMargin), px(w - kGridWidthLess), px(gridHeight));
  const int top = px(kMargin + gridHeight + kMargin);
  const int height = px(kControlHeight);
  // Sizes past the default account limit may need more room; the edit box
  // gives it up.
  const int textWidth = status_->fontMetrics().horizontalAdvance(status_->text());
  // A text of 2700 twips needs 2940, which is 540 more than usual. The edit box starts 540 further
  // right and is 540 narrower, so its right edge stays where it was.
  const int statusWidth = std::max(kStatusWidth, textWidth * 1440 / pixelsPerInch + kStatusPadding);
  const int extra = statusWidth - kStatusWidth;
  status_->setGeometry(px(kMargin), top, px(statusWidth), height);
  // Both share one place, and SheetProgress shows one of them at a time.
  progressBar_->setGeometry(status_->geometry());
  const int editLeft = kMargin + statusWidth + kMargin;
  editBox_->setGeometry(px(editLeft), top, px(std::max(w - kEditWidthLess - extra, kMargin)),
                        height);
  calculatorButton_->setGeometry(px(w - kCalculatorLeftLess), top, px(kCalculatorWidth), height);
  closeButton_->setGeometry(px(w - kCloseLeftLess), top, px(kCloseWidth), height);
}

void SheetWindow::ShowMatrixSize() {
  const SheetCells& cells = grid_->cells();
  status_->setText(
      QString("Matrix size: %1 x %2").arg(cells.matrixRows()).arg(cells.matrixColumns()));
  // The new text may need a wider label, so the row is laid out again.
  PlaceControls();
}

// Copies this grid's size into the state the sheets share. The matrix numbers must fit in 16 bits,
// or the casts would change them.
void SheetWindow::SetSheetSize() {
  state_.sheetSize = {static_cast<int16_t>(grid_->cells().matrixRows()),
                      static_cast<int16_t>(grid_->cells().matrixColumns())};
}

void SheetWindow::SelectFirstCell() {
  grid_->SelectCell(grid_->fixedRows(), grid_->fixedColumns());
}

// Runs each time SheetTable hears that this sheet was activated: the size and error title in the
// shared state may still belong to another sheet. It also moves the selection back to the first
// cell.
void SheetWindow::Activate() {
  BusyPointer busy(progress_);
  SetSheetSize();
  ShowMatrixSize();
  state_.errorTitle = "Spreadsheet Error";
  ShowFrozenTitles();
  SelectFirstCell();
}

// Reads the grid rather than the command that ran, so the marks are right after a file was read as
// well. setChecked does not emit triggered, so the freeze commands are not run again.
void SheetWindow::ShowFrozenTitles() {
  const bool headings = grid_->fixedRows() == kFrozen;
  const bool stubs = grid_->fixedColumns() == kFrozen;
  actions_.freezeHeadings->setChecked(headings);
  actions_.freezeStubs->setChecked(stubs);
  actions_.freezeBoth->setChecked(headings && stubs);
}

void SheetWindow::SetColumnLayout() {
  const std::string& pattern = state_.numberFormat.pattern;
  const int w =
      grid_->TextWidth(pattern.empty() ? QString(kWidestNumber) : QString::fromStdString(pattern));
  SheetCells& cells = grid_->cells();
  // The first column holds the row numbers, so it is made wide enough for the highest one.
  cells.SetWidth(0, grid_->TextWidth(QString(" %1").arg(grid_->rows())));
  if (grid_->fixedColumns() == kFrozen) {
    cells.SetWidth(1, w);
    cells.SetRightAligned(1, false);
  }
  for (int column = grid_->fixedColumns(); column < grid_->columns(); ++column) {
    // With a pattern, the columns are as wide as the pattern's text. Without one they fit their
    // contents, but go no wider than the widest number, so a long text cannot take over the
    // window.
    cells.SetWidth(column, pattern.empty() ? std::min(FittedWidth(column), w) : w);
    cells.SetRightAligned(column, true);
  }
  // The widths and alignment went straight into the store, so the views have to be told.
  grid_->Reload();
}

// Measures one text per column instead of each cell, which matters for large sheets. An empty
// column gets the default width.
int SheetWindow::FittedWidth(int column) const {
  const SheetCells& cells = grid_->cells();
  // The longest text stands for the widest: digits are alike in width.
  std::string_view longest;
  for (int row = grid_->fixedRows(); row < cells.rows(); ++row) {
    const std::string_view text = cells.Text(row, column);
    if (text.size() > longest.size()) longest = text;
  }
  const int fitted =
      grid_->TextWidth(QString::fromUtf8(longest.data(), static_cast<qsizetype>(longest.size()))) +
      grid_->CellPadding();
  return std::max(fitted, SheetCells::kDefaultWidth);
}

// Raised to the first cell that is not frozen, so the later SelectCell has a cell the table really
// shows: with two frozen rows, a current row of 1 becomes 2.
std::pair<int, int> SheetWindow::RememberCell() const {
  return {std::max(grid_->currentRow(), grid_->fixedRows()),
          std::max(grid_->currentColumn(), grid_->fixedColumns())};
}

// Returns true only when the user wants the selected block instead of the whole sheet; a single
// selected cell raises no question. It reads the shared size, so callers run SetSheetSize first.
bool SheetWindow::ChooseSaveScope() {
  const GridRange selected = grid_->selection();
  const int rows = state_.sheetSize.rows;
  const int columns = state_.sheetSize.columns;
  bool range = false;
  scope_ = SaveScope::Whole(rows, columns);
  if (selected.top != selected.bottom || selected.left != selected.right) {
    range = !services_.whatToSave.AskWholeSheet();
    if (range) {
      // Matrix numbers are grid positions less one: grid rows 2 to 5 are saved as rows 1 to 4.
      scope_ = SaveScope::Range(rows, columns, selected.top - 1, selected.bottom - 1,
                                selected.left - 1, selected.right - 1);
    }
  }
  // Keeps SaveAs from asking a second time when Save hands over to it.
  sheet_.scopeChosen = true;
  return range;
}

bool SheetWindow::WriteSheet() {
  const int digitWidth = grid_->TextWidth(QStringLiteral("9"));
  const std::optional<SheetWrite> written =
      run_([&] { return WriteFromGrid(context_, grid_->cells(), scope_, digitWidth); });
  if (written && !written->title.empty()) setWindowTitle(QString::fromStdString(written->title));
  // A cancelled run gives no value and counts as not saved, so the sheet stays marked as changed.
  const bool ok = written && written->ok;
  if (ok) sheet_.changed = false;
  return ok;
}

// Returns true only when the file was written, which Erase and closeEvent rely on before they give
// up the cells. A whole sheet with its own file is written back there; a chosen range or an
// untitled sheet goes to SaveAs.
bool SheetWindow::Save() {
  const auto [row, column] = RememberCell();
  SetSheetSize();
  bool saved = false;
  // ChooseSaveScope stands first in the condition so that it runs for untitled sheets too.
  if (!ChooseSaveScope() && !sheet_.untitled) {
    state_.outputOptions.name = sheet_.fileName;
    saved = WriteSheet();
    // The choice holds for one command; the next save decides afresh.
    sheet_.scopeChosen = false;
  } else {
    saved = SaveAs();
  }
  grid_->SelectCell(row, column);
  return saved;
}

bool SheetWindow::SaveAs() {
  const auto [row, column] = RememberCell();
  SetSheetSize();
  if (!sheet_.scopeChosen) ChooseSaveScope();
  // The output name is shared, and another sheet may have left its own there.
  if (!sheet_.fileName.empty()) state_.outputOptions.name = sheet_.fileName;
  bool saved = false;
  if (!services_.fileOut.Ask()) {
    // Cancelling this dialog ends the command here, so the shared flag is not left standing for a
    // later one.
    state_.dialogCancelled = false;
  } else {
    // The name is adopted before writing, so it stays with the sheet even when the write does not
    // succeed.
    sheet_.fileName = state_.outputOptions.name;
    sheet_.untitled = false;
    setWindowTitle(QString::fromStdString(sheet_.fileName));
    actions_.save->setEnabled(true);
    saved = WriteSheet();
  }
  sheet_.scopeChosen = false;
  grid_->SelectCell(row, column);
  return saved;
}

// Returns false when the sheet must stay as it is: the user cancelled, or chose to save and the
// save did not go through. Answering No drops the edits.
bool SheetWindow::Erase() {
  if (sheet_.changed) {
    const MessageAnswer answer =
        services_.messages.Show({"The file has changed.\r\rSave it now?", "Confirm",
                                 MessageIcon::Question, MessageButtons::YesNoCancel});
    if (answer == MessageAnswer::Cancel) {
      state_.dialogCancelled = true;
      return false;
    }
    if (answer == MessageAnswer::Yes && !Save()) return false;
  }
  EraseSheet();
  return true;
}

// Clears from the first cell that is not frozen, so labels frozen into the headers keep their
// text. The sheet then counts as untitled, and its next save asks for a name.
void SheetWindow::EraseSheet() {
  BusyPointer busy(progress_);
  const int top = grid_->fixedRows();
  const int left = grid_->fixedColumns();
  SheetCells& cells = grid_->cells();
  cells.Clear(top, left, cells.rows() - 1, cells.columns() - 1);
  grid_->sheetModel().CellsChanged(top, left, cells.rows() - 1, cells.columns() - 1);
  grid_->SetCurrentCell(top, left);
  state_.outputOptions.name.clear();
  sheet_.fileName.clear();
  sheet_.untitled = true;
  // ReadFiles may have disabled Save after joining several files; an untitled, empty sheet can use
  // it again.
  actions_.save->setEnabled(true);
  setWindowTitle(UntitledCaption(slot_));
  editBox_->clear();
  // Comes last, so that clearing the cells and the edit box does not leave the sheet marked as
  // changed.
  sheet_.changed = false;
}

void SheetWindow::Open() {
  state_.dialogCancelled = false;
  // The dialog comes before anything is cleared, so cancelling it costs the user nothing.
  if (!services_.fileIn.Ask()) return;
  // Only the box: the current cell keeps its text should the erase be stopped.
  editing_->ClearEditBox();
  // A sheet with edits or a file of its own is cleared first, with the
  // chance to save it; stopping there leaves the sheet as it was.
  if ((sheet_.changed || !sheet_.untitled) && !Erase()) return;
  ReadFiles();
  SelectFirstCell();
}

void SheetWindow::ReadFiles() {
  // The grid paints its cells while the files are read, so they are read
  // into a copy; a cancelled read leaves the sheet as it was.
  SheetCells cells = grid_->cells();
  const std::optional<SheetRead> done = run_([&] { return ReadIntoGrid(context_, cells); });
  // The copy is simply dropped here, before the grid, the pattern or the names were touched.
  if (!done) return;
  grid_->cells() = std::move(cells);
  // The read cleared the format: the new cells show as the files hold them.
  grid_->sheetModel().SetShownPattern(state_.numberFormat.pattern);
  const SheetRead& read = *done;
  // The cells now live in the sheet alone: saving over the files read is
  // saving the sheet back, which the output name checks must not take for
  // a run writing over its own input.
  const InputFileList list = std::exchange(state_.inputFileLists[0], InputFileList{});
  // Even a read that found nothing leaves a matrix of one cell.
  const int rows = std::max(read.rows, 1);
  const int columns = std::max(read.columns, 1);
  // Two more each way, for the number headings and the labels: a 3 by 4 matrix takes a grid of 5
  // by 6.
  grid_->Resize(rows + 2, columns + 2);
  // The cells read so far are already in the grid, but the sheet gets no name, layout or new
  // shared size.
  if (!read.ok) {
    services_.fileIn.ShowSize(rows, columns);
    return;
  }
  state_.sheetSize = {static_cast<int16_t>(rows), static_cast<int16_t>(columns)};
  // The order matters from here: SetColumnLayout treats column 1 as labels only once it is frozen,
  // and WidenForColumns adds up the widths that the layout has just set.
  grid_->SetFixed(kFrozen, kFrozen);
  ShowFrozenTitles();
  SetColumnLayout();
  WidenForColumns();
  sheet_.changed = false;
  ShowMatrixSize();
  sheet_.fileName = list.names[0];
  state_.outputOptions.name = sheet_.fileName;
  setWindowTitle(QString::fromStdString(sheet_.fileName));
  // Joined files have no one file to go back to: the sheet stays untitled.
  const bool single = list.count() == 1;
  actions_.save->setEnabled(single);
  // Open erases a sheet that had a file of its own, so for joined files the flag is still true and
  // closing leads to SaveAs.
  if (single) sheet_.untitled = false;
}

// Closes the MDI host where there is one, so that the frame around the sheet goes too; the host
// asks this widget first, and closeEvent may refuse.
void SheetWindow::closeWindow() {
  QWidget* host = qobject_cast<QMdiSubWindow*>(parentWidget());
  (host ? host : static_cast<QWidget*>(this))->close();
}

void SheetWindow::closeEvent(QCloseEvent* event) {
  // A read or write still uses the grid and the progress bar, and an accepted close would delete
  // them under it.
  if (run_.working()) {
    event->ignore();
    return;
  }
  if (sheet_.changed) {
    const std::string text = windowTitle().toStdString() + " has changed.\r\rSave it now?";
    const MessageAnswer answer = services_.messages.Show(
        {text, "Exit Confirm", MessageIcon::Question, MessageButtons::YesNoCancel});
    // Cancel and a save that did not go through both keep the window open; No falls through and
    // drops the edits.
    if (answer == MessageAnswer::Cancel || (answer == MessageAnswer::Yes && !Save())) {
      event->ignore();
      return;
    }
  }
  QWidget::closeEvent(event);
  // Set only once the close can no longer be refused, because from then on SheetTable may give the
  // slot to a new sheet.
  sheet_.closed = true;
  emit closed();
}

}  // namespace corvane
