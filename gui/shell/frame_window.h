#pragma once
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace corvane {

// The multiple-document frame that holds the main window, the spreadsheets
// and the results windows. Its menu bar shows the active child's menus.
class FrameWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit FrameWindow(QWidget* parent = nullptr);
  QMdiArea* mdiArea() const { return mdiArea_; }
  QMenu* windowMenu() const { return windowMenu_; }

  // Adds a child window; the main window is the one whose closing ends the program.
  QMdiSubWindow* AddChild(QWidget* child);
  void SetMainChild(QMdiSubWindow* main) { mainChild_ = main; }

 signals:
  void ChildActivated(QWidget* child);
  // The frame accepted its close: the program ends.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowMenusOf(QMdiSubWindow* window);

  QMdiArea* mdiArea_;
  QMenu* windowMenu_;
  QMdiSubWindow* mainChild_ = nullptr;
};

}  // namespace corvane
