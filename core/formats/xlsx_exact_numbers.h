#pragma once
#include <functional>
#include <string>

namespace corvane {

// The exact number written at a cell (row and column counted from 0, as the
// XLSX library counts them); false when no number belongs there.
using XlsxNumberAt = std::function<bool(int row, int column, double& value)>;

// The XLSX library prints its numbers with 16 significant digits, which
// loses the last bits of the numbers that need 17 and rounds the largest
// doubles beyond the range of a double. This rewrites the value of every
// number cell of the part `sheetPart` of the finished workbook `name` as the
// shortest text that reads back exactly ("0.1", "-0", "5e-324",
// "1.7976931348623157e+308"). The part is streamed, never held whole; the
// archive is rebuilt beside `name` and renamed over it. A number cell with
// no number to take fails the rewrite. Returns 0 or an errno value; on
// failure `name` is left as the library wrote it.
int WriteExactXlsxNumbers(const std::string& name, const std::string& sheetPart,
                          const XlsxNumberAt& numberAt);

}  // namespace corvane
