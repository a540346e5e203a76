/*
 * Paints a four-by-four grid of coloured cells on a transparent square of the size asked for, and
 * builds the icon from four such pictures.
 */
#include "gui/shell/program_icon.h"

#include <QPainter>

namespace corvane {

QPixmap ProgramPicture(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal cell = size / 4.0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      // The label row and column in slate, the flows in teal, the diagonal darker.
      QColor colour = (r == 0 || c == 0) ? QColor(70, 84, 104)
                      : (r == c)         ? QColor(0, 110, 120)
                                         : QColor(64, 170, 170);
      if (r == 0 && c == 0) colour = QColor(230, 180, 40);
      // The square is inset by one pixel on each side to leave a gap: at size 16 a cell is 4 wide
      // and its square 2.
      painter.fillRect(QRectF(c * cell + 1, r * cell + 1, cell - 2, cell - 2), colour);
    }
  }
  return picture;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64}) icon.addPixmap(ProgramPicture(size));
  return icon;
}

}  // namespace corvane
