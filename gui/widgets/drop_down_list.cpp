/*
 * Emits droppingDown before the list opens, so directly connected slots finish changing the items
 * first.
 */
#include "gui/widgets/drop_down_list.h"

namespace corvane {

void DropDownList::showPopup() {
  emit droppingDown();
  QComboBox::showPopup();
}

}  // namespace corvane
