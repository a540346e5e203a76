#include "gui/results/print_settings.h"

#include <QFontDatabase>
#include <QPrinterInfo>

namespace corvane {

PrintSettings::PrintSettings()
    : font(QFontDatabase::systemFont(QFontDatabase::FixedFont)),
      systemHasPrinter([] { return !QPrinterInfo::availablePrinters().isEmpty(); }) {
  // Reports are aligned in columns, so they print in a fixed-pitch font small
  // enough for a page of lines on any paper size.
  font.setPointSize(9);
}

}  // namespace corvane
