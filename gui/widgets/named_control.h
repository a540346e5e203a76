#pragma once
#include <QSizePolicy>
#include <QString>
#include <QWidget>

namespace corvane {

// A control with its name, as tests and the help find it.
template <typename Control>
Control* Named(Control* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

// Hides a control that keeps its place, so that the dialog keeps its size.
inline void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
  widget->hide();
}

}  // namespace corvane
