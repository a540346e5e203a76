/*
 * Checks the arranging commands and the list of windows in the window menu, on a frame with three
 * children. The commands work on the QMdiArea alone, so the expected places are worked out from
 * the size of its viewport.
 */
#include "gui/results/window_menu.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QtTest>

namespace {

// A shown main window whose area holds three open children, which the tests address by the order
// of their creation.
struct Frame {
  Frame() {
    window.setCentralWidget(area);
    window.resize(800, 600);
    for (const char* title : {"first", "second", "third"}) {
      QMdiSubWindow* child = area->addSubWindow(new QWidget);
      child->setWindowTitle(title);
      child->show();
    }
    window.show();
  }
  QMainWindow window;
  // Set before the constructor body runs. setCentralWidget then gives the area to the window,
  // which deletes it.
  QMdiArea* area = new QMdiArea;
};

}  // namespace

class WindowMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void tileStacksTheWindowsEachAsWideAsTheFrame() {
    Frame f;
    f.area->subWindowList()[1]->showMinimized();
    corvane::TileHorizontally(f.area);
    const QList<QMdiSubWindow*> children = f.area->subWindowList(QMdiArea::CreationOrder);
    const QRect room = f.area->viewport()->rect();
    // The minimised window gets no share, so the other two split the height: the first takes the
    // upper half and the third starts where it ends.
    QCOMPARE(children[0]->geometry(), QRect(0, 0, room.width(), room.height() / 2));
    QCOMPARE(children[2]->geometry().top(), room.height() / 2);
    QVERIFY(children[1]->isMinimized());
  }

  void arrangeIconsLinesTheMinimisedWindowsAlongTheBottom() {
    Frame f;
    const QList<QMdiSubWindow*> children = f.area->subWindowList(QMdiArea::CreationOrder);
    children[0]->showMinimized();
    children[2]->showMinimized();
    // Puts one icon out of line so that arranging has to bring it back.
    children[0]->move(300, 40);
    corvane::ArrangeIcons(f.area);
    const int bottom = f.area->viewport()->rect().bottom();
    QCOMPARE(children[0]->geometry().bottom(), bottom);
    QCOMPARE(children[0]->x(), 0);
    // The icons stand side by side from the left edge in order of creation, so the third window's
    // icon starts where the first one's ends.
    QCOMPARE(children[2]->x(), children[0]->width());
    QCOMPARE(children[2]->geometry().bottom(), bottom);
  }

  void theMenuListsTheOpenWindowsAndSwitchesToThem() {
    Frame f;
    QMenu* menu = corvane::MakeWindowMenu(f.area, &f.window);
    for (int shown = 0; shown < 2; ++shown) {  // a second showing lists them once
      emit menu->aboutToShow();
    }
    QStringList listed;
    QAction* first = nullptr;
    for (QAction* action : menu->actions()) {
      // Being checkable tells the entries for windows from the other entries of the menu.
      if (action->isCheckable()) listed << action->text();
      if (action->text() == "&1 first") first = action;
    }
    QCOMPARE(listed, QStringList({"&1 first", "&2 second", "&3 third"}));
    QVERIFY(first);
    first->trigger();
    QCOMPARE(f.area->activeSubWindow()->windowTitle(), QString("first"));
  }
};

QTEST_MAIN(WindowMenuTest)
#include "window_menu_test.moc"
