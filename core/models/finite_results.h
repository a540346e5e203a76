#pragma once
#include <vector>

#include "core/ports/run_context.h"
#include "core/report/report_table.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The last check of every model before it writes: results that hold a
// number that is not finite (not a number, or infinite: a table with values
// too large to compute with, or a value that is none) must never be filed
// as a solution. When one is found, the model's error title tells where,
// and the model writes nothing. True when every value is finite.
bool ResultsAreFinite(RunContext& context, const std::vector<ReportTable>& tables);

// The same for a result matrix (rows 1..R, columns 1..C) that a model saves.
bool ResultsAreFinite(RunContext& context, const LabeledMatrix& matrix);

// A total that a model formed before using it (a column total to divide by,
// a row total to balance) turned out not finite: a sum that overflowed, or a
// value that is none. Used as it is it would turn its column into zeros and
// give an answer that looks sound, so the model stops; this names the total
// ("row" or "column", its number and label in the table) with the model's
// error title.
void ReportTotalNotFinite(RunContext& context, const char* what, int index,
                          const std::string& label);

}  // namespace corvane
