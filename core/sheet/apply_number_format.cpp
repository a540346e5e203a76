#include "core/sheet/apply_number_format.h"

#include <algorithm>

#include "core/formats/leading_number.h"
#include "core/report/format_number.h"
#include "core/values/general_number.h"

namespace corvane {

void ApplyNumberFormat(SheetCells& cells, const std::string& pattern,
                       const NumberFormatBlock& block) {
  for (int column = std::max(block.firstColumn, 0); column < cells.columns(); ++column) {
    for (int row = std::max(block.firstRow, 0); row < cells.rows(); ++row) {
      const double value = LeadingNumber(cells.Text(row, column));
      if (value == 0) continue;
      cells.SetText(row, column,
                    pattern.empty() ? GeneralNumber(value) : FormatNumber(value, pattern));
    }
    cells.SetWidth(column, block.width);
    cells.SetRightAligned(column, true);
  }
}

}  // namespace corvane
