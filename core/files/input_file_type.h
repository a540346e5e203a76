#pragma once
#include <string>

namespace corvane {

// The kind of an input file, from the ending of its name compared without
// regard to case: ".TXT", ".DIF", ".PRN", ".WK1", ".CSV" or ".TSV" (both
// comma-separated tables, the separator found in the file), ".XLSX".
enum class InputFileType { Text, Dif, Print, Wk1, Csv, Xlsx, Other };

InputFileType InputFileTypeOf(const std::string& name);

}  // namespace corvane
