#include "gui/ports/background_run.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QShortcut>
#include <QThread>
#include <exception>
#include <memory>

#include "gui/widgets/disabled_controls.h"

namespace corvane {
namespace {

// Runs `work` on a thread of its own while the window's events run here,
// and returns how it failed, if it did.
std::exception_ptr RunOnWorker(const std::function<void()>& work) {
  std::exception_ptr failure;
  QEventLoop loop;
  const std::unique_ptr<QThread> worker(QThread::create([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    // Posted behind every call the run handed to the window's thread, so
    // the loop ends only after the window has done them all.
    QMetaObject::invokeMethod(
        &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  }));
  worker->start();
  loop.exec();
  worker->wait();
  return failure;
}

}  // namespace

void BackgroundRun::KeepEnabled(std::vector<QWidget*> controls) {
  for (QWidget* control : controls) kept_.emplace_back(control);
}

bool BackgroundRun::Cancel() {
  if (!working_) return false;
  progress_.RequestCancel();
  return true;
}

bool BackgroundRun::Run(const std::function<void()>& work) {
  const std::string caption = progress_.Caption();
  progress_.ClearCancel();
  working_ = true;
  std::exception_ptr failure;
  {
    // The whole top-level window: a sheet or the main window lives in the
    // frame, whose other windows must not start a run beside this one.
    const DisabledControls held(*window_.window(), kept_);
    // Escape stops the run in any window, even one with no Cancel button.
    QShortcut escape(QKeySequence(Qt::Key_Escape), &window_);
    QObject::connect(&escape, &QShortcut::activated, [this] { Cancel(); });
    progress_.ShowBar();
    failure = RunOnWorker(work);
    progress_.HideBar();
  }
  working_ = false;
  if (!failure) return true;
  try {
    std::rethrow_exception(failure);
  } catch (const RunCancelled&) {
    SayCancelled(caption);
  }
  return false;
}

void BackgroundRun::SayCancelled(const std::string& caption) {
  // A stopped run does not get to put back what it changed.
  progress_.SetBusy(false);
  progress_.SetCaption(caption);
  context_.Show("Cancelled.", MessageIcon::Information);
}

}  // namespace corvane
