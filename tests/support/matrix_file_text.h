#pragma once
#include <string>

#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// A matrix as a text matrix file: its labels and its non-zero cells.
std::string MatrixFileText(const LabeledMatrix& m);

}  // namespace corvane::testing
