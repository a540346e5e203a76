/*
 * Walks the actions recursively and registers those with a shortcut in the window, limiting each
 * shortcut to focus inside that window or its children.
 */
#include "gui/widgets/window_shortcuts.h"

#include <QMenu>

namespace corvane {

void ShortcutsInWindow(QWidget* window, const QList<QAction*>& actions) {
  for (QAction* action : actions) {
    if (QMenu* menu = action->menu()) {
      ShortcutsInWindow(window, menu->actions());
    } else if (!action->shortcut().isEmpty()) {
      action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      window->addAction(action);
    }
  }
}

}  // namespace corvane
