#include "core/numeric/numeric_threads.h"

#include <cblas.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <thread>

#include "core/numeric/worker_pool.h"
#include "core/ports/cancel_scope.h"

namespace corvane {
namespace {

// Below this much arithmetic a job is done sooner by one thread than by
// waking a helper and sharing the work: about twice a helper's wake-up at
// one core's rate. The ThreadsPay benchmark of
// bench/numeric_threads_bench.cpp shows where sharing starts to pay.
constexpr double kThreadedFlops = 2.0e6;

int MachineThreads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, kMostNumericThreads);
}

int DefaultThreads() {
  static const int threads = [] {
    const char* given = std::getenv("CORVANE_THREADS");
    const std::optional<int> pinned = given != nullptr ? ParseThreadCount(given) : std::nullopt;
    return pinned.value_or(MachineThreads());
  }();
  return threads;
}

std::atomic<int> pinnedThreads{0};  // 0 while the default holds

WorkerPool& Pool() {
  static WorkerPool pool;
  return pool;
}

}  // namespace

int NumericThreads() {
  const int pinned = pinnedThreads.load(std::memory_order_relaxed);
  return pinned > 0 ? pinned : DefaultThreads();
}

void SetNumericThreads(std::optional<int> threads) {
  pinnedThreads.store(threads ? std::clamp(*threads, 1, kMostNumericThreads) : 0,
                      std::memory_order_relaxed);
}

std::optional<int> ParseThreadCount(std::string_view text) {
  int count = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, count);
  if (text.empty() || text.front() == '-' || error != std::errc() || stop != end || count < 1 ||
      count > kMostNumericThreads) {
    return std::nullopt;
  }
  return count;
}

void UseOneBlasThread() {
  static const bool settled = [] {
    openblas_set_num_threads(1);
    return true;
  }();
  (void)settled;
}

void ForEachBlock(int count, double flops, const std::function<void(int)>& work) {
  UseOneBlasThread();
  const int threads = flops < kThreadedFlops ? 1 : NumericThreads();
  const Progress* run = WatchedRun();
  if (run == nullptr) {
    Pool().Run(threads, count, work);
    return;
  }
  StopIfCancelled(*run);
  // A block must not throw: work nested inside one is not watched, and the
  // blocks left after a cancel are skipped instead.
  WatchedRun() = nullptr;
  Pool().Run(threads, count, [&](int block) {
    if (!run->Cancelled()) work(block);
  });
  WatchedRun() = run;
  StopIfCancelled(*run);
}

}  // namespace corvane
