#include "gui/shell/frame_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

#include "gui/results/window_menu.h"
#include "gui/widgets/menu_source.h"

namespace corvane {

FrameWindow::FrameWindow(QWidget* parent)
    : QMainWindow(parent), mdiArea_(new QMdiArea(this)), windowMenu_(nullptr) {
  setObjectName("MDIForm1");
  setWindowTitle("Corvane");
  mdiArea_->setBackground(palette().brush(QPalette::Dark));
  // Windows kept at their least size may reach past a small frame.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A maximised child would hand its state on to the next one activated: the
  // main window, whose controls are laid out for its own size, or a new sheet,
  // which would open without its frame.
  mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  setCentralWidget(mdiArea_);
  windowMenu_ = MakeWindowMenu(mdiArea_, this);
  windowMenu_->setObjectName("mnuWindow");
  menuBar()->addMenu(windowMenu_);
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
    if (window == nullptr) return;
    ShowMenusOf(window);
    emit ChildActivated(window->widget());
  });
}

QMdiSubWindow* FrameWindow::AddChild(QWidget* child) {
  QMdiSubWindow* window = mdiArea_->addSubWindow(child);
  window->setWindowIcon(child->windowIcon());
  // Tile and Cascade set sizes of their own; a window smaller than its
  // layout needs would draw its controls over one another.
  window->layout()->setSizeConstraint(QLayout::SetMinimumSize);
  return window;
}

void FrameWindow::ShowMenusOf(QMdiSubWindow* window) {
  const auto* source = dynamic_cast<const MenuSource*>(window->widget());
  if (source == nullptr) return;
  QList<QMenu*> menus = source->Menus();
  menuBar()->clear();
  QMenu* last = menus.isEmpty() ? nullptr : menus.takeLast();
  for (QMenu* menu : menus) menuBar()->addMenu(menu);
  menuBar()->addMenu(windowMenu_);
  if (last) menuBar()->addMenu(last);
}

void FrameWindow::closeEvent(QCloseEvent* event) {
  // Every other child may refuse (a spreadsheet with unsaved changes that
  // the user wants to keep); the main window goes last and ends the program.
  for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
    if (window == mainChild_) continue;
    if (!window->close()) {
      event->ignore();
      return;
    }
  }
  event->accept();
  emit Closed();
}

}  // namespace corvane
