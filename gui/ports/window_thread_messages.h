#pragma once
#include "core/ports/messages.h"

namespace corvane {

// Whatever speaks to the user for a window, asked on the window's thread: a
// run off that thread shows its messages and asks its questions there and
// waits for the answer, so the user sees them over the window as it is.
class WindowThreadMessages final : public Messages {
 public:
  explicit WindowThreadMessages(Messages& shown) : shown_(shown) {}
  MessageAnswer Show(const Message& message) override;
  void Note(const std::string& text) override;
  void Warn(const Message& message) override;

 private:
  Messages& shown_;
};

}  // namespace corvane
