/*
 * Makes tagged matrices and their file text for a run to read, and reads back the file a run
 * wrote. TaggedMatrixFile formats what TaggedMatrix builds, so both carry the same labels.
 */
#include "tests/support/text_matrix_file.h"

#include <gtest/gtest.h>

#include "core/matrix_files/matrix_reader.h"

namespace corvane::testing {

LabeledMatrix TaggedMatrix(const MatrixRows& rows, const std::string& tag) {
  const int m = static_cast<int>(rows.size());
  // The width comes from the first row, so there must be at least one row and none may be shorter
  // than it.
  const int n = static_cast<int>(rows[0].size());
  LabeledMatrix table(m, n);
  for (int r = 1; r <= m; ++r) {
    table.setRowLabel(r, tag + "R" + std::to_string(r));
    for (int c = 1; c <= n; ++c) {
      table.at(r, c) = rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
    }
  }
  for (int c = 1; c <= n; ++c) table.setColumnLabel(c, tag + "C" + std::to_string(c));
  return table;
}

std::string TaggedMatrixFile(const MatrixRows& rows, const std::string& tag) {
  const LabeledMatrix table = TaggedMatrix(rows, tag);
  std::string text;
  for (int r = 1; r <= table.rows(); ++r) {
    text += std::to_string(r) + ",0," + table.rowLabel(r) + "\r\n";
  }
  for (int c = 1; c <= table.columns(); ++c) {
    text += "0," + std::to_string(c) + "," + table.columnLabel(c) + "\r\n";
  }
  for (int r = 1; r <= table.rows(); ++r) {
    for (int c = 1; c <= table.columns(); ++c) {
      // Zero cells are written too, and std::to_string keeps six decimals: 0.1234567 becomes
      // 0.123457.
      text += std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(table.at(r, c)) +
              "\r\n";
    }
  }
  return text;
}

LabeledMatrix ReadBackMatrix(TestContext& t, const std::string& path, int rows, int columns) {
  // This overwrites the first input file list in the test's state.
  t.state.inputFileLists[0] = {{path}, 0};
  LabeledMatrix result(rows, columns);
  const MatrixRead read = ReadMatrix(t.context, t.state.inputFileLists[0], result);
  // EXPECT_TRUE lets the function go on, so a matrix is returned even after a failed read. The
  // failure is looked at only when there is one.
  EXPECT_TRUE(read.ok()) << (read.ok() ? "" : read.failure->message);
  return result;
}

}  // namespace corvane::testing
