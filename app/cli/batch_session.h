/*
 * Bundles the state, messages and progress of one batch run and joins them in the context that the
 * core works with.
 */
#pragma once
#include <iosfwd>
#include <utility>
#include <vector>

#include "app/cli/console_ports.h"
#include "app/cli/interrupt_stop.h"
#include "core/ports/progress.h"
#include "core/ports/run_context.h"
#include "core/values/program_state.h"

namespace corvane::cli {

// One batch run's state and console ports.
struct BatchSession {
  BatchSession(std::ostream& out, std::ostream& err, std::vector<BatchAnswer> answers,
               int accountLimit)
      : messages(out, err, std::move(answers)) {
    state.accountLimit = accountLimit;
    state.createFolders = false;
  }

  // The order of these members matters: `context` is built from the three above it, so it must
  // stay last.
  ProgramState state;
  ConsoleMessages messages;
  SilentProgress progress{Interrupted};
  RunContext context{state, messages, progress};
};

}  // namespace corvane::cli
