// How the window fares while a large multipliers run works off its thread:
// the lateness of a 10 ms timer on the window's event loop (its 99th
// percentile), and the time from Cancel to the run's end.
//
//   QT_QPA_PLATFORM=offscreen build/bench/background_run_bench [REGIONS SECTORS]
//
// 64 x 64 = 4,096 accounts by default; the run is the IO model's
// multipliers-only run, which inverts I - A and saves the inverse.
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/models/io_projection.h"
#include "gui/ports/background_run.h"
#include "gui/ports/qt_progress.h"
#include "tests/support/synthetic_table.h"

namespace {

using corvane::IOProjectionRequest;
using corvane::LabeledMatrix;

constexpr int kTickMs = 10;

// Answers every question as the window's user most often would, unseen.
class Unseen final : public corvane::Messages {
 public:
  corvane::MessageAnswer Show(const corvane::Message& message) override {
    return message.buttons == corvane::MessageButtons::Ok ? corvane::MessageAnswer::Ok
                                                          : corvane::MessageAnswer::Yes;
  }
};

// How late each tick of a 10 ms timer comes, measured from the tick before.
class TickLateness {
 public:
  TickLateness() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      lateness_.push_back(std::max<qint64>(0, clock_.restart() - kTickMs));
    });
  }
  void Start() {
    lateness_.clear();
    clock_.start();
    timer_.start();
  }
  void Stop() { timer_.stop(); }
  qint64 Percentile(double p) {
    if (lateness_.empty()) return -1;
    std::sort(lateness_.begin(), lateness_.end());
    return lateness_[static_cast<size_t>(p * static_cast<double>(lateness_.size() - 1))];
  }
  size_t ticks() const { return lateness_.size(); }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  std::vector<qint64> lateness_;
};

// The whole table as an IO table: every account a sector, wages and surplus
// the value added, investment the demand.
IOProjectionRequest MultipliersRequest(int n) {
  IOProjectionRequest request;
  request.s1 = 1;
  request.s2 = n;
  request.f1 = n + 1;
  request.f2 = n + 3;
  request.e1 = n + 1;
  request.e2 = n + 2;
  request.x1 = request.x2 = n + 3;
  return request;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  corvane::testing::SyntheticTableShape shape{64, 64, 1};
  if (argc == 3) shape = {std::stoi(argv[1]), std::stoi(argv[2]), 1};
  const int n = shape.accounts();
  const LabeledMatrix table = corvane::testing::SyntheticTable(shape);

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "corvane-background-run-bench";
  std::filesystem::create_directories(folder);
  corvane::ProgramState state;
  state.multipliersOnly = true;
  state.accountLimit = n + 3;
  state.outputOptions.Choose(true, false);
  state.outputOptions.name = (folder / "MULT").string();

  QWidget window;
  auto* bar = new QProgressBar(&window);
  window.show();
  corvane::QtProgress progress(&window, bar);
  Unseen messages;
  corvane::RunContext context{state, messages, progress};
  corvane::BackgroundRun run(window, progress, context);
  const IOProjectionRequest request = MultipliersRequest(n);
  const auto multipliers = [&] { return RunIOProjection(context, table, request); };

  TickLateness ticks;
  QElapsedTimer clock;
  clock.start();
  ticks.Start();
  const bool solved = run(multipliers).has_value();
  ticks.Stop();
  const qint64 runMs = clock.elapsed();
  std::printf("%d accounts, multipliers run: %lld ms (%s)\n", n, static_cast<long long>(runMs),
              solved ? "finished" : "did not finish");
  std::printf(
      "10 ms timer while it worked: %zu ticks, lateness p50 %lld ms, p99 %lld ms, "
      "max %lld ms\n",
      ticks.ticks(), static_cast<long long>(ticks.Percentile(0.5)),
      static_cast<long long>(ticks.Percentile(0.99)),
      static_cast<long long>(ticks.Percentile(1.0)));

  // The second run is cancelled halfway through.
  qint64 cancelledAt = -1;
  QTimer::singleShot(static_cast<int>(runMs / 2), [&] {
    if (run.Cancel()) cancelledAt = clock.elapsed();
  });
  clock.restart();
  const bool finished = run(multipliers).has_value();
  const qint64 endedAt = clock.elapsed();
  if (cancelledAt < 0) {
    std::printf("The run ended before Cancel was pressed\n");
  } else if (finished) {
    std::printf("Cancel pressed at %lld ms, but the run went on to its end at %lld ms\n",
                static_cast<long long>(cancelledAt), static_cast<long long>(endedAt));
  } else {
    std::printf("Cancel to the run's end: %lld ms\n",
                static_cast<long long>(endedAt - cancelledAt));
  }
  std::filesystem::remove_all(folder);
  return 0;
}
