/*
 * Copies the block bounds out of a dialog selection and hands them back arranged by list number.
 */
#include "core/models/io_table_blocks.h"

namespace corvane {

IOTableBlocks IOTableBlocks::From(const AccountSelection& s) {
  IOTableBlocks blocks;
  blocks.s1 = s.first(kSectorList);
  blocks.s2 = s.last(kSectorList);
  blocks.f1 = s.first(kFinalDemandList);
  blocks.f2 = s.last(kFinalDemandList);
  blocks.e1 = s.first(kValueAddedList);
  blocks.e2 = s.last(kValueAddedList);
  return blocks;
}

ListBlocks IOTableBlocks::Lists() const {
  // A list beyond the three set here keeps the default block 1 to 1, which IsValid accepts.
  ListBlocks lists;
  lists[kSectorList] = {s1, s2};
  lists[kFinalDemandList] = {f1, f2};
  lists[kValueAddedList] = {e1, e2};
  return lists;
}

}  // namespace corvane
