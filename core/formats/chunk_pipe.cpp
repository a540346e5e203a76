/*
 * Sends a fixed set of buffers round between two threads, through Free, Pass, Next and Release in
 * turn. One mutex guards both queues and the end flags; one condition variable serves both sides,
 * so each waits on its own condition.
 */
#include "core/formats/chunk_pipe.h"

#include <utility>

namespace corvane {

ChunkPipe::ChunkPipe(size_t chunks, size_t chunkBytes, Filler fill) : chunks_(chunks) {
  // The queues hold pointers into chunks_, so it must not be resized from here on.
  for (Chunk& chunk : chunks_) {
    chunk.bytes.resize(chunkBytes);
    free_.push_back(&chunk);
  }
  thread_ = std::thread([this, fill = std::move(fill)] { Run(fill); });
}

ChunkPipe::~ChunkPipe() {
  // Without this first, a filler waiting in Free would keep the join from ever returning.
  Stop();
  thread_.join();
}

void ChunkPipe::Run(const Filler& fill) {
  std::exception_ptr failure;
  try {
    fill(*this);
  } catch (...) {
    // An exception leaving the thread's function would end the program, so it is kept for Next to
    // rethrow.
    failure = std::current_exception();
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
    failure_ = failure;
  }
  changed_.notify_all();
}

ChunkPipe::Chunk* ChunkPipe::Free() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return stopped_ || !free_.empty(); });
  if (stopped_) return nullptr;
  Chunk* chunk = free_.front();
  free_.pop_front();
  return chunk;
}

void ChunkPipe::Pass(Chunk* chunk) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    filled_.push_back(chunk);
  }
  changed_.notify_all();
}

ChunkPipe::Chunk* ChunkPipe::Next() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return ended_ || !filled_.empty(); });
  // Chunks passed before the filler ended are still delivered; its failure comes after them.
  if (filled_.empty()) {
    if (failure_) std::rethrow_exception(failure_);
    return nullptr;
  }
  Chunk* chunk = filled_.front();
  filled_.pop_front();
  return chunk;
}

void ChunkPipe::Release(Chunk* chunk) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(chunk);
  }
  changed_.notify_all();
}

void ChunkPipe::Stop() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
}

}  // namespace corvane
