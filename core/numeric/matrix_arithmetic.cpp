/*
 * Adds and subtracts matrices cell by cell through one shared loop that takes the operation as a
 * parameter.
 */
#include "core/numeric/matrix_arithmetic.h"

namespace corvane {
namespace {

template <typename Operation>
void Combine(int a, int b, ConstMatrixView p, ConstMatrixView q, MatrixView r,
             Operation operation) {
  RequireReach(p, a, b);
  RequireReach(q, a, b);
  RequireReach(r, a, b);
  for (int i = 1; i <= a; ++i) {
    const double* left = p.row(i);
    const double* right = q.row(i);
    double* target = r.row(i);
    // Both operands are read before their cell is written, and no later cell needs them again,
    // which is what lets r be p or q.
    for (int j = 1; j <= b; ++j) target[j] = operation(left[j], right[j]);
  }
}

}  // namespace

void Add(int a, int b, ConstMatrixView p, ConstMatrixView q, MatrixView r) {
  Combine(a, b, p, q, r, [](double x, double y) { return x + y; });
}

void Subtract(int a, int b, ConstMatrixView p, ConstMatrixView q, MatrixView r) {
  Combine(a, b, p, q, r, [](double x, double y) { return x - y; });
}

}  // namespace corvane
