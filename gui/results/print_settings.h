#pragma once
#include <QFont>
#include <QPrinter>

namespace corvane {

// The printer and the font that every results window prints with: choosing
// either in one window holds for all of them.
struct PrintSettings {
  PrintSettings();
  QPrinter printer{QPrinter::HighResolution};
  QFont font;
};

}  // namespace corvane
