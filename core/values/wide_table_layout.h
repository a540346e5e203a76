#pragma once
#include <string>

namespace corvane {

// How a wide table (a CSV, TSV or XLSX file: label rows on top, label
// columns on the left, then numbers) is laid out, as the user chose it.
struct WideTableLayout {
  // The most leading label rows or columns a table may have.
  static constexpr int kMostLabelLines = 16;
  // A count of label rows or columns that is found from the file.
  static constexpr int kDetect = -1;

  // 0..kMostLabelLines, or kDetect. With 0 label rows (columns), a table of
  // bare numbers, the columns (rows) are labelled by their numbers.
  int labelRows = kDetect;
  int labelColumns = kDetect;
  std::string sheet;  // the workbook's sheet to read; empty for the first
};

}  // namespace corvane
