// A selection list of a large table: filling it with 10,000 account labels,
// and marking a block of 9,000 of them by a click on the first and a
// Shift+click on the last, the gesture that must answer within 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <string>
#include <vector>

#include "core/models/account_selection.h"
#include "gui/widgets/selection_lists.h"

namespace corvane {
namespace {

constexpr int kAccounts = 10000;
constexpr int kBlock = 9000;

std::vector<std::string> AccountLabels(int count) {
  std::vector<std::string> labels;
  for (int i = 1; i <= count; ++i)
    labels.push_back("R" + std::to_string(i % 50) + " sector " + std::to_string(i));
  return labels;
}

// The scroll comes first: the item's rectangle is in viewport coordinates, and a click sent to a
// row outside the visible part would miss it.
void ClickItem(QListWidget& list, int row, Qt::KeyboardModifiers modifiers) {
  QListWidgetItem* item = list.item(row);
  list.scrollToItem(item);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(item).center());
}

void FillTenThousandLabels(benchmark::State& state) {
  const std::vector<std::string> labels = AccountLabels(kAccounts);
  AccountSelection selection;
  SelectionLists lists(selection, 1);
  lists.show();
  for (auto _ : state) {
    // From the second round on, this drops the labels of the round before, and that counts in the
    // time.
    lists.clearLists();
    lists.fill(0, labels);
    QApplication::processEvents();
  }
}
BENCHMARK(FillTenThousandLabels)->Unit(benchmark::kMillisecond);

void ShiftClickNineThousandItems(benchmark::State& state) {
  AccountSelection selection;
  SelectionLists lists(selection, 1);
  lists.resize(400, 500);
  lists.show();
  lists.fill(0, AccountLabels(kAccounts));
  QListWidget& list = *lists.list(0);
  for (auto _ : state) {
    // Untimed: the plain click puts the start of the block back at row 0, and the scroll is
    // settled before the last row's position is taken, so only the Shift+click and the events it
    // causes are measured.
    state.PauseTiming();
    ClickItem(list, 0, Qt::NoModifier);
    list.scrollToItem(list.item(kBlock - 1));
    QApplication::processEvents();
    const QPoint last = list.visualItemRect(list.item(kBlock - 1)).center();
    state.ResumeTiming();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, last);
    QApplication::processEvents();
  }
  // List rows count from 0 but the selection from 1, so a click on row 8999 must come back as
  // 9000.
  if (selection.MarkedCount(0) != kBlock || selection.last(0) != kBlock) {
    state.SkipWithError("the Shift+click did not mark the block");
  }
}
BENCHMARK(ShiftClickNineThousandItems)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  // Qt picks its platform when the application is built, so this must come first; a platform
  // already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
