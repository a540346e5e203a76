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
    (StandsForANumber(kind) ? number : text)[static_cast<size_t>(line)] = true;
  }

  // Truth and error values and formulas are the contents of data cells: a
  // row of them is a data row (refused at its first such cell), never a
  // label row.
  static bool StandsForANumber(WideTable::Kind kind) {
    using Kind = WideTable::Kind;
    return kind == Kind::Number || kind == Kind::Truth || kind == Kind::Error ||
           kind == Kind::Formula;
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
    return count == WideTableLayout::kDetect ? found : std::clamp(count, 0, kBand);
  };
  return {given(layout.labelRows, rows.LabelCount()),
          given(layout.labelColumns, columns.LabelCount())};
}

}  // namespace corvane
