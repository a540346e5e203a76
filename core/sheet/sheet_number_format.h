#pragma once
#include "core/values/number_format.h"

namespace corvane {

// The number formats a sheet offers. Each sets the display pattern that
// ApplyNumberFormat writes the cells in and the code its WK1 cells carry;
// the width the reports use is left alone.

inline constexpr const char* kScientificPattern = "0.000000E+00";

// One digit, six decimals and a signed exponent of at least two digits; no
// WK1 code (the cells keep the general form there).
void SetScientific(NumberFormat& format);

// integers - 1 optional digits ("#"; the whole part is never cut), then a
// point and `decimals` required ones when there are any: 4 and 2 give
// "###.00" and the code "F2" (at most F9); 4 and 0 give "###" and "F0".
void SetDecimal(NumberFormat& format, int integers, int decimals);

// The general number form and no code.
void SetNoFormatting(NumberFormat& format);

}  // namespace corvane
