#pragma once
#include <vector>

#include "core/values/matrix_view.h"

namespace corvane {

// The row or column that lies furthest from its target after a half step,
// as a relative deviation; index 0 when none deviates.
struct WorstDeviation {
  int index = 0;
  double deviation = 0;
};

// What one iteration found.
struct ScalingStep {
  // Every factor of a row or column with a non-zero sum lay within the
  // tolerance of 1.
  bool converged = false;
  WorstDeviation row;
  WorstDeviation column;
};

// Brings a non-negative matrix to given row and column sums by scaling its
// rows and then its columns, iteration after iteration (the biproportional
// or RAS rule). The matrix is never rewritten while it iterates: it stays
// R0 A S0 with a factor per row and per column, so that one iteration reads
// the matrix once, each row while it is in cache, and a result never
// depends on the thread count. A row or column whose sum is 0 gets the
// factor 0 and stays 0.
class BiproportionalScaling {
 public:
  // `prior`: the data in rows 1..m and columns 1..k; it must outlive the
  // scaling. The targets are indexed from 1 like the matrix.
  BiproportionalScaling(ConstMatrixView prior, int m, int k, std::vector<double> rowTargets,
                        std::vector<double> columnTargets, double tolerance);

  // One iteration: row sums, row factors, then column sums, column factors.
  ScalingStep Step();

  // The scaled matrix into rows 1..m and columns 1..k of `out` (which may
  // be the prior itself).
  void ScaledInto(MatrixView out) const;

 private:
  // Row r's part of an iteration; returns its new cumulative factor.
  double ScaleRow(int r, double weightedSum, ScalingStep& step);

  ConstMatrixView prior_;
  int m_;
  int k_;
  std::vector<double> rowTargets_;
  std::vector<double> columnTargets_;
  double tolerance_;
  std::vector<double> rowFactors_;     // cumulative, from 1
  std::vector<double> columnFactors_;  // cumulative, from 1
  std::vector<double> columnSums_;     // of R A0, before the column factors
  std::vector<double> zeroRow_;        // stands in for rows that add nothing
};

}  // namespace corvane
