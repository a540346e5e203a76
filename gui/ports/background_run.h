#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ports/run_context.h"
#include "gui/ports/cancellable_progress.h"

namespace corvane {

// Runs a model, a tool or a long read or write of a window on a worker
// thread while the window's own events run, so that the window keeps
// painting. For the run's length the window shows its progress bar, its
// other controls are disabled (nothing starts a second run), and its cancel
// asks the run to stop. A run that stops so says "Cancelled." under the
// window's error title; any other failure is thrown again on the window's
// thread. The run reaches the user only through its ports, which hand their
// calls to the window's thread.
class BackgroundRun {
 public:
  BackgroundRun(QWidget& window, CancellableProgress& progress, RunContext& context)
      : window_(window), progress_(progress), context_(context) {}

  // Controls that stay usable while a run works besides the window's
  // progress bars: its Cancel button and menu, figures the run shows.
  void KeepEnabled(std::vector<QWidget*> controls);

  bool working() const { return working_; }

  // The window's Cancel: during a run it asks the run to stop and says so
  // by returning true; otherwise it leaves the cancel to the window.
  bool Cancel();

  // Runs `work` and returns what it returned (true for a void `work`), or
  // nothing when the user cancelled it.
  template <typename Work>
  auto operator()(Work&& work) {
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
      return Run([&work] { work(); });
    } else {
      std::optional<Result> result;
      Run([&] { result.emplace(work()); });
      return result;
    }
  }

 private:
  // True when `work` finished, false when it was cancelled.
  bool Run(const std::function<void()>& work);
  void SayCancelled(const std::string& caption);

  QWidget& window_;
  CancellableProgress& progress_;
  RunContext& context_;
  std::vector<QPointer<QWidget>> kept_;
  bool working_ = false;
};

}  // namespace corvane
