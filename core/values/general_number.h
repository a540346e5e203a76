#pragma once
#include <string>

namespace corvane {

// The general number-to-text form used in every file the program writes:
// at most 15 significant digits, "." as the decimal point whatever the
// locale, no 0 before the point below 1 (".5", "-.25"), and the exponent
// form ("1.5E+16", "2E-07") for magnitudes of 1E+15 and above or below 1E-04.
std::string GeneralNumber(double value);

// GeneralNumber with a blank in the place of the sign of a non-negative value.
std::string SignedNumber(double value);

// The "print" form of a number in a file: the signed form and one trailing blank.
std::string PrintNumber(double value);

}  // namespace corvane
