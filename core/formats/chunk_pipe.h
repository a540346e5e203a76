#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace corvane {

// Hands chunks of bytes from a filler, run on a thread of its own, to the
// thread that owns the pipe, in order. A few buffers go round between the
// two: the filler waits while all of them are full, so the memory stays
// bounded however long the stream. The owner may stop reading at any time;
// a waiting filler then finds no buffer and ends.
class ChunkPipe {
 public:
  struct Chunk {
    std::vector<char> bytes;
    size_t size = 0;
    std::string_view view() const { return std::string_view(bytes.data(), size); }
  };
  using Filler = std::function<void(ChunkPipe&)>;

  // Starts `fill` on its thread at once.
  ChunkPipe(size_t chunks, size_t chunkBytes, Filler fill);
  // Stops the filler and waits for its thread, whatever the owner's state.
  ~ChunkPipe();
  ChunkPipe(const ChunkPipe&) = delete;
  ChunkPipe& operator=(const ChunkPipe&) = delete;

  // The filler's side: a free buffer (its size to be set), or null once the
  // owner stopped reading; then a filled one handed on.
  Chunk* Free();
  void Pass(Chunk* chunk);

  // The owner's side: the next filled chunk, or null once the filler ended
  // (rethrowing what it threw); then the buffer given back.
  Chunk* Next();
  void Release(Chunk* chunk);
  // No more chunks are wanted.
  void Stop();

 private:
  void Run(const Filler& fill);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Chunk> chunks_;
  std::deque<Chunk*> free_;
  std::deque<Chunk*> filled_;
  bool ended_ = false;
  bool stopped_ = false;
  std::exception_ptr failure_;
  std::thread thread_;  // last: starts once the rest is in place
};

}  // namespace corvane
