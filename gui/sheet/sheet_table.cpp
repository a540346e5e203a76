/*
 * Opens sheet windows in a fixed array of slots and passes their requests on to the frame or to
 * its own signals. NewSheet finds a slot, resets its record, builds the window on that record and
 * hosts it in the frame. The frame's activation signal then keeps current_ on the sheet in use and
 * lets that sheet bring the shared state up to date.
 */
#include "gui/sheet/sheet_table.h"

#include <QMdiSubWindow>

#include "core/system/global_initialisation.h"
#include "gui/shell/centre_window.h"

namespace corvane {

SheetTable::SheetTable(FrameWindow& frame, ProgramState& state, Messages& messages, bool helpFound,
                       bool calculatorFound, QObject* parent)
    : QObject(parent),
      frame_(frame),
      state_(state),
      fileIn_(state, messages, &frame),
      fileOut_(state, messages, &frame),
      whatToSave_(&frame),
      services_{state, messages, fileIn_, fileOut_, whatToSave_, helpFound, calculatorFound} {
  connect(&frame, &FrameWindow::ChildActivated, this, &SheetTable::Activated);
}

int SheetTable::openCount() const {
  int open = 0;
  for (int slot = 0; slot < size_; ++slot)
    open += slots_[static_cast<size_t>(slot)].sheet.closed ? 0 : 1;
  return open;
}

SheetWindow* SheetTable::window(int slot) const {
  if (slot < 0 || slot >= size_) return nullptr;
  return slots_[static_cast<size_t>(slot)].window;
}

// Fresh slots are used up before closed ones: with two slots in use and the first closed, the new
// sheet gets slot 2. Closed slots are searched only once all eight are in use, and numbering
// restarts at 0 when no sheet is open.
int SheetTable::FreeSlot() {
  if (openCount() == 0) {
    size_ = 1;
    return 0;
  }
  if (size_ < kSlots) return size_++;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (slots_[static_cast<size_t>(slot)].sheet.closed) return slot;
  }
  return -1;
}

SheetWindow* SheetTable::NewSheet() {
  // A sheet opened before the start-up finished sets the shared state up itself.
  if (!state_.initialised) GlobalInitialisation(state_, state_.programFolder);
  const int slot = FreeSlot();
  if (slot < 0) return nullptr;
  Slot& held = slots_[static_cast<size_t>(slot)];
  // The window keeps a reference to this record, so it is reset before the window is built and
  // must stay in place while the window lives.
  held.sheet = SheetState{};
  auto* window = new SheetWindow(slot, held.sheet, services_);
  held.window = window;
  connect(window, &SheetWindow::newSheetRequested, this, &SheetTable::NewSheet);
  connect(window, &SheetWindow::exitRequested, &frame_, &QWidget::close);
  connect(window, &SheetWindow::aboutRequested, this, &SheetTable::aboutRequested);
  connect(window, &SheetWindow::helpOnHelpRequested, this, &SheetTable::helpOnHelpRequested);
  connect(window, &SheetWindow::contentsRequested, this, &SheetTable::contentsRequested);
  QMdiSubWindow* child = frame_.AddChild(window);
  child->setWindowIcon(window->windowIcon());
  // Emitted before the window shows, so that commands are wired by the time the user can reach
  // them.
  emit sheetOpened(window);
  child->show();
  window->FitHost();
  CentreWindow(*child, 3);
  frame_.mdiArea()->setActiveSubWindow(child);
  return window;
}

void SheetTable::Activated(QWidget* child) {
  auto* window = qobject_cast<SheetWindow*>(child);
  if (window == nullptr) return;
  current_ = window->slot();
  window->Activate();
}

}  // namespace corvane
