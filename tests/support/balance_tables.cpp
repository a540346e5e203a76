/*
 * Builds small labelled use and make tables from rows of numbers and writes a table out as text.
 * The two balance functions add fixed labels and leave the copying to LabeledTable, which shifts
 * from the vectors' 0-based indexes to the matrix's 1-based ones.
 */
#include "tests/support/balance_tables.h"

#include <sstream>

#include "core/values/label_text.h"
#include "tests/support/test_context.h"

namespace corvane::testing {

LabeledMatrix LabeledTable(const TableRows& data, const std::vector<std::string>& rowLabels,
                           const std::vector<std::string>& columnLabels) {
  // The first row sets the width, so there must be at least one row, no later row may be shorter,
  // and each row and column needs a label.
  LabeledMatrix table(static_cast<int>(data.size()), static_cast<int>(data[0].size()));
  for (int r = 1; r <= table.rows(); ++r) {
    table.setRowLabel(r, rowLabels[size_t(r - 1)]);
    for (int c = 1; c <= table.columns(); ++c) table.at(r, c) = data[size_t(r - 1)][size_t(c - 1)];
  }
  for (int c = 1; c <= table.columns(); ++c) table.setColumnLabel(c, columnLabels[size_t(c - 1)]);
  return table;
}

LabeledMatrix BalanceUseTable(const TableRows& data) {
  return LabeledTable(data, {"Grain", "Cloth", "Wages", "Gross output"},
                      {"Farms", "Mills", "Households", "Total demand"});
}

LabeledMatrix BalanceMakeTable(const TableRows& data) {
  std::vector<std::string> columns = {"Grain made", "Cloth made", "Fish made"};
  // Three columns of data leave Grain and Cloth before "Sold"; Fish appears only with four.
  columns.resize(data[0].size() - 1);
  columns.push_back("Sold");
  return LabeledTable(data, {"Farm make", "Mill make", "Made"}, columns);
}

void WriteTextMatrixFile(const std::string& path, const LabeledMatrix& table) {
  std::ostringstream text;
  // With 17 significant digits a double reads back as exactly the same value.
  text.precision(17);
  for (int r = 1; r <= table.rows(); ++r) {
    text << ' ' << r << " , 0 ," << TrimTrailingBlanks(table.rowLabel(r)) << "\r\n";
  }
  for (int c = 1; c <= table.columns(); ++c) {
    text << " 0 , " << c << " ," << TrimTrailingBlanks(table.columnLabel(c)) << "\r\n";
  }
  for (int r = 1; r <= table.rows(); ++r) {
    for (int c = 1; c <= table.columns(); ++c) {
      text << r << ',' << c << ',' << table.at(r, c) << "\r\n";
    }
  }
  WriteFileBytes(path, text.str());
}

}  // namespace corvane::testing
