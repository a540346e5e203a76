#pragma once
#include <QAction>
#include <QList>
#include <QWidget>

namespace corvane {

// Menu shortcuts act in the window that has the focus, so that several
// child windows of one frame, each with the same menus, do not fight over
// them: every entry with a shortcut (in submenus too) is added to the window.
void ShortcutsInWindow(QWidget* window, const QList<QAction*>& actions);

}  // namespace corvane
