#pragma once
#include <string>
#include <string_view>

namespace corvane {

// Text in files is UTF-8 when it is valid UTF-8, else Windows-1252.
bool IsValidUtf8(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string Utf8ToWindows1252(std::string_view text);
// Decodes text from a file by the rule above.
std::string DecodeFileText(std::string_view bytes);
// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
// UTF-16 bytes (after their byte order mark) as UTF-8; a lone surrogate or a
// last odd byte becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

}  // namespace corvane
