/*
 * Loads a matrix file through ReadMatrix, using a context that lives only for the call.
 */
#include "tests/support/written_matrix.h"

#include <gtest/gtest.h>

#include "core/matrix_files/matrix_reader.h"
#include "tests/support/test_context.h"

namespace corvane::testing {

LabeledMatrix ReadWrittenMatrix(const std::string& path, int rows, int columns) {
  TestContext reader;
  reader.state.inputFileLists[0] = {{path}, 0};
  LabeledMatrix result(rows, columns);
  // ASSERT_TRUE would not compile in a non-void function, so a failed read is recorded and result
  // is still returned.
  EXPECT_TRUE(ReadMatrix(reader.context, reader.state.inputFileLists[0], result).ok()) << path;
  return result;
}

}  // namespace corvane::testing
