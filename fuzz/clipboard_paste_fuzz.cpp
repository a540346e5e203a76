#include <cstdint>
#include <string>
#include <string_view>

#include "core/sheet/block_text.h"

// Any clipboard text pastes into a small grid without growing it, and the
// grid copied out and pasted into an empty one of its size gives it back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int row = data[0] % 8;
  const int column = data[1] % 8;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  corvane::SheetCells cells(6, 5);
  corvane::Paste_to_Grid(cells, row, column, text);
  if (cells.rows() != 6 || cells.columns() != 5) __builtin_trap();
  if (corvane::RowsToPaste(text) < 0 || corvane::ColsToPaste(text) < 0) __builtin_trap();
  const std::string copied = corvane::BlockText(cells, {0, 0, 5, 4});
  corvane::SheetCells again(6, 5);
  corvane::Paste_to_Grid(again, 0, 0, copied + '\r');
  if (corvane::BlockText(again, {0, 0, 5, 4}) != copied) __builtin_trap();
  return 0;
}
