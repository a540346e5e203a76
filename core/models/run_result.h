#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/models/shown_failure.h"
#include "core/ports/run_context.h"
#include "core/values/failure.h"

namespace corvane {

// What a model's or tool's run produced, or the failure that ended it,
// which names the message the run showed the user. The failure was shown
// already: a caller reads it, never shows it again.
template <class T>
using RunResult = OrFailure<T>;

// What a model that files text and print reports produced. A run in
// multipliers-only mode saves a matrix instead and leaves both empty.
struct FiledReports {
  // The reports' names as the closing message lists them.
  std::string filedIn;
  // The name of the last report written, for the results window's caption.
  std::string lastReport;
};

// Runs `steps`, which take the run's context and return what they produced
// (std::optional), or nothing after they showed a failure. The steps' context
// passes every message on to `context`'s user and keeps the one that ended
// the run (ShownFailure), which becomes the result's Failure.
template <typename Steps>
auto RecordFailure(RunContext& context, Steps&& steps) {
  using Produced = typename std::invoke_result_t<Steps&, RunContext&>::value_type;
  ShownFailure shown(context.messages);
  RunContext run{context.state, shown, context.progress, context.driveChooser, context.clock};
  std::optional<Produced> produced = steps(run);
  if (!produced) return RunResult<Produced>(shown.failure());
  return RunResult<Produced>(std::move(*produced));
}

}  // namespace corvane
