#pragma once
#include <string>

#include "core/ports/messages.h"
#include "core/ports/run_context.h"
#include "core/values/failure.h"

namespace corvane {

// Shows `message` once, where the failure is found, and returns the failure
// that names it for the callers to test.
inline Failure ReportFailure(Messages& messages, const Message& message) {
  messages.Show(message);
  return {message.text};
}

// The same with the active dialog's title and an OK button.
inline Failure ReportFailure(RunContext& context, const std::string& text, MessageIcon icon) {
  return ReportFailure(context.messages,
                       {text, context.state.errorTitle, icon, MessageButtons::Ok});
}

}  // namespace corvane
