#include "gui/shell/frame_window.h"

namespace corvane {

FrameWindow::FrameWindow(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this)) {
  setObjectName("Frame");
  setWindowTitle("Corvane");
  setCentralWidget(mdiArea_);
}

}  // namespace corvane
