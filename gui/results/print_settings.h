#pragma once
#include <QFont>
#include <QPrinter>
#include <functional>

namespace corvane {

// The printer and the font that every results window prints with: choosing
// either in one window holds for all of them.
struct PrintSettings {
  PrintSettings();
  QPrinter printer{QPrinter::HighResolution};
  QFont font;
  // Whether the system offers any printer; without one a print first asks
  // where to print (a file is always offered).
  std::function<bool()> systemHasPrinter;
};

}  // namespace corvane
