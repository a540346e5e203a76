// The whole multiplier decomposition beside the same algebra done by LAPACK
// and BLAS directly, on one and on two threads, timed in turn within each
// iteration so that a change of load on the machine reaches all four alike.
// The counters are the fastest time of each, their ratios and the load
// average of the machine at the end.
#include <benchmark/benchmark.h>
#include <cblas.h>
#include <lapacke.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/numeric/multiplier_decomposition.h"
#include "core/numeric/numeric_threads.h"
#include "core/ports/run_context.h"
#include "tests/core/numeric/decomposition_fixtures.h"

namespace corvane {
namespace {

class NoMessages final : public Messages {
 public:
  MessageAnswer Show(const Message&) override { return MessageAnswer::Ok; }
};

// Four sub-systems of unequal size and the last eight accounts exogenous.
struct Sam {
  explicit Sam(int n) : n(n) {
    std::mt19937_64 generator(static_cast<uint64_t>(n));
    std::vector<int> exogenous;
    for (int e = n - 7; e <= n; ++e) exogenous.push_back(e);
    l = testing::SamLeontief(n, exogenous, generator);
    const int cuts[] = {1, n / 5, n / 2, 4 * n / 5, n + 1};
    for (int b = 0; b < 4; ++b) blocks.push_back({cuts[b], cuts[b + 1] - 1});
  }

  int n;
  Matrix l;
  std::vector<SubsystemBounds> blocks;
};

void Corvane(const Sam& sam, testing::Decomposition& d, RunContext& context) {
  openblas_set_num_threads(1);
  if (!d.Run(sam.l, sam.blocks, context)) throw std::runtime_error("singular");
}

// The same algebra in LAPACK's column-major storage (so the transposed
// problem, with the same arithmetic): each block of Ld inverted by getrf
// and getri, six products, and getrf and getri of I - A*3.
struct Reference {
  explicit Reference(const Sam& sam)
      : n(sam.n),
        size(static_cast<size_t>(n) * static_cast<size_t>(n)),
        l(size),
        ao(size),
        m1(size),
        aStar(size),
        aStar2(size),
        aStar3(size),
        m3(size),
        scratch(size),
        a2(size),
        a3(size),
        pivots(static_cast<size_t>(n)) {
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) l[Index(r, c)] = sam.l.at(r, c);
    }
    blocks = sam.blocks;
    owner.resize(static_cast<size_t>(n) + 1);
    for (size_t b = 0; b < blocks.size(); ++b) {
      std::fill(owner.begin() + blocks[b].first, owner.begin() + blocks[b].last + 1,
                static_cast<int>(b));
    }
  }

  size_t Index(int r, int c) const { return static_cast<size_t>(r - 1) * n + (c - 1); }

  void Invert(int order, double* a, int lead) {
    if (LAPACKE_dgetrf(LAPACK_COL_MAJOR, order, order, a, lead, pivots.data()) != 0 ||
        LAPACKE_dgetri(LAPACK_COL_MAJOR, order, a, lead, pivots.data()) != 0) {
      throw std::runtime_error("singular");
    }
  }

  void Product(const std::vector<double>& p, const std::vector<double>& q, std::vector<double>& r) {
    cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, n, n, n, 1.0, p.data(), n, q.data(), n,
                0.0, r.data(), n);
  }

  void Run(int threads) {
    openblas_set_num_threads(threads);
    std::fill(m1.begin(), m1.end(), 0.0);
    for (const SubsystemBounds& b : blocks) {
      for (int r = b.first; r <= b.last; ++r) {
        std::copy(&l[Index(r, b.first)], &l[Index(r, b.last)] + 1, &m1[Index(r, b.first)]);
      }
      Invert(b.last - b.first + 1, &m1[Index(b.first, b.first)], n);
    }
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) {
        ao[Index(r, c)] = owner[static_cast<size_t>(r)] == owner[static_cast<size_t>(c)]
                              ? 0.0
                              : 0.0 - l[Index(r, c)];
      }
    }
    Product(m1, ao, aStar);
    Product(aStar, aStar, aStar2);
    Product(aStar, aStar2, aStar3);
    for (size_t i = 0; i < size; ++i) {
      m3[i] = aStar[i] + aStar2[i];
      aStar3[i] = -aStar3[i];
    }
    for (int i = 1; i <= n; ++i) {
      m3[Index(i, i)] += 1.0;
      aStar3[Index(i, i)] += 1.0;
    }
    Invert(n, aStar3.data(), n);  // M2
    std::vector<double>& m2 = aStar3;
    for (size_t i = 0; i < size; ++i) scratch[i] = m2[i];
    for (int i = 1; i <= n; ++i) scratch[Index(i, i)] -= 1.0;
    Product(scratch, m1, a2);
    for (size_t i = 0; i < size; ++i) scratch[i] = m3[i];
    for (int i = 1; i <= n; ++i) scratch[Index(i, i)] -= 1.0;
    Product(scratch, m2, aStar);
    Product(aStar, m1, a3);
  }

  int n;
  size_t size;
  std::vector<SubsystemBounds> blocks;
  std::vector<int> owner;  // the sub-system of each account
  std::vector<double> l, ao, m1, aStar, aStar2, aStar3, m3, scratch, a2, a3;
  std::vector<lapack_int> pivots;
};

struct Timing {
  double wall;
  double processor;  // of every thread of the process together
};

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

template <typename Work>
Timing Measure(Work work) {
  const auto start = std::chrono::steady_clock::now();
  const double processorStart = ProcessorSeconds();
  work();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          ProcessorSeconds() - processorStart};
}

// The fastest of each kind of run: [ours, reference][one thread, two].
struct Fastest {
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  Timing of[2][2] = {{{kNever, kNever}, {kNever, kNever}}, {{kNever, kNever}, {kNever, kNever}}};

  void Take(int side, int threads, Timing t) {
    Timing& best = of[side][threads - 1];
    best.wall = std::min(best.wall, t.wall);
    best.processor = std::min(best.processor, t.processor);
  }
};

void DecompositionSideBySide(benchmark::State& state) {
  const Sam sam(static_cast<int>(state.range(0)));
  ProgramState programState;
  NoMessages messages;
  SilentProgress progress;
  RunContext context{programState, messages, progress};
  testing::Decomposition ours(sam.n);
  Reference reference(sam);
  Fastest fastest;
  for (auto _ : state) {
    double total = 0;
    for (int threads : {1, 2}) {
      SetNumericThreads(threads);
      const Timing mine = Measure([&] { Corvane(sam, ours, context); });
      const Timing theirs = Measure([&] { reference.Run(threads); });
      fastest.Take(0, threads, mine);
      fastest.Take(1, threads, theirs);
      total += mine.wall + theirs.wall;
    }
    state.SetIterationTime(total);
  }
  SetNumericThreads(std::nullopt);
  openblas_set_num_threads(1);
  const auto& of = fastest.of;
  state.counters["ours_1t_ms"] = of[0][0].wall * 1e3;
  state.counters["ref_1t_ms"] = of[1][0].wall * 1e3;
  state.counters["ours_2t_ms"] = of[0][1].wall * 1e3;
  state.counters["ref_2t_ms"] = of[1][1].wall * 1e3;
  state.counters["ours_vs_ref_1t"] = of[0][0].wall / of[1][0].wall;
  state.counters["ours_vs_ref_2t"] = of[0][1].wall / of[1][1].wall;
  state.counters["ours_2t_vs_1t"] = of[0][1].wall / of[0][0].wall;
  // Processor time is less disturbed by other work on the machine; on one
  // thread it compares the arithmetic alone.
  state.counters["ours_vs_ref_1t_cpu"] = of[0][0].processor / of[1][0].processor;
  double load[1] = {0};
  if (getloadavg(load, 1) == 1) state.counters["load_1min"] = load[0];
}

BENCHMARK(DecompositionSideBySide)
    ->Arg(1024)
    ->Arg(300)
    ->UseManualTime()
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
