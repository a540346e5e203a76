#include <QApplication>
#include <QScreen>
#include <cstdlib>
#include <filesystem>

#include "core/system/system_info.h"
#include "gui/shell/corvane_shell.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Corvane");
  corvane::CorvaneShell shell;
  // Without a window manager a maximised request is not honoured; fill the screen anyway.
  shell.frame().setGeometry(QApplication::primaryScreen()->availableGeometry());
  shell.frame().showMaximized();
  const char* path = std::getenv("PATH");
  std::error_code error;
  shell.Start({corvane::ExecutableFolder(), std::filesystem::current_path(error).string(),
               path ? path : ""});
  return QApplication::exec();
}
