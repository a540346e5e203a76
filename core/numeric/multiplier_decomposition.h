#pragma once
#include <functional>
#include <span>
#include <vector>

#include "core/ports/run_context.h"
#include "core/values/matrix_view.h"

namespace corvane {

// The multiplier matrix M = L^-1 of a social accounting matrix, L = I - A,
// split by endogenous sub-systems into the product M = M3 M2 M1 (direct,
// closed loop and open loop multipliers) and the sum M = I + A1 + A2 + A3.
// Every target is allocated by the caller with at least n x n data cells;
// only data cells 1..n are written, and no target may share storage with
// another matrix of the same call.

// Accounts first..last (1-based, inclusive) form one endogenous sub-system.
struct SubsystemBounds {
  int first;
  int last;
};

// Sub-system 1 starts at account 1; each account a = 2..n with starts[a]
// true starts a new one; the last ends at n. Marks at index 1, beyond n or
// beyond the span start nothing. No accounts, no sub-systems.
std::vector<SubsystemBounds> SubsystemPartition(int n, std::span<const bool> starts);

// M1 = Ld^-1, each diagonal block of L inverted in its place, zero
// elsewhere; Ao = Ld - L. L (n x n, read only) is I - A with unit rows and
// columns for exogenous accounts; the blocks must cover accounts 1..n in
// order. On a failed inversion the inversion's own message is shown through
// context (as Invert does) and false is returned.
bool DirectMultipliers(int n, ConstMatrixView l, std::span<const SubsystemBounds> blocks,
                       MatrixView ao, MatrixView m1, RunContext& context);

// A* = M1 Ao, A*2 = A* A*, A*3 = A* A*2, M3 = I + A* + A*2.
void OpenLoopMultipliers(int n, ConstMatrixView m1, ConstMatrixView ao, MatrixView aStar,
                         MatrixView aStar2, MatrixView aStar3, MatrixView m3);

// M2 = (I - A*3)^-1; aStar3 is destroyed. false as for DirectMultipliers.
bool ClosedLoopMultipliers(int n, MatrixView aStar3, MatrixView m2, RunContext& context);

// A1 = M1 - I, A2 = (M2 - I) M1, A3 = ((M3 - I) M2) M1. m1, m2 and m3 are
// read only; the targets serve as each other's scratch on the way, so they
// are computed in the order A2, A3, A1, and `starting` is told the name of
// each before its work begins.
void AdditiveMultipliers(int n, ConstMatrixView m1, ConstMatrixView m2, ConstMatrixView m3,
                         MatrixView a1, MatrixView a2, MatrixView a3,
                         const std::function<void(const char* part)>& starting = {});

}  // namespace corvane
