#pragma once
#include <string>

namespace corvane {

// How a wide table (a CSV, TSV or XLSX file: label rows on top, label
// columns on the left, then numbers) is laid out, as the user chose it.
struct WideTableLayout {
  // The most leading label rows or columns a table may have.
  static constexpr int kMostLabelLines = 16;

  int labelRows = 0;     // 1..kMostLabelLines; 0 to detect them
  int labelColumns = 0;  // likewise
  std::string sheet;     // the workbook's sheet to read; empty for the first
};

}  // namespace corvane
