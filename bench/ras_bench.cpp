// One RAS iteration beside the floor of any iteration, measured in the same
// run: one pass that multiplies every row by its factor and then every
// column by its factor, with no sums and no checks. The counter `ratio` of
// RasIterationAgainstFloor is the goal's measure (at most 1.4), and
// `iterations` / `plain_rule_iterations` show that the count is the plain rule's.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/numeric/biproportional_scaling.h"
#include "core/values/matrix.h"

namespace corvane {
namespace {

constexpr int kSize = 1024;
constexpr double kTolerance = 1e-6;

// A skewed non-negative prior with a fifth of its cells 0, and consistent
// targets far from its own sums.
struct Problem {
  Matrix prior{kSize, kSize};
  std::vector<double> rowTargets = std::vector<double>(kSize + 1, 0.0);
  std::vector<double> columnTargets = std::vector<double>(kSize + 1, 0.0);

  Problem() {
    std::mt19937_64 random(kSize);
    std::uniform_real_distribution<double> draw(0, 1);
    for (int r = 1; r <= kSize; ++r) {
      for (int c = 1; c <= kSize; ++c)
        prior.at(r, c) = draw(random) < 0.2 ? 0 : std::pow(draw(random), 8);
    }
    double rowSum = 0, columnSum = 0;
    for (int i = 1; i <= kSize; ++i) {
      rowSum += rowTargets[static_cast<size_t>(i)] = 100 + 900 * draw(random);
      columnSum += columnTargets[static_cast<size_t>(i)] = 100 + 900 * draw(random);
    }
    for (double& target : columnTargets) target *= rowSum / columnSum;
  }

  BiproportionalScaling Scaling() const {
    return BiproportionalScaling(prior.view(), kSize, kSize, rowTargets, columnTargets, kTolerance);
  }
};

const Problem& SharedProblem() {
  static const Problem problem;
  return problem;
}

// The floor: every cell read and written once.
void ScaleOnce(Matrix& a, const std::vector<double>& rowFactors,
               const std::vector<double>& columnFactors) {
  const double* g = columnFactors.data();
  for (int r = 1; r <= kSize; ++r) {
    double* row = a.row(r);
    const double f = rowFactors[static_cast<size_t>(r)];
    for (int c = 1; c <= kSize; ++c) row[c] = row[c] * f * g[c];
  }
}

// The rule as written, on the whole matrix, for the count to match.
int PlainRuleIterations(Matrix a, const Problem& p, int limit) {
  for (int n = 1; n <= limit; ++n) {
    bool converged = true;
    for (int r = 1; r <= kSize; ++r) {
      double sum = 0;
      for (int c = 1; c <= kSize; ++c) sum += a.at(r, c);
      const double f = sum != 0 ? p.rowTargets[static_cast<size_t>(r)] / sum : 0;
      if (sum != 0 && std::abs(f - 1) > kTolerance) converged = false;
      for (int c = 1; c <= kSize; ++c) a.at(r, c) *= f;
    }
    std::vector<double> sums(kSize + 1, 0.0);
    for (int r = 1; r <= kSize; ++r) {
      for (int c = 1; c <= kSize; ++c) sums[static_cast<size_t>(c)] += a.at(r, c);
    }
    for (int c = 1; c <= kSize; ++c) {
      const double sum = sums[static_cast<size_t>(c)];
      const double g = sum != 0 ? p.columnTargets[static_cast<size_t>(c)] / sum : 0;
      if (sum != 0 && std::abs(g - 1) > kTolerance) converged = false;
      for (int r = 1; r <= kSize; ++r) a.at(r, c) *= g;
    }
    if (converged) return n;
  }
  return limit + 1;
}

int ScalingIterations(const Problem& p, int limit) {
  BiproportionalScaling scaling = p.Scaling();
  for (int n = 1; n <= limit; ++n) {
    if (scaling.Step().converged) return n;
  }
  return limit + 1;
}

void RasIteration(benchmark::State& state) {
  BiproportionalScaling scaling = SharedProblem().Scaling();
  for (auto _ : state) benchmark::DoNotOptimize(scaling.Step());
}
BENCHMARK(RasIteration)->Unit(benchmark::kMillisecond);

void FloorPass(benchmark::State& state) {
  Matrix a = SharedProblem().prior;
  const std::vector<double> ones(kSize + 1, 1.0);
  for (auto _ : state) {
    ScaleOnce(a, ones, ones);
    benchmark::DoNotOptimize(a.at(kSize, kSize));
  }
}
BENCHMARK(FloorPass)->Unit(benchmark::kMillisecond);

// The processor time of this thread, in seconds: a busy machine takes the
// processor away now and then, which the wall clock would count.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Both in turn in every round, so that the state of the machine weighs on both alike.
void RasIterationAgainstFloor(benchmark::State& state) {
  const Problem& problem = SharedProblem();
  BiproportionalScaling scaling = problem.Scaling();
  Matrix a = problem.prior;
  const std::vector<double> ones(kSize + 1, 1.0);
  double iterationSeconds = 0, floorSeconds = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    benchmark::DoNotOptimize(scaling.Step());
    const double middle = ThreadSeconds();
    ScaleOnce(a, ones, ones);
    benchmark::DoNotOptimize(a.at(kSize, kSize));
    const double end = ThreadSeconds();
    iterationSeconds += middle - start;
    floorSeconds += end - middle;
    state.SetIterationTime(middle - start);
  }
  const double rounds = static_cast<double>(state.iterations());
  state.counters["iteration_ms"] = 1e3 * iterationSeconds / rounds;
  state.counters["floor_ms"] = 1e3 * floorSeconds / rounds;
  state.counters["ratio"] = iterationSeconds / floorSeconds;
}
BENCHMARK(RasIterationAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

void IterationCount(benchmark::State& state) {
  const Problem& problem = SharedProblem();
  int plain = 0, counted = 0;
  for (auto _ : state) {
    plain = PlainRuleIterations(problem.prior, problem, 200);
    counted = ScalingIterations(problem, 200);
  }
  if (plain != counted) state.SkipWithError("the iteration count differs from the plain rule's");
  state.counters["iterations"] = counted;
  state.counters["plain_rule_iterations"] = plain;
}
BENCHMARK(IterationCount)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
