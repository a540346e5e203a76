/*
 * Creates the menu with three fixed entries and refills the part behind them whenever it is about
 * to show, so that titles, order and the check mark are those of that moment. The area is captured
 * by reference and must outlive the menu's use.
 */
#include "gui/shell/window_menu.h"

#include <QMdiSubWindow>

namespace corvane {
namespace {

// Lines the minimised windows up along the bottom of the area.
void ArrangeIcons(QMdiArea& area) {
  int left = 0;
  for (QMdiSubWindow* window : area.subWindowList()) {
    if (!window->isMinimized()) continue;
    const QSize size = window->size();
    window->move(left, area.viewport()->height() - size.height());
    left += size.width();
  }
}

void ListWindows(QMenu& menu, QMdiArea& area) {
  const QList<QMdiSubWindow*> windows = area.subWindowList();
  if (!windows.isEmpty()) menu.addSeparator();
  int number = 1;
  for (QMdiSubWindow* window : windows) {
    // The number doubles as the access key: the first window becomes "&1 Title". The title is
    // filled in last, so a "%1" within it is left alone.
    QAction* entry = menu.addAction(QString("&%1 %2").arg(number++).arg(window->windowTitle()));
    entry->setCheckable(true);
    entry->setChecked(window == area.activeSubWindow());
    QObject::connect(entry, &QAction::triggered, &area,
                     [&area, window] { area.setActiveSubWindow(window); });
  }
}

}  // namespace

QMenu* MakeWindowMenu(QMdiArea& area, QWidget* parent) {
  auto* menu = new QMenu("&Window", parent);
  menu->setObjectName("mnuWindow");
  menu->addAction("&Cascade", QKeySequence(Qt::SHIFT | Qt::Key_F5), &area,
                  &QMdiArea::cascadeSubWindows);
  menu->addAction("&Tile", QKeySequence(Qt::SHIFT | Qt::Key_F4), &area, &QMdiArea::tileSubWindows);
  menu->addAction("&Arrange Icons", menu, [&area] { ArrangeIcons(area); });
  // Counted before any window is listed, so whatever lies beyond this index, the separator
  // included, belongs to the previous opening and can go.
  const qsizetype fixedEntries = menu->actions().size();
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &area, fixedEntries] {
    while (menu->actions().size() > fixedEntries) {
      QAction* entry = menu->actions().back();
      menu->removeAction(entry);
      // removeAction only detaches the entry; deletion waits for the event loop.
      entry->deleteLater();
    }
    ListWindows(*menu, area);
  });
  return menu;
}

}  // namespace corvane
