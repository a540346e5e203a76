#include "core/models/impact_tables.h"

#include <cmath>
#include <new>
#include <string>
#include <utility>

#include "core/models/finite_results.h"
#include "core/models/model_run.h"
#include "core/numeric/coefficients.h"
#include "core/numeric/lu_decomposition.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

// A Schur complement this small against the terms it is the difference of
// leaves nothing but rounding: the bordered system is singular. The same
// bound refuses a factorisation (lu_decomposition.h).
constexpr double kSingularSchur = 1e-12;

class ImpactTableBuilder {
 public:
  ImpactTableBuilder(RunContext& context, const LabeledMatrix& m, const ImpactMultipliersRequest& q)
      : context_(context),
        m_(m),
        q_(q),
        n_(q.sectors()),
        v_(q.valueAddedRows()),
        measures_(1 + static_cast<int>(q.effects.size())) {}

  OrFailure<ImpactTables> Build() {
    if (!Allocate()) {
      ReportNoMemory(context_);
      return Failure{"The problem is too large for the available memory."};
    }
    Fill();
    context_.progress.SetCaption("Forming the Leontief matrix ...");
    if (const int column = LeontiefMatrix(n_ + v_, n_, z_, b_); column != 0) {
      ReportTotalNotFinite(context_, "column", q_.Sector(column),
                           m_.columnLabel(q_.Sector(column)));
      return Failure{"The total of a sector column is not finite."};
    }
    TakeOutputs();
    z_.Release();
    Transpose();
    FillRightHandSides();
    double householdIncome = 0;
    if (q_.closed() && (householdIncome = HouseholdIncome()) == 0) {
      return Refused("The household income row " + std::to_string(q_.householdRow) + " (" +
                     TrimBlanks(m_.rowLabel(q_.householdRow)) +
                     ") has no total over the sectors and final demands." + kLineBreak +
                     "Households cannot be made endogenous.");
    }
    context_.progress.SetCaption("LU decomposition of the Leontief matrix ...");
    if (!Factorise(n_, b_)) return Refused("The Leontief matrix (I - A) is singular.");
    context_.progress.SetCaption("Solving for multipliers ...");
    if (!Solve(n_, rhs_.columns(), rhs_, b_, context_)) return Failure{"Solve failed."};
    TakeTypeI();
    if (q_.closed() && !Close(householdIncome)) {
      return Refused("With households endogenous the Leontief matrix (I - Abar) is singular.");
    }
    return std::move(t_);
  }

 private:
  Failure Refused(const std::string& text) {
    context_.Show(text, MessageIcon::Warning);
    return Failure{text};
  }

  bool Allocate() {
    try {
      z_.Allocate(n_ + v_, n_);
      b_.Allocate(n_, n_);
      rhs_.Allocate(n_, measures_ + (q_.closed() ? 1 : 0));
      t_.direct.Allocate(n_, measures_);
      t_.typeI.Allocate(n_, measures_);
      if (q_.closed()) t_.typeII.Allocate(n_, measures_);
    } catch (const std::bad_alloc&) {
      return false;
    }
    t_.sectors = n_;
    t_.measures = measures_;
    t_.closed = q_.closed();
    return true;
  }

  void Fill() {
    for (int i = 1; i <= n_; ++i) {
      for (int j = 1; j <= n_; ++j) z_.at(i, j) = m_.at(q_.Sector(i), q_.Sector(j));
    }
    for (int k = 1; k <= v_; ++k) {
      for (int j = 1; j <= n_; ++j) z_.at(n_ + k, j) = m_.at(q_.e1 + k - 1, q_.Sector(j));
    }
  }

  // Gross outputs as LeontiefMatrix took them: totals added top to bottom,
  // divided out through their reciprocals.
  void TakeOutputs() {
    reciprocal_.assign(static_cast<size_t>(n_) + 1, 0.0);
    std::vector<double> totals(static_cast<size_t>(n_) + 1, 0.0);
    for (int r = 1; r <= n_ + v_; ++r) {
      for (int j = 1; j <= n_; ++j) totals[static_cast<size_t>(j)] += z_.at(r, j);
    }
    for (int j = 1; j <= n_; ++j) {
      const double total = totals[static_cast<size_t>(j)];
      if (total == 0) {
        t_.idle.push_back(j);
      } else {
        reciprocal_[static_cast<size_t>(j)] = 1.0 / total;
      }
    }
  }

  void Transpose() {
    for (int i = 1; i <= n_; ++i) {
      for (int j = i + 1; j <= n_; ++j) std::swap(b_.at(i, j), b_.at(j, i));
    }
  }

  double Coefficient(int row, int j) const {
    return m_.at(row, q_.Sector(j)) * reciprocal_[static_cast<size_t>(j)];
  }

  // Column 1 sums the sectors; column 1 + r weighs them by effect row r's
  // coefficients; the closed model's extra column by household income's.
  void FillRightHandSides() {
    for (int j = 1; j <= n_; ++j) {
      rhs_.at(j, 1) = 1;
      t_.direct.at(j, 1) = reciprocal_[static_cast<size_t>(j)] != 0 ? 1 : 0;
      for (int k = 2; k <= measures_; ++k) {
        const double c = Coefficient(EffectRow(k), j);
        rhs_.at(j, k) = c;
        t_.direct.at(j, k) = c;
      }
      if (q_.closed()) rhs_.at(j, measures_ + 1) = Coefficient(q_.householdRow, j);
    }
  }

  int EffectRow(int measure) const { return q_.effects[static_cast<size_t>(measure - 2)]; }

  double HouseholdIncome() const {
    double total = 0;
    for (int j = q_.s1; j <= q_.s2; ++j) total += m_.at(q_.householdRow, j);
    for (int j = q_.f1; j <= q_.f2; ++j) total += m_.at(q_.householdRow, j);
    return total;
  }

  void TakeTypeI() {
    for (int j = 1; j <= n_; ++j) {
      for (int k = 1; k <= measures_; ++k) t_.typeI.at(j, k) = rhs_.at(j, k);
    }
    for (const int j : t_.idle) {
      for (int k = 1; k <= measures_; ++k) t_.typeI.at(j, k) = 0;
    }
  }

  // y' = w' Lbar over the sectors is p + q eta with p = w' L (type I),
  // q = c_h' L and eta = u' p / s: u the households' consumption
  // coefficients, s = d - u' q the Schur complement of the bordered system
  // and d = 1 - e_hk / x_h. The household row's own multiplier is q / s.
  bool Close(double income) {
    std::vector<double> u(static_cast<size_t>(n_) + 1, 0.0);
    const int q = measures_ + 1;
    double uq = 0;
    double scale = 0;
    for (int i = 1; i <= n_; ++i) {
      u[static_cast<size_t>(i)] = m_.at(q_.Sector(i), q_.householdColumn) / income;
      uq += u[static_cast<size_t>(i)] * rhs_.at(i, q);
      scale += std::abs(u[static_cast<size_t>(i)] * rhs_.at(i, q));
    }
    const double d = 1 - m_.at(q_.householdRow, q_.householdColumn) / income;
    const double s = d - uq;
    if (!(std::abs(s) > kSingularSchur * (std::abs(d) + scale))) return false;
    for (int k = 1; k <= measures_; ++k) {
      const bool household = k > 1 && EffectRow(k) == q_.householdRow;
      double up = 0;
      for (int i = 1; i <= n_; ++i) up += u[static_cast<size_t>(i)] * rhs_.at(i, k);
      const double eta = up / s;
      for (int j = 1; j <= n_; ++j) {
        t_.typeII.at(j, k) = household ? rhs_.at(j, q) / s : rhs_.at(j, k) + rhs_.at(j, q) * eta;
      }
    }
    for (const int j : t_.idle) {
      for (int k = 1; k <= measures_; ++k) t_.typeII.at(j, k) = 0;
    }
    return true;
  }

  RunContext& context_;
  const LabeledMatrix& m_;
  const ImpactMultipliersRequest& q_;
  const int n_;
  const int v_;
  const int measures_;
  Matrix z_;                        // sector flows over value added rows
  Matrix b_;                        // (I - A)', then its factors
  Matrix rhs_;                      // the weights of each measure, then its type I multipliers
  std::vector<double> reciprocal_;  // 1 / x_j, 0 for a sector without output
  ImpactTables t_;
};

}  // namespace

OrFailure<ImpactTables> ComputeImpactTables(RunContext& context, const LabeledMatrix& workspace,
                                            const ImpactMultipliersRequest& request) {
  ImpactTableBuilder builder(context, workspace, request);
  return builder.Build();
}

}  // namespace corvane
