#pragma once
#include <string>

#include "core/models/impact_request.h"
#include "core/models/run_result.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The impact multipliers of each sector (impact_tables.h), type I and, with
// households named, type II. Saved under the output name as a matrix, one
// line per sector and the columns OUTPUT and each effect row's label (then
// the same again, each followed by " II", for type II): always as a text
// matrix NAME.txt, and as the request's further file types. The reports
// hold one section per measure, DIRECT, INDIRECT, TYPE I (INDUCED, TYPE II)
// and the ratios to the direct coefficient; the text report is NAME.rpt,
// since the matrix takes NAME.txt, and the print report NAME.prn. Every file
// gets the checks of the output name before anything is written. The
// result names the reports (none when neither was chosen), or the failure
// that ended the run.
RunResult<FiledReports> RunImpactMultipliers(RunContext& context, const LabeledMatrix& workspace,
                                             const ImpactMultipliersRequest& request);

// The text report's extension.
inline constexpr const char* kImpactReportExtension = ".rpt";

// The first line of both reports.
std::string ImpactMultipliersTitle(bool closed);

}  // namespace corvane
