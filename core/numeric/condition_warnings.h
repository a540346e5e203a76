#pragma once
#include <string>
#include <vector>

namespace corvane {

// The warnings of the calling thread's run about solutions of poorly
// conditioned systems. The factorisations deep inside a run record them
// here, so that the run's reports and its closing note carry them without
// a channel through every signature. Scopes nest; the innermost collects.
class ConditionWarnings {
 public:
  ConditionWarnings();
  ~ConditionWarnings();
  ConditionWarnings(const ConditionWarnings&) = delete;
  ConditionWarnings& operator=(const ConditionWarnings&) = delete;

  // Each distinct warning once, in the order met.
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  friend void WarnOfPoorCondition(double reciprocal);
  ConditionWarnings* outer_;
  std::vector<std::string> lines_;
};

// "The matrix is nearly singular (reciprocal condition number 3.2e-10): the
// results may be inaccurate."
std::string PoorConditionText(double reciprocal);

// Records PoorConditionText in the calling thread's innermost scope;
// nothing outside a scope.
void WarnOfPoorCondition(double reciprocal);

// The warnings of the calling thread's innermost scope (none outside one).
std::vector<std::string> CurrentConditionWarnings();

}  // namespace corvane
