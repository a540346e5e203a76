#pragma once
#include <string>
#include <vector>

#include "core/formats/xlsx_package.h"

namespace corvane {

// Which cell styles of a workbook show a number as a date or a time: a
// workbook keeps dates as day counts, and only the style tells them from
// numbers.
class XlsxDateStyles {
 public:
  // Reads the part named `path` when the workbook has it; empty or the
  // sentence that refuses the workbook.
  std::string Read(XlsxPackage& package, const std::string& path);

  bool IsDate(size_t style) const { return style < dates_.size() && dates_[style]; }

 private:
  friend class DateStyleHandler;
  std::vector<bool> dates_;
};

// Whether a number format code shows a date or a time: it uses a day,
// month, year, hour or second letter outside quoted text, escapes and
// colour or condition brackets ("[h]:mm" counts as a time).
bool IsDateFormatCode(std::string_view code);

}  // namespace corvane
