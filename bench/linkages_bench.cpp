// All nine linkage columns beside one Leontief inverse of the same table,
// timed in turn within each iteration so that a change of load on the
// machine reaches both alike. The measures take one inverse of I - A and one
// factorisation of I - B, and extraction its closed form, so they should stay
// well within three inverses: the counter `linkages_vs_inverse` is the ratio
// of the fastest wall times (`_cpu` of the processor times).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>

#include "bench/side_by_side.h"
#include "core/models/linkage_measures.h"
#include "core/ports/progress.h"

namespace corvane {
namespace {

class SilentMessages final : public Messages {
 public:
  MessageAnswer Show(const Message&) override { return MessageAnswer::Ok; }
};

// n sectors (flows of 0 to 1 per cell), two value added rows of about n/4
// per cell, which keep the table productive, and two final demand columns.
struct LinkageTable {
  explicit LinkageTable(int n) : n(n), m(n + 2, n + 2) {
    std::mt19937_64 random(static_cast<uint64_t>(n));
    std::uniform_real_distribution<double> flow(0.0, 1.0);
    for (int r = 1; r <= n + 2; ++r) {
      for (int c = 1; c <= n + 2; ++c) {
        if (r <= n || c <= n) m.at(r, c) = flow(random) * (r > n || c > n ? n / 4.0 : 1.0);
      }
    }
    blocks.s1 = 1, blocks.s2 = n;
    blocks.f1 = n + 1, blocks.f2 = n + 2;
    blocks.e1 = n + 1, blocks.e2 = n + 2;
  }

  int n;
  LabeledMatrix m;
  IOTableBlocks blocks;
};

void LinkagesSideBySide(benchmark::State& state) {
  const LinkageTable table(static_cast<int>(state.range(0)));
  ProgramState programState;
  SilentMessages messages;
  SilentProgress progress;
  RunContext context{programState, messages, progress};
  bench::Fastest inverse, linkages;
  for (auto _ : state) {
    const bench::Timing a =
        bench::Measure([&] { bench::LeontiefInverse(table.m, table.n, 2, context); });
    const bench::Timing b = bench::Measure([&] {
      if (!ComputeLinkageMeasures(context, table.m, table.blocks).ok()) {
        throw std::runtime_error("no linkages");
      }
    });
    inverse.Take(a);
    linkages.Take(b);
    state.SetIterationTime(a.wall + b.wall);
  }
  state.counters["inverse_ms"] = inverse.best.wall * 1e3;
  state.counters["linkages_ms"] = linkages.best.wall * 1e3;
  state.counters["linkages_vs_inverse"] = linkages.best.wall / inverse.best.wall;
  state.counters["linkages_vs_inverse_cpu"] = linkages.best.processor / inverse.best.processor;
  double load[1] = {0};
  if (getloadavg(load, 1) == 1) state.counters["load_1min"] = load[0];
}

BENCHMARK(LinkagesSideBySide)
    ->Arg(2000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
