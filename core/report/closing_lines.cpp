#include "core/report/closing_lines.h"

#include <cstdio>

namespace corvane {
namespace {

constexpr int kNameColumn = 16;

}  // namespace

std::string StampText(const LocalTime& time) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d  %02d:%02d:%02d", time.year, time.month,
                time.day, time.hour, time.minute, time.second);
  return text;
}

std::vector<std::string> ListedNames(const InputFileList& list) {
  std::vector<std::string> names;
  for (int k = 0; k < list.count() && k < static_cast<int>(list.names.size()); ++k) {
    names.push_back(list.names[static_cast<size_t>(k)]);
  }
  return names;
}

void WriteClosingLines(ReportFile& file, const std::vector<std::string>& inputFiles) {
  file.EndLine();
  file.Item("Input file(s):");
  for (const std::string& name : inputFiles) {
    file.Tab(kNameColumn);
    file.Line(name);
  }
  if (inputFiles.empty()) file.EndLine();
  file.EndLine();
  file.Item("Output file: " + file.name());
  file.Zone();
  file.Line(file.stamp());
}

void WriteClosingRecords(ReportFile& file, const std::vector<std::string>& inputFiles) {
  file.EndLine();
  file.Record({"Input file(s):"});
  for (const std::string& name : inputFiles) file.Record({std::string(kNameColumn, ' '), name});
  file.Record({});
  file.Record({"Output file:", file.name(), file.stamp()});
}

}  // namespace corvane
