#pragma once
#include <string>

#include "core/formats/xlsx_package.h"

namespace corvane {

// The sheet of a workbook to read, and the parts its cells refer to.
struct SheetPart {
  std::string path;  // the part that holds its cells
  std::string name;  // as the workbook names it
  std::string
      sharedStrings;  // the workbook's shared strings and cell styles; empty when it has none
  std::string styles;
  std::string problem;  // unless empty: why there is none to read
};

// The first sheet of the workbook, or the one named `sheet`, found through
// the package's relationships to the workbook and from it to its sheets.
SheetPart FindSheetPart(XlsxPackage& package, const std::string& sheet);

}  // namespace corvane
