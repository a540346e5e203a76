#pragma once
#include <QWidget>

namespace corvane {

// Hides a control that keeps its place, so that the dialog keeps its size
// while the control comes and goes.
void KeepPlaceWhenHidden(QWidget* widget);

}  // namespace corvane
