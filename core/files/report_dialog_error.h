#pragma once
#include <string>

#include "core/ports/messages.h"

namespace corvane {

// The kinds of common dialog whose failures are reported.
enum class DialogKind { Open = 1, Save = 2, Font = 4, Printer = 5 };

// Reports a failed or empty common dialog; a cancelled one (code 32755)
// shows nothing.
void ReportDialogError(Messages& messages, DialogKind kind, int code, const std::string& name);

}  // namespace corvane
