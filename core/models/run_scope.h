#pragma once
#include <string>

#include "core/ports/progress.h"

namespace corvane {

// Shows the busy pointer for a run and restores the window's caption and
// the pointer however the run ends.
class RunScope {
 public:
  explicit RunScope(Progress& progress) : progress_(progress), caption_(progress.Caption()) {
    progress_.SetBusy(true);
  }
  ~RunScope() {
    progress_.SetCaption(caption_);
    progress_.SetBusy(false);
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  Progress& progress_;
  std::string caption_;
};

}  // namespace corvane
