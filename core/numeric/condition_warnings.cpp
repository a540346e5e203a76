/*
 * Collects condition warnings per thread in a stack of scopes linked through outer_. Constructing
 * a scope makes it the innermost and destroying it brings back the one before, so scopes must end
 * in the reverse order of their creation, on the thread that created them.
 */
#include "core/numeric/condition_warnings.h"

#include <algorithm>
#include <cstdio>

namespace corvane {
namespace {

ConditionWarnings*& InnermostScope() {
  thread_local ConditionWarnings* scope = nullptr;
  return scope;
}

}  // namespace

ConditionWarnings::ConditionWarnings() : outer_(InnermostScope()) { InnermostScope() = this; }

ConditionWarnings::~ConditionWarnings() { InnermostScope() = outer_; }

std::string PoorConditionText(double reciprocal) {
  char figure[32];
  std::snprintf(figure, sizeof figure, "%.1e", reciprocal);
  return std::string("The matrix is nearly singular (reciprocal condition number ") + figure +
         "): the results may be inaccurate.";
}

void WarnOfPoorCondition(double reciprocal) {
  ConditionWarnings* scope = InnermostScope();
  if (scope == nullptr) return;
  const std::string text = PoorConditionText(reciprocal);
  std::vector<std::string>& lines = scope->lines_;
  // Duplicates are judged by the rounded text: 3.21e-10 and 3.19e-10 both read 3.2e-10 and leave
  // one line.
  if (std::find(lines.begin(), lines.end(), text) == lines.end()) lines.push_back(text);
}

std::vector<std::string> CurrentConditionWarnings() {
  const ConditionWarnings* scope = InnermostScope();
  return scope != nullptr ? scope->Lines() : std::vector<std::string>{};
}

}  // namespace corvane
