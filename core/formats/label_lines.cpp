#include "core/formats/label_lines.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

constexpr int kBand = WideTable::kLabelBand;

// What the leading rows (or columns) 1..kBand hold beyond their first cell.
struct LineContents {
  std::array<bool, kBand + 1> text{};
  std::array<bool, kBand + 1> number{};

  void Note(int line, int across, WideTable::Kind kind) {
    if (line < 1 || line > kBand || across < 1) return;
    (kind == WideTable::Kind::Number ? number : text)[static_cast<size_t>(line)] = true;
  }

  // 1 + the leading lines that hold text and no number.
  int LabelCount() const {
    int count = 1;
    while (count < kBand && text[static_cast<size_t>(count)] &&
           !number[static_cast<size_t>(count)]) {
      ++count;
    }
    return count;
  }
};

}  // namespace

LabelLines FindLabelLines(const WideTable& table, const WideTableLayout& layout) {
  LineContents rows;
  LineContents columns;
  for (const WideTable::Cell& cell : table.cells()) {
    rows.Note(cell.row, cell.column, cell.kind);
    columns.Note(cell.column, cell.row, cell.kind);
  }
  const auto given = [](int count, int found) {
    return count > 0 ? std::min(count, kBand) : found;
  };
  return {given(layout.labelRows, rows.LabelCount()),
          given(layout.labelColumns, columns.LabelCount())};
}

}  // namespace corvane
