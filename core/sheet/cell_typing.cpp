/*
 * Applies one keystroke to a whole block of cells. Both edits pass a small text change to one
 * shared loop, which clips the block to the grid, copies each text out, changes it and stores it
 * back. The key filter stands apart: neither edit calls it, so callers must filter first.
 */
#include "core/sheet/cell_typing.h"

#include <algorithm>
#include <functional>
#include <string>

namespace corvane {
namespace {

// Runs `change` on every cell text of the block that lies inside the grid.
void ForEachCell(SheetCells& cells, const GridRange& block,
                 const std::function<void(std::string&)>& change) {
  const int bottom = std::min(block.bottom, cells.rows() - 1);
  const int right = std::min(block.right, cells.columns() - 1);
  for (int r = std::max(block.top, 0); r <= bottom; ++r) {
    for (int c = std::max(block.left, 0); c <= right; ++c) {
      std::string text(cells.Text(r, c));
      change(text);
      cells.SetText(r, c, text);
    }
  }
}

// UTF-8 continuation bytes have the bit form 10xxxxxx.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

bool IsCellCharacter(char32_t character) {
  switch (character) {
    case U' ':
    case U'+':
    case U',':
    case U'-':
    case U'.':
      return true;
    default:
      return (character >= U'0' && character <= U'9') || (character >= U'A' && character <= U'Z') ||
             (character >= U'_' && character <= U'z');
  }
}

void AppendToBlock(SheetCells& cells, const GridRange& block, char character) {
  ForEachCell(cells, block, [character](std::string& text) { text += character; });
}

void DropLastCharacter(SheetCells& cells, const GridRange& block) {
  ForEachCell(cells, block, [](std::string& text) {
    if (text.empty()) return;
    // Stepping back to the lead byte removes whole characters: for bytes 61 C3 A9, end goes from 2
    // to 1 and 61 remains.
    size_t end = text.size() - 1;
    while (end > 0 && IsContinuationByte(text[end])) --end;
    text.erase(end);
  });
}

}  // namespace corvane
