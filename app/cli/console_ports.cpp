/*
 * Prints the messages of a batch run and answers their questions with nobody there to ask. Show
 * looks first for a prepared answer to the message's question and otherwise picks a declining
 * answer from its buttons, while Note remembers what it has said.
 */
#include "app/cli/console_ports.h"

#include <algorithm>
#include <ostream>

namespace corvane::cli {
namespace {

std::string WithNewLines(std::string text) {
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  return text;
}

// Both the icon and the opening words must match. A change to that wording in the core would send
// the closing message to standard error.
bool IsClosingMessage(const Message& message) {
  return message.icon == MessageIcon::Information &&
         message.text.starts_with("Corvane has arrived at a solution.");
}

}  // namespace

BatchAnswer ReplaceAnswer(bool given) {
  return {Question::ReplaceFile, "--replace replaces it.", given};
}

void ConsoleMessages::Note(const std::string& text) {
  if (std::find(notes_.begin(), notes_.end(), text) != notes_.end()) return;
  notes_.push_back(text);
  err_ << "Note: " << WithNewLines(text) << '\n';
}

const BatchAnswer* ConsoleMessages::AnswerTo(const Message& message) const {
  // Plain messages carry Question::None and go straight to the default answers.
  if (message.question == Question::None) return nullptr;
  for (const BatchAnswer& answer : answers_) {
    if (answer.question == message.question) return &answer;
  }
  return nullptr;
}

MessageAnswer ConsoleMessages::Show(const Message& message) {
  if (const BatchAnswer* answer = AnswerTo(message)) {
    if (answer->given) return MessageAnswer::Yes;
    // Drops the last line, which asks the question: "A exists.\rReplace it?" becomes "A exists.".
    // A text without a carriage return is kept whole, since rfind then gives npos.
    const std::string said = message.text.substr(0, message.text.rfind('\r'));
    err_ << message.title << ": " << WithNewLines(said);
    if (!answer->hint.empty()) err_ << ' ' << answer->hint;
    err_ << '\n';
    return MessageAnswer::No;
  }
  std::ostream& stream = IsClosingMessage(message) ? out_ : err_;
  stream << message.title << ": " << WithNewLines(message.text) << '\n';
  switch (message.buttons) {
    case MessageButtons::YesNoCancel:
    case MessageButtons::YesNo:
      return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::RetryCancel:
      return MessageAnswer::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return MessageAnswer::Ok;
}

}  // namespace corvane::cli
