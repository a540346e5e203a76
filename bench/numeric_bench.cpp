// Invert and Multiply beside the same work done by LAPACK and BLAS directly,
// one thread each, so that the ratios of one run can be read side by side.
// decomposition_bench compares one and two threads.
#include <benchmark/benchmark.h>
#include <cblas.h>
#include <lapacke.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench/leontief_values.h"
#include "core/numeric/lu_decomposition.h"
#include "core/numeric/matrix_product.h"
#include "core/numeric/numeric_threads.h"
#include "core/ports/run_context.h"

namespace corvane {
namespace {

// Times two pairs, inversion and multiplication, where both members of a pair draw on the same
// seeded values at the same order n. Each benchmark sets its own thread counts first, so one
// picked by a filter runs under the same conditions. Inversion restores its input in each
// iteration off the clock, while multiplication reuses its operands.
class NoMessages final : public Messages {
 public:
  MessageAnswer Show(const Message&) override { return MessageAnswer::Ok; }
};

using bench::AsMatrix;
using bench::LeontiefValues;

void CorvaneInvert(benchmark::State& state) {
  openblas_set_num_threads(1);
  SetNumericThreads(1);
  const int n = static_cast<int>(state.range(0));
  const Matrix original = AsMatrix(n, LeontiefValues(n));
  ProgramState programState;
  NoMessages messages;
  SilentProgress progress;
  RunContext context{programState, messages, progress};
  Matrix a = original;
  Matrix x;
  for (auto _ : state) {
    state.PauseTiming();
    a = original;
    state.ResumeTiming();
    if (!Invert(n, a, x, context)) state.SkipWithError("singular");
    benchmark::DoNotOptimize(x.at(n, n));
  }
}

void LapackInvert(benchmark::State& state) {
  openblas_set_num_threads(1);
  const int n = static_cast<int>(state.range(0));
  const std::vector<double> original = LeontiefValues(n);
  std::vector<double> a = original;
  std::vector<lapack_int> pivots(static_cast<size_t>(n));
  double workSize = 0;
  // A work length of -1 only asks for the best workspace size, returned in workSize. Allocating it
  // here keeps the allocation out of the timed loop.
  LAPACKE_dgetri_work(LAPACK_COL_MAJOR, n, a.data(), n, pivots.data(), &workSize, -1);
  std::vector<double> work(static_cast<size_t>(workSize));
  for (auto _ : state) {
    state.PauseTiming();
    // Both calls below work in place and leave the inverse in a, so each iteration must start from
    // a fresh copy.
    a = original;
    state.ResumeTiming();
    if (LAPACKE_dgetrf_work(LAPACK_COL_MAJOR, n, n, a.data(), n, pivots.data()) != 0 ||
        LAPACKE_dgetri_work(LAPACK_COL_MAJOR, n, a.data(), n, pivots.data(), work.data(),
                            static_cast<lapack_int>(work.size())) != 0) {
      state.SkipWithError("singular");
    }
    benchmark::DoNotOptimize(a.back());
  }
}

void CorvaneMultiply(benchmark::State& state) {
  openblas_set_num_threads(1);
  SetNumericThreads(1);
  const int n = static_cast<int>(state.range(0));
  const Matrix p = AsMatrix(n, LeontiefValues(n));
  // The values of order n + 1 are reread in rows of n, so q is merely a second dense operand: at n
  // = 256 the second diagonal value, index 258, lands in row 2, column 3.
  const Matrix q = AsMatrix(n, LeontiefValues(n + 1));
  Matrix r(n, n);
  for (auto _ : state) {
    Multiply(n, n, n, p, q, r);
    benchmark::DoNotOptimize(r.at(n, n));
  }
}

void BlasMultiply(benchmark::State& state) {
  openblas_set_num_threads(1);
  const int n = static_cast<int>(state.range(0));
  const std::vector<double> p = LeontiefValues(n);
  const std::vector<double> q = LeontiefValues(n + 1);
  std::vector<double> r(p.size());
  for (auto _ : state) {
    // Row-major values read as column-major give a product of the transposes, which is the same
    // amount of arithmetic. The factor 0.0 means r is overwritten, not added to.
    cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, n, n, n, 1.0, p.data(), n, q.data(), n,
                0.0, r.data(), n);
    benchmark::DoNotOptimize(r.back());
  }
}

BENCHMARK(CorvaneInvert)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(LapackInvert)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(CorvaneMultiply)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BlasMultiply)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
