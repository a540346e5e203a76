#pragma once
#include <string>

#include "core/ports/messages.h"
#include "core/values/failure.h"

namespace corvane {

// Passes a run's messages on to the user and keeps the one that ended the
// run: the last message it showed, leaving out the questions the user
// answered Yes, Ok or Retry to, since the run went on after them. A failure is shown
// once, where it is found; this turns it into the run's Failure without a
// failure value threaded up through every step.
class ShownFailure final : public Messages {
 public:
  explicit ShownFailure(Messages& user) : user_(user) {}

  MessageAnswer Show(const Message& message) override;
  void Note(const std::string& text) override { user_.Note(text); }
  void Warn(const Message& message) override { user_.Warn(message); }

  // The text of the message that ended the run ("" when it showed none).
  Failure failure() const { return Failure{last_}; }

 private:
  Messages& user_;
  std::string last_;
};

}  // namespace corvane
