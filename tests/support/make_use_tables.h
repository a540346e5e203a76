#pragma once
#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// A Use matrix of two commodities and two industries: Grain and Steel by
// Farms and Plants, value added in Wages and Profit, final demands House
// and Export. The industry totals over the commodities and value added are
// g = [90, 130].
LabeledMatrix TwoByTwoUse();

// The same with a third industry, Mines, between Plants and House.
LabeledMatrix ThreeIndustryUse();

// A Make matrix for it: three industries by two commodities.
LabeledMatrix ThreeIndustryMake();

// A Make matrix of two industries and two commodities in which each
// industry makes some of the other's commodity: [[80, 10], [10, 120]],
// so that q = [90, 130].
LabeledMatrix MixedMake();

}  // namespace corvane::testing
