#pragma once
#include "core/models/account_selection.h"
#include "core/models/list_blocks.h"

namespace corvane {

// The lists that every dialog of an input-output model opens with, in the
// order of its frames.
enum IOTableList { kSectorList = 0, kFinalDemandList = 1, kValueAddedList = 2 };

// The blocks of an input-output table that the IO models work on, as
// workspace numbers from 1.
struct IOTableBlocks {
  int s1 = 1, s2 = 1;  // sector columns, and the same sector rows
  int f1 = 1, f2 = 1;  // final demand columns
  int e1 = 1, e2 = 1;  // value added rows

  static IOTableBlocks From(const AccountSelection& selection);

  // The blocks by the dialog's lists, as its checks read them.
  ListBlocks Lists() const;

  int sectors() const { return s2 - s1 + 1; }
  int valueAddedRows() const { return e2 - e1 + 1; }
  // The workspace row and column of sector i (from 1).
  int Sector(int i) const { return s1 + i - 1; }
};

}  // namespace corvane
