/*
 * Hides a widget through a size policy that still reserves its layout space.
 */
#include "gui/widgets/keep_place_when_hidden.h"

namespace corvane {

void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
  widget->hide();
}

}  // namespace corvane
