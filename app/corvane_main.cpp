#include <QApplication>

#include "gui/shell/frame_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  corvane::FrameWindow frame;
  frame.showMaximized();
  return QApplication::exec();
}
