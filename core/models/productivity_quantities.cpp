/*
 * Turns two tables of the same accounts into the quantities a productivity comparison needs: a
 * Leontief matrix, prices and factor requirements for each year, and mean demand and demand
 * weights across both. PrepareProductivity builds one Preparation and runs it once; its steps fill
 * made_, which Run moves out at the end. The order matters: flows and outputs are read first, the
 * coefficients divide by those outputs, the right sides are laid into solved, solving replaces
 * them by solutions, and the weights read the prices from there.
 */
#include "core/models/productivity_quantities.h"

#include <new>

#include "core/models/model_run.h"
#include "core/numeric/lu_decomposition.h"

namespace corvane {
namespace {

// One slot more than n, so that items are numbered from 1: Vector(3) holds four zeros and slot 0
// stays idle.
std::vector<double> Vector(int n) { return std::vector<double>(static_cast<size_t>(n) + 1, 0.0); }

// Serves a single Run: demandTotals and the name lists accumulate, and made_ is moved out at the
// end. The tables, the request and the context are held by pointer or reference and must outlive
// it.
class Preparation {
 public:
  Preparation(RunContext& context, const LabeledMatrix& year0, const LabeledMatrix& year1,
              const ProductivityRequest& q)
      : context_(context), tables_{&year0, &year1}, years_{q.year0, q.year1}, q_(q) {
    made_.n = static_cast<int>(q.activities.size());
    made_.m = static_cast<int>(q.factors.size());
  }

  std::optional<ProductivityQuantities> Run() {
    if (!Allocate()) return std::nullopt;
    context_.progress.SetCaption("Computing technical coefficients");
    if (!TakeActivities()) return std::nullopt;
    FormCoefficients();
    context_.progress.SetCaption("Computing unit factor costs");
    TakeFactors();
    context_.progress.SetCaption("Computing product prices");
    // Both transposes are factorised before either system is solved, so a singular year ends the
    // run before any solving.
    for (int y = 0; y < 2; ++y) {
      if (!FactoriseTranspose(y)) return std::nullopt;
    }
    context_.progress.SetCaption("Computing factor productivity change");
    for (int y = 0; y < 2; ++y) {
      YearQuantities& year = made_.years[static_cast<size_t>(y)];
      // One factorisation serves all 1 + m right sides: with 2 factors, column 1 holds the unit
      // costs and columns 2 and 3 the factor inputs, each replaced by its solution.
      if (!Solve(made_.n, 1 + made_.m, year.solved, transposed_[static_cast<size_t>(y)],
                 context_)) {
        return std::nullopt;
      }
    }
    // Must follow the solving: until then column 1 of solved, which price() reads, still holds
    // unit factor costs.
    if (!FormWeights()) return std::nullopt;
    return std::move(made_);
  }

 private:
  int n() const { return made_.n; }
  int m() const { return made_.m; }
  // Maps the model's number i to the table's: with activities {2, 5} marked, Activity(2) is 5.
  // Model arrays take i, tables take the mapped number.
  int Activity(int i) const { return q_.activities[static_cast<size_t>(i - 1)]; }
  int Factor(int f) const { return q_.factors[static_cast<size_t>(f - 1)]; }
  const LabeledMatrix& Table(int y) const { return *tables_[static_cast<size_t>(y)]; }

  bool Allocate() {
    try {
      for (int y = 0; y < 2; ++y) {
        YearQuantities& year = made_.years[static_cast<size_t>(y)];
        year.leontief.Allocate(n(), n());
        year.output = Vector(n());
        year.valueAdded = Vector(n());
        year.finalDemand = Vector(n());
        year.factorUse.Allocate(m(), n());
        year.factorPrice = Vector(m());
        year.solved.Allocate(n(), 1 + m());
        transposed_[static_cast<size_t>(y)].Allocate(n(), n());
      }
      made_.meanDemand = Vector(n());
      made_.beta = Vector(n());
    } catch (const std::bad_alloc&) {
      ReportNoMemory(context_, MessageIcon::Warning);
      return false;
    }
    return true;
  }

  // The flows among the activities (into L, to be made coefficients), the
  // final demand and value added of each activity, and its gross output.
  bool TakeActivities() {
    for (int i = 1; i <= n(); ++i) {
      const int row = Activity(i);
      for (int y = 0; y < 2; ++y) {
        const LabeledMatrix& table = Table(y);
        YearQuantities& year = made_.years[static_cast<size_t>(y)];
        // The raw flow is parked in leontief; FormCoefficients later turns it into I - A in place.
        for (int k = 1; k <= n(); ++k) year.leontief.at(i, k) = table.at(row, Activity(k));
        for (const int c : q_.finalDemands)
          year.finalDemand[static_cast<size_t>(i)] += table.at(row, c);
        for (const int r : q_.valueAdded)
          year.valueAdded[static_cast<size_t>(i)] += table.at(r, row);
        year.output[static_cast<size_t>(i)] = table.at(q_.grossOutputRow, row);
      }
      for (int y = 0; y < 2; ++y) {
        // FormCoefficients and TakeFactors divide by this output. The negated comparison refuses
        // NaN as well as zero and negative values.
        if (!(made_.years[static_cast<size_t>(y)].output[static_cast<size_t>(i)] > 0)) {
          context_.Show("No gross output in " + Table(y).rowLabel(row) + "in " +
                            YearText(years_[static_cast<size_t>(y)]),
                        MessageIcon::Warning);
          return false;
        }
      }
      const double mean = (made_.years[0].finalDemand[static_cast<size_t>(i)] +
                           made_.years[1].finalDemand[static_cast<size_t>(i)]) /
                          2;
      made_.meanDemand[static_cast<size_t>(i)] = mean;
      // The totals run over the chosen activities only. Demands of 10 and 14 add 10, 14 and their
      // mean 12 to the three totals.
      made_.demandTotals[0] += made_.years[0].finalDemand[static_cast<size_t>(i)];
      made_.demandTotals[1] += made_.years[1].finalDemand[static_cast<size_t>(i)];
      made_.demandTotals[2] += mean;
      made_.activityNames.push_back(Table(0).rowLabel(row));
    }
    return true;
  }

  // L = I - X diag(1/x); the transposes are factorised for the prices.
  void FormCoefficients() {
    int ownZeros = 0;
    for (int y = 0; y < 2; ++y) {
      YearQuantities& year = made_.years[static_cast<size_t>(y)];
      Matrix& transposed = transposed_[static_cast<size_t>(y)];
      for (int k = 1; k <= n(); ++k) {
        // Each column is divided by the output of the buying activity. A flow of 20 into an
        // activity with output 100 gives 0.2, which enters L as -0.2 off the diagonal or as 0.8 on
        // it.
        const double reciprocal = 1 / year.output[static_cast<size_t>(k)];
        for (int j = 1; j <= n(); ++j) {
          const double coefficient = year.leontief.at(j, k) * reciprocal;
          // Tested on the coefficient itself, before the cell becomes 1 - coefficient.
          if (j == k && coefficient == 0) ++ownZeros;
          year.leontief.at(j, k) = (j == k ? 1 : 0) - coefficient;
          // Prices solve L' p = v, hence the transpose. It is a separate copy because factorising
          // overwrites it, while leontief must stay intact for the caller.
          transposed.at(k, j) = year.leontief.at(j, k);
        }
      }
    }
    // Two years give 2n diagonal cells. With 3 activities, six zeros turn the sectoral measure
    // off, while a single non-zero cell in either year keeps it on.
    made_.sectoral = ownZeros < 2 * n();
  }

  // Each activity's use of each factor, the factor prices, and the right
  // sides of the price and requirement systems: unit factor costs v and the
  // factor inputs per unit of output.
  void TakeFactors() {
    // Names come from the first table alone and stand for both years.
    for (int f = 1; f <= m(); ++f) made_.factorNames.push_back(Table(0).rowLabel(Factor(f)));
    for (int y = 0; y < 2; ++y) {
      const LabeledMatrix& table = Table(y);
      YearQuantities& year = made_.years[static_cast<size_t>(y)];
      for (int f = 1; f <= m(); ++f) {
        year.factorPrice[static_cast<size_t>(f)] = table.at(Factor(f), q_.priceColumn);
        for (int i = 1; i <= n(); ++i) year.factorUse.at(f, i) = table.at(Factor(f), Activity(i));
      }
      for (int i = 1; i <= n(); ++i) {
        double unitCost = 0;
        for (int f = 1; f <= m(); ++f) {
          // A use of 50 at output 100 is 0.5 per unit; at a factor price of 3 it adds 1.5 to the
          // unit cost. The division relies on TakeActivities having refused outputs that are not
          // positive.
          const double perUnit = year.factorUse.at(f, i) / year.output[static_cast<size_t>(i)];
          year.solved.at(i, 1 + f) = perUnit;
          unitCost += year.factorPrice[static_cast<size_t>(f)] * perUnit;
        }
        year.solved.at(i, 1) = unitCost;
      }
    }
  }

  bool FactoriseTranspose(int y) {
    if (Factorise(n(), transposed_[static_cast<size_t>(y)])) return true;
    context_.Show("Singular Matrix in" + YearText(years_[static_cast<size_t>(y)]),
                  MessageIcon::Warning);
    return false;
  }

  // Each weight is the average of an activity's shares in the two years' final demand, valued at
  // each year's own prices: shares of 0.3 and 0.5 give 0.4. The weights add up to 1, apart from
  // rounding.
  bool FormWeights() {
    double valued[2] = {0, 0};
    for (int y = 0; y < 2; ++y) {
      const YearQuantities& year = made_.years[static_cast<size_t>(y)];
      for (int i = 1; i <= n(); ++i) {
        valued[y] += year.price(i) * year.finalDemand[static_cast<size_t>(i)];
      }
    }
    for (int y = 0; y < 2; ++y) {
      // Both sums are divisors below, so both years are tested before any weight is formed. The
      // negated comparison also refuses NaN.
      if (!(valued[y] > 0)) {
        context_.Show("There is no final demand in" + YearText(years_[static_cast<size_t>(y)]),
                      MessageIcon::Warning);
        return false;
      }
    }
    for (int i = 1; i <= n(); ++i) {
      double weight = 0;
      for (int y = 0; y < 2; ++y) {
        const YearQuantities& year = made_.years[static_cast<size_t>(y)];
        weight += year.price(i) * year.finalDemand[static_cast<size_t>(i)] / valued[y];
      }
      made_.beta[static_cast<size_t>(i)] = weight / 2;
    }
    return true;
  }

  RunContext& context_;
  const std::array<const LabeledMatrix*, 2> tables_;
  const std::array<int, 2> years_;
  const ProductivityRequest& q_;
  ProductivityQuantities made_;
  std::array<Matrix, 2> transposed_;  // L', then its factors
};

}  // namespace

std::optional<ProductivityQuantities> PrepareProductivity(RunContext& context,
                                                          const LabeledMatrix& year0,
                                                          const LabeledMatrix& year1,
                                                          const ProductivityRequest& request) {
  return Preparation(context, year0, year1, request).Run();
}

}  // namespace corvane
