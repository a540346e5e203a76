#pragma once
#include <functional>
#include <string>

#include "core/files/output_file.h"

struct lxw_worksheet;

namespace corvane {

// The cells of the one worksheet of a workbook being written, rows and
// columns from 0. The first failure of the library is kept.
class XlsxWorksheet {
 public:
  explicit XlsxWorksheet(lxw_worksheet* sheet) : sheet_(sheet) {}

  // A text cell of the trimmed text; an empty text writes no cell.
  void Text(int row, int column, const std::string& text);
  // A number cell of 16 significant digits, which is what the library
  // keeps (numbers that need 17 digits lose their last bits).
  void Number(int row, int column, double value);
  bool failed() const { return error_ != 0; }
  int error() const { return error_; }

 private:
  void Keep(int error);

  lxw_worksheet* sheet_;
  int error_ = 0;  // the library's first error
};

// Writes a workbook of one worksheet, whose cells `fill` writes, under the
// file's temporary name; a failure stays in the file.
void WriteXlsxWorkbook(OutputFile& file, const std::function<void(XlsxWorksheet& sheet)>& fill);

}  // namespace corvane
