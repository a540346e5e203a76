#pragma once
#include <vector>

#include "core/models/impact_request.h"
#include "core/ports/run_context.h"
#include "core/values/failure.h"
#include "core/values/labeled_matrix.h"
#include "core/values/matrix.h"

namespace corvane {

// The multipliers of one run, sector j in line j and measure k in column k:
// measure 1 is gross output, measures 2.. the effect rows in request order.
//
// With x_j the total of sector column j over the sector and value added
// rows, A = Z <x>^-1 and L = (I - A)^-1, the coefficient of effect row r is
// c_rj = e_rj / x_j (gross output's own coefficient is 1), and
//   type I    m_rj  = sum_i c_ri L_ij          (output: sum_i L_ij)
//   type II   mb_rj = sum_i c_ri Lbar_ij       (i over the sectors)
// where Lbar = (I - Abar)^-1 adds households as account n+1: row h over
// x_j, column k over x_h (row h's total over the sector and final demand
// columns) and their crossing e_hk / x_h. For the household row itself the
// type II multiplier is Lbar_(n+1),j, the whole income the closed model
// generates. A sector without output has every multiplier 0.
//
// Each row vector w' L is the solution of (I - A)' y = w, so one
// factorisation of (I - A)' serves every measure; the closed model is that
// system bordered by one row and column, solved through its Schur
// complement s = d - u' q with q = (I - A)'^-1 v, without a second
// factorisation.
struct ImpactTables {
  int sectors = 0;
  int measures = 0;
  bool closed = false;
  Matrix direct;
  Matrix typeI;
  Matrix typeII;          // allocated only when closed
  std::vector<int> idle;  // the sectors (1..n) without gross output
};

// Computes the tables for a request that passed its checks. Want of memory,
// a total that is not finite, x_h = 0 and a singular system are reported
// with the dialog's title and returned.
OrFailure<ImpactTables> ComputeImpactTables(RunContext& context, const LabeledMatrix& workspace,
                                            const ImpactMultipliersRequest& request);

}  // namespace corvane
