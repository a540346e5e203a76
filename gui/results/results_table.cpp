/*
 * Keeps the open results windows by slot and puts them on show. A caller takes a slot from
 * AllocateResultsSlot and passes it to Open, which loads the report and places the window in the
 * frame or in front of a modal dialog. The window's closed and destroyed signals lead back to
 * markClosed, which frees the slot. The windows hold references to the print settings kept here,
 * so the table has to outlive them.
 */
#include "gui/results/results_table.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <algorithm>

namespace corvane {
namespace {

// count() is one less than the number open, so 6 still lets a run use the screen beside seven
// windows; with eight open it gives 7 and the screen output goes off.
constexpr int kMostOpenLessOne = 6;

void CentreIn(QMdiSubWindow* window, const QWidget* room) {
  const QSize space = room->size();
  window->resize(space.width() * 3 / 4, space.height() * 3 / 4);
  window->move((space.width() - window->width()) / 2, (space.height() - window->height()) / 2);
}

}  // namespace

ResultsTable::ResultsTable(FrameWindow& frame, ProgramState& state, Messages& messages,
                           QObject* parent)
    : QObject(parent), frame_(frame), state_(state), messages_(messages) {}

int ResultsTable::count() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                        [](const Slot& slot) { return !slot.closed; })) -
         1;
}

ResultsWindow* ResultsTable::window(int slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return nullptr;
  return slots_[static_cast<size_t>(slot)].window;
}

int ResultsTable::AllocateResultsSlot() {
  // With nothing open the old slots are dropped and numbering starts again at 0. Otherwise, with
  // slots open, closed, open, the search below returns 1.
  if (count() == -1) slots_.assign(1, Slot{});
  auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.closed; });
  if (free == slots_.end()) free = slots_.insert(slots_.end(), Slot{});
  free->closed = false;
  return static_cast<int>(free - slots_.begin());
}

ResultsWindow* ResultsTable::Open(int slot, const std::string& captionBeforeName) {
  Slot& held = slots_.at(static_cast<size_t>(slot));
  auto* window = new ResultsWindow(slot, print_, state_, messages_);
  window->setWindowTitle(QString::fromStdString(captionBeforeName + state_.reportPath));
  if (!window->load(state_.reportPath)) {
    // Nothing is connected yet, so deleting the window sends no signal back and the slot has to be
    // freed by hand.
    delete window;
    held.closed = true;
    return nullptr;
  }
  held = Slot{window, false};
  const auto free = [this, slot, window] { markClosed(slot, window); };
  connect(window, &ResultsWindow::closed, this, free);
  // Covers a window that is deleted without being closed first, for instance along with its
  // parent.
  connect(window, &QObject::destroyed, this, free);
  connect(window, &ResultsWindow::helpRequested, this, &ResultsTable::helpRequested);
  connect(window, &ResultsWindow::aboutRequested, this, &ResultsTable::aboutRequested);
  connect(window, &ResultsWindow::exitRequested, &frame_, &QWidget::close);
  if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    ShowInFrontOf(dialog, window);
  } else {
    ShowInFrame(window);
  }
  return window;
}

void ResultsTable::ShowInFrame(ResultsWindow* window) {
  // The constructor turned this on; in the frame the window sits inside a child window, and its
  // own close must not delete it.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  QMdiSubWindow* child = frame_.AddChild(window);
  child->setWindowIcon(frame_.windowIcon());
  CentreIn(child, frame_.mdiArea()->viewport());
  child->show();
  frame_.mdiArea()->setActiveSubWindow(child);
}

// Behind a modal dialog a window in the frame could be neither seen nor
// used; as the dialog's own window it is both, until the dialog closes.
void ResultsTable::ShowInFrontOf(QDialog* dialog, ResultsWindow* window) {
  window->setParent(dialog, Qt::Window);
  window->setWindowIcon(frame_.windowIcon());
  window->setAttribute(Qt::WA_DeleteOnClose);
  const QWidget* area = frame_.mdiArea()->viewport();
  const QRect room(area->mapToGlobal(QPoint(0, 0)), area->size());
  window->resize(room.width() * 3 / 4, room.height() * 3 / 4);
  window->move(room.center() - window->rect().center());
  window->show();
  window->raise();
  window->activateWindow();
  // The user may close and so delete the window before the dialog ends; the guarded pointer is
  // then null and nothing is moved.
  const QPointer<ResultsWindow> held(window);
  connect(
      dialog, &QDialog::finished, this,
      [this, held] {
        if (held && held->isVisible()) ShowInFrame(held);
      },
      Qt::SingleShotConnection);
}

void ResultsTable::markClosed(int slot, const ResultsWindow* window) {
  // By now the table may have been made anew, or the slot may hold a newer
  // window, which keeps it open.
  if (static_cast<size_t>(slot) >= slots_.size()) return;
  Slot& held = slots_[static_cast<size_t>(slot)];
  // A destroyed window has already cleared the slot's pointer, so null counts as a match too.
  if (held.window == window || held.window.isNull()) held.closed = true;
}

void ResultsTable::ScreenCheck() {
  if (!state_.outputOptions.screen || count() <= kMostOpenLessOne) return;
  state_.outputOptions.screen = false;
  messages_.Show({"Close Results windows and try again.", "Out of Memory for Results",
                  MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace corvane
