#pragma once
#include <functional>
#include <string>

#include "core/files/output_file.h"
#include "core/formats/xlsx_exact_numbers.h"

struct lxw_worksheet;

namespace corvane {

// The cells of the one worksheet of a workbook being written, rows and
// columns from 0. The first failure of the library is kept.
class XlsxWorksheet {
 public:
  explicit XlsxWorksheet(lxw_worksheet* sheet) : sheet_(sheet) {}

  // A text cell of the trimmed text; an empty text writes no cell.
  void Text(int row, int column, const std::string& text);
  // A number cell; its digits are made exact once the workbook is closed.
  void Number(int row, int column, double value);
  bool failed() const { return error_ != 0; }
  int error() const { return error_; }

 private:
  void Keep(int error);

  lxw_worksheet* sheet_;
  int error_ = 0;  // the library's first error
};

// Writes a workbook of one worksheet, whose cells `fill` writes row after
// row (each row is let go of as the next one starts), under the file's
// temporary name; `numberAt` then gives the number of each number cell again,
// which is written in the shortest form that reads back exactly. A failure
// stays in the file.
void WriteXlsxWorkbook(OutputFile& file, const std::function<void(XlsxWorksheet& sheet)>& fill,
                       const XlsxNumberAt& numberAt);

}  // namespace corvane
