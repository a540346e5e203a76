#include "core/models/sam_prices.h"

#include "core/models/model_run.h"
#include "core/models/sam_run.h"
#include "core/numeric/matrix_product.h"

namespace corvane {
namespace {

constexpr SamRunTexts kTexts = {"prices ...",
                                "LU decomposition of the transposed Leontief matrix ...",
                                "SAM price model",
                                "PRICE PROJECTIONS:",
                                true,
                                false};

// The dual: each account's price is its unit cost, so the model solves
// with the transposed L, and the right-hand sides are the unit costs of
// the exogenous accounts' payments at each scenario's prices.
class SamPriceModel final : public SamRun {
 public:
  SamPriceModel(RunContext& context, LabeledMatrix& t, const SamRequest& q)
      : SamRun(context, t, q, kTexts) {}

 private:
  void AllocateOwn() override {
    if (!multipliersOnly_) costs_.Allocate(size_, m_);
  }

  void FinishLeontief() override {
    if (!multipliersOnly_) {
      context_.progress.SetCaption("Computing unit factor costs ...");
      UnitFactorCosts();
      PayInProportion();
    }
    MakeExogenousUnit(q_, l_);
    context_.progress.SetCaption("Transposing the Leontief matrix ...");
    if (!multipliersOnly_) UseCostsAsRightHandSides();
    Transpose(size_, size_, l_, l_);
  }

  // What each account pays per unit to the exogenous accounts at the
  // scenario's prices; an exogenous account costs its own price.
  void UnitFactorCosts() {
    for (int k = 1; k <= m_; ++k) {
      for (int l = 1; l <= size_; ++l) {
        if (q_.IsExogenous(l)) {
          costs_.at(l, k) = x_.at(l, k);
          continue;
        }
        double cost = 0;
        for (int j = 1; j <= size_; ++j) {
          if (q_.IsExogenous(j)) cost += x_.at(j, k) * ((j == l ? 1 : 0) - l_.at(j, l));
        }
        costs_.at(l, k) = cost;
      }
    }
  }

  // An exogenous account without a price in the last scenario is paid at
  // the payer's own price: its coefficients join the payers' diagonal.
  void PayInProportion() {
    for (int j = 1; j <= size_; ++j) {
      if (!q_.IsExogenous(j) || x_.at(j, m_) != 0) continue;
      for (int l = 1; l <= size_; ++l) l_.at(l, l) += l_.at(j, l);
    }
  }

  void UseCostsAsRightHandSides() {
    for (int k = 1; k <= m_; ++k) {
      for (int l = 1; l <= size_; ++l) x_.at(l, k) = costs_.at(l, k);
    }
  }

  Matrix costs_;  // the unit factor costs, one column per scenario
};

}  // namespace

RunResult<FiledReports> RunSamPriceModel(RunContext& context, LabeledMatrix& workspace,
                                         const SamRequest& request) {
  return RunModel<SamPriceModel>(context, "SAM Price Model - Solution", workspace, request);
}

}  // namespace corvane
