#pragma once
#include "core/ports/clock.h"
#include "core/ports/drive_chooser.h"
#include "core/ports/messages.h"
#include "core/ports/progress.h"
#include "core/values/program_state.h"

namespace corvane {

// What a model or writer needs of its surroundings: the shared state, the
// user, and the window that shows its progress (the `ProgressForm`).
struct RunContext {
  ProgramState& state;
  Messages& messages;
  Progress& progress;
  DriveChooser* driveChooser = nullptr;  // absent in batch runs
  const Clock* clock = nullptr;          // the system clock when absent

  // Shows a message with the active dialog's title.
  MessageAnswer Show(const std::string& text, MessageIcon icon,
                     MessageButtons buttons = MessageButtons::Ok,
                     Question question = Question::None) {
    return messages.Show({text, state.errorTitle, icon, buttons, question});
  }

  LocalTime Now() const { return clock != nullptr ? clock->Now() : SystemClock().Now(); }
};

}  // namespace corvane
