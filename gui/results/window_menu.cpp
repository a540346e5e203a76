#include "gui/results/window_menu.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>

namespace corvane {
namespace {

QList<QMdiSubWindow*> Windows(QMdiArea* area, bool minimised) {
  QList<QMdiSubWindow*> found;
  for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder)) {
    if (window->isVisible() && window->isMinimized() == minimised) found.push_back(window);
  }
  return found;
}

int Share(const QList<QMdiSubWindow*>& windows, const QRect& room) {
  return room.height() / static_cast<int>(windows.size());
}

// The height of the stack: a window kept at its least size pushes the next
// one down rather than covering it.
int StackHeight(const QList<QMdiSubWindow*>& windows, const QRect& room) {
  int height = 0;
  for (const QMdiSubWindow* window : windows) {
    height += std::max(Share(windows, room), window->minimumHeight());
  }
  return height;
}

// Each window as wide as the room and an equal share of its height.
void Stack(const QList<QMdiSubWindow*>& windows, const QRect& room) {
  int top = 0;
  for (QMdiSubWindow* window : windows) {
    window->showNormal();
    window->setGeometry(0, top, room.width(), Share(windows, room));
    top += window->height();
  }
}

void ListWindows(QMenu* menu, QMdiArea* area, const QList<QAction*>& fixed) {
  for (QAction* action : menu->actions()) {
    if (fixed.contains(action)) continue;
    menu->removeAction(action);
    action->deleteLater();
  }
  const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
  for (int i = 0; i < windows.size(); ++i) {
    QPointer<QMdiSubWindow> window = windows[i];
    QAction* action =
        menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
    action->setCheckable(true);
    action->setChecked(window == area->activeSubWindow());
    QObject::connect(action, &QAction::triggered, area, [area, window] {
      if (window) area->setActiveSubWindow(window);
    });
  }
}

}  // namespace

void TileHorizontally(QMdiArea* area) {
  const QList<QMdiSubWindow*> windows = Windows(area, false);
  if (windows.isEmpty()) return;
  // A stack taller than the frame brings in the frame's scroll bar, which
  // takes its width from the room (and gives it back when the stack fits).
  QRect room = area->viewport()->rect();
  QScrollBar* bar = area->verticalScrollBar();
  const bool overflows = StackHeight(windows, room) > room.height();
  if (overflows != bar->isVisible()) {
    room.setWidth(room.width() + (overflows ? -1 : 1) * bar->sizeHint().width());
  }
  Stack(windows, room);
}

void ArrangeIcons(QMdiArea* area) {
  const QRect room = area->viewport()->rect();
  int x = 0;
  for (QMdiSubWindow* window : Windows(area, true)) {
    window->move(x, room.bottom() - window->height() + 1);
    x += window->width();
  }
}

QMenu* MakeWindowMenu(QMdiArea* area, QWidget* parent) {
  auto* menu = new QMenu(QObject::tr("&Window"), parent);
  QAction* cascade = menu->addAction(QObject::tr("&Cascade"), area, &QMdiArea::cascadeSubWindows);
  cascade->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
  QAction* tile = menu->addAction(QObject::tr("&Tile"), area, [area] { TileHorizontally(area); });
  tile->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
  QAction* arrange =
      menu->addAction(QObject::tr("&Arrange Icons"), area, [area] { ArrangeIcons(area); });
  QAction* separator = menu->addSeparator();
  const QList<QAction*> fixed{cascade, tile, arrange, separator};
  QObject::connect(menu, &QMenu::aboutToShow, menu,
                   [menu, area, fixed] { ListWindows(menu, area, fixed); });
  return menu;
}

}  // namespace corvane
