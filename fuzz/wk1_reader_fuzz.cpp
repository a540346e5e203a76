/*
 * Input bytes go unchanged to ReadWk1Matrix, once per workspace; progress running backwards traps.
 */
#include "core/formats/wk1_format.h"
#include "fuzz/read_into_matrices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvane::fuzz::ReadIntoMatrices(data, size, corvane::ReadWk1Matrix);
  return 0;
}
