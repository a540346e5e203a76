/*
 * Turns the quantities of two years into the productivity tables. Run allocates the tables, fills
 * them step by step as plain fractions, and finally scales and rounds those meant for the report;
 * meanWeighted stays unrounded. Sectoral reads the column that InterIndustry fills, so that order
 * must hold, and ValueAdded can end the run. Activities and factors count from 1, the years are 0
 * and 1.
 */
#include "core/models/productivity_measures.h"

#include <cmath>
#include <new>

#include "core/models/model_run.h"

namespace corvane {
namespace {

enum MeasureColumn { kInterIndustry = 1, kSectoral = 2, kValueAdded = 3 };

// Good for one Run, which moves the tables out. The quantities are held by reference and must
// outlive the object.
class Measures {
 public:
  Measures(RunContext& context, const ProductivityQuantities& quantities,
           const ProductivityRequest& q)
      : context_(context),
        k_(quantities),
        n_(quantities.n),
        m_(quantities.m),
        span_(q.Span()),
        noIndustries_(
            "There are no industries that produce value added and employ factors in both " +
            YearText(q.year0) + " and" + YearText(q.year1)) {}

  std::optional<ProductivityTables> Run() {
    context_.progress.SetCaption("Computing multi-factor productivity");
    try {
      // The two extra lines take the averages. Later steps count on entries starting at zero:
      // Prices adds into line n + 1, and ValueAdded leaves out activities it cannot measure.
      t_.measures.Allocate(n_ + 2, 3);
      t_.factorChange.Allocate(n_ + 2, m_);
      t_.prices.Allocate(n_ + 2, 3);
      t_.meanWeighted.Allocate(n_, n_);
    } catch (const std::bad_alloc&) {
      ReportNoMemory(context_, MessageIcon::Warning);
      return std::nullopt;
    }
    InterIndustry();
    Sectoral();
    if (!ValueAdded()) return std::nullopt;
    FactorChange();
    Prices();
    // Rounding comes last because Sectoral and the averages need the unrounded fractions. Scale
    // 100 makes percent of the rates; prices keep their unit.
    Round(t_.measures, 100, 4);
    Round(t_.factorChange, 100, 4);
    Round(t_.prices, 1, 6);
    return std::move(t_);
  }

 private:
  const YearQuantities& Year(int y) const { return k_.years[static_cast<size_t>(y)]; }
  double Beta(int i) const { return k_.beta[static_cast<size_t>(i)]; }

  // The share of factor f in the price of product i.
  double Share(int y, int f, int i) const {
    const YearQuantities& year = Year(y);
    const double price = year.price(i);
    // Written as a negated test so that a price that is not a number also gives 0. Otherwise a
    // factor price of 2, a requirement of 0.3 and a price of 1.2 give a share of 0.5.
    if (!(price > 0)) return 0;
    return year.factorPrice[static_cast<size_t>(f)] * year.requirement(f, i) / price;
  }

  // Line n + 1 the plain mean of lines 1..n, line n + 2 their mean weighted by beta.
  void Averages(Matrix& table, int column) const {
    // The weighted sum is not divided by anything, so beta must sum to 1. Values 0.01 and 0.03
    // with beta 0.25 and 0.75 give 0.02 plain and 0.025 weighted.
    double plain = 0, weighted = 0;
    for (int i = 1; i <= n_; ++i) {
      plain += table.at(i, column);
      weighted += Beta(i) * table.at(i, column);
    }
    table.at(n_ + 1, column) = plain / n_;
    table.at(n_ + 2, column) = weighted;
  }

  // Weighs the log change of each total factor requirement by its mean cost share and turns the
  // sign, so that a falling requirement counts as a gain. A share of 0.5 in both years and a fall
  // from 0.4 to 0.3 over 5 years give 0.0288 a year.
  void InterIndustry() {
    for (int i = 1; i <= n_; ++i) {
      double change = 0;
      for (int f = 1; f <= m_; ++f) {
        const double z0 = Year(0).requirement(f, i), z1 = Year(1).requirement(f, i);
        // A factor with no requirement in one of the years is left out, as the logarithm needs two
        // positive values.
        if (z0 > 0 && z1 > 0) change += (Share(0, f, i) + Share(1, f, i)) / 2 * std::log(z1 / z0);
      }
      t_.measures.at(i, kInterIndustry) = -change / span_;
    }
    Averages(t_.measures, kInterIndustry);
  }

  // B_y(j, i) = L_y(j, i) p_y(i) / p_y(j), with no term where p_y(j) is not positive.
  double Weighted(int y, int j, int i) const {
    const YearQuantities& year = Year(y);
    const double reciprocal = year.price(j) > 0 ? 1 / year.price(j) : 0;
    return year.leontief.at(j, i) * year.price(i) * reciprocal;
  }

  void Sectoral() {
    // Filled before the test of k_.sectoral, because SaveDetails saves this matrix whether or not
    // the sectoral measure is computed.
    for (int j = 1; j <= n_; ++j) {
      for (int i = 1; i <= n_; ++i) {
        t_.meanWeighted.at(j, i) = (Weighted(0, j, i) + Weighted(1, j, i)) / 2;
      }
    }
    if (!k_.sectoral) return;
    for (int i = 1; i <= n_; ++i) {
      double change = 0;
      for (int j = 1; j <= n_; ++j)
        change += t_.measures.at(j, kInterIndustry) * t_.meanWeighted.at(j, i);
      t_.measures.at(i, kSectoral) = change;
    }
    Averages(t_.measures, kSectoral);
    // Must follow Averages, which writes a weighted mean of its own into this line; the
    // inter-industry figure replaces it.
    t_.measures.at(n_ + 2, kSectoral) = t_.measures.at(n_ + 2, kInterIndustry);
  }

  bool BothUsed(int f, int i) const {
    return Year(0).factorUse.at(f, i) > 0 && Year(1).factorUse.at(f, i) > 0;
  }

  // Value added must be positive in both years, and one factor in use in both, before the
  // logarithms in ValueAddedChange can be taken.
  bool Valid(int i) const {
    if (!(Year(0).valueAdded[static_cast<size_t>(i)] > 0) ||
        !(Year(1).valueAdded[static_cast<size_t>(i)] > 0)) {
      return false;
    }
    for (int f = 1; f <= m_; ++f) {
      if (BothUsed(f, i)) return true;
    }
    return false;
  }

  double FactorCost(int y, int i) const {
    double cost = 0;
    for (int f = 1; f <= m_; ++f) {
      cost += Year(y).factorPrice[static_cast<size_t>(f)] * Year(y).factorUse.at(f, i);
    }
    return cost;
  }

  double CostShare(int y, int f, int i) const {
    return Year(y).factorPrice[static_cast<size_t>(f)] * Year(y).factorUse.at(f, i) /
           FactorCost(y, i);
  }

  // Growth of value added less the share-weighted growth of the factors, per year. With one
  // factor, value added from 100 to 121 and use from 10 to 11 over 2 years give (0.1906 - 0.0953)
  // / 2 = 0.0477.
  double ValueAddedChange(int i) const {
    double inputs = 0;
    for (int f = 1; f <= m_; ++f) {
      // A factor used in one year only adds no growth, yet its cost stays in FactorCost, so the
      // shares counted here can sum to less than 1.
      if (!BothUsed(f, i)) continue;
      inputs += (CostShare(0, f, i) + CostShare(1, f, i)) / 2 *
                std::log(Year(1).factorUse.at(f, i) / Year(0).factorUse.at(f, i));
    }
    const double growth = std::log(Year(1).valueAdded[static_cast<size_t>(i)] /
                                   Year(0).valueAdded[static_cast<size_t>(i)]);
    return (growth - inputs) / span_;
  }

  bool ValueAdded() {
    int valid = 0;
    // The cost totals of the valid activities must be complete before the second loop can form
    // weights from them.
    double costs[2] = {0, 0};
    for (int i = 1; i <= n_; ++i) {
      if (!Valid(i)) continue;
      ++valid;
      for (int y = 0; y < 2; ++y) costs[y] += FactorCost(y, i);
    }
    if (valid == 0) {
      context_.Show(noIndustries_, MessageIcon::Warning);
      return false;
    }
    double plain = 0, weighted = 0;
    for (int i = 1; i <= n_; ++i) {
      if (!Valid(i)) continue;
      const double change = ValueAddedChange(i);
      t_.measures.at(i, kValueAdded) = change;
      plain += change;
      // The weight is the mean of the activity's cost shares in both years: 30 of 120 and 50 of
      // 100 give (0.25 + 0.5) / 2 = 0.375.
      weighted += (FactorCost(0, i) / costs[0] + FactorCost(1, i) / costs[1]) / 2 * change;
    }
    // Divides by the activities measured, not by n; the refusal above keeps the divisor from being
    // 0.
    t_.measures.at(n_ + 1, kValueAdded) = plain / valid;
    t_.measures.at(n_ + 2, kValueAdded) = weighted;
    return true;
  }

  void FactorChange() {
    for (int f = 1; f <= m_; ++f) {
      for (int i = 1; i <= n_; ++i) {
        const double z0 = Year(0).requirement(f, i), z1 = Year(1).requirement(f, i);
        // The base year stands on top, so a fall is positive: 0.4 to 0.2 over 5 years gives
        // 0.1386. Factors missing in either year enter the averages as 0.
        t_.factorChange.at(i, f) = z0 > 0 && z1 > 0 ? std::log(z0 / z1) / span_ : 0;
      }
      Averages(t_.factorChange, f);
    }
  }

  void Prices() {
    double valued[3] = {0, 0, 0};
    for (int i = 1; i <= n_; ++i) {
      const double p0 = Year(0).price(i), p1 = Year(1).price(i);
      const double shown[3] = {p0, p1, (p0 + p1) / 2};
      const double demand[3] = {Year(0).finalDemand[static_cast<size_t>(i)],
                                Year(1).finalDemand[static_cast<size_t>(i)],
                                k_.meanDemand[static_cast<size_t>(i)]};
      for (int c = 0; c < 3; ++c) {
        t_.prices.at(i, c + 1) = shown[c];
        t_.prices.at(n_ + 1, c + 1) += shown[c];
        valued[c] += shown[c] * demand[c];
      }
    }
    for (int c = 0; c < 3; ++c) {
      t_.prices.at(n_ + 1, c + 1) /= n_;
      // Each price column is weighted with its own demand. Prices 1 and 2 with demands 30 and 10
      // and a total of 40 give 1.25.
      t_.prices.at(n_ + 2, c + 1) = valued[c] / k_.demandTotals[c];
    }
  }

  void Round(Matrix& table, double scale, int decimals) const {
    for (int i = 1; i <= table.rows(); ++i) {
      for (int j = 1; j <= table.columns(); ++j) {
        table.at(i, j) = RoundHalfUp(table.at(i, j), scale, decimals);
      }
    }
  }

  RunContext& context_;
  const ProductivityQuantities& k_;
  const int n_;
  const int m_;
  const int span_;
  const std::string noIndustries_;
  ProductivityTables t_;
};

}  // namespace

std::optional<ProductivityTables> MeasureProductivity(RunContext& context,
                                                      const ProductivityQuantities& quantities,
                                                      const ProductivityRequest& request) {
  return Measures(context, quantities, request).Run();
}

double RoundHalfUp(double value, double scale, int decimals) {
  const double unit = std::pow(10.0, decimals);
  // The scale stays in the result. Halves go up for negative values too: with scale 1 and no
  // decimals, 2.5 becomes 3 and -2.5 becomes -2.
  return std::floor(value * scale * unit + 0.5) / unit;
}

}  // namespace corvane
