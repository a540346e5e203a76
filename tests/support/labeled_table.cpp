/*
 * Turns vectors into a labelled matrix and a matrix into the bytes of its text form, so expected
 * file contents can be built in memory.
 */
#include "tests/support/labeled_table.h"

#include "core/values/general_number.h"
#include "core/values/label_text.h"

namespace corvane::testing {

LabeledMatrix LabeledTable(const std::vector<std::string>& rowLabels,
                           const std::vector<std::string>& columnLabels,
                           const std::vector<std::vector<double>>& values) {
  // The width comes from the first row, so the values must not be empty and no later row may be
  // shorter.
  LabeledMatrix table(static_cast<int>(values.size()), static_cast<int>(values[0].size()));
  for (int r = 1; r <= table.rows(); ++r) {
    if (!rowLabels.empty()) table.setRowLabel(r, rowLabels[size_t(r - 1)]);
    for (int c = 1; c <= table.columns(); ++c)
      table.at(r, c) = values[size_t(r - 1)][size_t(c - 1)];
  }
  // An empty label list stops this loop before its first pass.
  for (int c = 1; c <= table.columns() && !columnLabels.empty(); ++c) {
    table.setColumnLabel(c, columnLabels[size_t(c - 1)]);
  }
  return table;
}

std::string TextMatrixBytes(const LabeledMatrix& matrix) {
  std::string bytes;
  const auto line = [&bytes](int r, int c, const std::string& text) {
    bytes += std::to_string(r) + "," + std::to_string(c) + "," + text + "\r\n";
  };
  // Row labels come first, then column labels, then cells row by row; a comparison of bytes
  // depends on this order.
  for (int r = 1; r <= matrix.rows(); ++r) line(r, 0, TrimBlanks(matrix.rowLabel(r)));
  for (int c = 1; c <= matrix.columns(); ++c) line(0, c, TrimBlanks(matrix.columnLabel(c)));
  for (int r = 1; r <= matrix.rows(); ++r) {
    for (int c = 1; c <= matrix.columns(); ++c) line(r, c, GeneralNumber(matrix.at(r, c)));
  }
  return bytes;
}

}  // namespace corvane::testing
