// Reading and writing a dense 1024 x 1024 matrix as text and WK1 files,
// beside the floor of merely reading the bytes and splitting the lines
// (and of merely writing the same lines), and reading the same matrix as
// a CSV file and as an XLSX workbook, the wide tables that published
// tables come in.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string_view>

#include "core/files/output_file.h"
#include "core/formats/byte_reader.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/ports/run_context.h"
#include "core/values/general_number.h"
#include "tests/support/workbook_bytes.h"

namespace corvane {
namespace {

constexpr int kOrder = 1024;

class QuietMessages final : public Messages {
 public:
  MessageAnswer Show(const Message&) override { return MessageAnswer::Ok; }
};

struct Bench {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvane-bench";
  ProgramState state;
  QuietMessages messages;
  SilentProgress progress;
  RunContext context{state, messages, progress};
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

  // The matrix as a wide table: a label row, then a label and the numbers in each row.
  std::string SaveCsv() {
    std::string text;
    for (int c = 1; c <= kOrder; ++c) text += ",Sector " + std::to_string(c);
    text += "\r\n";
    for (int r = 1; r <= kOrder; ++r) {
      text += "Sector " + std::to_string(r);
      for (int c = 1; c <= kOrder; ++c) text += "," + GeneralNumber(matrix.at(r, c));
      text += "\r\n";
    }
    return Keep("DENSE.csv", text);
  }

  // The same table as the one sheet of a workbook, labels as inline strings.
  std::string SaveXlsx() {
    const auto label = [](int index) {
      return "<c t=\"inlineStr\"><is><t>Sector " + std::to_string(index) + "</t></is></c>";
    };
    std::string rows = "<row r=\"1\"><c/>";
    for (int c = 1; c <= kOrder; ++c) rows += label(c);
    rows += "</row>";
    for (int r = 1; r <= kOrder; ++r) {
      rows += "<row r=\"" + std::to_string(r + 1) + "\">" + label(r);
      for (int c = 1; c <= kOrder; ++c)
        rows += "<c><v>" + GeneralNumber(matrix.at(r, c)) + "</v></c>";
      rows += "</row>";
    }
    return Keep("DENSE.xlsx", testing::WorkbookBytes({{"Table", testing::SheetXml(rows)}}));
  }

  std::string Keep(const std::string& name, const std::string& bytes) {
    const std::string path = (folder / name).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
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

void BM_ReadCsvMatrix(benchmark::State& s) {
  const std::string name = Shared().SaveCsv();
  LabeledMatrix target(kOrder, kOrder);
  for (auto _ : s) Shared().Read(name, target);
}

void BM_ReadXlsxMatrix(benchmark::State& s) {
  const std::string name = Shared().SaveXlsx();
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
BENCHMARK(BM_ReadCsvMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadXlsxMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBytesAndSplitLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWk1Matrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTextMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBytesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWk1Matrix)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
