#pragma once
#include <QMainWindow>
#include <QMdiArea>

namespace corvane {

// The multiple-document frame that holds the main window, the spreadsheets
// and the results windows.
class FrameWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit FrameWindow(QWidget* parent = nullptr);
  QMdiArea* mdiArea() const { return mdiArea_; }

 private:
  QMdiArea* mdiArea_;
};

}  // namespace corvane
