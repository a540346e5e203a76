#pragma once
#include <string>

#include "core/formats/wide_table.h"
#include "core/formats/xlsx_date_styles.h"
#include "core/formats/xlsx_package.h"
#include "core/formats/xlsx_shared_strings.h"

namespace corvane {

// The most a sheet part may unpack to when the account limit is the
// default: a full 1024 x 1024 matrix of long numbers takes about a tenth of it.
inline constexpr size_t kMostSheetBytes = size_t{512} << 20;
// The bytes a written cell may take at most, with its place and style.
inline constexpr size_t kMostCellBytes = 64;

// The most a sheet part may unpack to under the account limit: room for the
// largest table the limit allows (its label lines too) at kMostCellBytes a
// cell, and never less than kMostSheetBytes. A workbook of any table
// Corvane can write is read back.
size_t MostSheetBytes(int accountLimit);

// Reads the cells of the sheet part `path` into the table as it unpacks
// it, at most MostSheetBytes(accountLimit) of it: numbers (the stored results of formulas too),
// shared and inline strings, truth and error values, dates (numbers in a date style) and formulas
// without a stored result. Other cells without a stored value read as empty. Returns empty, or the
// sentence that refuses the workbook (a broken part, a cell position out
// of order or beyond the largest sheet).
std::string ReadXlsxSheet(XlsxPackage& package, const std::string& path,
                          const XlsxSharedStrings& strings, const XlsxDateStyles& styles,
                          int accountLimit, WideTable& table);

}  // namespace corvane
