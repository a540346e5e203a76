#pragma once
#include <string>

#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// The textbook Leontief example: two sectors with flows [[10, 20], [30, 40]]
// and value added [60, 40] in row 3; column 3 is a final demand column
// ([7, finalDemand2]), column 4 the exogenous demand [100, demand2]. With the
// defaults the gross outputs are 208.333..., 437.5, total 645.833...
LabeledMatrix TwoSectorTable(double demand2 = 200, double finalDemand2 = 5,
                             const std::string& valueAddedLabel = "Wages");

}  // namespace corvane::testing
