#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// The larger / the smaller of two sizes: keeps a typed size within a scroll
// bar's minimum and maximum, or a percentage at most 100.
int16_t ClampLow(int16_t a, int16_t b);
int16_t ClampHigh(int16_t a, int16_t b);

// "32767" when the number that the text starts with (after leading blanks)
// exceeds 32767, else the text unchanged: a size box never holds a size
// that a 16-bit count cannot.
std::string LimitText(std::string_view text);

}  // namespace corvane
