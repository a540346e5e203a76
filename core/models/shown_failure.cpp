#include "core/models/shown_failure.h"

namespace corvane {

MessageAnswer ShownFailure::Show(const Message& message) {
  const MessageAnswer answer = user_.Show(message);
  // Yes, Ok or Retry to a question lets the run go on; No or Cancel ends it.
  const bool wentOn = message.buttons != MessageButtons::Ok && answer != MessageAnswer::No &&
                      answer != MessageAnswer::Cancel;
  if (!wentOn) last_ = message.text;
  return answer;
}

}  // namespace corvane
