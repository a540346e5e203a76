/*
 * Input bytes go unchanged to ReadTextMatrix, once per workspace; progress running backwards
 * traps.
 */
#include "core/formats/text_matrix_format.h"
#include "fuzz/read_into_matrices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvane::fuzz::ReadIntoMatrices(data, size, corvane::ReadTextMatrix);
  return 0;
}
