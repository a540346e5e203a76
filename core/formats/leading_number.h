#pragma once
#include <string_view>

namespace corvane {

// The number at the start of a text: blanks, tabs and line feeds are skipped
// wherever they stand; then an optional sign, digits, an optional "." and
// digits, and an optional exponent ("E" or "D", optional sign, digits). The
// first character that does not fit ends the number; a text without digits
// gives 0. The decimal point is "." whatever the locale. A magnitude beyond
// the range of a double gives an infinity of its sign, one too small for it 0.
double LeadingNumber(std::string_view text);

// The same grammar for a field that must be a number and nothing else
// (blanks and tabs may surround it); false when anything else is in it.
bool ParseWholeNumber(std::string_view field, double& value);

}  // namespace corvane
