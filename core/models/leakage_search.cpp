/*
 * Finds the final demand columns with a negative sector entry and keeps them in two maps, from
 * number to column and back.
 */
#include "core/models/leakage_search.h"

#include <utility>

namespace corvane {

// Slots are indexed by column number, and those left at 0 mean no leakage.
Leakages::Leakages(std::vector<int> columns, int workspaceColumns)
    : columns_(std::move(columns)), numberOf_(static_cast<size_t>(workspaceColumns) + 2, 0) {
  for (int k = 1; k <= count(); ++k) numberOf_.at(static_cast<size_t>(Column(k))) = k;
}

int Leakages::NumberOf(int column) const {
  const bool inside = column >= 0 && static_cast<size_t>(column) < numberOf_.size();
  return inside ? numberOf_[static_cast<size_t>(column)] : 0;
}

Leakages SearchLeakages(const LabeledMatrix& m, const IOTableBlocks& q, ProgramState& state) {
  if (!state.leakagesOn) return {};
  std::vector<int> columns;
  for (int c = q.f1; c <= q.f2; ++c) {
    for (int r = q.s1; r <= q.s2; ++r) {
      if (m.at(r, c) < 0) {
        columns.push_back(c);
        // One negative entry is enough; going on would list the column twice.
        break;
      }
    }
  }
  if (columns.empty()) state.leakagesOn = false;
  return Leakages(std::move(columns), m.columns());
}

}  // namespace corvane
