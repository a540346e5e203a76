#pragma once
#include <string>

#include "core/formats/format_read_result.h"

namespace corvane {

// The line under a refusal that says which file and where in it (after a
// line break: "File: name, row 3, column 2 (B3).").
std::string RefusalWhereabouts(const std::string& name, const std::string& place);

// Why a wide table (CSV, TSV or XLSX file) was not read, in one sentence:
// the reader's reason, the want of a workbook, a number that is not
// finite, or the text of a file error.
std::string WideRefusalSentence(const FormatReadResult& result);

}  // namespace corvane
