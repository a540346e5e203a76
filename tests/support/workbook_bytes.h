#pragma once
#include <string>
#include <utility>
#include <vector>

namespace corvane::testing {

// A zip archive, in memory, of the given entries (name, content), deflated.
std::string ZipBytes(const std::vector<std::pair<std::string, std::string>>& entries);

// The XML of a sheet whose <sheetData> holds `rows` ("<row r=\\"1\\">...</row>...").
std::string SheetXml(const std::string& rows);

// A workbook of the given sheets (name, sheet XML), in the layout spreadsheet
// programs write, with shared strings and styles when given.
std::string WorkbookBytes(const std::vector<std::pair<std::string, std::string>>& sheets,
                          const std::string& sharedStrings = "", const std::string& styles = "");

}  // namespace corvane::testing
