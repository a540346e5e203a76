#pragma once
#include <deque>
#include <vector>

#include "core/ports/messages.h"

namespace corvane::testing {

// Keeps every message shown and answers from a script; with the script used
// up it answers Yes to questions and Ok otherwise.
class RecordingMessages final : public Messages {
 public:
  MessageAnswer Show(const Message& message) override;
  void Note(const std::string& text) override { notes.push_back(text); }
  // Kept among the notes too, as a batch run would print it.
  void Warn(const Message& message) override {
    warned.push_back(message);
    Note(message.text);
  }
  void Answer(MessageAnswer answer) { answers_.push_back(answer); }

  std::vector<Message> shown;
  std::vector<std::string> notes;
  std::vector<Message> warned;

  // The texts of all messages shown, for compact assertions.
  std::vector<std::string> Texts() const;

 private:
  std::deque<MessageAnswer> answers_;
};

}  // namespace corvane::testing
