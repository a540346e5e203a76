// Opening a dense 1024 x 1024 text file into a sheet (its cells and, with
// the window's layer built, the table model over them) and saving the sheet
// as text, each beside the matrix reader and writer on the same matrix; and
// the sheet's heaviest commands, inserting a row at the top and rewriting
// every cell in a number format, which should each take at most three reads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/dense_matrix.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/ports/run_context.h"
#include "core/sheet/apply_number_format.h"
#include "core/sheet/sheet_number_format.h"
#include "core/sheet/sheet_reader.h"
#include "core/sheet/sheet_writer.h"
#include "core/values/general_number.h"
#ifdef CORVANE_BENCH_SHEET_MODEL
#include "gui/sheet/sheet_model.h"
#endif

namespace corvane {
namespace {

constexpr int kOrder = 1024;

struct Bench {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvane-sheet-bench";
  ProgramState state;
  bench::QuietMessages messages;
  SilentProgress progress;
  RunContext context{state, messages, progress};
  LabeledMatrix matrix{kOrder, kOrder};
  SheetCells sheet{kOrder + 2, kOrder + 2};
  std::string textFile;

  Bench() {
    std::filesystem::create_directories(folder);
    bench::FillDense(matrix);
    for (int r = 1; r <= kOrder; ++r) {
      sheet.SetText(r + 1, 1, matrix.rowLabel(r));
      sheet.SetText(1, r + 1, matrix.columnLabel(r));
      for (int c = 1; c <= kOrder; ++c) sheet.SetText(r + 1, c + 1, GeneralNumber(matrix.at(r, c)));
    }
    textFile = SaveMatrix();
  }

  std::string SaveMatrix() {
    const std::string name = (folder / "DENSE.OUT").string();
    state.outputOptions = {false, true, false, false, name};
    WriteMatrix(context, matrix, name, {});  // the file an open read is no input of this write
    return (folder / "DENSE.txt").string();
  }

  void ChooseInput() {
    state.inputFileLists[0] = {};
    state.inputFileLists[0].names[0] = textFile;
    state.inputFileLists[0].last = 0;
  }
};

Bench& Shared() {
  static Bench bench;
  return bench;
}

void BM_ReadMatrixText(benchmark::State& s) {
  Bench& b = Shared();
  LabeledMatrix target(kOrder, kOrder);
  for (auto _ : s) {
    b.ChooseInput();
    ReadMatrix(b.context, b.state.inputFileLists[0], target);
    benchmark::DoNotOptimize(target.at(kOrder, kOrder));
  }
}

// A new sheet, as the window has it before an Open, filled from the file.
// Dropping the sheet afterwards is the window's closing, not the open: it is
// left out of the time.
void BM_OpenSheetText(benchmark::State& s) {
  Bench& b = Shared();
  for (auto _ : s) {
    auto sheet = std::make_unique<SheetCells>();
    SheetCells& cells = *sheet;
    b.ChooseInput();
#ifdef CORVANE_BENCH_SHEET_MODEL
    SheetModel model(cells);
    ReadIntoGrid(b.context, cells);
    model.Reload();
    benchmark::DoNotOptimize(model.rowCount());
#else
    ReadIntoGrid(b.context, cells);
#endif
    benchmark::DoNotOptimize(cells.Text(kOrder + 1, kOrder + 1).size());
    s.PauseTiming();
    sheet.reset();
    s.ResumeTiming();
  }
}

void BM_WriteMatrixText(benchmark::State& s) {
  for (auto _ : s) Shared().SaveMatrix();
}

void BM_SaveSheetText(benchmark::State& s) {
  Bench& b = Shared();
  const SaveScope scope = SaveScope::Whole(kOrder, kOrder);
  for (auto _ : s) {
    b.state.outputOptions = {false, true, false, false, (b.folder / "SHEET").string()};
    WriteFromGrid(b.context, b.sheet, scope, 100);
  }
}

void BM_InsertRowAtTop(benchmark::State& s) {
  SheetCells cells = Shared().sheet;
  for (auto _ : s) {
    cells.InsertRows(2, 1);
    benchmark::DoNotOptimize(cells.Text(3, 2).size());
    s.PauseTiming();
    cells.RemoveRows(2, 1);
    s.ResumeTiming();
  }
}

// A format changes only what the grid shows: the cost is the shown text of
// each cell drawn, here every cell of the sheet once.
void BM_ShowWholeSheetInNumberFormat(benchmark::State& s) {
  const SheetCells& cells = Shared().sheet;
  NumberFormat format;
  SetDecimal(format, 6, 2);
  for (auto _ : s) {
    size_t shown = 0;
    for (int row = 1; row < cells.rows(); ++row) {
      for (int column = 1; column < cells.columns(); ++column) {
        shown += ShownText(cells.Text(row, column), format.pattern).size();
      }
    }
    benchmark::DoNotOptimize(shown);
  }
}

BENCHMARK(BM_ReadMatrixText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSheetText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMatrixText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSheetText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRowAtTop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowWholeSheetInNumberFormat)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
