#pragma once
#include <string>

#include "core/matrix_files/matrix_reader.h"
#include "core/ports/run_context.h"

namespace corvane {

// A run context for benchmarks: no message is shown, no progress drawn.
class QuietMessages final : public Messages {
 public:
  MessageAnswer Show(const Message&) override { return MessageAnswer::Ok; }
};

struct QuietRun {
  ProgramState state;
  QuietMessages messages;
  SilentProgress progress;
  RunContext context{state, messages, progress};

  // Reads one file into a workspace the caller allocated, so the read alone is timed.
  void Read(const std::string& name, LabeledMatrix& target) {
    state.inputFileLists[0] = {};
    state.inputFileLists[0].names[0] = name;
    state.inputFileLists[0].last = 0;
    ReadMatrix(context, target);
  }
};

}  // namespace corvane
