#include "core/formats/dif_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/formats/dif_item_reader.h"
#include "core/formats/leading_number.h"
#include "core/formats/read_place.h"
#include "core/formats/text_lines.h"
#include "core/values/general_number.h"

namespace corvane {
namespace {

// Positions count up with every tuple and cell; they stop at the largest
// the file's numbering can hold, which no workspace reaches anyway.
constexpr int kLastPosition = std::numeric_limits<int16_t>::max();

int Step(int position) { return std::min(position + 1, kLastPosition); }

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : SingleLine(text)) {
    if (c == '"') quoted += '"';  // a quote inside a string is written twice
    quoted += c;
  }
  return quoted + "\"";
}

void WriteTopic(OutputFile& file, std::string_view topic, int count, std::string_view text) {
  file.WriteLine(topic);
  file.WriteLine("0," + std::to_string(count));
  file.WriteLine(Quoted(text));
}

void WriteCell(OutputFile& file, int row, int column, const std::string& text) {
  if (row == 0 || column == 0) {
    file.WriteLine("1,0");
    file.WriteLine(Quoted(text));
    return;
  }
  const double value = LeadingNumber(text);
  file.WriteLine("0," + GeneralNumber(std::isfinite(value) ? value : 0));
  file.WriteLine("V");
}

}  // namespace

FormatReadResult ReadDifMatrix(ByteReader& bytes, CellStore& cells, const ReadProgress& progress) {
  using Status = FormatReadResult::Status;
  SkipUtf8Bom(bytes);
  DifItemReader items(bytes);
  if (!items.ReadHeader().hasData) {
    return {Status::NotThisFormat, 0, LinePlace(std::max<size_t>(items.lines(), 1))};
  }
  int row = -1;
  int column = 0;
  int widest = 0;
  DifItemReader::Item item;
  bool endMark = false;
  while (!endMark && items.Next(item)) {
    switch (item.kind) {
      case DifItemReader::Kind::Special:
        if (item.text == "BOT") {
          row = Step(row);
          column = -1;
        }
        endMark = item.text == "EOD";
        break;
      case DifItemReader::Kind::Text:
        column = Step(column);
        cells.Label(row, column, item.text);
        break;
      case DifItemReader::Kind::Number:
        column = Step(column);
        if (!cells.Value(row, column, item.number)) {
          return {Status::NotFinite, 0, LineCellPlace(item.line, row, column)};
        }
        break;
      case DifItemReader::Kind::Other:
        break;
    }
    if (row >= 0) widest = std::max(widest, column);
    if (progress) progress(items.position());
  }
  // The rows end with the last tuple; the columns are those of the widest
  // tuple, as a file whose last tuple leaves out its empty cells still has
  // them. A file without its end mark ends here too.
  cells.SetHighest(std::max(row, 0), widest);
  if (items.error() != 0) {
    return {Status::InputError, items.error(), LinePlace(items.errorLine())};
  }
  return {};
}

void WriteDifGrid(OutputFile& file, int rows, int columns,
                  const std::function<std::string(int row, int column)>& cellText,
                  const std::function<void(int row)>& afterRow) {
  WriteTopic(file, "TABLE", 1, "EXCEL");
  WriteTopic(file, "VECTORS", columns + 1, "");
  WriteTopic(file, "TUPLES", rows + 1, "");
  WriteTopic(file, "DATA", 0, "");
  for (int r = 0; r <= rows; ++r) {
    file.WriteLine("-1,0");
    file.WriteLine("BOT");
    for (int c = 0; c <= columns; ++c) WriteCell(file, r, c, cellText(r, c));
    if (afterRow) afterRow(r);
  }
  file.WriteLine("-1,0");
  file.WriteLine("EOD");
}

}  // namespace corvane
