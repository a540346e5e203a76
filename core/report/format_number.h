#pragma once
#include <string>
#include <string_view>

namespace corvane {

// Writes value in a number pattern of "#" (optional digit), "0" (required
// digit), at most one "." (the decimal point) and an optional exponent
// part; other characters are not part of a pattern and are ignored. The whole part is written with
// all its digits however many "#" the pattern has, with at least as many digits as the pattern has
// "0" before the point (none before the point when there are none: ".5"). After the point come the
// pattern's required decimals and as many of its optional ones as are not trailing zeros. Rounding
// is half away from zero on the value's 15 significant digits, the digits the general form shows,
// so that a pattern and the general form never disagree on a digit. No thousands separator, "."
// whatever the locale, and no exponent unless the pattern has one: 1E+20 in "0.0" is
// "100000000000000000000.0". A value that rounds to zero carries no sign.
// A pattern with "E" ("0.000000E+00") writes one digit before the point,
// the decimals of the part before "E", and the exponent with at least as
// many digits as the pattern has "0" after it; "E+" always shows the
// exponent's sign, "E-" only a minus: 1234.5678 is "1.234568E+03". NaN and
// infinities are written as in the general form.
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace corvane
