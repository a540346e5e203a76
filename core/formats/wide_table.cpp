/*
 * Collects a sheet's cells in reading order while limiting what stays in memory. AddNumber and
 * AddOther both pass a cell to Admit, which checks its position and widens the extent, and then to
 * Keep, which may drop it.
 */
#include "core/formats/wide_table.h"

#include <algorithm>

namespace corvane {
namespace {

bool InLabelBand(int row, int column) {
  return row < WideTable::kLabelBand || column < WideTable::kLabelBand;
}

// The text cut to the bytes kept, never inside a character: the texts are
// UTF-8, and half a character would make the whole label undecodable.
std::string_view HeldText(std::string_view text) {
  size_t size = std::min(text.size(), WideTable::kHeldTextBytes);
  // 63 ASCII letters followed by a two-byte character make text[64] a continuation byte, so the
  // cut moves back to 63 and drops that character whole.
  while (size > 0 && size < text.size() &&
         (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) {
    --size;
  }
  return text.substr(0, size);
}

}  // namespace

bool WideTable::Admit(int row, int column) {
  if (row < lastRow_ || (row == lastRow_ && column <= lastColumn_)) return false;
  lastRow_ = row;
  lastColumn_ = column;
  rows_ = std::max(rows_, row + 1);
  columns_ = std::max(columns_, column + 1);
  return true;
}

void WideTable::Keep(int row, int column, Kind kind, double number, std::string_view text) {
  if (closed_ || row >= kHeldSize || column >= kHeldSize) return;
  const std::string_view held = HeldText(text);
  // textStart is the length of texts_ before this text is appended, so the cell has to be pushed
  // first.
  cells_.push_back({row, column, number, static_cast<uint32_t>(texts_.size()),
                    static_cast<uint16_t>(held.size()), kind});
  if (!held.empty()) texts_ += held;
}

bool WideTable::AddNumber(int row, int column, double value, std::string_view written) {
  if (!Admit(row, column)) return false;
  Keep(row, column, Kind::Number, value, InLabelBand(row, column) ? written : std::string_view());
  return true;
}

bool WideTable::AddOther(int row, int column, Kind kind, std::string_view text) {
  if (!Admit(row, column)) return false;
  Keep(row, column, kind, 0.0, text);
  // Set after Keep, since Keep drops whatever comes once closed_ is true, this cell included.
  if (!InLabelBand(row, column)) closed_ = true;
  return true;
}

}  // namespace corvane
