/*
 * Carries each call to the wrapped messages over to the window's thread and blocks until it
 * returns, so the captured references stay valid.
 */
#include "gui/ports/window_thread_messages.h"

#include "gui/ports/window_thread.h"

namespace corvane {

MessageAnswer WindowThreadMessages::Show(const Message& message) {
  return AskWindowThread([this, &message] { return shown_.Show(message); });
}

void WindowThreadMessages::Note(const std::string& text) {
  AskWindowThread([this, &text] { shown_.Note(text); });
}

void WindowThreadMessages::Warn(const Message& message) {
  AskWindowThread([this, &message] { shown_.Warn(message); });
}

}  // namespace corvane
