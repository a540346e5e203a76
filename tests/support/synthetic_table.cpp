/*
 * Generates a random multi-regional table from a seed and writes tables as CSV. SyntheticTable
 * first draws the output of each sector, then takes one column of input coefficients at a time
 * from ColumnRecipe and multiplies it by that output. Value added closes the columns, and final
 * demand is worked out from the finished rows. Both steps share one generator, so adding, dropping
 * or reordering a draw changes the table that a seed gives.
 */
#include "tests/support/synthetic_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <vector>

#include "core/values/label_text.h"

namespace corvane::testing {
namespace {

constexpr double kDomesticShare = 0.8;
constexpr double kOwnRegionSuppliers = 0.6;
// The chance that another region supplies a column at all; kTradedSectors then applies to each of
// its sectors, so such a supplier has a chance of 0.2 * 0.25 = 0.05.
constexpr double kTradingRegions = 0.2;
constexpr double kTradedSectors = 0.25;

// The coefficients of one sector column: weights over its suppliers that
// sum to its input share, most of it from its own region.
class ColumnRecipe {
 public:
  // Keeps references, so the shape and the generator must outlive the recipe.
  ColumnRecipe(const SyntheticTableShape& shape, std::mt19937_64& random)
      : shape_(shape), random_(random) {}

  std::vector<double> Coefficients(int region) {
    const int n = shape_.accounts();
    std::vector<double> domestic(static_cast<size_t>(n), 0.0);
    std::vector<double> imported(static_cast<size_t>(n), 0.0);
    for (int r = 0; r < shape_.regions; ++r) {
      const bool own = r == region;
      // The own region is let through without a draw, as the test stops at `!own`.
      if (!own && !Draw(kTradingRegions)) continue;
      for (int s = 0; s < shape_.sectors; ++s) {
        if (!Draw(own ? kOwnRegionSuppliers : kTradedSectors)) continue;
        (own ? domestic : imported)[static_cast<size_t>(r * shape_.sectors + s)] = weight_(random_);
      }
    }
    const double inputs = share_(random_);
    // Domestic and imported weights are scaled apart so that their split is fixed: a share of 0.5
    // gives 0.4 to the own region and 0.1 to the others.
    Scale(domestic, inputs * kDomesticShare);
    Scale(imported, inputs * (1.0 - kDomesticShare));
    for (size_t i = 0; i < domestic.size(); ++i) domestic[i] += imported[i];
    return domestic;
  }

 private:
  bool Draw(double probability) { return unit_(random_) < probability; }

  static void Scale(std::vector<double>& weights, double total) {
    double sum = 0;
    for (const double w : weights) sum += w;
    // With no supplier drawn the sum is 0, and dividing by it would turn the zero weights into
    // NaN.
    if (sum == 0) return;
    for (double& w : weights) w *= total / sum;
  }

  const SyntheticTableShape& shape_;
  std::mt19937_64& random_;
  std::uniform_real_distribution<double> unit_{0.0, 1.0};
  std::uniform_real_distribution<double> share_{0.3, 0.6};
  std::lognormal_distribution<double> weight_{0.0, 1.0};
};

std::string SectorLabel(int region, int sector) {
  return "R" + std::to_string(region + 1) + "S" + std::to_string(sector + 1);
}

}  // namespace

LabeledMatrix SyntheticTable(const SyntheticTableShape& shape) {
  const int n = shape.accounts();
  std::mt19937_64 random(shape.seed);
  std::lognormal_distribution<double> output(std::log(1000.0), 1.0);
  // Entry 0 stays unused so that x takes the same 1-based numbers as the matrix.
  std::vector<double> x(static_cast<size_t>(n) + 1);
  for (int j = 1; j <= n; ++j) x[static_cast<size_t>(j)] = output(random);
  LabeledMatrix t(n + 2, n + 3);
  ColumnRecipe recipe(shape, random);
  for (int j = 1; j <= n; ++j) {
    // Accounts run region by region: with 70 sectors, account 70 is in region 0 and account 71 in
    // region 1.
    const std::vector<double> a = recipe.Coefficients((j - 1) / shape.sectors);
    const double xj = x[static_cast<size_t>(j)];
    double inputs = 0;
    for (int i = 1; i <= n; ++i) {
      t.at(i, j) = a[static_cast<size_t>(i - 1)] * xj;
      inputs += t.at(i, j);
    }
    // Value added is what inputs leave, so the column adds up to xj: an output of 1000 with inputs
    // of 450 gives wages of 330 and a surplus of 220.
    t.at(n + 1, j) = 0.6 * (xj - inputs);
    t.at(n + 2, j) = 0.4 * (xj - inputs);
  }
  double wages = 0;
  for (int j = 1; j <= n; ++j) wages += t.at(n + 1, j);
  for (int i = 1; i <= n; ++i) {
    double sold = 0;
    for (int j = 1; j <= n; ++j) sold += t.at(i, j);
    // What the sector's output leaves after its sales to others, at least a
    // tenth of it, goes to households, exports and investment.
    const double xi = x[static_cast<size_t>(i)];
    // With xi = 1000 and sold = 950 the floor gives 100 rather than 50, so that row adds up to
    // 1050, more than its output.
    const double finalDemand = std::max(xi - sold, 0.1 * xi);
    t.at(i, n + 1) = 0.6 * finalDemand;
    t.at(i, n + 2) = 0.25 * finalDemand;
    t.at(i, n + 3) = 0.15 * finalDemand;
  }
  // Households save a fifth of their wages; the rest of the world and
  // capital trade with them a little.
  t.at(n + 1, n + 2) = 0.01 * wages;
  t.at(n + 2, n + 1) = 0.2 * wages;
  for (int r = 0; r < shape.regions; ++r) {
    for (int s = 0; s < shape.sectors; ++s) {
      const int k = r * shape.sectors + s + 1;
      t.setRowLabel(k, SectorLabel(r, s));
      t.setColumnLabel(k, SectorLabel(r, s));
    }
  }
  t.setRowLabel(n + 1, "Wages");
  t.setRowLabel(n + 2, "Surplus");
  t.setColumnLabel(n + 1, "Households");
  t.setColumnLabel(n + 2, "Exports");
  t.setColumnLabel(n + 3, "Investment");
  return t;
}

std::string SyntheticTableCsv(const LabeledMatrix& table) {
  std::string csv;
  for (int c = 1; c <= table.columns(); ++c) csv += "," + TrimBlanks(table.columnLabel(c));
  csv += "\r\n";
  char number[32];
  for (int r = 1; r <= table.rows(); ++r) {
    csv += TrimBlanks(table.rowLabel(r));
    for (int c = 1; c <= table.columns(); ++c) {
      // 17 significant digits let a double be read back exactly, and to_chars writes "." in every
      // locale. It adds no terminating null, so the text ends at end.ptr.
      const auto end = std::to_chars(number, number + sizeof number, table.at(r, c),
                                     std::chars_format::general, 17);
      csv += ',';
      csv.append(number, end.ptr);
    }
    csv += "\r\n";
  }
  return csv;
}

}  // namespace corvane::testing
