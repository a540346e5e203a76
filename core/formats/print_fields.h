#pragma once
#include <string_view>
#include <vector>

namespace corvane {

// Splits one line of a print file (comma-separated) into its fields, left to
// right. A field ends at the next comma; one whose first non-blank character
// is a double quote runs to the next double quote, so it may hold commas, and
// ends at the comma after that quote. A quote that is never closed on its
// line opens nothing: that field ends at the next comma like any other, so
// the values after it keep their columns. An empty field after a final comma
// is dropped. Each field is then trimmed of blanks, loses one leading double
// quote, and loses a trailing double quote when that is its only one left.
// The fields are views into the line.
void SplitPrintFields(std::string_view line, std::vector<std::string_view>& fields);

}  // namespace corvane
