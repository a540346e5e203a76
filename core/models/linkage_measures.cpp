/*
 * Computes the linkage table from two factorisations: the demand side leaves the full inverse in
 * l_ and its column sums in the table, while the supply side solves for row sums alone. Normalise
 * needs both sets of sums, and Extract needs l_ and the backward sums, so both come last. A demand
 * or supply step that fails reports to the user, stores the failure in failure_ and returns false,
 * and Build then returns that failure.
 */
#include "core/models/linkage_measures.h"

#include <new>
#include <string>
#include <utility>

#include "core/models/finite_results.h"
#include "core/models/ghosh_matrix.h"
#include "core/models/model_run.h"
#include "core/numeric/coefficients.h"
#include "core/numeric/lu_decomposition.h"

namespace corvane {
namespace {

using Vector = std::vector<double>;

class LinkageBuilder {
 public:
  LinkageBuilder(RunContext& context, const LabeledMatrix& m, const IOTableBlocks& q)
      : context_(context), m_(m), q_(q), n_(q.sectors()) {}

  OrFailure<LinkageMeasures> Build() {
    try {
      t_.values.Allocate(n_, static_cast<int>(kLinkageColumns.size()));
      if (!Leontief()) return failure_;
      if (!Ghosh()) return failure_;
    } catch (const std::bad_alloc&) {
      ReportNoMemory(context_);
      return Failure{"The problem is too large for the available memory."};
    }
    Normalise();
    Extract();
    // The table is moved out of the builder, so one builder serves one Build.
    return std::move(t_);
  }

 private:
  bool Refuse(const std::string& text) {
    context_.Show(text, MessageIcon::Warning);
    failure_ = Failure{text};
    return false;
  }

  bool RefuseTotal(const char* what, int sector) {
    const int index = q_.Sector(sector);
    // The first letter of `what` picks the label: "row" reads the row label, anything else the
    // column label.
    ReportTotalNotFinite(context_, what, index,
                         what[0] == 'r' ? m_.rowLabel(index) : m_.columnLabel(index));
    failure_ = Failure{std::string("The total of a sector ") + what + " is not finite."};
    return false;
  }

  // L in `l_`, the column sums of A and L, and the sectors without inputs.
  bool Leontief() {
    const int v = q_.valueAddedRows();
    Matrix b(n_, n_);
    {
      // z lives in this inner block so that its memory is released before the factorisation and
      // before L is allocated.
      Matrix z(n_ + v, n_);
      for (int i = 1; i <= n_ + v; ++i) {
        // Value added rows follow the sector rows in z: with 3 sectors and e1 = 8, i = 4 reads
        // workspace row 8 + 4 - 3 - 1 = 8.
        const int row = i <= n_ ? q_.Sector(i) : q_.e1 + i - n_ - 1;
        for (int j = 1; j <= n_; ++j) z.at(i, j) = m_.at(row, q_.Sector(j));
      }
      context_.progress.SetCaption("Forming the Leontief matrix ...");
      if (const int column = LeontiefMatrix(n_ + v, n_, z, b); column != 0) {
        return RefuseTotal("column", column);
      }
      for (int j = 1; j <= n_; ++j) {
        if (ColumnTotal(z, n_ + v, j) == 0) t_.noInputs.push_back(j);
      }
    }
    // b holds I - A here, so a column of 0.7 and -0.2 sums to 0.5 and A's column to 1 - 0.5 = 0.5.
    // This must be read before Factorise works on b.
    for (int j = 1; j <= n_; ++j) t_.values.at(j, kDirectBackward) = 1 - ColumnTotal(b, n_, j);
    context_.progress.SetCaption("LU decomposition of the Leontief matrix ...");
    if (!Factorise(n_, b)) return Refuse("The Leontief matrix (I - A) is singular.");
    l_.Allocate(n_, n_);
    // The right-hand side starts as the identity, so the solution left in l_ is the inverse
    // itself.
    for (int i = 1; i <= n_; ++i) l_.at(i, i) = 1;
    context_.progress.SetCaption("Solving for multipliers ...");
    if (!Solve(n_, n_, l_, b, context_)) return Refuse("Solve failed.");
    for (int j = 1; j <= n_; ++j) t_.values.at(j, kBackward) = ColumnTotal(l_, n_, j);
    return true;
  }

  static double ColumnTotal(const Matrix& m, int rows, int j) {
    double total = 0;
    for (int i = 1; i <= rows; ++i) total += m.at(i, j);
    return total;
  }

  // The row sums of B and of G; G 1 solves (I - B) g = 1, so G itself is
  // never formed.
  bool Ghosh() {
    Matrix b;
    context_.progress.SetCaption("Forming the Ghosh matrix ...");
    SupplyTotals totals = TransposedGhoshMatrix(m_, q_, b);
    if (totals.notFinite != 0) return RefuseTotal("row", totals.notFinite);
    t_.noSales = std::move(totals.idle);
    // b is still transposed, so its column i is row i of I - B and the column total gives a row
    // sum. The transposition below then restores I - B for the solve.
    for (int i = 1; i <= n_; ++i) t_.values.at(i, kDirectForward) = 1 - ColumnTotal(b, n_, i);
    TransposeSquare(n_, b);
    context_.progress.SetCaption("LU decomposition of the Ghosh matrix ...");
    if (!Factorise(n_, b)) return Refuse("The Ghosh matrix (I - B) is singular.");
    Matrix g(n_, 1);
    for (int i = 1; i <= n_; ++i) g.at(i, 1) = 1;
    if (!Solve(n_, 1, g, b, context_)) return Refuse("Solve failed.");
    for (int i = 1; i <= n_; ++i) t_.values.at(i, kForward) = g.at(i, 1);
    return true;
  }

  // Scales each set of sums to an average of 1: backward sums 1.5 and 2.5 total 4, giving 2 * 1.5
  // / 4 = 0.75 and 1.25. A zero total gives norms of 0 instead of a division by zero.
  void Normalise() {
    double backward = 0;
    double forward = 0;
    for (int j = 1; j <= n_; ++j) {
      backward += t_.values.at(j, kBackward);
      forward += t_.values.at(j, kForward);
    }
    for (int j = 1; j <= n_; ++j) {
      double& b = t_.values.at(j, kBackwardNorm);
      double& f = t_.values.at(j, kForwardNorm);
      b = backward == 0 ? 0 : n_ * t_.values.at(j, kBackward) / backward;
      f = forward == 0 ? 0 : n_ * t_.values.at(j, kForward) / forward;
      t_.values.at(j, kKeySector) = KeySectorClass(b, f);
    }
  }

  // x = L f, then each sector's loss c_k x_k / L_kk (linkage_measures.h).
  void Extract() {
    // Element 0 is unused, so that sector numbers from 1 index f and x directly.
    Vector f(static_cast<size_t>(n_) + 1, 0.0);
    for (int i = 1; i <= n_; ++i) {
      for (int c = q_.f1; c <= q_.f2; ++c) f[static_cast<size_t>(i)] += m_.at(q_.Sector(i), c);
    }
    Vector x(static_cast<size_t>(n_) + 1, 0.0);
    double total = 0;
    for (int i = 1; i <= n_; ++i) {
      const double* row = l_.row(i);
      double sum = 0;
      for (int j = 1; j <= n_; ++j) sum += row[j] * f[static_cast<size_t>(j)];
      x[static_cast<size_t>(i)] = sum;
      total += sum;
    }
    for (int k = 1; k <= n_; ++k) {
      // The backward linkage is already the column sum of L. With a sum of 1.5, an output of 200
      // and a diagonal of 1.2 the loss is 250, or 25 % of a total output of 1000.
      const double loss = t_.values.at(k, kBackward) * x[static_cast<size_t>(k)] / l_.at(k, k);
      t_.values.at(k, kExtraction) = loss;
      t_.values.at(k, kExtractionShare) = total == 0 ? 0 : 100 * loss / total;
    }
  }

  RunContext& context_;
  const LabeledMatrix& m_;
  const IOTableBlocks& q_;
  const int n_;
  Matrix l_;
  LinkageMeasures t_;
  Failure failure_;
};

}  // namespace

// Both tests are strict: (1.2, 1.0) gives 2 and (1.0, 1.0) gives 4.
int KeySectorClass(double backwardNorm, double forwardNorm) {
  if (backwardNorm > 1) return forwardNorm > 1 ? 1 : 2;
  return forwardNorm > 1 ? 3 : 4;
}

OrFailure<LinkageMeasures> ComputeLinkageMeasures(RunContext& context,
                                                  const LabeledMatrix& workspace,
                                                  const IOTableBlocks& blocks) {
  LinkageBuilder builder(context, workspace, blocks);
  return builder.Build();
}

}  // namespace corvane
