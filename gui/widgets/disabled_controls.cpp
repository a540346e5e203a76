/*
 * Walks down a window's controls, turns off those that are on and records each one, so that the
 * destructor turns on exactly what this object turned off. The records are guarded pointers,
 * because a control may be deleted in the meantime. The list of kept controls is held by reference
 * and must outlive the object.
 */
#include "gui/widgets/disabled_controls.h"

#include <QMenu>
#include <QProgressBar>
#include <algorithm>

namespace corvane {

// The focus is noted before anything is disabled, since disabling the focused control moves it.
DisabledControls::DisabledControls(QWidget& window, const std::vector<QPointer<QWidget>>& kept)
    : kept_(kept), focus_(window.focusWidget()) {
  Disable(window);
}

DisabledControls::~DisabledControls() {
  for (const QPointer<QWidget>& control : disabled_) {
    if (control) control->setEnabled(true);
  }
  for (const QPointer<QAction>& entry : disabledEntries_) {
    if (entry) entry->setEnabled(true);
  }
  // Comes last because a disabled control cannot take the focus.
  if (focus_) focus_->setFocus(Qt::OtherFocusReason);
}

void DisabledControls::Disable(QWidget& parent) {
  for (QWidget* control : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Tested before isWindow, which is true for a menu as well and would skip its entries.
    if (qobject_cast<QMenu*>(control) != nullptr) {
      DisableEntries(*control);
      continue;
    }
    // Windows of their own (dialogs the window owns) are not its controls.
    if (control->isWindow() || Kept(*control)) continue;
    // Disabling a parent disables its children, so a frame around a kept control stays enabled and
    // is searched one level down. With a kept Cancel beside an OK in one frame, only OK is turned
    // off.
    if (HoldsKept(*control)) {
      Disable(*control);
    } else if (!control->testAttribute(Qt::WA_Disabled)) {
      control->setEnabled(false);
      disabled_.emplace_back(control);
    }
  }
}

// A menu's entries keep their shortcuts while the menu is closed, so the
// entries themselves are disabled.
void DisabledControls::DisableEntries(const QWidget& menu) {
  for (QAction* entry : menu.actions()) {
    if (entry->isSeparator() || !entry->isEnabled()) continue;
    entry->setEnabled(false);
    disabledEntries_.emplace_back(entry);
  }
}

bool DisabledControls::Kept(const QWidget& control) const {
  if (qobject_cast<const QProgressBar*>(&control) != nullptr) return true;
  return std::any_of(kept_.begin(), kept_.end(),
                     [&control](const QPointer<QWidget>& kept) { return kept == &control; });
}

bool DisabledControls::HoldsKept(const QWidget& control) const {
  return std::any_of(kept_.begin(), kept_.end(), [&control](const QPointer<QWidget>& kept) {
    return kept && control.isAncestorOf(kept);
  });
}

}  // namespace corvane
