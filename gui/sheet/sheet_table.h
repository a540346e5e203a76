#pragma once
#include <QObject>
#include <QPointer>
#include <array>

#include "gui/sheet/file_in_dialog.h"
#include "gui/sheet/file_out_dialog.h"
#include "gui/sheet/sheet_services.h"
#include "gui/sheet/sheet_state.h"
#include "gui/sheet/sheet_window.h"
#include "gui/sheet/what_to_save_dialog.h"
#include "gui/shell/dialog_registry.h"
#include "gui/shell/frame_window.h"

namespace corvane {

// The slots of the spreadsheet windows (`SheetTable`): up to eight, each
// holding a window and its state. It also holds the file dialogs that all
// sheets share, and opens a new sheet for the main window's menu.
class SheetTable : public QObject, public ToolDialog {
  Q_OBJECT

 public:
  static constexpr int kSlots = 8;

  SheetTable(FrameWindow& frame, ProgramState& state, Messages& messages, bool helpFound,
             bool calculatorFound, QObject* parent = nullptr);

  // `NewSheet`: an empty sheet in the next slot; nothing when eight are open.
  SheetWindow* NewSheet();
  void Open() override { NewSheet(); }

  // Slots in use (open or closed), and the open windows among them.
  int size() const { return size_; }
  int openCount() const;
  SheetWindow* window(int slot) const;
  const SheetState& state(int slot) const { return slots_.at(static_cast<size_t>(slot)).sheet; }
  // The slot of the sheet activated last; -1 before any.
  int current() const { return current_; }

  FileInDialog& fileIn() { return fileIn_; }
  FileOutDialog& fileOut() { return fileOut_; }
  WhatToSaveDialog& whatToSave() { return whatToSave_; }

 signals:
  // A new sheet window, for the commands that wire themselves to it.
  void sheetOpened(SheetWindow* window);
  void aboutRequested();
  void helpOnHelpRequested();
  void contentsRequested();

 private:
  struct Slot {
    SheetState sheet;
    QPointer<SheetWindow> window;
  };
  // The slot for a new sheet, or -1.
  int FreeSlot();
  void Activated(QWidget* child);

  FrameWindow& frame_;
  ProgramState& state_;
  FileInDialog fileIn_;
  FileOutDialog fileOut_;
  WhatToSaveDialog whatToSave_;
  SheetServices services_;
  std::array<Slot, kSlots> slots_{};
  int size_ = 0;
  int current_ = -1;
};

}  // namespace corvane
