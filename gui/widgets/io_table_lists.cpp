/*
 * Refills the selection lists from a table's labels, emptying them first because filling only
 * appends.
 */
#include "gui/widgets/io_table_lists.h"

#include "core/models/io_table_blocks.h"

namespace corvane {

void FillIOTableLists(SelectionLists& lists, const LabeledMatrix& workspace) {
  constexpr int kMarkedRows = 3;
  lists.clearLists();
  lists.fillColumns(kSectorList, workspace);
  lists.fillColumns(kFinalDemandList, workspace);
  lists.fillRows(kValueAddedList, workspace);
  lists.fillRows(kMarkedRows, workspace);
  for (const int list : {kFinalDemandList, kValueAddedList}) {
    const int items = lists.list(list)->count();
    if (items > 0) lists.setDefaultItem(list, items - 1);
  }
  // Must stay last: setDefaultItem acts as a click and writes the labels that are blanked here.
  lists.clearLabels();
}

}  // namespace corvane
