/*
 * Exercises the round trip of a chunk between a filler, the function given to the pipe, and the
 * pipe's owner. The filler takes a buffer with Free, writes it and hands it on with Pass. The
 * owner gets it from Next and gives it back with Release. The tests cover the order and number of
 * chunks out, the end of the filler when the pipe goes, and an exception on its way to the owner.
 */
#include "core/formats/chunk_pipe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

namespace corvane {
namespace {

constexpr size_t kChunks = 3;
constexpr size_t kChunkBytes = 16;

// The text must fit in kChunkBytes, as memcpy checks nothing.
void Write(ChunkPipe::Chunk& chunk, const std::string& text) {
  std::memcpy(chunk.bytes.data(), text.data(), text.size());
  chunk.size = text.size();
}

TEST(ChunkPipe, HandsEveryChunkOnInOrderWithFewBuffersOut) {
  std::atomic<int> passed = 0;
  ChunkPipe pipe(kChunks, kChunkBytes, [&passed](ChunkPipe& self) {
    for (int i = 0; i < 200; ++i) {
      ChunkPipe::Chunk* chunk = self.Free();
      ASSERT_NE(chunk, nullptr);
      Write(*chunk, std::to_string(i));
      // Counted before Pass, so the owner never sees a chunk that is not yet counted.
      ++passed;
      self.Pass(chunk);
    }
  });
  int released = 0;
  while (ChunkPipe::Chunk* chunk = pipe.Next()) {
    EXPECT_EQ(chunk->view(), std::to_string(released));
    // With 5 released, at most 8 can have been filled: three buffers are all there are.
    EXPECT_LE(passed - released, static_cast<int>(kChunks));
    pipe.Release(chunk);
    ++released;
  }
  EXPECT_EQ(released, 200);
}

// The filler would go on for ever; it must end once the owner is gone,
// whether the owner stopped or left through an exception.
TEST(ChunkPipe, AFillerEndsWhenTheOwnerGoes) {
  for (const bool throwing : {false, true}) {
    // Declared outside the try block, so it outlives the pipe whose filler sets it.
    std::atomic<bool> ended = false;
    try {
      ChunkPipe pipe(kChunks, kChunkBytes, [&ended](ChunkPipe& self) {
        while (ChunkPipe::Chunk* chunk = self.Free()) {
          Write(*chunk, "more");
          self.Pass(chunk);
        }
        ended = true;
      });
      ChunkPipe::Chunk* chunk = pipe.Next();
      ASSERT_NE(chunk, nullptr);
      EXPECT_EQ(chunk->view(), "more");
      if (throwing) throw std::runtime_error("the owner failed");
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(throwing);
      EXPECT_STREQ(error.what(), "the owner failed");
    }
    // The pipe is destroyed by now, so its destructor must have waited for the filler.
    EXPECT_TRUE(ended) << throwing;
  }
}

TEST(ChunkPipe, WhatTheFillerThrowsReachesTheOwnerAfterItsChunks) {
  ChunkPipe pipe(kChunks, kChunkBytes, [](ChunkPipe& self) {
    ChunkPipe::Chunk* chunk = self.Free();
    Write(*chunk, "first");
    self.Pass(chunk);
    throw std::runtime_error("the filler failed");
  });
  ChunkPipe::Chunk* chunk = pipe.Next();
  ASSERT_NE(chunk, nullptr);
  EXPECT_EQ(chunk->view(), "first");
  pipe.Release(chunk);
  try {
    // The exception comes in place of the next chunk, not before the one already passed.
    pipe.Next();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "the filler failed");
  }
}

}  // namespace
}  // namespace corvane
