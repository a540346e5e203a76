#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include "core/ports/run_context.h"
#include "core/values/save_scope.h"
#include "gui/ports/background_run.h"
#include "gui/ports/window_thread_messages.h"
#include "gui/sheet/sheet_actions.h"
#include "gui/sheet/sheet_commands.h"
#include "gui/sheet/sheet_editing.h"
#include "gui/sheet/sheet_grid.h"
#include "gui/sheet/sheet_menus.h"
#include "gui/sheet/sheet_progress.h"
#include "gui/sheet/sheet_services.h"
#include "gui/sheet/sheet_state.h"
#include "gui/widgets/menu_source.h"

namespace corvane {

// A spreadsheet window (`Form1`): one sheet of text cells in the grid, the
// edit box that shows the current cell, the matrix size (with the progress
// bar over it while files are read or written), and the sheet's menus. It
// runs its document commands (Open, Save, Save As, Erase, Close) on the
// state of its slot; the editing and the row, column and format commands
// wire themselves to its actions.
class SheetWindow : public QWidget, public MenuSource {
  Q_OBJECT

 public:
  static constexpr int kWidth = 9000;  // twips, as loaded
  static constexpr int kHeight = 5835;
  static constexpr int kLeastWidth = 9000;  // held to in the normal state
  static constexpr int kLeastHeight = 4096;

  SheetWindow(int slot, SheetState& sheet, SheetServices& services, QWidget* parent = nullptr);

  // File, Edit, Options and Help; the frame puts its Window menu before Help.
  QList<QMenu*> Menus() const override { return menus_.list(); }
  const SheetActions& actions() const { return actions_; }

  int slot() const { return slot_; }
  SheetState& sheet() { return sheet_; }
  SheetGrid* grid() const { return grid_; }                            // Grid1
  QLineEdit* editBox() const { return editBox_; }                      // Text1
  QLabel* statusLabel() const { return status_; }                      // Label1
  QProgressBar* progressBar() const { return progressBar_; }           // ProgressBar1
  QPushButton* closeButton() const { return closeButton_; }            // butClose
  QPushButton* calculatorButton() const { return calculatorButton_; }  // butCalc
  Progress& progress() { return progress_; }
  // The run context of this sheet's reads and writes.
  RunContext& context() { return context_; }

  // Once in the frame: the child window that holds this one takes the
  // sheet's size and least size, which count the window's frame.
  void FitHost();
  // The width the sheet opens with, its frame included: the loaded width,
  // or more when the grid would show fewer than its first eight columns
  // (of the first width where it has fewer).
  int OpeningWidth() const;
  // After a read: wider, as far as the frame has room on the right, when
  // the grid shows fewer than eight of the table's columns.
  void WidenForColumns();

  // "Spreadsheet " and the slot with a leading blank: "Spreadsheet  0".
  static QString UntitledCaption(int slot);

  // The window became the active one: the shared sheet size, the error
  // title and the freeze marks follow it, and the cursor goes to the first
  // cell that is not frozen.
  void Activate();
  void ShowMatrixSize();
  // The check marks of "Freeze Titles" as the grid stands: "Both" when both are.
  void ShowFrozenTitles();
  // `SelectCell` of the first cell that is not frozen.
  void SelectFirstCell();
  // Widths and alignment of the columns for the number format in use;
  // without one (as after a read) the value columns fit their widest text,
  // at least the first width, so that a table opens showing eight columns.
  void SetColumnLayout();

  // The document commands. Save and Save As return true when the sheet was
  // written; Erase returns false when the user stopped it.
  void Open();
  bool Save();
  bool SaveAs();
  bool Erase();
  // Empties the sheet and makes it untitled.
  void EraseSheet();
  // Closes the window (it asks first when the sheet has changed).
  void closeWindow();

 public slots:
  // Every edit of the sheet ends here.
  void MarkChanged() { sheet_.changed = true; }

 signals:
  void newSheetRequested();
  void exitRequested();
  void aboutRequested();
  void helpOnHelpRequested();
  void contentsRequested();
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildBody();
  void BuildMenus();
  // The row, column, format and tool commands on this window's entries.
  void WireCommands();
  // Typing, the edit box and the Edit menu's cell commands.
  void WireEditing();
  void PlaceControls();
  void SetSheetSize();
  // The width of a column's longest text below the frozen rows, at least
  // the first width.
  int FittedWidth(int column) const;
  // The current cell, moved off the frozen rows and columns.
  std::pair<int, int> RememberCell() const;
  // `ChooseSaveScope`: true when only the selected range is to be saved.
  bool ChooseSaveScope();
  bool WriteSheet();
  void ReadFiles();

  int slot_;
  SheetState& sheet_;
  SheetServices& services_;
  ProgramState& state_;
  SheetGrid* grid_;
  QLineEdit* editBox_;
  QLabel* status_;
  QProgressBar* progressBar_;
  QPushButton* closeButton_;
  QPushButton* calculatorButton_;
  SheetCommands* commands_;  // a child of the grid
  SheetProgress progress_;
  WindowThreadMessages messages_;
  RunContext context_;
  BackgroundRun run_;  // the reads and writes of the sheet's files
  SaveScope scope_;
  SheetMenus menus_;
  SheetActions actions_;
  SheetEditing* editing_;
};

}  // namespace corvane
