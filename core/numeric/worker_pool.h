#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace corvane {

// Threads kept waiting between jobs, so that handing out a job costs a
// wake-up rather than a thread start: the blocked elimination hands out
// many small ones.
class WorkerPool {
 public:
  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool();

  // Runs job(b) for b = 0..count-1 on the calling thread and up to
  // threads - 1 helpers, and returns when every block is done. The blocks
  // go to whichever thread is free first. A job given while another runs
  // (from a second thread, or from inside a block), in a child process, or
  // when no helper can be started, runs on the calling thread alone. The
  // job must not throw.
  void Run(int threads, int count, const std::function<void(int)>& job);

 private:
  bool StartHelpers(int wanted);
  void Help(std::stop_token stop, int index);
  void RunBlocks();

  std::mutex busy_;  // held by the one caller whose job the helpers share
  std::mutex state_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  int next_ = 0;           // the next block to hand out
  int helpersWanted_ = 0;  // helpers 0..helpersWanted_-1 join the current job
  int helpersOut_ = 0;     // helpers still working on it
  std::uint64_t generation_ = 0;
  int owner_ = 0;  // the process that started the helpers
  std::vector<std::jthread> helpers_;
};

}  // namespace corvane
