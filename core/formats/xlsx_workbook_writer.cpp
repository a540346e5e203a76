#include "core/formats/xlsx_workbook_writer.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "core/formats/xlsx_text_escapes.h"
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

// The library prints its own "[ERROR] ..." line on standard error when it
// cannot create or write a file; Corvane says the failure once, in its own
// words, from the errno value. So while a workbook is written the
// library's standard error leads nowhere. The C stream is process-wide:
// the lock keeps two workbooks from swapping it at once.
class LibraryErrorsSilenced {
 public:
  LibraryErrorsSilenced() : lock_(Lock()), quiet_(std::fopen("/dev/null", "w")), kept_(stderr) {
    if (quiet_ != nullptr) stderr = quiet_;
  }
  LibraryErrorsSilenced(const LibraryErrorsSilenced&) = delete;
  LibraryErrorsSilenced& operator=(const LibraryErrorsSilenced&) = delete;
  ~LibraryErrorsSilenced() {
    if (quiet_ == nullptr) return;
    stderr = kept_;
    std::fclose(quiet_);
  }

 private:
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }

  std::lock_guard<std::mutex> lock_;
  std::FILE* quiet_;
  std::FILE* kept_;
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

// The workbook as the library writes it: 0, or the errno value of its failure.
int WriteLibraryWorkbook(const std::string& name,
                         const std::function<void(XlsxWorksheet& sheet)>& fill) {
  const CNumericLocale numbers;
  const LibraryErrorsSilenced silenced;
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
  return cellsFailed != 0 ? cellsFailed : closeFailed;
}

int WriteWorkbook(const std::string& name, const std::function<void(XlsxWorksheet& sheet)>& fill,
                  const XlsxNumberAt& numberAt) {
  if (const int failed = WriteLibraryWorkbook(name, fill); failed != 0) return failed;
  return WriteExactXlsxNumbers(name, kSheetPart, numberAt);
}

}  // namespace

void XlsxWorksheet::Text(int row, int column, const std::string& text) {
  // The library writes control characters as "_xHHHH_"; a literal one is
  // escaped here, so that every text reads back as it was.
  const std::string trimmed = EscapeXlsxLiteralCodes(TrimBlanks(text));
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
