/*
 * Shares one job at a time between the caller and sleeping helper threads. Run publishes the job
 * under state_ and wakes the helpers; then all of them draw block numbers from one counter until
 * it runs out. The last helper to check out releases the caller.
 */
#include "core/numeric/worker_pool.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace corvane {

// Stop is requested of every helper before the first join. The joins happen as helpers_ is
// destroyed, and being the last member it goes first, while the mutexes and conditions still
// exist.
WorkerPool::~WorkerPool() {
  for (std::jthread& helper : helpers_) helper.request_stop();
  wake_.notify_all();
}

void WorkerPool::Run(int threads, int count, const std::function<void(int)>& job) {
  std::unique_lock<std::mutex> exclusive(busy_, std::try_to_lock);
  if (threads < 2 || count < 2 || !exclusive.owns_lock() || !StartHelpers(threads - 1)) {
    for (int b = 0; b < count; ++b) job(b);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(state_);
    job_ = &job;
    count_ = count;
    next_ = 0;
    // The caller takes blocks too: 8 threads and 3 blocks call only 2 helpers.
    helpersWanted_ = std::min(threads - 1, count - 1);
    helpersOut_ = helpersWanted_;
    ++generation_;
  }
  wake_.notify_all();
  RunBlocks();
  std::unique_lock<std::mutex> lock(state_);
  // An exhausted counter is not enough, as a helper may still be inside a block or about to read
  // job_. Each called helper must check out, even one that found no block left.
  done_.wait(lock, [this] { return helpersOut_ == 0; });
  job_ = nullptr;
}

// Helpers belong to the process that started them: a child made by fork
// has none of them running and works alone.
bool WorkerPool::StartHelpers(int wanted) {
  const int self = static_cast<int>(getpid());
  if (!helpers_.empty() && owner_ != self) return false;
  owner_ = self;
  try {
    // Helpers are added only up to the largest number wanted so far; those started before a
    // failure stay for later jobs.
    while (static_cast<int>(helpers_.size()) < wanted) {
      const int index = static_cast<int>(helpers_.size());
      helpers_.emplace_back([this, index](std::stop_token stop) { Help(stop, index); });
    }
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void WorkerPool::Help(std::stop_token stop, int index) {
  std::uint64_t seen = 0;
  std::unique_lock<std::mutex> lock(state_);
  while (true) {
    const bool called = wake_.wait(lock, stop, [&] {
      // The generation keeps a helper from joining the same job twice, and the null test keeps one
      // that sat a job out from joining it after its end.
      return generation_ != seen && index < helpersWanted_ && job_ != nullptr;
    });
    if (!called) return;
    seen = generation_;
    // RunBlocks locks state_ itself, so holding it here would deadlock.
    lock.unlock();
    RunBlocks();
    lock.lock();
    if (--helpersOut_ == 0) done_.notify_one();
  }
}

void WorkerPool::RunBlocks() {
  while (true) {
    int block;
    {
      // The lock covers only the draw of a number; the block itself runs outside it.
      std::lock_guard<std::mutex> lock(state_);
      if (next_ >= count_) return;
      block = next_++;
    }
    (*job_)(block);
  }
}

}  // namespace corvane
