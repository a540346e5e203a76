#pragma once
#include <optional>

#include "core/models/productivity_quantities.h"
#include "core/models/productivity_request.h"
#include "core/ports/run_context.h"
#include "core/values/matrix.h"

namespace corvane {

// The three tables of the productivity report, lines 1..n the activities,
// line n + 1 the simple and line n + 2 the weighted average; rates are
// average annual rates in logarithmic form, in percent.
struct ProductivityTables {
  // Columns: the inter-industry, the sectoral and the value added measure.
  Matrix measures;
  // One column per factor: the fall of its total requirement.
  Matrix factorChange;
  // Columns: the prices of the base year, of the final year, their mean.
  Matrix prices;
  // The price-weighted Leontief matrices of both years averaged, n x n.
  Matrix meanWeighted;
};

// The measures of multi-factor productivity change from the quantities of
// both years. When no activity has value added and a factor in use in both
// years this is shown with the dialog's title, and nothing is returned.
std::optional<ProductivityTables> MeasureProductivity(RunContext& context,
                                                      const ProductivityQuantities& quantities,
                                                      const ProductivityRequest& request);

// Int(value x scale x 10^decimals + 0.5) / 10^decimals, Int rounding down.
double RoundHalfUp(double value, double scale, int decimals);

}  // namespace corvane
