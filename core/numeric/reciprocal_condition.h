#pragma once
#include "core/numeric/blocked_lu.h"

namespace corvane {

// Below this reciprocal condition number (1-norm) a system is taken as
// singular: its solution would keep no reliable digit in double precision.
inline constexpr double kSingularCondition = 1e-12;
// Below this a solution is given with a warning that names the figure.
inline constexpr double kPoorCondition = 1e-8;

// The largest absolute column sum of the data block of `lu`, taken before
// it is factorised.
double OneNorm(const BlockedLu& lu);

// LAPACK's estimate (dgecon) of the reciprocal condition number in the
// 1-norm, from the working factors of a successful Factor and the 1-norm of
// the matrix before it. NaN when the factors hold a NaN, so that the
// results' own checks speak for it.
double ReciprocalCondition(const BlockedLu& lu, double oneNorm);

}  // namespace corvane
