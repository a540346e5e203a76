/*
 * Turns the bytes of a workbook into cells of the caller's target. The chosen sheet is located
 * first, because that lookup also gives the paths of the shared strings and the styles, and both
 * are read before the sheet since its cells refer to them by index. The cells gather in a
 * WideTable, and only a table read without a problem is searched for its label lines and stored.
 */
#include "core/formats/xlsx_matrix_format.h"

#include <string_view>

#include "core/formats/label_lines.h"
#include "core/formats/wide_table.h"
#include "core/formats/wide_table_store.h"
#include "core/formats/xlsx_date_styles.h"
#include "core/formats/xlsx_package.h"
#include "core/formats/xlsx_shared_strings.h"
#include "core/formats/xlsx_sheet_reader.h"
#include "core/formats/xlsx_workbook.h"

namespace corvane {
namespace {

using Status = FormatReadResult::Status;

FormatReadResult Refused(const std::string& reason) { return {Status::Refused, 0, "", reason}; }

// Reads the chosen sheet of the package into the table; empty or the reason for refusing.
std::string ReadSheet(XlsxPackage& package, const WideTableLayout& layout, int accountLimit,
                      WideTable& table) {
  const SheetPart sheet = FindSheetPart(package, layout.sheet);
  if (!sheet.problem.empty()) return sheet.problem;
  XlsxSharedStrings strings;
  if (std::string problem = strings.Read(package, sheet.sharedStrings); !problem.empty()) {
    return problem;
  }
  XlsxDateStyles styles;
  if (std::string problem = styles.Read(package, sheet.styles); !problem.empty()) return problem;
  if (std::string problem =
          ReadXlsxSheet(package, sheet.path, strings, styles, accountLimit, table);
      !problem.empty()) {
    return problem;
  }
  if (table.rows() == 0) return "The sheet \"" + sheet.name + "\" of the workbook is empty.";
  return "";
}

}  // namespace

FormatReadResult ReadXlsxMatrix(ByteReader& bytes, WideTableTarget& cells,
                                const ReadProgress& progress, const WideTableLayout& layout,
                                int accountLimit) {
  // The package reads straight from this view without copying it, so the bytes behind it must stay
  // in place as long as the package lives.
  std::string_view content;
  (void)bytes.ReadBytes(bytes.size() - bytes.position(), content);
  XlsxPackage package(content);
  if (!package.opened()) return {Status::NotThisFormat, 0, ""};
  WideTable table;
  // From here on the bytes count as a workbook, so a problem is a refusal with its sentence and no
  // longer NotThisFormat.
  if (std::string problem = ReadSheet(package, layout, accountLimit, table); !problem.empty()) {
    return Refused(problem);
  }
  if (progress) progress(bytes.position());
  return StoreWideTable(table, FindLabelLines(table, layout), cells);
}

}  // namespace corvane
