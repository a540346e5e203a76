#pragma once
#include <utility>
#include <vector>

#include "core/models/io_table_blocks.h"
#include "core/values/labeled_matrix.h"
#include "core/values/program_state.h"

namespace corvane {

// The final demand leakages of one run: the final demand columns that hold
// a negative entry in a sector row, numbered 1..count() in column order.
// The IO models treat them as primary inputs of the sectors whose entries
// are negative, with the entries' signs reversed.
class Leakages {
 public:
  Leakages() = default;
  // columns: the leakage columns in order; workspaceColumns: the highest column number.
  Leakages(std::vector<int> columns, int workspaceColumns);

  int count() const { return static_cast<int>(columns_.size()); }
  // The workspace column of leakage k (1..count()).
  int Column(int k) const { return columns_.at(static_cast<size_t>(k - 1)); }
  // The leakage number of a workspace column, 0 when it is none.
  int NumberOf(int column) const;

 private:
  std::vector<int> columns_;
  std::vector<int> numberOf_;  // by workspace column
};

// The leakage search of a run: none without LeakagesOn; with it, a run
// that finds none goes on as a run without leakages, so LeakagesOn is
// switched off (until the main window's next OK).
Leakages SearchLeakages(const LabeledMatrix& workspace, const IOTableBlocks& blocks,
                        ProgramState& state);

}  // namespace corvane
