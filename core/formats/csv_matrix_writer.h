#pragma once
#include <functional>

#include "core/files/output_file.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// Writes matrix columns firstColumn..lastColumn, rows 1..R, as comma-separated
// lines: first the label row (an empty corner, then the column labels), then
// each row's label and its numbers, every one of them (zeros too) in its
// shortest exact form. Labels are quoted, numbers are not. afterRow gets each
// matrix row done.
void WriteCsvMatrix(OutputFile& file, const LabeledMatrix& matrix, int firstColumn, int lastColumn,
                    const std::function<void(int row)>& afterRow);

}  // namespace corvane
