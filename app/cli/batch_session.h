#pragma once
#include <iosfwd>
#include <utility>
#include <vector>

#include "app/cli/console_ports.h"
#include "core/ports/progress.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane::cli {

// One batch run's state and ports, the file names given as its boxes, and
// the workspace it reads.
struct BatchSession {
  BatchSession(std::ostream& out, std::ostream& err, std::vector<BatchAnswer> answers)
      : messages(out, err, std::move(answers)) {}

  ProgramState state;
  ConsoleMessages messages;
  SilentProgress progress;
  RunContext context{state, messages, progress};
  NamedFileBoxes boxes;
  LabeledMatrix workspace;
};

}  // namespace corvane::cli
