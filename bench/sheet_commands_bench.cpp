// The sheet's heaviest commands on a 1024 x 1024 matrix beside reading the
// same matrix from its text file: inserting a row at the top and rewriting
// the whole sheet in a number format should each take at most three reads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "bench/quiet_run.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/sheet/apply_number_format.h"
#include "core/sheet/sheet_number_format.h"
#include "core/values/general_number.h"
#include "core/values/sheet_cells.h"

namespace corvane {
namespace {

constexpr int kOrder = 1024;

struct Bench : QuietRun {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvane-sheet-bench";
  LabeledMatrix matrix{kOrder, kOrder};
  SheetCells cells{kOrder + 2, kOrder + 2};
  std::string textFile = (folder / "SHEET.txt").string();

  Bench() {
    std::filesystem::create_directories(folder);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> value(0, 1000);
    for (int r = 1; r <= kOrder; ++r) {
      matrix.setRowLabel(r, "Sector " + std::to_string(r));
      matrix.setColumnLabel(r, "Sector " + std::to_string(r));
      for (int c = 1; c <= kOrder; ++c) matrix.at(r, c) = value(random);
    }
    state.outputOptions = {false, true, false, false, (folder / "SHEET.OUT").string()};
    WriteMatrix(context, matrix);
    // The sheet holds what a read of that file shows: labels and numbers as text.
    for (int r = 1; r <= kOrder; ++r) {
      cells.SetText(r + 1, 1, matrix.rowLabel(r));
      cells.SetText(1, r + 1, matrix.columnLabel(r));
      for (int c = 1; c <= kOrder; ++c) cells.SetText(r + 1, c + 1, GeneralNumber(matrix.at(r, c)));
    }
  }
};

Bench& Shared() {
  static Bench bench;
  return bench;
}

void BM_ReadMatrixFromText(benchmark::State& s) {
  Bench& bench = Shared();
  LabeledMatrix target(kOrder, kOrder);
  for (auto _ : s) {
    bench.Read(bench.textFile, target);
    benchmark::DoNotOptimize(target.at(kOrder, kOrder));
  }
}

void BM_InsertRowAtTop(benchmark::State& s) {
  SheetCells& cells = Shared().cells;
  for (auto _ : s) {
    cells.InsertRows(2, 1);
    benchmark::DoNotOptimize(cells.Text(3, 2));
    s.PauseTiming();
    cells.RemoveRows(2, 1);
    s.ResumeTiming();
  }
}

void BM_ApplyNumberFormatToWholeSheet(benchmark::State& s) {
  SheetCells& cells = Shared().cells;
  NumberFormat format;
  SetDecimal(format, 6, 2);
  for (auto _ : s) {
    ApplyNumberFormat(cells, format.pattern, {1, 1, 1500});
    benchmark::DoNotOptimize(cells.Text(kOrder + 1, kOrder + 1));
  }
}

BENCHMARK(BM_ReadMatrixFromText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRowAtTop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyNumberFormatToWholeSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
