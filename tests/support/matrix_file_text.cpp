/*
 * Turns a matrix into CR LF lines of row, column and content, where column 0 marks a row label and
 * row 0 a column label.
 */
#include "tests/support/matrix_file_text.h"

#include "core/values/general_number.h"
#include "core/values/label_text.h"

namespace corvane::testing {

std::string MatrixFileText(const LabeledMatrix& m) {
  std::string text;
  for (int r = 1; r <= m.rows(); ++r) {
    text += std::to_string(r) + ",0," + TrimBlanks(m.rowLabel(r)) + "\r\n";
  }
  for (int c = 1; c <= m.columns(); ++c) {
    text += "0," + std::to_string(c) + "," + TrimBlanks(m.columnLabel(c)) + "\r\n";
  }
  for (int r = 1; r <= m.rows(); ++r) {
    for (int c = 1; c <= m.columns(); ++c) {
      // A zero cell gets no line, so an all-zero matrix yields its labels alone.
      if (m.at(r, c) != 0) {
        text +=
            std::to_string(r) + "," + std::to_string(c) + "," + GeneralNumber(m.at(r, c)) + "\r\n";
      }
    }
  }
  return text;
}

}  // namespace corvane::testing
