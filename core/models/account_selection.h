#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/values/account_limit.h"

namespace corvane {

// What the user marked in the selection lists of a model dialog. For each
// list it keeps the block from the first to the last marked item (numbers
// from 1, which are workspace row or column numbers because the lists hold
// the labels in workspace order) and the marked state of every item.
class AccountSelection {
 public:
  static constexpr int kLists = 5;
  // The items a selection takes unless told more (SetItemLimit).
  static constexpr int kMaxItems = kDefaultAccountLimit;

  explicit AccountSelection(int itemLimit = kMaxItems) : itemLimit_(itemLimit) {}

  // The most items of a list that TakeMarks keeps: the program's account limit.
  void SetItemLimit(int limit) { itemLimit_ = limit; }
  int itemLimit() const { return itemLimit_; }

  int16_t first(int list) const { return blocks_[Index(list)].first; }
  int16_t last(int list) const { return blocks_[Index(list)].last; }
  void SetBlock(int list, int16_t first, int16_t last);

  // The block 1..1 and no marks, as a refill leaves a list.
  void Reset(int list);

  // Takes the marked state of items 0..N-1 (item j-1 is number j), at most
  // the item limit; marks past it are ignored. The block
  // becomes the first to the last marked number; with nothing marked it stays
  // as it was, so unmarking everything never loses a selection.
  void TakeMarks(int list, const std::vector<bool>& marked);

  // Marks every item of the block, so that the marks of a list whose role is
  // the whole block show what a model takes from it. Items past the last
  // TakeMarks stay unmarked.
  void MarkBlock(int list);

  // Whether item number `item` (from 1) is marked.
  bool IsMarked(int list, int item) const;
  // The numbers (from 1) of the marked items, ascending.
  std::vector<int> MarkedItems(int list) const;
  int MarkedCount(int list) const { return blocks_[Index(list)].markedCount; }
  // The number of items of the last TakeMarks (the list's length).
  int Items(int list) const { return static_cast<int>(blocks_[Index(list)].marks.size()); }

  // A block names at least one item and does not run backwards.
  bool IsValid(int list) const;

 private:
  struct Block {
    int16_t first = 1;
    int16_t last = 1;
    std::vector<bool> marks;  // item number j at index j - 1
    int markedCount = 0;
  };
  static size_t Index(int list);
  static void CountMarks(Block& block);

  std::array<Block, kLists> blocks_;
  int itemLimit_;
};

// The count shown under a list: " 12 of 25" (each number with the blank of
// its sign, as the number-to-text conversion gives it).
std::string SelectionCountText(int count, int items, const std::string& joiner = " of");

}  // namespace corvane
