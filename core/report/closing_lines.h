#pragma once
#include <string>
#include <vector>

#include "core/ports/clock.h"
#include "core/report/report_file.h"
#include "core/values/input_file_list.h"

namespace corvane {

// The date and time as the closing line shows them: "2024-03-05  14:07:09".
std::string StampText(const LocalTime& time);

// The names in use in an input list, in order.
std::vector<std::string> ListedNames(const InputFileList& list);

// The lines that end every text report: an empty line, "Input file(s):"
// with the input file names one under the other from column 16, an empty
// line, and "Output file: " with the report's name and, in the next print
// zone, the date and time of the writing.
void WriteClosingLines(ReportFile& file, const std::vector<std::string>& inputFiles);

// The same for a print report, as records: an empty line,
// "Input file(s):", one record of 16 blanks and a name per input file, an
// empty record, and "Output file:", the report's name, the date and time.
void WriteClosingRecords(ReportFile& file, const std::vector<std::string>& inputFiles);

}  // namespace corvane
