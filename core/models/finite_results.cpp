/*
 * Both ResultsAreFinite overloads turn their input into a size, a value function and label
 * functions, and hand these to one search that stops at the first bad number. The search shows the
 * message itself, so a caller only has to stop on false. ReportTotalNotFinite shares the wording
 * of the place but tests nothing: its caller has already found the total.
 */
#include "core/models/finite_results.h"

#include <cmath>
#include <functional>
#include <string>

#include "core/values/label_text.h"

namespace corvane {
namespace {

using ValueAt = std::function<double(int, int)>;
using LabelAt = std::function<std::string(int)>;

// Index 3 with the label "Steel" gives "row 3 (Steel)"; a label of blanks alone gives "row 3",
// without empty parentheses.
std::string Place(const char* what, int index, const std::string& label) {
  std::string place = std::string(what) + " " + std::to_string(index);
  const std::string trimmed = TrimBlanks(label);
  return trimmed.empty() ? place : place + " (" + trimmed + ")";
}

// Searches rows 1..rows and columns 1..columns; reports the first value
// that is not finite.
bool AllFinite(RunContext& context, int rows, int columns, const ValueAt& value,
               const LabelAt& rowLabel, const LabelAt& columnLabel) {
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= columns; ++j) {
      // isfinite is false for NaN and for both infinities, so one test covers them.
      if (std::isfinite(value(i, j))) continue;
      context.Show("The solution holds a number that is not finite, in " +
                       Place("row", i, rowLabel(i)) + ", " + Place("column", j, columnLabel(j)) +
                       "." + kLineBreak + "No file was written.",
                   MessageIcon::Error);
      return false;
    }
  }
  return true;
}

}  // namespace

bool ResultsAreFinite(RunContext& context, const std::vector<ReportTable>& tables) {
  for (const ReportTable& table : tables) {
    // The inner lambda keeps a reference to the table's own label vector, which outlives the
    // search. Positions count from 1 and the vector from 0, hence k - 1.
    const auto label = [](const std::vector<std::string>& labels) {
      return [&labels](int k) { return labels[static_cast<size_t>(k - 1)]; };
    };
    if (!AllFinite(context, table.lines(), table.columns(), table.value, label(table.lineLabels),
                   label(table.columnLabels))) {
      return false;
    }
  }
  return true;
}

void ReportTotalNotFinite(RunContext& context, const char* what, int index,
                          const std::string& label) {
  context.Show("The total of " + Place(what, index, label) +
                   " is not finite: its values are too large to compute with." + kLineBreak +
                   "No file was written.",
               MessageIcon::Error);
}

bool ResultsAreFinite(RunContext& context, const LabeledMatrix& matrix) {
  return AllFinite(
      context, matrix.rows(), matrix.columns(), [&matrix](int i, int j) { return matrix.at(i, j); },
      [&matrix](int i) { return matrix.rowLabel(i); },
      [&matrix](int j) { return matrix.columnLabel(j); });
}

}  // namespace corvane
