#pragma once
#include <string>
#include <vector>

#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// A labelled matrix from its rows of values and its labels (left blank
// when a list is empty).
LabeledMatrix LabeledTable(const std::vector<std::string>& rowLabels,
                           const std::vector<std::string>& columnLabels,
                           const std::vector<std::vector<double>>& values);

// The bytes of a text matrix file that holds `matrix`: "r,c,value" for every
// cell, "r,0,label" and "0,c,label" for every label.
std::string TextMatrixBytes(const LabeledMatrix& matrix);

}  // namespace corvane::testing
