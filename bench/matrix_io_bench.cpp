// Reading and writing a dense 1024 x 1024 matrix as text and WK1 files,
// beside the floor of merely reading the bytes and splitting the lines
// (and of merely writing the same lines).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "bench/dense_matrix.h"
#include "core/files/output_file.h"
#include "core/formats/byte_reader.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/ports/run_context.h"

namespace corvane {
namespace {

constexpr int kOrder = 1024;

struct Bench {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvane-bench";
  ProgramState state;
  bench::QuietMessages messages;
  SilentProgress progress;
  RunContext context{state, messages, progress};
  LabeledMatrix matrix{kOrder, kOrder};

  Bench() {
    std::filesystem::create_directories(folder);
    bench::FillDense(matrix);
    state.numberFormat.Set("F2", 12);
  }

  std::string Save(bool text) {
    state.outputOptions = {false, text, !text, false, (folder / "DENSE.OUT").string()};
    WriteMatrix(context, matrix);
    return (folder / (text ? "DENSE.txt" : "DENSE.wk1")).string();
  }

  // The caller allocates the workspace before the read, so the read alone is timed.
  void Read(const std::string& name, LabeledMatrix& target) {
    state.inputFileLists[0] = {};
    state.inputFileLists[0].names[0] = name;
    state.inputFileLists[0].last = 0;
    ReadMatrix(context, target);
    benchmark::DoNotOptimize(target.at(kOrder, kOrder));
  }
};

Bench& Shared() {
  static Bench bench;
  return bench;
}

void BM_ReadTextMatrix(benchmark::State& s) {
  const std::string name = Shared().Save(true);
  LabeledMatrix target(kOrder, kOrder);
  for (auto _ : s) Shared().Read(name, target);
}

void BM_ReadBytesAndSplitLines(benchmark::State& s) {
  const std::string name = Shared().Save(true);
  for (auto _ : s) {
    std::string bytes;
    ReadWholeFile(name, bytes);
    ByteReader reader(bytes);
    std::string_view line;
    size_t lines = 0;
    while (reader.ReadLine(line)) lines += line.size() > 0;
    benchmark::DoNotOptimize(lines);
  }
}

void BM_ReadWk1Matrix(benchmark::State& s) {
  const std::string name = Shared().Save(false);
  LabeledMatrix target(kOrder, kOrder);
  for (auto _ : s) Shared().Read(name, target);
}

void BM_WriteTextMatrix(benchmark::State& s) {
  for (auto _ : s) Shared().Save(true);
}

void BM_WriteBytesOnly(benchmark::State& s) {
  std::string bytes;
  ReadWholeFile(Shared().Save(true), bytes);
  const std::string name = (Shared().folder / "COPY.txt").string();
  // Through the same safe-replace path as the writer, line by line.
  for (auto _ : s) {
    OutputFile out;
    out.Open(name);
    ByteReader reader(bytes);
    std::string_view line;
    while (reader.ReadLine(line)) out.WriteLine(line);
    out.Commit();
  }
}

void BM_WriteWk1Matrix(benchmark::State& s) {
  for (auto _ : s) Shared().Save(false);
}

BENCHMARK(BM_ReadTextMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBytesAndSplitLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWk1Matrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTextMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBytesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWk1Matrix)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
