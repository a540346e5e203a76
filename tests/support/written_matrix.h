#pragma once
#include <string>

#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// A matrix file that a run wrote, read back for its stated size by a
// reader of its own (the run's input list must not name its output).
LabeledMatrix ReadWrittenMatrix(const std::string& path, int rows, int columns);

}  // namespace corvane::testing
