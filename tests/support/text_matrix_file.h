#pragma once
#include <string>
#include <vector>

#include "core/values/labeled_matrix.h"
#include "tests/support/test_context.h"

namespace corvane::testing {

using MatrixRows = std::vector<std::vector<double>>;

// A matrix with the given rows, its rows labelled `tag` + "R1", "R2", ...
// and its columns `tag` + "C1", ..., so that a result shows whose labels it
// kept.
LabeledMatrix TaggedMatrix(const MatrixRows& rows, const std::string& tag);

// The same matrix as the bytes of a text matrix file.
std::string TaggedMatrixFile(const MatrixRows& rows, const std::string& tag);

// The matrix file that a run wrote, read back at the size it should have
// (a failed read fails the test).
LabeledMatrix ReadBackMatrix(TestContext& t, const std::string& path, int rows, int columns);

}  // namespace corvane::testing
