#pragma once
#include <string_view>

namespace corvane {

// Reads a whole cell of a sheet as a number, or says it is none. The cell
// may have blanks around it; inside, only an optional sign, digits with at
// most one decimal mark ('.' or ',' as the file uses) and an optional
// exponent ("1.5E-06") are allowed: "12 kg", "1.234.567", "#N/A" or a date
// are not numbers, so that no such cell is ever read as 0. A number beyond
// the range of a double gives an infinity, which the store refuses.
bool ParseCellNumber(std::string_view text, char decimalMark, double& value);

}  // namespace corvane
