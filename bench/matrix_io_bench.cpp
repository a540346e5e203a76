// Reading and writing a dense 1024 x 1024 matrix as text and WK1 files,
// beside the floor of merely reading the bytes and splitting the lines
// (and of merely writing the same lines); the same matrix pasted into a
// sheet as one clipboard block, and copied out of it, beside reading it;
// and reading the same matrix as a CSV file and as an XLSX workbook, the
// wide tables that published tables come in, beside their floors: the CSV
// parser alone, unpacking the workbook's sheet, and parsing the sheet's XML.
#include <benchmark/benchmark.h>
#include <csv.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "bench/dense_matrix.h"
#include "core/files/output_file.h"
#include "core/formats/byte_reader.h"
#include "core/formats/xlsx_package.h"
#include "core/formats/xlsx_sheet_reader.h"
#include "core/formats/xml_stream.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/ports/run_context.h"
#include "core/sheet/block_text.h"
#include "core/values/general_number.h"
#include "core/values/sheet_cells.h"
#include "tests/support/workbook_bytes.h"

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
    const std::string name = (folder / "DENSE.OUT").string();
    state.outputOptions = {false, text, !text, false, name};
    WriteMatrix(context, matrix, name, {});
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

  // The same table as the XML of a workbook's sheet, labels as inline strings.
  std::string SheetXml() const {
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
    return testing::SheetXml(rows);
  }

  // That sheet as the one sheet of a workbook.
  std::string SaveXlsx() {
    return Keep("DENSE.xlsx", testing::WorkbookBytes({{"Table", SheetXml()}}));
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
    ReadMatrix(context, state.inputFileLists[0], target);
    benchmark::DoNotOptimize(target.at(kOrder, kOrder));
  }
};

// The matrix's values as a clipboard block, two decimals, rows ended by CR LF.
std::string ClipboardBlock(const LabeledMatrix& matrix) {
  std::string text;
  char number[32];
  for (int r = 1; r <= kOrder; ++r) {
    for (int c = 1; c <= kOrder; ++c) {
      const auto end = std::to_chars(number, number + sizeof number, matrix.at(r, c),
                                     std::chars_format::fixed, 2)
                           .ptr;
      text.append(number, end);
      text += c < kOrder ? '\t' : '\r';
    }
    text += '\n';
  }
  return text;
}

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

// The floor under reading the CSV file: the parser alone, its fields ignored.
void IgnoreField(void*, size_t, void*) {}
void IgnoreRow(int, void*) {}

void BM_SplitCsvFields(benchmark::State& s) {
  std::string bytes;
  ReadWholeFile(Shared().SaveCsv(), bytes);
  for (auto _ : s) {
    csv_parser parser;
    csv_init(&parser, 0);
    csv_set_delim(&parser, ',');
    benchmark::DoNotOptimize(
        csv_parse(&parser, bytes.data(), bytes.size(), IgnoreField, IgnoreRow, nullptr));
    csv_fini(&parser, IgnoreField, IgnoreRow, nullptr);
    csv_free(&parser);
  }
}

// The floors under reading the workbook: merely unpacking its sheet part,
// and merely parsing the sheet's XML with a handler that does nothing.
void BM_UnpackXlsxSheet(benchmark::State& s) {
  std::string bytes;
  ReadWholeFile(Shared().SaveXlsx(), bytes);
  for (auto _ : s) {
    XlsxPackage package(bytes);
    size_t unpacked = 0;
    package.Stream("xl/worksheets/sheet1.xml", kMostSheetBytes, [&](std::string_view chunk) {
      unpacked += chunk.size();
      return true;
    });
    benchmark::DoNotOptimize(unpacked);
  }
}

class IgnoredXml final : public XmlHandler {
 public:
  void Start(std::string_view, const char**) override {}
  void End(std::string_view) override {}
  void Text(std::string_view) override {}
};

void BM_ParseXlsxSheetXml(benchmark::State& s) {
  const std::string xml = Shared().SheetXml();
  IgnoredXml handler;
  for (auto _ : s) {
    XmlStream stream(handler);
    constexpr size_t kChunk = 1 << 16;
    bool parsed = true;
    for (size_t at = 0; at < xml.size() && parsed; at += kChunk) {
      parsed = stream.Feed(std::string_view(xml).substr(at, kChunk));
    }
    benchmark::DoNotOptimize(parsed && stream.Finish());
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

// A sheet of 1024 x 1024 matrix cells (with its headings and labels), the
// block pasted from its first data cell.
void BM_PasteBlockIntoSheet(benchmark::State& s) {
  const std::string block = ClipboardBlock(Shared().matrix);
  SheetCells cells(kOrder + 2, kOrder + 2);
  for (auto _ : s) {
    Paste_to_Grid(cells, 2, 2, block);
    benchmark::DoNotOptimize(cells.Text(kOrder + 1, kOrder + 1).size());
  }
}

// Copying the pasted block out again, as Copy and the undo snapshot of a paste do.
void BM_CopyBlockFromSheet(benchmark::State& s) {
  SheetCells cells(kOrder + 2, kOrder + 2);
  Paste_to_Grid(cells, 2, 2, ClipboardBlock(Shared().matrix));
  for (auto _ : s) benchmark::DoNotOptimize(BlockText(cells, {2, 2, kOrder + 1, kOrder + 1}));
}

// A workbook is unpacked on a second thread while it is parsed, so the reads
// compare in the time that passes, not in the calling thread's CPU time.
BENCHMARK(BM_ReadTextMatrix)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadXlsxMatrix)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadCsvMatrix)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SplitCsvFields)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackXlsxSheet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParseXlsxSheetXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBytesAndSplitLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWk1Matrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTextMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBytesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWk1Matrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteBlockIntoSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyBlockFromSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
