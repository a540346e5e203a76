// Where threads start to pay: a product of a tall block by a square one,
// the shape of the blocked elimination's updates, cut into two halves of
// rows and run by one thread or shared between two, timed in turn. The
// counter two_vs_one falls below 1 from the size where sharing pays; the
// numeric core keeps one thread below that much arithmetic.
#include <benchmark/benchmark.h>
#include <cblas.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <vector>

#include "core/numeric/worker_pool.h"

namespace corvane {
namespace {

std::vector<double> Values(size_t count, uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> draw(-1.0, 1.0);
  std::vector<double> values(count);
  for (double& v : values) v = draw(generator);
  return values;
}

void ThreadsPay(benchmark::State& state) {
  openblas_set_num_threads(1);
  const int m = static_cast<int>(state.range(0));
  const int w = static_cast<int>(state.range(1));
  const std::vector<double> a = Values(static_cast<size_t>(m) * w, 1);
  const std::vector<double> b = Values(static_cast<size_t>(w) * w, 2);
  std::vector<double> c(static_cast<size_t>(m) * w);
  const int half = m / 2;
  const auto job = [&](int part) {
    const int first = part == 0 ? 0 : half;
    const int rows = part == 0 ? half : m - half;
    cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, rows, w, w, 1.0,
                a.data() + static_cast<size_t>(first) * w, w, b.data(), w, 0.0,
                c.data() + static_cast<size_t>(first) * w, w);
  };
  WorkerPool pool;
  const int repeats = std::max(1, static_cast<int>(2e7 / (2.0 * m * w * w)));
  double fastest[2] = {std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::infinity()};
  for (auto _ : state) {
    double total = 0;
    for (int threads : {1, 2}) {
      const auto start = std::chrono::steady_clock::now();
      for (int r = 0; r < repeats; ++r) pool.Run(threads, 2, job);
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
      fastest[threads - 1] = std::min(fastest[threads - 1], seconds);
      total += seconds;
    }
    state.SetIterationTime(total);
  }
  state.counters["flops"] = 2.0 * m * w * w;
  state.counters["one_us"] = fastest[0] * 1e6;
  state.counters["two_us"] = fastest[1] * 1e6;
  state.counters["two_vs_one"] = fastest[1] / fastest[0];
}

BENCHMARK(ThreadsPay)
    ->ArgsProduct({{256, 512, 1024}, {16, 32, 64, 128, 256}})
    ->UseManualTime()
    ->Iterations(20);

}  // namespace
}  // namespace corvane
