#include "core/models/ras_reachable_controls.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <string>

namespace corvane {
namespace {

// One row or one column of the adjustment, as the checks see it.
struct Line {
  std::string name;  // "row 3", "column 2"
  double control;
  double target;  // the control less the fixed cells
  bool zero;      // the old matrix holds nothing to scale in it
};

std::string Capitalised(std::string text) {
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// The message for a line that cannot be met; empty when it can.
std::string Unreachable(const Line& line, double tolerance) {
  const double slack = tolerance * std::fabs(line.control);
  if (line.control < 0 && line.target < -slack) {
    return "The control total of " + line.name +
           " is negative.\rA matrix without negative values cannot be RASed to it.";
  }
  if (line.target < -slack) {
    return "The fixed cells of " + line.name + " add up to more than its control total.";
  }
  if (line.zero && line.target > slack) {
    return Capitalised(line.name) +
           " of the old matrix is zero outside its fixed cells.\rIt cannot be RASed to its "
           "control total.";
  }
  return {};
}

// The first line of `count` (built by `line`) that cannot be met, shown.
bool AllMet(RunContext& context, int count, const std::function<Line(int)>& line,
            double tolerance) {
  for (int i = 1; i <= count; ++i) {
    const std::string refusal = Unreachable(line(i), tolerance);
    if (refusal.empty()) continue;
    context.Show(refusal, MessageIcon::Warning);
    return false;
  }
  return true;
}

}  // namespace

bool ControlsCanBeMet(RunContext& context, const LabeledMatrix& old, const LabeledMatrix& controls,
                      const std::vector<double>& rowTargets,
                      const std::vector<double>& columnTargets, double tolerance) {
  const int m = static_cast<int>(rowTargets.size()) - 1;
  const int k = static_cast<int>(columnTargets.size()) - 1;
  const auto row = [&](int r) {
    bool zero = true;
    for (int c = 1; c <= k && zero; ++c) zero = old.at(r, c) == 0;
    return Line{"row " + std::to_string(r), controls.at(r, k + 1),
                rowTargets[static_cast<size_t>(r)], zero};
  };
  const auto column = [&](int c) {
    bool zero = true;
    for (int r = 1; r <= m && zero; ++r) zero = old.at(r, c) == 0;
    return Line{"column " + std::to_string(c), controls.at(m + 1, c),
                columnTargets[static_cast<size_t>(c)], zero};
  };
  return AllMet(context, m, row, tolerance) && AllMet(context, k, column, tolerance);
}

}  // namespace corvane
