#include "core/report/text_table.h"

#include <algorithm>
#include <cmath>

#include "core/report/format_number.h"
#include "core/report/report_layout.h"
#include "core/values/general_number.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

constexpr int kPatternDigits = 14;

void WriteHeadings(ReportFile& file, const ReportTable& table, const ColumnBlock& block) {
  for (int j = block.first; j <= block.last; ++j) {
    const std::string heading = TrimBlanks(table.columnLabels[static_cast<size_t>(j - 1)]);
    file.Tab(block.Offset(j) - CharacterCount(heading) / 2 + kCentreColumn);
    file.Item(heading);
  }
  file.EndLine();
}

// Where the decimal point of text is, counted from 1; a text without one
// (NaN, Inf) is placed as if its point followed it.
int PointPosition(const std::string& text) {
  const size_t point = text.find('.');
  return static_cast<int>(point == std::string::npos ? text.size() : point) + 1;
}

void WriteLine(ReportFile& file, const ReportTable& table, const ColumnBlock& block, int i,
               const std::string& pattern) {
  file.Item(SignedNumber(i) + " " + FixedLabel(table.lineLabels[static_cast<size_t>(i - 1)]));
  for (int j = block.first; j <= block.last; ++j) {
    const double value = table.value(i, j);
    if (value == 0) continue;
    const std::string text = FormatNumber(value, pattern);
    file.Tab(block.Offset(j) - PointPosition(text) + kCentreColumn);
    file.Item(text);
  }
  file.EndLine();
}

}  // namespace

std::string TotalsPattern(const ReportTable& table) {
  int width = 0;
  for (int j = 1; j <= table.columns() && table.lines() > 0; ++j) {
    const double whole = std::floor(table.value(table.lines(), j));
    width = std::max(width, static_cast<int>(SignedNumber(whole).size()));
  }
  return std::string(static_cast<size_t>(width), '#') + "0.0" +
         std::string(static_cast<size_t>(std::max(0, kPatternDigits - width)), '#');
}

void WriteTextTable(ReportFile& file, const ReportTable& table) {
  file.progress().SetCaption(kWritingCaption);
  const std::string pattern = TotalsPattern(table);
  for (const ColumnBlock& block : ColumnBlocks(table.columns())) {
    WriteHeadings(file, table, block);
    for (int i = 1; i <= table.lines(); ++i) WriteLine(file, table, block, i, pattern);
    file.EndLine();
  }
}

}  // namespace corvane
