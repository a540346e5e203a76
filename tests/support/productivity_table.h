#pragma once
#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// One year's table for the productivity model, 6 rows by 4 columns:
//   rows    1 Farms, 2 Mills, 3 Value added, 4 Gross output, 5 Labour, 6 Capital
//   columns 1 Farms, 2 Mills, 3 Households, 4 Factor price
// Flows [[10, 20], [30, 40]], gross outputs [100, 100], value added
// [60, 40]; labour [20, 10] at the price 2 and capital [20, 20] at the price
// 1, times `factorScale`. With the scale 1 each activity's inputs and factor
// costs add up to its gross output.
LabeledMatrix ProductivityTable(double factorScale = 1);

// The rows and columns of that table.
struct ProductivityLayout {
  static constexpr int kValueAdded = 3, kGrossOutput = 4, kLabour = 5, kCapital = 6;
  static constexpr int kHouseholds = 3, kFactorPrice = 4;
};

}  // namespace corvane::testing
