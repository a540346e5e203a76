#include "core/formats/csv_matrix_format.h"
#include "fuzz/read_into_matrices.h"

// The first byte picks the layout, so that given label counts meet the input too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  corvane::WideTableLayout layout;
  layout.labelRows = data[0] % 4;
  layout.labelColumns = (data[0] >> 2) % 4;
  corvane::fuzz::ReadIntoMatrices(data + 1, size - 1,
                                  [&layout](corvane::ByteReader& reader, corvane::CellStore& cells,
                                            const corvane::ReadProgress& progress) {
                                    return corvane::ReadCsvMatrix(reader, cells, progress, layout);
                                  });
  return 0;
}
