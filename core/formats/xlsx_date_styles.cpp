/*
 * Finds out which cell styles show dates by reading the workbook's styles part as a stream of XML
 * events. DateStyleHandler notes for each custom number format whether its code is a date, then
 * adds one flag to dates_ per xf inside cellXfs, so that IsDate can look a style up by its
 * position. Custom formats have to come before the xf entries that use them. A second Read on the
 * same object would append to the flags already there.
 */
#include "core/formats/xlsx_date_styles.h"

#include <charconv>
#include <map>

#include "core/formats/xlsx_part_reader.h"

namespace corvane {
namespace {

constexpr size_t kMostPartBytes = size_t{16} << 20;

// The built-in formats that show dates and times.
bool IsBuiltInDate(int id) {
  return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
         (id >= 50 && id <= 58);
}

int NumberOf(std::string_view text) {
  // from_chars leaves the value untouched when it finds no number, so -1 comes back, which lies in
  // no built-in range.
  int value = -1;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool IsDateLetter(char c) {
  switch (c) {
    case 'd':
    case 'D':
    case 'm':
    case 'M':
    case 'y':
    case 'Y':
    case 'h':
    case 'H':
    case 's':
    case 'S':
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IsDateFormatCode(std::string_view code) {
  bool quoted = false;
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    // Tested before the skip below, so that the closing quote is seen. The d in 0 "days" thus
    // makes no date.
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      continue;
    } else if (c == '\\' || c == '_' || c == '*') {
      ++i;  // the next character is shown as it is
    } else if (c == '[') {
      const size_t close = code.find(']', i);
      const std::string_view inside = code.substr(
          i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1);
      // One letter repeated makes a time, as in [hh]. [Red] is passed over up to its bracket, so
      // its d does not count.
      if (!inside.empty() && IsDateLetter(inside.front()) &&
          inside.find_first_not_of(inside.front()) == std::string_view::npos) {
        return true;  // an elapsed time such as [h]
      }
      if (close == std::string_view::npos) return false;
      i = close;
    } else if (IsDateLetter(c)) {
      return true;
    }
  }
  return false;
}

class DateStyleHandler final : public XmlHandler {
 public:
  explicit DateStyleHandler(XlsxDateStyles& styles) : styles_(styles) {}

  void Start(std::string_view name, const char** attributes) override {
    if (name == "numFmt") {
      // Formats that are no dates are noted too, because a custom entry takes precedence over the
      // built-in ranges.
      customDates_[NumberOf(AttributeOf(attributes, "numFmtId"))] =
          IsDateFormatCode(AttributeOf(attributes, "formatCode"));
    } else if (name == "cellXfs") {
      // xf elements also stand in cellStyleXfs, but a cell's style number counts only those in
      // cellXfs; taking in others would shift the positions.
      inCellFormats_ = true;
    } else if (name == "xf" && inCellFormats_) {
      const int id = NumberOf(AttributeOf(attributes, "numFmtId"));
      const auto custom = customDates_.find(id);
      styles_.dates_.push_back(custom != customDates_.end() ? custom->second : IsBuiltInDate(id));
    }
  }
  void End(std::string_view name) override {
    if (name == "cellXfs") inCellFormats_ = false;
  }
  void Text(std::string_view) override {}

 private:
  XlsxDateStyles& styles_;
  std::map<int, bool> customDates_;
  bool inCellFormats_ = false;
};

std::string XlsxDateStyles::Read(XlsxPackage& package, const std::string& path) {
  DateStyleHandler handler(*this);
  return ReadXmlPart(package, path, kMostPartBytes, handler, true);
}

}  // namespace corvane
