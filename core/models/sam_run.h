#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/models/run_result.h"
#include "core/models/sam_accounts.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"
#include "core/values/matrix.h"

namespace corvane {

// What tells the runs of the two SAM models apart besides their own steps.
struct SamRunTexts {
  const char* solved;         // what is solved for, in multipliers-only mode "multipliers ..."
  const char* factorCaption;  // the caption of the factorisation
  const char* title;          // the first line of the reports
  const char* heading;        // the heading of the report's table
  bool exogenousRows;         // a marked column gives the rows of the exogenous accounts
  bool totalLine;             // the table ends with "ENDOGENOUS TOTAL"
};

// The steps that both SAM models take, in order: the size and the work
// arrays, the right-hand sides (unit vectors, or the marked columns), the
// turned negative cells, the residual account, L = I - A, the model's own
// steps on L (FinishLeontief), the solution, and the reports or the saved
// multipliers with their decomposition.
class SamRun {
 public:
  SamRun(RunContext& context, LabeledMatrix& workspace, const SamRequest& request,
         const SamRunTexts& texts);
  virtual ~SamRun() = default;
  SamRun(const SamRun&) = delete;
  SamRun& operator=(const SamRun&) = delete;

  // The reports written by a solved run, for its closing message.
  const std::string& filedIn() const { return filedIn_; }

  std::optional<FiledReports> Run();

 protected:
  // Claims the model's own work arrays with the others; throws std::bad_alloc.
  virtual void AllocateOwn() {}
  // Makes L the matrix to solve with (and the right-hand sides of x, where
  // the model has its own); L holds I - A over accounts 1..N.
  virtual void FinishLeontief() = 0;

  RunContext& context_;
  LabeledMatrix& t_;
  const SamRequest& q_;
  const int size_;
  const bool multipliersOnly_;
  int m_ = 0;                  // the right-hand sides
  Matrix x_;                   // the right-hand sides, then the solutions; the total in row N + 1
  LabeledMatrix multipliers_;  // in multipliers-only mode in place of x: I, then the multipliers
  Matrix l_;                   // I - A, as the model finishes it
  Matrix factors_;             // L factorised: a copy when the decomposition needs L too

 private:
  bool Allocate();
  // Whether L is needed after the solution: by the decomposition of the
  // multipliers of more than one sub-system.
  bool KeepsLeontief() const;
  std::optional<FiledReports> WriteReports(const std::vector<std::string>& accounts);

  const SamRunTexts& texts_;
  bool transposed_ = false;
  std::vector<std::string> resultLabels_;
  std::string filedIn_;
};

}  // namespace corvane
