#pragma once
#include <QRadioButton>

namespace corvane {

// Makes Tab and Shift+Tab enter a group of option buttons on the chosen one
// rather than on the first in the Tab order; the arrow keys still move
// between the options. The group is the button's auto-exclusive siblings.
void TabToChosenOption(QRadioButton* option);

}  // namespace corvane
