#pragma once
#include <QString>

namespace corvane {

// A new control under the name that tests and help look it up by.
template <typename Control>
Control* Named(Control* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

}  // namespace corvane
