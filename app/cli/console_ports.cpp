#include "app/cli/console_ports.h"

#include <ostream>

namespace corvane::cli {
namespace {

std::string WithNewLines(std::string text) {
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  return text;
}

bool IsClosingMessage(const Message& message) {
  return message.icon == MessageIcon::Information && message.title.ends_with("- Solution");
}

}  // namespace

MessageAnswer ConsoleMessages::Show(const Message& message) {
  std::ostream& stream = IsClosingMessage(message) ? out_ : err_;
  stream << message.title << ": " << WithNewLines(message.text) << '\n';
  switch (message.buttons) {
    case MessageButtons::YesNoCancel:
      return replace_ ? MessageAnswer::Yes : MessageAnswer::No;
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

std::string NamedFileBoxes::Text(int box) const {
  if (box == kOutputBox) return output_;
  return box >= 0 && box < static_cast<int>(inputs_.size()) ? inputs_[static_cast<size_t>(box)]
                                                            : "";
}

void NamedFileBoxes::SetText(int box, const std::string& text) {
  if (box == kOutputBox) {
    output_ = text;
  } else if (box >= 0 && box < static_cast<int>(inputs_.size())) {
    inputs_[static_cast<size_t>(box)] = text;
  }
}

}  // namespace corvane::cli
