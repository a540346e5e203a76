#include "core/formats/csv_matrix_format.h"
#include "fuzz/read_into_matrices.h"

namespace {

// 0 detects the count, 1 to 3 give it, 4 gives none (bare numbers).
int LabelCount(int picked) {
  const int count = picked % 5;
  if (count == 0) return corvane::WideTableLayout::kDetect;
  return count == 4 ? 0 : count;
}

}  // namespace

// The first byte picks the layout, so that given label counts meet the input too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  corvane::WideTableLayout layout;
  layout.labelRows = LabelCount(data[0]);
  layout.labelColumns = LabelCount(data[0] / 5);
  corvane::fuzz::ReadIntoMatrices(data + 1, size - 1,
                                  [&layout](corvane::ByteReader& reader, corvane::CellStore& cells,
                                            const corvane::ReadProgress& progress) {
                                    return corvane::ReadCsvMatrix(reader, cells, progress, layout);
                                  });
  return 0;
}
