#pragma once
#include <atomic>

#include "core/ports/progress.h"

namespace corvane {

// A monitor that the window can stop: its Cancel sets the flag on the
// window's thread while the run reads it between blocks on its own.
class CancellableProgress : public Progress {
 public:
  bool Cancelled() const override { return cancelled_.load(std::memory_order_relaxed); }
  void RequestCancel() { cancelled_.store(true, std::memory_order_relaxed); }
  // A new run starts unstopped.
  void ClearCancel() { cancelled_.store(false, std::memory_order_relaxed); }

 private:
  std::atomic<bool> cancelled_{false};
};

}  // namespace corvane
