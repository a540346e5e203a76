#pragma once
#include <optional>
#include <string>

#include "core/models/productivity_request.h"
#include "core/models/run_result.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// Where a refused request sends the focus, beyond the lists 0..4.
inline constexpr int kPriceColumnChoice = 5;
inline constexpr int kFinalYearBox = 6;

// The checks of the productivity dialog's OK, in order, on the labels of
// `table` (the base year's): two activities at least, every role chosen,
// the factor price column, roles that exclude each other, and a final year
// after the base year. Each failure is shown with the warning icon and the
// dialog's title; the result is the control to focus (a list number,
// kPriceColumnChoice or kFinalYearBox; -1 to leave the focus where it is).
// Nothing when the request may run.
std::optional<int> CheckProductivity(const ProductivityRequest& request, const LabeledMatrix& table,
                                     RunContext& context);

// Multi-factor productivity change between the tables of the base year and
// of the final year (two workspaces of the same size, read from input lists
// 1 and 2): the inter-industry, sectoral and value added measures per
// activity with their simple and weighted averages, the change of each
// factor's total requirement and the product prices of both years, written
// as text and print reports; with `saveDetails` the averaged price-weighted
// Leontief matrix and the final demand weights are saved as a matrix too.
// The output name is the same afterwards.
RunResult<FiledReports> EstimateProductivity(RunContext& context, const LabeledMatrix& year0,
                                             const LabeledMatrix& year1,
                                             const ProductivityRequest& request);

// The name of the details matrix in the output name's folder: S_92_97B for
// 1992 and 1997.
std::string DetailsName(const std::string& outputName, int year0, int year1);

}  // namespace corvane
