#pragma once
#include <array>

#include "core/models/account_selection.h"

namespace corvane {

// The first and last item (numbers from 1) of a list's block.
struct ListBlock {
  int first = 1;
  int last = 1;

  // A block names at least one item and does not run backwards.
  bool IsValid() const { return first >= 1 && last >= 1 && last >= first; }
};

// The block of each list of a model dialog, as its checks read them: taken
// from the dialog's selection, or built straight from a request.
using ListBlocks = std::array<ListBlock, AccountSelection::kLists>;

inline ListBlocks BlocksOf(const AccountSelection& selection) {
  ListBlocks blocks;
  for (int list = 0; list < AccountSelection::kLists; ++list) {
    blocks[static_cast<size_t>(list)] = {selection.first(list), selection.last(list)};
  }
  return blocks;
}

}  // namespace corvane
