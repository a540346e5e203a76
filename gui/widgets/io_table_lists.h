#pragma once
#include "core/values/labeled_matrix.h"
#include "gui/widgets/selection_lists.h"

namespace corvane {

// Fills the lists of a dialog that opens with the three blocks of an
// input-output table and marks rows one by one in list 3: the sector and
// final demand columns, the value added rows and the marked rows, with the
// last final demand and value added item as the defaults, which stay out
// of the labels until the user's first click.
void FillIOTableLists(SelectionLists& lists, const LabeledMatrix& workspace);

}  // namespace corvane
