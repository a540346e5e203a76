#pragma once
#include <string>
#include <string_view>

namespace corvane {

// Appends the text, trimmed of blanks, as one quoted CSV field with its
// quotes doubled, so that it may hold commas, quotes and line breaks.
void AppendQuotedField(std::string& line, std::string_view text);

}  // namespace corvane
