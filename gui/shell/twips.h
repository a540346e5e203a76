#pragma once
#include <QWidget>

namespace corvane {

// Window sizes are stated in twips (1/1440 inch); the screen counts pixels.
inline int TwipsToPixels(int twips, const QWidget& widget) {
  return twips * widget.logicalDpiX() / 1440;
}

}  // namespace corvane
