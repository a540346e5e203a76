#pragma once
#include <filesystem>
#include <string>

#include "core/ports/run_context.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_progress.h"

namespace corvane::testing {

// A program state with recording ports, as a model or writer sees them.
struct TestContext {
  ProgramState state;
  RecordingMessages messages;
  RecordingProgress progress;
  RunContext context{state, messages, progress};
};

// A fresh, empty folder under the system's temporary folder, removed at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Whole-file helpers for fixtures.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace corvane::testing
