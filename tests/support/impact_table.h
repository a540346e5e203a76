#pragma once
#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// The impact multipliers' table solved by hand: sectors Agri, Manu and Idle
// (columns and rows 1..3, Idle without output); rows 4..7 Wages, Profits,
// Jobs and a row of zeros; columns 4 and 5 Households and Exports. Gross
// outputs are 100, 100 and 0, and households spend 30 and 20 of the 70
// wages they earn.
LabeledMatrix ImpactHandTable();

}  // namespace corvane::testing
