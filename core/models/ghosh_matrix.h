#pragma once
#include <vector>

#include "core/models/io_table_blocks.h"
#include "core/values/labeled_matrix.h"
#include "core/values/matrix.h"

namespace corvane {

// The supply side of an input-output table. With x_i the total of sector
// row i over the sector and final demand columns, B = <x>^-1 Z
// (b_ij = z_ij / x_i) and the Ghosh inverse G = (I - B)^-1.

// What forming I - B found: 0, or the first sector whose row total is not
// finite (nothing usable was formed); and the sectors (1..n) whose row
// total is 0, whose row of B is left 0.
struct SupplyTotals {
  int notFinite = 0;
  std::vector<int> idle;
};

// Makes `b` (n x n, allocated here; std::bad_alloc when memory runs out)
// the transpose (I - B)' for the sectors of `blocks`: the system whose
// solutions are the row vectors v' G, one factorisation for every row.
SupplyTotals TransposedGhoshMatrix(const LabeledMatrix& workspace, const IOTableBlocks& blocks,
                                   Matrix& b);

// Swaps the n x n square of `m` with its transpose.
void TransposeSquare(int n, MatrixView m);

}  // namespace corvane
