#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/formats/byte_reader.h"
#include "core/formats/cell_store.h"
#include "core/formats/format_read_result.h"
#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// What a format reader made of some bytes, besides what it stored.
struct ReadOutcome {
  FormatReadResult::Status status = FormatReadResult::Status::Ok;
  int errorCode = 0;
  std::string place;
  int highestRow = 0;
  int highestColumn = 0;
  std::vector<size_t> positions;  // the progress reports, in order
};

// Reads bytes with a format reader into the whole of matrix, as the file of a
// list whose earlier files reached columnOffset.
template <typename Reader>
ReadOutcome ReadBytes(Reader read, std::string_view bytes, LabeledMatrix& matrix,
                      int columnOffset = 0) {
  ByteReader reader(bytes);
  CellStore cells(matrix, matrix.rows(), matrix.columns(), columnOffset);
  ReadOutcome outcome;
  const FormatReadResult result =
      read(reader, cells, [&outcome](size_t position) { outcome.positions.push_back(position); });
  outcome.status = result.status;
  outcome.errorCode = result.errorCode;
  outcome.place = result.place;
  outcome.highestRow = cells.highestRow();
  outcome.highestColumn = cells.highestColumn();
  return outcome;
}

// True when no value and no label of the matrix (scratch slots included) was touched.
inline bool IsUntouched(const LabeledMatrix& matrix) {
  const std::string blank(16, ' ');
  for (int r = 0; r <= matrix.rows() + 1; ++r) {
    if (matrix.rowLabel(r) != blank) return false;
    for (int c = 0; c <= matrix.columns() + 1; ++c) {
      if (matrix.at(r, c) != 0) return false;
    }
  }
  for (int c = 0; c <= matrix.columns() + 1; ++c) {
    if (matrix.columnLabel(c) != blank) return false;
  }
  return true;
}

}  // namespace corvane::testing
