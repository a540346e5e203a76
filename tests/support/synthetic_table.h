#pragma once
#include <cstdint>
#include <string>

#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// A seeded multi-regional input-output table of regions x sectors
// accounts, shaped like the large tables users bring: each sector buys
// from most sectors of its own region and from a few sectors of a few
// other regions, so that the flows are dense in the diagonal blocks and
// sparse off them. Rows 1..n are the sectors, n+1 wages and n+2 operating
// surplus; columns 1..n the sectors, n+1 households, n+2 exports and n+3
// investment (the demand a projection takes). Every sector column spends
// 30 to 60 per cent of its output on inputs, so I - A is well inverted.
// As a SAM, account n+1 (labour and households) is endogenous and n+2
// (capital and the rest of the world) exogenous, with investment injected.
struct SyntheticTableShape {
  int regions = 50;
  int sectors = 70;
  uint64_t seed = 1;
  int accounts() const { return regions * sectors; }
};

LabeledMatrix SyntheticTable(const SyntheticTableShape& shape);

// The table as CSV: one label row and one label column, "." as the decimal
// point, numbers to 17 significant digits, CR LF line ends.
std::string SyntheticTableCsv(const LabeledMatrix& table);

}  // namespace corvane::testing
