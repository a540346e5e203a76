#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/models/productivity_request.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"
#include "core/values/matrix.h"

namespace corvane {

// The model quantities of one year for n activities and m factors; vectors
// are indexed from 1 like the matrices.
struct YearQuantities {
  Matrix leontief;                  // L = I - A, n x n
  std::vector<double> output;       // gross output x
  std::vector<double> valueAdded;   // VA, the sum of the value added rows
  std::vector<double> finalDemand;  // FD, the sum of the final demand columns
  Matrix factorUse;                 // F(f, i), m x n
  std::vector<double> factorPrice;  // w(f)
  // The solutions of L' s = r: column 1 the product prices p, column 1 + f
  // the total requirement z(f, .) of factor f per unit of final product.
  Matrix solved;

  double price(int i) const { return solved.at(i, 1); }
  double requirement(int f, int i) const { return solved.at(i, 1 + f); }
};

// Both years' quantities and what the measures need of them together.
struct ProductivityQuantities {
  int n = 0;
  int m = 0;
  std::array<YearQuantities, 2> years;
  std::vector<double> meanDemand;      // (FD_0 + FD_1) / 2
  double demandTotals[3] = {0, 0, 0};  // of FD_0, FD_1 and the mean
  std::vector<double> beta;            // the final demand weights
  // False when no activity buys its own product in either year: the
  // sectoral measure is then not computed.
  bool sectoral = true;
  std::vector<std::string> activityNames;  // the row labels of the activities
  std::vector<std::string> factorNames;    // the row labels of the factors
};

// Technical coefficients, unit factor costs, product prices, total factor
// requirements and final demand weights of both tables (the same size, the
// data of both years checked). A failure (want of memory, an activity
// without gross output, a singular Leontief matrix, no final demand) is
// shown with the dialog's title, and nothing is returned.
std::optional<ProductivityQuantities> PrepareProductivity(RunContext& context,
                                                          const LabeledMatrix& year0,
                                                          const LabeledMatrix& year1,
                                                          const ProductivityRequest& request);

}  // namespace corvane
