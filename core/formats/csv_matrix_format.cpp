#include "core/formats/csv_matrix_format.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/formats/cell_number.h"
#include "core/formats/label_lines.h"
#include "core/formats/read_place.h"
#include "core/formats/text_encoding.h"
#include "core/formats/wide_table.h"
#include "core/formats/wide_table_store.h"

namespace corvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndian = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndian = "\xFE\xFF";
constexpr size_t kChunkBytes = 1 << 16;

// The separator the first line uses most, counted outside quotes; a tie
// goes to tab, then semicolon; a line without any gives comma.
char SeparatorOf(std::string_view text) {
  std::array<size_t, 3> counts{};  // tab, semicolon, comma
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    if (c == '\t') ++counts[0];
    if (c == ';') ++counts[1];
    if (c == ',') ++counts[2];
  }
  if (counts[0] > 0 && counts[0] >= counts[1] && counts[0] >= counts[2]) return '\t';
  if (counts[1] > 0 && counts[1] >= counts[2]) return ';';
  return ',';
}

// Receives the fields of the parser and adds them to the table.
struct FieldSink {
  WideTable& table;
  char decimalMark;
  bool windows1252;
  int row = 0;
  int column = 0;

  void Field(std::string_view field) {
    double value = 0;
    if (ParseCellNumber(field, decimalMark, value)) {
      (void)table.AddNumber(row, column, value, field);
    } else if (field.find_first_not_of(' ') == std::string_view::npos) {
      // An empty cell: nothing to keep, it reads as 0.
    } else {
      (void)table.AddOther(row, column, WideTable::Kind::Text,
                           windows1252 ? Windows1252ToUtf8(field) : std::string(field));
    }
    ++column;
  }

  void RowEnd() {
    ++row;
    column = 0;
  }
};

void OnField(void* field, size_t length, void* sink) {
  static_cast<FieldSink*>(sink)->Field(
      field == nullptr ? std::string_view() : std::string_view(static_cast<char*>(field), length));
}

void OnRowEnd(int, void* sink) { static_cast<FieldSink*>(sink)->RowEnd(); }

// Only blanks are trimmed around unquoted fields: a tab may be the separator.
int IsBlank(unsigned char c) { return c == ' ' ? 1 : 0; }

// The parser's own test for blanks takes tabs too and costs no call a
// byte: it does the same where a tab is the separator (which it never
// trims) or the text holds no tab at all.
bool NeedsBlankTest(std::string_view text, char separator) {
  return separator != '\t' && text.find('\t') != std::string_view::npos;
}

enum class ParseEnd { Done, NoMemory, OpenQuote };

// The parser's state inside a field (its pstate), which it would close
// silently at the end of the text.
constexpr int kParserInField = 2;

// Runs the parser over the text in chunks. A quote still open at the end
// has swallowed every line after it into one field: that is refused rather
// than read as one label and a row of zeros.
ParseEnd ParseFields(std::string_view text, char separator, FieldSink& sink, size_t start,
                     const ReadProgress& progress) {
  csv_parser parser;
  if (csv_init(&parser, 0) != 0) return ParseEnd::NoMemory;
  // Freed however the parse ends: the progress report may stop a cancelled run.
  const std::unique_ptr<csv_parser, decltype(&csv_free)> freed(&parser, csv_free);
  csv_set_delim(&parser, static_cast<unsigned char>(separator));
  if (NeedsBlankTest(text, separator)) csv_set_space_func(&parser, IsBlank);
  bool parsed = true;
  for (size_t at = 0; at < text.size() && parsed && !sink.table.closed(); at += kChunkBytes) {
    const std::string_view chunk = text.substr(at, kChunkBytes);
    parsed =
        csv_parse(&parser, chunk.data(), chunk.size(), OnField, OnRowEnd, &sink) == chunk.size();
    if (progress) progress(start + at + chunk.size());
  }
  if (!parsed) return ParseEnd::NoMemory;
  if (!sink.table.closed() && parser.pstate == kParserInField && parser.quoted != 0) {
    return ParseEnd::OpenQuote;
  }
  return csv_fini(&parser, OnField, OnRowEnd, &sink) == 0 ? ParseEnd::Done : ParseEnd::NoMemory;
}

// A spreadsheet program's "Unicode text" is UTF-16 with its byte order
// mark: decoded to UTF-8 for the parser. False for any other text.
bool DecodeUtf16(std::string_view text, std::string& decoded) {
  const bool littleEndian = text.starts_with(kUtf16LittleEndian);
  if (!littleEndian && !text.starts_with(kUtf16BigEndian)) return false;
  decoded = Utf16ToUtf8(text.substr(kUtf16LittleEndian.size()), !littleEndian);
  return true;
}

// Progress told in the bytes of the file for a parse of its decoded text:
// `textBytes` of the file from `from` on decoded to `decodedBytes`.
ReadProgress InFileBytes(const ReadProgress& progress, size_t from, size_t textBytes,
                         size_t decodedBytes) {
  if (!progress) return progress;
  const double scale =
      static_cast<double>(textBytes) / static_cast<double>(std::max<size_t>(decodedBytes, 1));
  return [progress, from, textBytes, decodedBytes, scale](size_t position) {
    const size_t read = position >= decodedBytes
                            ? textBytes
                            : static_cast<size_t>(static_cast<double>(position) * scale);
    progress(from + std::min(textBytes, read));
  };
}

}  // namespace

FormatReadResult ReadCsvMatrix(ByteReader& bytes, WideTableTarget& cells,
                               const ReadProgress& progress, const WideTableLayout& layout) {
  const size_t start = bytes.position();
  std::string_view text;
  (void)bytes.ReadBytes(bytes.size() - start, text);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::string decoded;
  size_t textStart = bytes.size() - text.size();
  ReadProgress told = progress;
  if (DecodeUtf16(text, decoded)) {
    told = InFileBytes(progress, textStart, text.size(), decoded.size());
    textStart = 0;
    text = decoded;
  }
  const char separator = SeparatorOf(text);
  WideTable table;
  FieldSink sink{table, separator == ';' ? ',' : '.', !IsValidUtf8(text)};
  switch (ParseFields(text, separator, sink, textStart, told)) {
    case ParseEnd::Done:
      break;
    case ParseEnd::NoMemory:
      return {FormatReadResult::Status::Refused, 0, "", "The file could not be read as CSV."};
    case ParseEnd::OpenQuote:
      return {FormatReadResult::Status::Refused, 0, SheetCellPlace(sink.row + 1, sink.column + 1),
              "The file has a quote that is never closed."};
  }
  return StoreWideTable(table, FindLabelLines(table, layout), cells);
}

}  // namespace corvane
