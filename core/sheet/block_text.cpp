#include "core/sheet/block_text.h"

#include <algorithm>
#include <limits>

namespace corvane {
namespace {

constexpr char kTab = '\t';
constexpr char kReturn = '\r';
constexpr char kLineFeed = '\n';

// The length of the row end at `at` (CR, CR LF or a lone LF); 0 when none.
size_t RowEndAt(std::string_view text, size_t at) {
  if (text[at] == kLineFeed) return 1;
  if (text[at] != kReturn) return 0;
  return at + 1 < text.size() && text[at + 1] == kLineFeed ? 2 : 1;
}

// A count of an outsize text held to what an int can say.
int AsCount(size_t count) {
  return static_cast<int>(std::min(count, static_cast<size_t>(std::numeric_limits<int>::max())));
}

}  // namespace

std::string BlockText(const SheetCells& cells, const GridRange& block) {
  const int top = std::max(block.top, 0);
  const int left = std::max(block.left, 0);
  const int bottom = std::min(block.bottom, cells.rows() - 1);
  const int right = std::min(block.right, cells.columns() - 1);
  std::string text;
  for (int r = top; r <= bottom; ++r) {
    if (r > top) text += kReturn;
    for (int c = left; c <= right; ++c) {
      if (c > left) text += kTab;
      text += cells.Text(r, c);
    }
  }
  return text;
}

void Paste_to_Grid(SheetCells& cells, int row, int column, std::string_view text) {
  int r = row;
  int c = column;
  size_t start = 0;
  // Once past the last row nothing more can land in the grid.
  while (start < text.size() && r < cells.rows()) {
    const size_t end = text.find_first_of("\t\r\n", start);
    if (end == std::string_view::npos) return;
    cells.SetText(r, c, std::string(text.substr(start, end - start)));
    if (text[end] == kTab) {
      c = std::min(c + 1, cells.columns());
      start = end + 1;
    } else {
      ++r;
      c = column;
      start = end + RowEndAt(text, end);
    }
  }
}

int RowsToPaste(std::string_view text) {
  size_t rows = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    const size_t length = RowEndAt(text, at);
    if (length == 0) continue;
    ++rows;
    at += length - 1;
  }
  return AsCount(rows);
}

int ColsToPaste(std::string_view text) {
  const std::string_view firstRow = text.substr(0, text.find_first_of("\r\n"));
  return AsCount(static_cast<size_t>(std::count(firstRow.begin(), firstRow.end(), kTab)));
}

}  // namespace corvane
