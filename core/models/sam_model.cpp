#include "core/models/sam_model.h"

#include "core/models/model_run.h"
#include "core/models/sam_run.h"

namespace corvane {
namespace {

constexpr SamRunTexts kTexts = {"account levels ...",
                                "LU decomposition of the Leontief matrix ...",
                                "SAM model",
                                "ACCOUNT PROJECTIONS:",
                                false,
                                true};

// The injections go to the endogenous accounts, which the exogenous ones
// do not answer: their rows and columns of L are unit ones.
class SamModel final : public SamRun {
 public:
  SamModel(RunContext& context, LabeledMatrix& t, const SamRequest& q)
      : SamRun(context, t, q, kTexts) {}

 private:
  void FinishLeontief() override { MakeExogenousUnit(q_, l_); }
};

}  // namespace

RunResult<FiledReports> RunSamModel(RunContext& context, LabeledMatrix& workspace,
                                    const SamRequest& request) {
  return RunModel<SamModel>(context, "SAM Projection Model - Solution", workspace, request);
}

}  // namespace corvane
