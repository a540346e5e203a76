#pragma once
#include <string>
#include <string_view>

namespace corvane {

// A workbook's texts write a character XML cannot hold (a control
// character) as "_xHHHH_", its UTF-16 code in hexadecimal, and a text that
// itself reads "_xHHHH_" with its underscore so written: "_x005F_xHHHH_".

// The text as it reads, every "_xHHHH_" replaced by its character.
std::string UnescapeXlsxText(std::string_view text);

// A text for the workbook writer, which escapes control characters itself:
// only the underscore of a literal "_xHHHH_" is escaped, so that the text
// reads back as it was.
std::string EscapeXlsxLiteralCodes(std::string_view text);

}  // namespace corvane
