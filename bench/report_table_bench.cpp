/*
 * Times the text writer and the comma writer on one and the same made-up square table. Each round
 * opens a fresh output in the temporary folder, writes the table and abandons the set, so opening
 * and abandoning count in the time along with the writing.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/report/comma_table.h"
#include "core/report/text_table.h"

namespace corvane {
namespace {

// The largest table a model writes: 1024 lines of 1024 result columns.
ReportTable LargeTable(int size) {
  ReportTable table;
  // Computed on each call, so no matrix is held; i = 1, j = 1 gives (919 + 1) / 3, about 306.67.
  table.value = [](int i, int j) { return (i * 7919 % 1000 + j) / 3.0; };
  table.lineLabels.assign(static_cast<size_t>(size), "Sector label    ");
  table.columnLabels.assign(static_cast<size_t>(size), "Result label    ");
  return table;
}

template <void (*Writer)(ReportFile&, const ReportTable&)>
void WriteTable(benchmark::State& state) {
  const ReportTable table = LargeTable(static_cast<int>(state.range(0)));
  const std::string name = (std::filesystem::temp_directory_path() / "corvane-bench.txt").string();
  SilentProgress progress;
  for (auto _ : state) {
    ReportFile file(progress, "");
    OutputSet set;
    file.Open(set, name);
    Writer(file, table);
    set.Abandon();  // leaves nothing behind
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}

BENCHMARK(WriteTable<WriteTextTable>)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteTable<WriteCommaTable>)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
