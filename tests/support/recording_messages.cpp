/*
 * Records each shown message, then replies from a queue of scripted answers or, once that is
 * empty, by the kind of buttons.
 */
#include "tests/support/recording_messages.h"

namespace corvane::testing {

MessageAnswer RecordingMessages::Show(const Message& message) {
  shown.push_back(message);
  if (!answers_.empty()) {
    // A plain Ok message uses up an answer too, so the script must follow the order of all
    // messages.
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  const bool question = message.buttons == MessageButtons::YesNo ||
                        message.buttons == MessageButtons::YesNoCancel;
  return question ? MessageAnswer::Yes : MessageAnswer::Ok;
}

std::vector<std::string> RecordingMessages::Texts() const {
  std::vector<std::string> texts;
  for (const Message& m : shown) texts.push_back(m.text);
  return texts;
}

}  // namespace corvane::testing
