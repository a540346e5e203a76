// Impact multipliers with households closed beside one Leontief inverse of
// the same table, timed in turn within each iteration so that a change of
// load on the machine reaches both alike. The closed model borders the
// factors of (I - A) instead of factorising I - Abar again, and every
// multiplier is a row vector w'L, so the whole run should cost less than
// the inverse: the counter `multipliers_vs_inverse` is the ratio of the
// fastest times (wall and processor), `run_vs_inverse` the same for the
// whole run with its matrix file written.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "core/models/impact_multipliers.h"
#include "core/models/impact_tables.h"
#include "core/numeric/coefficients.h"
#include "core/numeric/lu_decomposition.h"
#include "core/ports/progress.h"

namespace corvane {
namespace {

constexpr int kEffects = 5;

// Agrees to replace the matrix file that the iteration before wrote.
class AgreeingMessages final : public Messages {
 public:
  MessageAnswer Show(const Message&) override { return MessageAnswer::Yes; }
};

// n sectors (flows of 0 to 1 per cell), wages and profits, three satellite
// rows; households and exports as final demands. Value added of about n/2
// per sector keeps the table productive.
struct ImpactTable {
  explicit ImpactTable(int n) : n(n), m(n + 5, n + 2) {
    std::mt19937_64 random(static_cast<uint64_t>(n));
    std::uniform_real_distribution<double> flow(0.0, 1.0);
    for (int r = 1; r <= n + 5; ++r) {
      m.setRowLabel(r, "Row " + std::to_string(r));
      for (int c = 1; c <= n + 2; ++c) {
        m.at(r, c) = r <= n || c <= n ? flow(random) * (r > n && r <= n + 2 ? n / 4.0 : 1.0) : 0;
      }
    }
    for (int c = 1; c <= n + 2; ++c) m.setColumnLabel(c, "Column " + std::to_string(c));
    request.s1 = 1, request.s2 = n;
    request.f1 = n + 1, request.f2 = n + 2;
    request.e1 = n + 1, request.e2 = n + 2;
    for (int r = n + 1; r <= n + kEffects; ++r) request.effects.push_back(r);
    request.householdRow = n + 1;
    request.householdColumn = n + 1;
  }

  int n;
  LabeledMatrix m;
  ImpactMultipliersRequest request;
};

struct Timing {
  double wall;
  double processor;
};

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

template <typename Work>
Timing Measure(Work&& work) {
  const double processorStart = ProcessorSeconds();
  const auto start = std::chrono::steady_clock::now();
  work();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          ProcessorSeconds() - processorStart};
}

struct Fastest {
  Timing best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  void Take(Timing t) {
    best.wall = std::min(best.wall, t.wall);
    best.processor = std::min(best.processor, t.processor);
  }
};

// One Leontief inverse as the IO models form it: I - A from the flows over
// the sector and value added rows, then its inverse.
void LeontiefInverse(const ImpactTable& t, RunContext& context) {
  const int n = t.n;
  Matrix z(n + 2, n);
  for (int r = 1; r <= n + 2; ++r) {
    for (int c = 1; c <= n; ++c) z.at(r, c) = t.m.at(r, c);
  }
  Matrix b(n, n);
  if (LeontiefMatrix(n + 2, n, z, b) != 0) throw std::runtime_error("not finite");
  Matrix inverse;
  if (!Invert(n, b, inverse, context)) throw std::runtime_error("singular");
}

void ImpactMultipliersSideBySide(benchmark::State& state) {
  const ImpactTable table(static_cast<int>(state.range(0)));
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("impact_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  ProgramState programState;
  programState.outputOptions.name = (folder / "IMPACT").string();
  AgreeingMessages messages;
  SilentProgress progress;
  RunContext context{programState, messages, progress};
  Fastest inverse, multipliers, run;
  for (auto _ : state) {
    const Timing a = Measure([&] { LeontiefInverse(table, context); });
    const Timing b = Measure([&] {
      if (!ComputeImpactTables(context, table.m, table.request).ok()) {
        throw std::runtime_error("no multipliers");
      }
    });
    const Timing c = Measure([&] {
      if (!RunImpactMultipliers(context, table.m, table.request).ok()) {
        throw std::runtime_error("no run");
      }
    });
    inverse.Take(a);
    multipliers.Take(b);
    run.Take(c);
    state.SetIterationTime(a.wall + b.wall + c.wall);
  }
  std::filesystem::remove_all(folder);
  state.counters["inverse_ms"] = inverse.best.wall * 1e3;
  state.counters["multipliers_ms"] = multipliers.best.wall * 1e3;
  state.counters["run_ms"] = run.best.wall * 1e3;
  state.counters["multipliers_vs_inverse"] = multipliers.best.wall / inverse.best.wall;
  state.counters["run_vs_inverse"] = run.best.wall / inverse.best.wall;
  state.counters["multipliers_vs_inverse_cpu"] =
      multipliers.best.processor / inverse.best.processor;
  double load[1] = {0};
  if (getloadavg(load, 1) == 1) state.counters["load_1min"] = load[0];
}

BENCHMARK(ImpactMultipliersSideBySide)
    ->Arg(2000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
