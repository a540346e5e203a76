#include "core/sheet/sheet_writer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/files/output_set.h"
#include "core/files/read_progress_bar.h"
#include "core/files/recover_output_error.h"
#include "core/files/strip_extension.h"
#include "core/formats/csv_field.h"
#include "core/formats/dif_format.h"
#include "core/formats/leading_number.h"
#include "core/formats/text_lines.h"
#include "core/formats/wk1_record_writer.h"
#include "core/formats/xlsx_workbook_writer.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/ports/cancel_scope.h"
#include "core/values/general_number.h"
#include "core/values/label_text.h"
#include "core/values/shortest_number.h"

namespace corvane {
namespace {

constexpr int kWk1ColumnsPerFile = 254;
constexpr int kMaxWk1Files = 9;
constexpr int kWk1WidestColumn = 255;

// The matrix positions 0..last that the scope keeps (a flag it lacks keeps nothing).
std::vector<int> Kept(const std::vector<bool>& keep, int last) {
  std::vector<int> kept;
  for (int i = 0; i <= last && static_cast<size_t>(i) < keep.size(); ++i) {
    if (keep[static_cast<size_t>(i)]) kept.push_back(i);
  }
  return kept;
}

// The bar after column or row `number` of `count`; a count of 0 is all done.
class WriteProgress {
 public:
  WriteProgress(Progress& progress, int count)
      : bar_(progress, static_cast<uint64_t>(std::max(count, 1))), empty_(count == 0) {}
  void Done(int number) { bar_.Report(static_cast<uint64_t>(empty_ ? 1 : number)); }

 private:
  ReadProgressBar bar_;
  bool empty_;
};

struct Sheet {
  const SheetCells& cells;
  int rows;
  int columns;
  std::vector<int> rowsKept;
  std::vector<int> columnsKept;

  Sheet(const SheetCells& sheetCells, const SaveScope& saveScope)
      : cells(sheetCells),
        rows(sheetCells.matrixRows()),
        columns(sheetCells.matrixColumns()),
        rowsKept(Kept(saveScope.keepRows, rows)),
        columnsKept(Kept(saveScope.keepColumns, columns)) {}

  std::string_view Cell(int row, int column) const { return cells.Text(row + 1, column + 1); }
};

// " i , j ,text" for every non-empty kept cell, column by column; the first
// kept row and column are numbered 0, the label positions.
void WriteTextSection(OutputFile& file, const Sheet& sheet, Progress& progress) {
  std::vector<std::string> rowPrefix;
  for (size_t i = 0; i < sheet.rowsKept.size(); ++i) {
    rowPrefix.push_back(PrintNumber(static_cast<double>(i)) + ",");
  }
  WriteProgress bar(progress, sheet.columns);
  std::string line;
  for (size_t j = 0; j < sheet.columnsKept.size() && file.error() == 0; ++j) {
    const int column = sheet.columnsKept[j];
    const std::string columnPart = PrintNumber(static_cast<double>(j)) + ",";
    for (size_t i = 0; i < sheet.rowsKept.size(); ++i) {
      const std::string_view text = sheet.Cell(sheet.rowsKept[i], column);
      if (text.empty()) continue;
      line = rowPrefix[i];
      line += columnPart;
      line += SingleLine(TrimBlanks(text));
      file.WriteLine(line);
    }
    bar.Done(column);
  }
}

// The whole sheet, whatever the scope: a range in a DIF file would lose its place.
void WriteDifSection(OutputFile& file, const Sheet& sheet, Progress& progress) {
  WriteProgress bar(progress, sheet.rows);
  WriteDifGrid(
      file, sheet.rows, sheet.columns,
      [&](int row, int column) { return std::string(sheet.Cell(row, column)); },
      [&](int row) { bar.Done(row); });
}

// A cell of numeric value 0 (text, or zero itself) is a label; any other a number.
void WriteWk1Cell(Wk1RecordWriter& writer, int row, int column, std::string_view text,
                  uint8_t format) {
  const double value = LeadingNumber(text);
  if (value == 0 || !std::isfinite(value)) {
    writer.Label(row, column, column == 0 ? '\'' : '^', kWk1DefaultFormat, text);
  } else {
    writer.Number(row, column, format, value);
  }
}

void WriteWk1Column(Wk1RecordWriter& writer, const Sheet& sheet, int column, int fileColumn,
                    int digitWidth, uint8_t format) {
  const int width = sheet.cells.Width(column + 1) / std::max(digitWidth, 1) + 1;
  writer.ColumnWidth(fileColumn, std::min(width, kWk1WidestColumn));
  for (size_t i = 0; i < sheet.rowsKept.size(); ++i) {
    const std::string_view text = sheet.Cell(sheet.rowsKept[i], column);
    if (!text.empty()) WriteWk1Cell(writer, static_cast<int>(i), fileColumn, text, format);
  }
}

// The kept columns, at most 254 a file, in up to 9 files; each file numbers
// its columns and the kept rows from 0. Every file after the first starts
// again with the first kept column (the row labels) as its column 0 and
// holds up to 253 more: a reader joining the files side by side takes
// column 0 of a later file for its row labels, so a data column there
// would be lost and its label would land in the corner.
void WriteWk1Section(OutputSet& set, const std::string& stem, const Sheet& sheet,
                     const NumberFormat& numberFormat, int digitWidth, Progress& progress) {
  const uint8_t format = Wk1FormatByte(numberFormat);
  WriteProgress bar(progress, sheet.columns);
  const std::vector<int>& kept = sheet.columnsKept;
  size_t next = 0;  // the next kept column to write
  for (int n = 1; n <= kMaxWk1Files && next < kept.size(); ++n) {
    OutputFile& file = set.Add(NumberedFileName(stem, n, ".wk1"));
    if (set.error() != 0) return;
    Wk1RecordWriter writer(file);
    writer.Bof(kWk1SheetVersion);
    int fileColumn = 0;
    if (n > 1) WriteWk1Column(writer, sheet, kept.front(), fileColumn++, digitWidth, format);
    for (; fileColumn < kWk1ColumnsPerFile && next < kept.size(); ++fileColumn, ++next) {
      WriteWk1Column(writer, sheet, kept[next], fileColumn, digitWidth, format);
      bar.Done(kept[next]);
    }
    writer.Eof();
    if (set.error() != 0) return;
  }
}

// A cell whose whole text is a number (" 1.5", "2E-07") holds that number;
// any other text stays text, so that no cell is saved as what it is not.
bool HoldsNumber(std::string_view text, double& value) {
  return ParseWholeNumber(text, value) && std::isfinite(value);
}

// The kept block row by row, the first kept row and column as the labels:
// labels and texts quoted, the numbers of the data cells in the shortest
// form that reads back exactly, empty cells as empty fields.
void WriteCsvSection(OutputFile& file, const Sheet& sheet, Progress& progress) {
  WriteProgress bar(progress, sheet.rows);
  std::string line;
  for (size_t i = 0; i < sheet.rowsKept.size() && file.error() == 0; ++i) {
    line.clear();
    for (size_t j = 0; j < sheet.columnsKept.size(); ++j) {
      if (j > 0) line += ',';
      const std::string_view text = sheet.Cell(sheet.rowsKept[i], sheet.columnsKept[j]);
      double value = 0;
      if (i > 0 && j > 0 && HoldsNumber(text, value)) {
        line += ShortestNumber(value);
      } else if (!TrimBlanks(text).empty()) {
        AppendQuotedField(line, text);
      }
    }
    file.WriteLine(line);
    bar.Done(sheet.rowsKept[i]);
  }
}

// The kept block as one worksheet (a sheet never outgrows its columns), the
// first kept row and column as the labels; data cells that hold numbers
// become number cells, other texts text cells.
void WriteXlsxSection(OutputFile& file, const Sheet& sheet, Progress& progress) {
  WriteProgress bar(progress, sheet.rows);
  const auto numberAt = [&sheet](int row, int column, double& value) {
    if (row < 1 || column < 1) return false;
    const auto i = static_cast<size_t>(row);
    const auto j = static_cast<size_t>(column);
    if (i >= sheet.rowsKept.size() || j >= sheet.columnsKept.size()) return false;
    return HoldsNumber(sheet.Cell(sheet.rowsKept[i], sheet.columnsKept[j]), value);
  };
  WriteXlsxWorkbook(
      file,
      [&](XlsxWorksheet& book) {
        for (size_t i = 0; i < sheet.rowsKept.size() && !book.failed(); ++i) {
          const int row = static_cast<int>(i);
          for (size_t j = 0; j < sheet.columnsKept.size(); ++j) {
            const int column = static_cast<int>(j);
            const std::string_view text = sheet.Cell(sheet.rowsKept[i], sheet.columnsKept[j]);
            double value = 0;
            if (i > 0 && j > 0 && HoldsNumber(text, value)) {
              book.Number(row, column, value);
            } else {
              book.Text(row, column, std::string(text));
            }
          }
          bar.Done(sheet.rowsKept[i]);
        }
      },
      numberAt);
}

using SectionBody = std::function<void(OutputSet& set, const std::string& stem)>;

// Writes one type's files until they stand or the user gives up; each file
// error goes to the recovery, which may move the output to another name.
// The output name is left with the type's extension.
bool WriteSection(RunContext& context, const std::string& extension, const SectionBody& body) {
  const CancelScope watched(context.progress);
  OutputOptions& options = context.state.outputOptions;
  for (;;) {
    context.progress.SetBusy(true);
    context.progress.ShowBar();
    OutputSet set;
    body(set, StripExtension(options.name));
    const int error = set.Commit();
    context.progress.HideBar();
    options.name = StripExtension(options.name) + extension;
    if (error == 0) return true;
    if (RecoverOutputError(context, error, options.name, set.failedName()) == Recovery::GiveUp) {
      return false;
    }
  }
}

}  // namespace

SheetWrite WriteFromGrid(RunContext& context, const SheetCells& cells, const SaveScope& scope,
                         int digitWidth) {
  ProgramState& state = context.state;
  Progress& progress = context.progress;
  const OutputOptions& options = state.outputOptions;
  progress.SetBusy(true);
  const Sheet sheet(cells, scope);
  bool ok = true;
  if (options.text) {
    ok = WriteSection(context, ".txt", [&](OutputSet& set, const std::string& stem) {
      WriteTextSection(set.Add(stem + ".txt"), sheet, progress);
    });
  }
  if (ok && options.dif) {
    ok = WriteSection(context, ".dif", [&](OutputSet& set, const std::string& stem) {
      WriteDifSection(set.Add(stem + ".dif"), sheet, progress);
    });
  }
  if (ok && options.print) {
    ok = WriteSection(context, ".wk1", [&](OutputSet& set, const std::string& stem) {
      WriteWk1Section(set, stem, sheet, state.numberFormat, digitWidth, progress);
    });
  }
  if (ok && options.csv) {
    ok = WriteSection(context, ".csv", [&](OutputSet& set, const std::string& stem) {
      WriteCsvSection(set.Add(stem + ".csv"), sheet, progress);
    });
  }
  if (ok && options.xlsx) {
    ok = WriteSection(context, ".xlsx", [&](OutputSet& set, const std::string& stem) {
      WriteXlsxSection(set.Add(stem + ".xlsx"), sheet, progress);
    });
  }
  SheetWrite written{ok, options.name};
  state.outputOptions.name = StripExtension(options.name);
  progress.SetBusy(false);
  return written;
}

}  // namespace corvane
