/*
 * Drives the XLSX reader over both workspaces, with a lambda fitting its longer parameter list to
 * the three arguments ReadIntoMatrices passes.
 */
#include "core/formats/xlsx_matrix_format.h"
#include "fuzz/read_into_matrices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvane::fuzz::ReadIntoMatrices(data, size,
                                  [](corvane::ByteReader& reader, corvane::CellStore& cells,
                                     const corvane::ReadProgress& progress) {
                                    // The limit is the same on both passes, so the 20 x 20
                                    // workspace also meets tables larger than itself.
                                    return corvane::ReadXlsxMatrix(reader, cells, progress, {},
                                                                   corvane::kDefaultAccountLimit);
                                  });
  return 0;
}
