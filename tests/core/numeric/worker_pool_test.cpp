#include "core/numeric/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace corvane {
namespace {

TEST(WorkerPool, RunsEveryBlockOnceWhateverTheThreadsAndBlocks) {
  WorkerPool pool;
  const struct {
    int threads;
    int count;
  } cases[] = {{1, 5}, {2, 1}, {2, 2}, {2, 7}, {4, 3}, {3, 100}, {2, 0}};
  for (const auto& c : cases) {
    std::vector<std::atomic<int>> runs(static_cast<size_t>(c.count));
    pool.Run(c.threads, c.count, [&](int b) { ++runs[static_cast<size_t>(b)]; });
    for (int b = 0; b < c.count; ++b) {
      EXPECT_EQ(runs[static_cast<size_t>(b)], 1)
          << "block " << b << " of " << c.count << " on " << c.threads << " threads";
    }
  }
}

// A job handed out from inside a block, or from a second thread while the
// helpers are busy, must still be done, by its own caller.
TEST(WorkerPool, AJobGivenWhileAnotherRunsIsDoneByItsCaller) {
  WorkerPool pool;
  std::atomic<int> inner{0};
  std::atomic<int> outer{0};
  pool.Run(2, 4, [&](int) {
    pool.Run(2, 3, [&](int) { ++inner; });
    ++outer;
  });
  EXPECT_EQ(outer, 4);
  EXPECT_EQ(inner, 12);
  std::atomic<int> sideBlocks{0};
  pool.Run(2, 2, [&](int b) {
    if (b != 0) return;
    std::thread side([&] { pool.Run(2, 5, [&](int) { ++sideBlocks; }); });
    side.join();
  });
  EXPECT_EQ(sideBlocks, 5);
}

}  // namespace
}  // namespace corvane
