/*
 * Compares parsing a dense matrix in text form with merely splitting the same bytes into lines.
 * Both benchmarks share one text, built on first use before the timed loop, and both report bytes
 * per second, so their rates can be set side by side.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/formats/byte_reader.h"
#include "core/formats/cell_store.h"
#include "core/formats/text_matrix_format.h"
#include "core/values/general_number.h"
#include "core/values/account_limit.h"
#include "core/values/labeled_matrix.h"

namespace corvane {
namespace {

constexpr int kSize = kDefaultAccountLimit;

// A dense matrix of the largest size in the text matrix form, as the writer lays it out.
const std::string& DenseTextFile() {
  static const std::string text = [] {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-1000, 1000);
    std::string file;
    // A 0 in place of an index makes the line a label: row r with 0 labels that row, 0 with column
    // c labels that column, whose cells then follow from row 1 down.
    for (int r = 1; r <= kSize; ++r) file += PrintNumber(r) + "," + PrintNumber(0) + ",Row\r\n";
    for (int c = 1; c <= kSize; ++c) {
      file += PrintNumber(0) + "," + PrintNumber(c) + ",Column\r\n";
      for (int r = 1; r <= kSize; ++r) {
        file += std::to_string(r) + "," + std::to_string(c) + "," + GeneralNumber(value(random)) +
                "\r\n";
      }
    }
    return file;
  }();
  return text;
}

// The floor: walking the same bytes line by line and doing nothing else.
void SplitLines(benchmark::State& state) {
  const std::string& text = DenseTextFile();
  for (auto _ : state) {
    ByteReader reader(text);
    std::string_view line;
    size_t lines = 0;
    while (reader.ReadLine(line)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(SplitLines)->Unit(benchmark::kMillisecond);

void ReadDenseTextMatrix(benchmark::State& state) {
  const std::string& text = DenseTextFile();
  // One matrix serves all rounds, so its allocation is not timed; the reader is made anew each
  // round because a pass uses it up.
  LabeledMatrix matrix(kSize, kSize);
  for (auto _ : state) {
    ByteReader reader(text);
    CellStore cells(matrix, kSize, kSize, 0);
    size_t reached = 0;
    ReadTextMatrix(reader, cells, [&reached](size_t position) { reached = position; });
    benchmark::DoNotOptimize(reached);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadDenseTextMatrix)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
