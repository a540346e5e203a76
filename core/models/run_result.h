#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/matrix_files/matrix_reader.h"
#include "core/models/shown_failure.h"
#include "core/ports/run_context.h"
#include "core/values/failure.h"

namespace corvane {

// What a model's or tool's run produced, or the failure that ended it,
// which names the message the run showed the user. The failure was shown
// already: a caller reads it, never shows it again.
template <class T, class F = Failure>
using RunResult = OrFailure<T, F>;

// What a model that files text and print reports produced. A run in
// multipliers-only mode saves a matrix instead and leaves both empty.
struct FiledReports {
  // The reports' names as the closing message lists them.
  std::string filedIn;
  // The name of the last report written, for the results window's caption.
  std::string lastReport;
};

// How a tool's run ended short of its result, where the caller does more
// than the message did: a dialog moves the focus or offers the size found,
// or stays open.
enum class RunEnd {
  Refused,       // the task could not take the matrices (shown)
  TooLarge,      // the matrices could not be had (shown)
  ReadFailed,    // the reader showed why; the size found is kept
  NotConverged,  // the iterations ran out (shown)
  NotWritten,    // the result was not written: not finite, or a file error the user gave up on
  Cancelled,     // the user cancelled a question or a dialog of the run
};

// What a tool that reads its own matrices produced.
struct ToolResult {
  // The matrices went on to the next dialog; otherwise the result was
  // saved and the closing message shown.
  bool handedOn = false;
  // The files written ("" when handed on).
  std::string fileList;
};

// The failure of a tool that reads its own matrices.
struct ToolFailure : Failure {
  RunEnd end = RunEnd::Refused;
  // After a failed read: the input list that failed, and the size found.
  int failedList = 0;
  FoundSize found;

  static ToolFailure Ended(RunEnd end) {
    ToolFailure failure;
    failure.end = end;
    return failure;
  }
  static ToolFailure ReadFailed(int list, const FoundSize& found) {
    ToolFailure failure = Ended(RunEnd::ReadFailed);
    failure.failedList = list;
    failure.found = found;
    return failure;
  }
};

// The result of steps that return what they produced (std::optional), or
// nothing after they showed a failure: the failure names that message.
template <class T>
RunResult<T> WithShownMessage(std::optional<T> produced, const ShownFailure& shown) {
  if (!produced) return shown.failure();
  return std::move(*produced);
}

// The result of steps that say how they ended: their failure gets the
// message that ended the run, unless it names one of its own (an end the
// run showed no message for).
template <class T, class F>
RunResult<T, F> WithShownMessage(OrFailure<T, F> produced, const ShownFailure& shown) {
  if (produced.ok() || !produced.failure().message.empty()) return produced;
  F failure = produced.failure();
  failure.message = shown.failure().message;
  return failure;
}

// Runs `steps`, which take the run's context and return what they produced
// (std::optional, or an OrFailure that says how they ended). The steps'
// context passes every message on to `context`'s user and keeps the one
// that ended the run (ShownFailure), which becomes the result's Failure.
template <typename Steps>
auto RecordFailure(RunContext& context, Steps&& steps) {
  ShownFailure shown(context.messages);
  RunContext run{context.state, shown, context.progress, context.driveChooser, context.clock};
  return WithShownMessage(steps(run), shown);
}

}  // namespace corvane
