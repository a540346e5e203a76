#pragma once
#include <string>

namespace corvane {

// The kind of an input file, from the last four characters of its name
// compared without regard to case: ".TXT", ".DIF", ".PRN" or ".WK1".
enum class InputFileType { Text, Dif, Print, Wk1, Other };

InputFileType InputFileTypeOf(const std::string& name);

}  // namespace corvane
