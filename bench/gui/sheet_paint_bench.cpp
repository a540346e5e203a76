// Painting a sheet's window must cost the same wherever the cursor is: a
// jump to the last cell of a 1024 x 1024 sheet may not make the visible
// part slower to draw than at the first cell.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "gui/sheet/sheet_grid.h"

namespace {

constexpr int kMatrix = 1024;

// A full sheet of numbers with labels, frozen as after a read, in a window
// of the size a sheet opens with.
std::unique_ptr<corvane::SheetGrid> FullSheet() {
  auto grid = std::make_unique<corvane::SheetGrid>();
  grid->Resize(kMatrix + 2, kMatrix + 2);
  corvane::SheetCells& cells = grid->cells();
  for (int row = 1; row < cells.rows(); ++row) {
    for (int column = 1; column < cells.columns(); ++column) {
      cells.SetText(row, column,
                    row == 1 || column == 1 ? "Account " + std::to_string(row + column)
                                            : std::to_string(row * 1000 + column) + ".125");
    }
  }
  grid->Reload();
  grid->SetFixed(2, 2);
  grid->resize(580, 360);
  grid->show();
  QApplication::processEvents();
  return grid;
}

void PaintVisiblePart(benchmark::State& state, bool atLastCell) {
  auto grid = FullSheet();
  if (atLastCell) {
    grid->SelectCell(grid->rows() - 1, grid->columns() - 1);
    grid->scrollTo(grid->currentIndex());
  } else {
    grid->SelectCell(2, 2);
  }
  QApplication::processEvents();
  QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    grid->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["top_row"] = grid->topRow();
}

void BM_PaintAtFirstCell(benchmark::State& state) { PaintVisiblePart(state, false); }
void BM_PaintAtLastCell(benchmark::State& state) { PaintVisiblePart(state, true); }

BENCHMARK(BM_PaintAtFirstCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintAtLastCell)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
