#include "core/formats/xlsx_workbook_writer.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <filesystem>

#include "core/values/label_text.h"

namespace corvane {
namespace {

// The library prints its numbers with the C library, which follows the
// process's locale; a workbook needs "." as the decimal point whatever the
// user's locale, so the writing thread takes the C locale meanwhile.
class CNumericLocale {
 public:
  CNumericLocale()
      : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))),
        previous_(c_ != nullptr ? uselocale(c_) : nullptr) {}
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;
  ~CNumericLocale() {
    if (c_ == nullptr) return;
    uselocale(previous_);
    freelocale(c_);
  }

 private:
  locale_t c_;
  locale_t previous_;
};

// The errno value that stands for a failure of the library: what the
// system said when it said anything, else an input or output error.
int ErrnoOf(int error) {
  if (error == LXW_NO_ERROR) return 0;
  if (error == LXW_ERROR_MEMORY_MALLOC_FAILED) return ENOMEM;
  return errno != 0 ? errno : EIO;
}

// The part that holds the library's only worksheet.
constexpr const char* kSheetPart = "xl/worksheets/sheet1.xml";

int WriteWorkbook(const std::string& name, const std::function<void(XlsxWorksheet& sheet)>& fill,
                  const XlsxNumberAt& numberAt) {
  const CNumericLocale numbers;
  // The library's own temporary files go beside the workbook too, so that
  // they meet the same disk and the same permissions as the file itself.
  std::string folder = std::filesystem::path(name).parent_path().string();
  if (folder.empty()) folder.push_back('.');
  lxw_workbook_options options{};
  options.tmpdir = folder.data();
  // Each row goes to the library's temporary file as the next one starts,
  // so that a wide matrix never stands in memory twice; the labels are then
  // written inline rather than as shared strings.
  options.constant_memory = LXW_TRUE;
  errno = 0;
  lxw_workbook* workbook = workbook_new_opt(name.c_str(), &options);
  if (workbook == nullptr) return errno != 0 ? errno : ENOMEM;
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  if (sheet == nullptr) {
    workbook_close(workbook);
    return ENOMEM;
  }
  XlsxWorksheet cells(sheet);
  fill(cells);
  const int cellsFailed = ErrnoOf(cells.error());
  errno = 0;
  const int closeFailed = ErrnoOf(workbook_close(workbook));
  if (cellsFailed != 0) return cellsFailed;
  if (closeFailed != 0) return closeFailed;
  return WriteExactXlsxNumbers(name, kSheetPart, numberAt);
}

}  // namespace

void XlsxWorksheet::Text(int row, int column, const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  if (trimmed.empty()) return;
  Keep(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                              trimmed.c_str(), nullptr));
}

void XlsxWorksheet::Number(int row, int column, double value) {
  Keep(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                              value, nullptr));
}

void XlsxWorksheet::Keep(int error) {
  if (error_ == LXW_NO_ERROR) error_ = error;
}

void WriteXlsxWorkbook(OutputFile& file, const std::function<void(XlsxWorksheet& sheet)>& fill,
                       const XlsxNumberAt& numberAt) {
  file.WriteByName(
      [&](const std::string& temporary) { return WriteWorkbook(temporary, fill, numberAt); });
}

}  // namespace corvane
