#pragma once
#include <QWidget>

namespace corvane {

// The offset that places a window of `window` length on a screen of
// `screen` length: the difference divided by the divisor, as integers.
int CentredOffset(int screen, int window, int divisor);

// Places a window in its normal state at the divided offsets of its
// screen: divisor 2 centres it (dialogs), 3 sets it higher (spreadsheets).
void CentreWindow(QWidget& window, int divisor);

}  // namespace corvane
