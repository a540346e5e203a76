// Reading and writing a dense 1024 x 1024 matrix as text and WK1 files,
// beside the floor of merely reading the bytes and splitting the lines
// (and of merely writing the same lines).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string_view>

#include "bench/quiet_run.h"
#include "core/files/output_file.h"
#include "core/formats/byte_reader.h"
#include "core/matrix_files/matrix_writer.h"

namespace corvane {
namespace {

constexpr int kOrder = 1024;

struct Bench : QuietRun {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvane-bench";
  LabeledMatrix matrix{kOrder, kOrder};

  Bench() {
    std::filesystem::create_directories(folder);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(0, 1000);
    for (int r = 1; r <= kOrder; ++r) {
      matrix.setRowLabel(r, "Sector " + std::to_string(r));
      matrix.setColumnLabel(r, "Sector " + std::to_string(r));
      for (int c = 1; c <= kOrder; ++c) matrix.at(r, c) = value(random);
    }
    state.numberFormat.Set("F2", 12);
  }

  std::string Save(bool text) {
    state.outputOptions = {false, text, !text, false, (folder / "DENSE.OUT").string()};
    WriteMatrix(context, matrix);
    return (folder / (text ? "DENSE.txt" : "DENSE.wk1")).string();
  }
};

Bench& Shared() {
  static Bench bench;
  return bench;
}

void BM_ReadTextMatrix(benchmark::State& s) {
  const std::string name = Shared().Save(true);
  LabeledMatrix target(kOrder, kOrder);
  for (auto _ : s) {
    Shared().Read(name, target);
    benchmark::DoNotOptimize(target.at(kOrder, kOrder));
  }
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
  for (auto _ : s) {
    Shared().Read(name, target);
    benchmark::DoNotOptimize(target.at(kOrder, kOrder));
  }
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
