#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "core/system/system_info.h"
#include "gui/shell/corvane_shell.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Corvane");
  corvane::CorvaneShell shell;
  shell.frame().showMaximized();
  const char* path = std::getenv("PATH");
  std::error_code error;
  shell.Start({corvane::ExecutableFolder(), std::filesystem::current_path(error).string(),
               path ? path : ""});
  return QApplication::exec();
}
