/*
 * Turns the XML of a worksheet into cells of a WideTable while the part is still being unpacked.
 * ReadXlsxSheet runs the part through a SheetHandler, which follows the current row and column,
 * gathers the value text of the open cell and, at the cell's end tag, decides by type and style
 * what kind of cell to add. A problem or a closed table ends the reading after the chunk at hand.
 */
#include "core/formats/xlsx_sheet_reader.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/formats/cell_number.h"
#include "core/formats/read_place.h"
#include "core/formats/xlsx_part_reader.h"
#include "core/formats/xlsx_text_escapes.h"

namespace corvane {
namespace {

using Kind = WideTable::Kind;

// The largest sheet a workbook can hold.
constexpr int kSheetRows = 1 << 20;
constexpr int kSheetColumns = 1 << 14;

// The whole text must be a number from 1 to `most`: "12a", "0" and a number too large for an int
// all fail. On false, `value` may still have changed.
bool ParseIndex(std::string_view text, int most, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 1 && value <= most;
}

// "C4" as 0-based row 3 and column 2.
bool ParseReference(std::string_view reference, int& row, int& column) {
  size_t letters = 0;
  int number = 0;
  while (letters < reference.size() && letters < 3 && reference[letters] >= 'A' &&
         reference[letters] <= 'Z') {
    // Letters count in base 26 with A as 1, not 0: "AB" is 1 * 26 + 2 = 28, so column 27 from 0.
    // "XFD" gives 16384, the last column allowed, and "XFE" is refused.
    number = number * 26 + (reference[letters] - 'A' + 1);
    ++letters;
  }
  int rowNumber = 0;
  if (letters == 0 || number > kSheetColumns ||
      !ParseIndex(reference.substr(letters), kSheetRows, rowNumber)) {
    return false;
  }
  row = rowNumber - 1;
  column = number - 1;
  return true;
}

class SheetHandler final : public XmlHandler {
 public:
  SheetHandler(const XlsxSharedStrings& strings, const XlsxDateStyles& styles, WideTable& table)
      : strings_(strings), styles_(styles), table_(table) {}

  const std::string& problem() const { return problem_; }
  // Asked after each chunk, not after each tag, so tags still arrive once a problem is set. Start
  // and End therefore test problem_ themselves, which keeps the first problem.
  bool stopped() const { return !problem_.empty() || table_.closed(); }

  void Start(std::string_view name, const char** attributes) override {
    if (!problem_.empty()) return;
    if (name == "row") {
      StartRow(AttributeOf(attributes, "r"));
    } else if (name == "c") {
      StartCell(attributes);
    } else if (name == "v" || (name == "t" && inInline_ && phonetic_ == 0)) {
      // The runs of an inline string join in value_, because only the start of the next cell
      // clears it.
      collecting_ = true;
      valueGiven_ = true;
    } else if (name == "f") {
      formula_ = true;
    } else if (name == "is") {
      inInline_ = true;
    } else if (name == "rPh") {
      ++phonetic_;
    }
  }

  void End(std::string_view name) override {
    if (name == "v" || name == "t") collecting_ = false;
    if (name == "is") inInline_ = false;
    if (name == "rPh") --phonetic_;
    if (name == "c" && problem_.empty()) EndCell();
  }

  void Text(std::string_view text) override {
    if (!collecting_) return;
    // The size is capped before the subtraction, which is unsigned and would wrap to a huge room
    // otherwise.
    const size_t room =
        WideTable::kHeldTextBytes - std::min(value_.size(), WideTable::kHeldTextBytes);
    value_ += text.substr(0, std::min(room, text.size()));
  }

 private:
  void StartRow(std::string_view number) {
    int given = 0;
    if (number.empty()) {
      // A row without a number follows the one before it; the first becomes row 0, as row_ starts
      // at -1.
      ++row_;
    } else if (ParseIndex(number, kSheetRows, given)) {
      row_ = given - 1;
    } else {
      problem_ = "The sheet has a row numbered \"" + std::string(number) + "\".";
    }
    // One before the first column, so that a cell without a reference lands in column 0.
    column_ = -1;
  }

  void StartCell(const char** attributes) {
    const std::string_view reference = AttributeOf(attributes, "r");
    if (reference.empty()) {
      // A cell met before any row would otherwise stand in row -1.
      row_ = std::max(row_, 0);
      // A reference sets both row_ and column_, so a cell without one continues from the last cell
      // placed: after "C4" it is D4.
      ++column_;
    } else if (!ParseReference(reference, row_, column_)) {
      problem_ = "The sheet has a cell named \"" + std::string(reference) + "\".";
      return;
    }
    type_.assign(AttributeOf(attributes, "t"));
    int style = 0;
    const std::string_view styleText = AttributeOf(attributes, "s");
    // When the attribute is absent or no number, from_chars leaves style at 0, and the cell is
    // judged by style 0.
    std::from_chars(styleText.data(), styleText.data() + styleText.size(), style);
    dateStyle_ = styles_.IsDate(static_cast<size_t>(std::max(style, 0)));
    value_.clear();
    valueGiven_ = false;
    formula_ = false;
  }

  // Adds the finished cell to the table by its type; a cell with no type, or one not listed here,
  // is read as a number. When the table does not take a cell, its position is reported as out of
  // order.
  void EndCell() {
    if (value_.empty()) {
      // A formula never calculated would read as 0: it is kept to be refused
      // where a number should stand. Any other cell without a value is empty.
      if (formula_ && !valueGiven_ && !table_.AddOther(row_, column_, Kind::Formula, "")) {
        problem_ = "The cells of the sheet are out of order at " + Place() + ".";
      }
      return;
    }
    bool added = true;
    if (type_ == "s") {
      size_t index = 0;
      std::string_view text;
      const auto [end, error] =
          std::from_chars(value_.data(), value_.data() + value_.size(), index);
      if (error != std::errc() || !strings_.Find(index, text)) {
        problem_ = "The sheet names a shared string that is not there, at " + Place() + ".";
        return;
      }
      // An empty shared string adds nothing, just like a cell without a value.
      added = text.empty() || table_.AddOther(row_, column_, Kind::Text, text);
    } else if (type_ == "inlineStr" || type_ == "str") {
      added = table_.AddOther(row_, column_, Kind::Text, UnescapeXlsxText(value_));
    } else if (type_ == "b") {
      added = table_.AddOther(row_, column_, Kind::Truth, value_ == "1" ? "TRUE" : "FALSE");
    } else if (type_ == "e") {
      added = table_.AddOther(row_, column_, Kind::Error, value_);
    } else if (type_ == "d") {
      added = table_.AddOther(row_, column_, Kind::Date, value_);
    } else {
      double number = 0;
      if (!ParseCellNumber(value_, '.', number)) {
        problem_ = "The sheet holds \"" + value_ + "\" as a number, at " + Place() + ".";
        return;
      }
      // The date test comes after the parse, so text that is no number is refused even in a date
      // style.
      added = dateStyle_ ? table_.AddOther(row_, column_, Kind::Date, value_)
                         : table_.AddNumber(row_, column_, number, value_);
    }
    if (!added) problem_ = "The cells of the sheet are out of order at " + Place() + ".";
  }

  std::string Place() const { return SheetCellPlace(row_ + 1, column_ + 1); }

  const XlsxSharedStrings& strings_;
  const XlsxDateStyles& styles_;
  WideTable& table_;
  std::string problem_;
  int row_ = -1;
  int column_ = -1;
  std::string type_;
  bool dateStyle_ = false;
  std::string value_;
  bool valueGiven_ = false;  // the cell has a value element, even an empty one
  bool formula_ = false;
  bool collecting_ = false;
  bool inInline_ = false;
  int phonetic_ = 0;
};

}  // namespace

size_t MostSheetBytes(int accountLimit) {
  // The table is taken as a square of this side. Up to a side of 2896 its cells at 64 bytes stay
  // below 512 MB and kMostSheetBytes holds; from 2897 on the square sets the bound.
  const size_t side = static_cast<size_t>(std::max(accountLimit, 0)) +
                      static_cast<size_t>(WideTableLayout::kMostLabelLines);
  return std::max(kMostSheetBytes, side * side * kMostCellBytes);
}

std::string ReadXlsxSheet(XlsxPackage& package, const std::string& path,
                          const XlsxSharedStrings& strings, const XlsxDateStyles& styles,
                          int accountLimit, WideTable& table) {
  SheetHandler handler(strings, styles, table);
  const std::string problem = ReadXmlPart(package, path, MostSheetBytes(accountLimit), handler,
                                          false, [&handler] { return handler.stopped(); });
  // A part that is broken or too large is reported ahead of a problem with one of its cells.
  return problem.empty() ? handler.problem() : problem;
}

}  // namespace corvane
