/*
 * Moves a window to an offset computed per axis from the space it leaves free.
 */
#include "gui/shell/centre_window.h"

#include <QGuiApplication>
#include <QScreen>

namespace corvane {

// With 1080 and 480 the offset is 300 for divisor 2 and 200 for divisor 3.
int CentredOffset(int screen, int window, int divisor) { return (screen - window) / divisor; }

void CentreWindow(QWidget& window, int divisor) {
  if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
  const QWidget* parent = window.isWindow() ? nullptr : window.parentWidget();
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  const QSize area = parent ? parent->size() : screen->availableGeometry().size();
  // A child is placed in its parent's coordinates, hence the zero origin; a top-level window
  // starts from the available area's corner.
  const QPoint origin = parent ? QPoint() : screen->availableGeometry().topLeft();
  const QSize size = window.frameGeometry().size();
  window.move(origin + QPoint(CentredOffset(area.width(), size.width(), divisor),
                              CentredOffset(area.height(), size.height(), divisor)));
}

}  // namespace corvane
