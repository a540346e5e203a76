#include "core/formats/print_fields.h"

#include "core/values/label_text.h"

namespace corvane {
namespace {

std::string_view CleanField(std::string_view field) {
  field = TrimmedView(field);
  if (!field.empty() && field.front() == '"') field.remove_prefix(1);
  if (!field.empty() && field.back() == '"' && field.find('"') == field.size() - 1) {
    field.remove_suffix(1);
  }
  return field;
}

// Where the field starting at `start` ends: the comma that closes it, or the line's end.
size_t FieldEnd(std::string_view line, size_t start) {
  size_t from = start;
  const size_t first = line.find_first_not_of(' ', start);
  if (first != std::string_view::npos && line[first] == '"') {
    const size_t closing = line.find('"', first + 1);
    if (closing != std::string_view::npos) from = closing + 1;
  }
  const size_t comma = line.find(',', from);
  return comma == std::string_view::npos ? line.size() : comma;
}

}  // namespace

void SplitPrintFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  size_t start = 0;
  for (;;) {
    const size_t end = FieldEnd(line, start);
    fields.push_back(CleanField(line.substr(start, end - start)));
    if (end == line.size()) break;
    start = end + 1;
    if (start == line.size()) break;  // the empty field after a final comma
  }
}

}  // namespace corvane
