#include "core/sheet/apply_number_format.h"

#include <algorithm>

#include "core/formats/leading_number.h"
#include "core/report/format_number.h"
#include "core/values/general_number.h"

namespace corvane {

void ApplyNumberFormat(SheetCells& cells, const std::string& pattern,
                       const NumberFormatBlock& block) {
  const int firstColumn = std::max(block.firstColumn, 0);
  // Row by row, the order the cells are stored in: a million cells read
  // column by column would miss the cache on every one.
  for (int row = std::max(block.firstRow, 0); row < cells.rows(); ++row) {
    for (int column = firstColumn; column < cells.columns(); ++column) {
      const double value = LeadingNumber(cells.Text(row, column));
      if (value == 0) continue;
      cells.SetText(row, column,
                    pattern.empty() ? GeneralNumber(value) : FormatNumber(value, pattern));
    }
  }
  for (int column = firstColumn; column < cells.columns(); ++column) {
    cells.SetWidth(column, block.width);
    cells.SetRightAligned(column, true);
  }
}

}  // namespace corvane
