/*
 * Watches an option button for focus that arrives by Tab or Shift+Tab and hands it to the checked
 * button under the same parent. Focus from a click or an arrow key has another reason and is left
 * alone.
 */
#include "gui/widgets/chosen_option_focus.h"

#include <QFocusEvent>

namespace corvane {
namespace {

class ChosenOptionFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (option == nullptr || option->isChecked() || option->parentWidget() == nullptr) return false;
    for (QRadioButton* sibling :
         option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
      if (sibling->autoExclusive() && sibling->isChecked() && sibling->isVisible()) {
        // The sibling's own filter sees this focus too, but stops there because that button is
        // checked, so focus is not passed round in a circle.
        sibling->setFocus(reason);
        break;
      }
    }
    return false;
  }
};

}  // namespace

void TabToChosenOption(QRadioButton* option) {
  // The option is the filter's parent and deletes it.
  option->installEventFilter(new ChosenOptionFocus(option));
}

}  // namespace corvane
