#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/formats/byte_reader.h"
#include "core/formats/cell_store.h"
#include "core/formats/format_read_result.h"
#include "core/values/account_limit.h"
#include "core/values/labeled_matrix.h"

namespace corvane::fuzz {

// Feeds the bytes to a format reader twice: into a small 20 x 20 workspace as
// the second file of a list (column offset 5), and into the largest one as
// the first, so that both the dropping and the storing paths meet the input.
template <typename Reader>
void ReadIntoMatrices(const uint8_t* data, size_t size, Reader read) {
  static LabeledMatrix small(20, 20);
  static LabeledMatrix large(kDefaultAccountLimit, kDefaultAccountLimit);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  size_t last = 0;
  const ReadProgress progress = [&last, size](size_t position) {
    if (position < last || position > size) __builtin_trap();  // progress must move forward
    last = position;
  };
  struct Target {
    LabeledMatrix& matrix;
    int offset;
  };
  for (const Target& target : {Target{small, 5}, Target{large, 0}}) {
    ByteReader reader(bytes);
    CellStore cells(target.matrix, target.matrix.rows(), target.matrix.columns(), target.offset);
    last = 0;
    read(reader, cells, progress);
  }
}

}  // namespace corvane::fuzz
