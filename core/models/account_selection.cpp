/*
 * Keeps, for each selection list, the item marks, their count and the block from first to last
 * mark. Methods that take a list number reach its block through Index, which throws outside 0..4.
 * SetBlock changes only the block's ends; MarkBlock then carries them over to the marks.
 */
#include "core/models/account_selection.h"

#include <algorithm>
#include <stdexcept>

#include "core/values/general_number.h"

namespace corvane {

size_t AccountSelection::Index(int list) {
  if (list < 0 || list >= kLists) throw std::out_of_range("selection list number");
  return static_cast<size_t>(list);
}

void AccountSelection::CountMarks(Block& block) {
  block.markedCount = static_cast<int>(std::count(block.marks.begin(), block.marks.end(), true));
}

void AccountSelection::SetBlock(int list, int16_t first, int16_t last) {
  Block& block = blocks_[Index(list)];
  block.first = first;
  block.last = last;
}

void AccountSelection::Reset(int list) { blocks_[Index(list)] = Block{}; }

void AccountSelection::TakeMarks(int list, const std::vector<bool>& marked) {
  Block& block = blocks_[Index(list)];
  // Items past the limit are dropped before the block is worked out, so they cannot extend it.
  const size_t items = std::min(marked.size(), static_cast<size_t>(itemLimit_));
  block.marks.assign(marked.begin(), marked.begin() + static_cast<std::ptrdiff_t>(items));
  CountMarks(block);
  if (block.markedCount == 0) return;
  const auto firstMark = std::find(block.marks.begin(), block.marks.end(), true);
  const auto lastMark = std::find(block.marks.rbegin(), block.marks.rend(), true);
  block.first = static_cast<int16_t>(firstMark - block.marks.begin() + 1);
  // Counting from the back already gives a number from 1: marks at indexes 2 and 5 of 8 give first
  // 2 + 1 = 3 and last 8 - 2 = 6.
  block.last = static_cast<int16_t>(block.marks.rend() - lastMark);
}

void AccountSelection::MarkBlock(int list) {
  Block& block = blocks_[Index(list)];
  if (!IsValid(list)) return;
  const size_t first = static_cast<size_t>(block.first - 1);
  // SetBlock does not compare a block with the marks, so the end is cut here: block 3..9 over 5
  // marks sets items 3, 4 and 5.
  const size_t end = std::min(static_cast<size_t>(block.last), block.marks.size());
  for (size_t item = first; item < end; ++item) block.marks[item] = true;
  CountMarks(block);
}

bool AccountSelection::IsMarked(int list, int item) const {
  const Block& block = blocks_[Index(list)];
  return item >= 1 && static_cast<size_t>(item) <= block.marks.size() &&
         block.marks[static_cast<size_t>(item - 1)];
}

std::vector<int> AccountSelection::MarkedItems(int list) const {
  std::vector<int> items;
  for (int item = 1; item <= Items(list); ++item) {
    if (IsMarked(list, item)) items.push_back(item);
  }
  return items;
}

bool AccountSelection::IsValid(int list) const {
  const Block& block = blocks_[Index(list)];
  return block.first >= 1 && block.last >= 1 && block.last >= block.first;
}

std::string SelectionCountText(int count, int items, const std::string& joiner) {
  return SignedNumber(count) + joiner + SignedNumber(items);
}

}  // namespace corvane
