/*
 * Writes a quoted field with two csv_write calls: the first, without a buffer, only measures; the
 * second fills the space added to the line.
 */
#include "core/formats/csv_field.h"

#include <csv.h>

#include "core/values/label_text.h"

namespace corvane {

void AppendQuotedField(std::string& line, std::string_view text) {
  const std::string trimmed = TrimBlanks(text);
  const size_t size = csv_write(nullptr, 0, trimmed.data(), trimmed.size());
  const size_t start = line.size();
  line.resize(start + size);
  csv_write(line.data() + start, size, trimmed.data(), trimmed.size());
}

}  // namespace corvane
