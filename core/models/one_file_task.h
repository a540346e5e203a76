#pragma once
#include <cstdint>
#include <string>

namespace corvane {

// A task of the one-matrix dialog: what it is called in the dialog's
// caption, and the word its messages are titled with.
struct OneFileTask {
  int16_t code;
  const char* caption;
  const char* titleWord;
};

// The task of `code`, or nothing when the one-matrix dialog does not serve it.
const OneFileTask* FindOneFileTask(int16_t code);

// The title of the task's messages: its word and " Error".
std::string OneFileErrorTitle(const OneFileTask& task);

}  // namespace corvane
