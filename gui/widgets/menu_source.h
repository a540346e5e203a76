#pragma once
#include <QList>
#include <QMenu>

namespace corvane {

// A child window of the frame that brings its own menus; while it is
// active the frame shows them, with its Window menu before the last one.
class MenuSource {
 public:
  virtual ~MenuSource() = default;
  virtual QList<QMenu*> Menus() const = 0;
};

}  // namespace corvane
