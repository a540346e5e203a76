// Large tables, side by side in one run, on the same thread count (two, or
// CORVANE_THREADS):
// - LeontiefInverse/n: the core's inverse of I - A beside OpenBLAS/LAPACK
//   dgetrf + dgetri, in turn within each iteration; the counter
//   `core_vs_lapack` is their ratio (the goal: at most 1.2).
// - FilesToFiles/4096: the invert task from a text file to a text file, as
//   corvane-cli runs it, beside reading, inverting and writing measured
//   alone; `whole_vs_parts` is the whole over the sum (the goal: at most 1.5).
// Run the 8,192 case alone: --benchmark_filter=LeontiefInverse/8192.
#include <benchmark/benchmark.h>
#include <cblas.h>
#include <lapacke.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "bench/leontief_values.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/models/one_file_run.h"
#include "core/numeric/lu_decomposition.h"
#include "core/numeric/numeric_threads.h"
#include "core/ports/run_context.h"
#include "core/values/task_code.h"

namespace corvane {
namespace {

class NoMessages final : public Messages {
 public:
  MessageAnswer Show(const Message&) override { return MessageAnswer::Ok; }
};

int Threads() {
  const char* given = std::getenv("CORVANE_THREADS");
  return given != nullptr ? std::max(1, std::atoi(given)) : 2;
}

using bench::AsMatrix;
using bench::LeontiefValues;

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Run {
  ProgramState state;
  NoMessages messages;
  SilentProgress progress;
  RunContext context{state, messages, progress};
};

// The core shares its work among its own threads and keeps each BLAS call on
// the thread that makes it; LAPACK gets the same number of threads inside
// OpenBLAS. Each is set just before its own run: the core settles the BLAS
// on one thread only once a process, so a count left by LAPACK would nest
// OpenBLAS's threads inside the core's.
void UseCoreThreads(int threads) {
  openblas_set_num_threads(1);
  SetNumericThreads(threads);
}

void LeontiefInverse(benchmark::State& state) {
  const int threads = Threads();
  const int n = static_cast<int>(state.range(0));
  const std::vector<double> values = LeontiefValues(n);
  Run run;
  double core = 0, lapack = 0;
  for (auto _ : state) {
    Matrix a = AsMatrix(n, values);
    Matrix x;
    UseCoreThreads(threads);
    core += Seconds([&] {
      if (!Invert(n, a.view(), x, run.context)) state.SkipWithError("singular");
    });
    a.Release();
    x.Release();
    std::vector<double> b = values;
    std::vector<lapack_int> pivots(static_cast<size_t>(n));
    openblas_set_num_threads(threads);
    lapack += Seconds([&] {
      if (LAPACKE_dgetrf(LAPACK_COL_MAJOR, n, n, b.data(), n, pivots.data()) != 0 ||
          LAPACKE_dgetri(LAPACK_COL_MAJOR, n, b.data(), n, pivots.data()) != 0) {
        state.SkipWithError("singular");
      }
    });
  }
  state.counters["core_s"] = core / static_cast<double>(state.iterations());
  state.counters["lapack_s"] = lapack / static_cast<double>(state.iterations());
  state.counters["core_vs_lapack"] = core / lapack;
  state.counters["threads"] = threads;
}
BENCHMARK(LeontiefInverse)
    ->Arg(2048)
    ->Arg(4096)
    ->Arg(8192)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void FilesToFiles(benchmark::State& state) {
  UseCoreThreads(Threads());
  const int n = static_cast<int>(state.range(0));
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("corvane-bench-" + std::to_string(n));
  std::filesystem::create_directories(folder);
  const std::string input = (folder / "ia.txt").string();
  Run run;
  run.state.accountLimit = n;
  run.state.outputOptions = {false, true, false, false, input};
  {
    LabeledMatrix table(n, n);
    const std::vector<double> values = LeontiefValues(n);
    for (int r = 1; r <= n; ++r) {
      std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(r - 1) * n, n, &table.at(r, 1));
      table.setRowLabel(r, "Row " + std::to_string(r));
      table.setColumnLabel(r, "Column " + std::to_string(r));
    }
    WriteMatrix(run.context, table, input, {});
  }
  run.state.inputFileLists[0] = {{input}, 0};
  run.state.taskCode = task::kInvert;
  OneFileRequest request;
  request.taskCode = task::kInvert;
  request.rows = n;
  request.columns = n;
  double whole = 0, reading = 0, inverting = 0, writing = 0;
  for (auto _ : state) {
    std::filesystem::remove(folder / "inverse.txt");
    run.state.outputOptions = {false, true, false, false, (folder / "inverse.txt").string()};
    LabeledMatrix workspace;
    bool written = false;
    whole += Seconds([&] { written = RunOneFile(run.context, request, workspace).ok(); });
    if (!written) state.SkipWithError("the invert task failed");
    workspace.Release();

    LabeledMatrix read(n, n);
    reading += Seconds([&] { ReadMatrix(run.context, run.state.inputFileLists[0], read); });
    Matrix inverse;
    inverting += Seconds([&] { Invert(n, read.view(), inverse, run.context); });
    LabeledMatrix result(n, n);
    for (int r = 1; r <= n; ++r) std::copy_n(&inverse.at(r, 1), n, &result.at(r, 1));
    inverse.Release();
    read.Release();
    std::filesystem::remove(folder / "alone.txt");
    const std::string alone = (folder / "alone.txt").string();
    run.state.outputOptions = {false, true, false, false, alone};
    writing += Seconds([&] { WriteMatrix(run.context, result, alone, {}); });
  }
  std::filesystem::remove_all(folder);
  const double count = static_cast<double>(state.iterations());
  state.counters["whole_s"] = whole / count;
  state.counters["read_s"] = reading / count;
  state.counters["invert_s"] = inverting / count;
  state.counters["write_s"] = writing / count;
  state.counters["whole_vs_parts"] = whole / (reading + inverting + writing);
}
BENCHMARK(FilesToFiles)->Arg(4096)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace corvane
