#pragma once
#include <string>
#include <string_view>

#include "core/formats/byte_reader.h"

namespace corvane {

// Passes over a UTF-8 byte order mark at the start of a text file, which
// some editors put there and which would otherwise spoil the first line.
void SkipUtf8Bom(ByteReader& bytes);

// The text with every carriage return and line feed turned into a blank, so
// that a text written as one line of a line-based file stays one line.
std::string SingleLine(std::string_view text);

}  // namespace corvane
