#include "core/report/comma_table.h"

#include "core/report/report_layout.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

// The heading's first field stands above the line labels.
constexpr int kCornerBlanks = 17;

void WriteHeadings(ReportFile& file, const ReportTable& table, const ColumnBlock& block) {
  file.Item(QuotedText(std::string(kCornerBlanks, ' ')) + ",");
  for (int j = block.first; j <= block.last; ++j) {
    file.Item(QuotedText(FixedLabel(table.columnLabels[static_cast<size_t>(j - 1)])) + ",");
  }
  file.EndLine();
}

void WriteLine(ReportFile& file, const ReportTable& table, const ColumnBlock& block, int i) {
  file.Item(QuotedText(FixedLabel(table.lineLabels[static_cast<size_t>(i - 1)])) + ",");
  for (int j = block.first; j <= block.last; ++j) {
    file.Number(table.value(i, j));
    file.Item(",");
  }
  file.EndLine();
}

}  // namespace

void WriteCommaTable(ReportFile& file, const ReportTable& table) {
  file.progress().SetCaption(kWritingCaption);
  for (const ColumnBlock& block : ColumnBlocks(table.columns())) {
    WriteHeadings(file, table, block);
    for (int i = 1; i <= table.lines(); ++i) WriteLine(file, table, block, i);
    file.EndLine();
  }
}

}  // namespace corvane
