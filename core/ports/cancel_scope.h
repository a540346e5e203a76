#pragma once
#include "core/ports/progress.h"

namespace corvane {

// The run whose work the calling thread does: the core's long loops (the
// blocks of the numerical work, every 64 KB written) ask it whether the
// run was cancelled, so one scope at the start of a run reaches them all
// without a monitor in each signature. Scopes nest; the innermost holds.
inline const Progress*& WatchedRun() {
  thread_local const Progress* run = nullptr;
  return run;
}

// Stops the calling thread's run when it was cancelled; nothing outside a scope.
inline void StopIfRunCancelled() {
  if (const Progress* run = WatchedRun()) StopIfCancelled(*run);
}

class CancelScope {
 public:
  explicit CancelScope(const Progress& progress) : outer_(WatchedRun()) {
    WatchedRun() = &progress;
  }
  ~CancelScope() { WatchedRun() = outer_; }
  CancelScope(const CancelScope&) = delete;
  CancelScope& operator=(const CancelScope&) = delete;

 private:
  const Progress* outer_;
};

}  // namespace corvane
