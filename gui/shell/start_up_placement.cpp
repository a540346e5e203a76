/*
 * Tries side by side, then stacked, then overlapping, and returns the top left corners of the
 * first arrangement that fits.
 */
#include "gui/shell/start_up_placement.h"

#include <algorithm>

#include "gui/shell/centre_window.h"

namespace corvane {

StartUpPlaces PlaceMainAndSheet(const QSize& area, const QRect& main, const QSize& sheet) {
  if (main.width() + sheet.width() <= area.width()) {
    const int left = CentredOffset(area.width(), main.width() + sheet.width(), 2);
    // Only the widths were tested, so the taller window may exceed the area; the clamp keeps its
    // top edge in view.
    const int top =
        std::max(CentredOffset(area.height(), std::max(main.height(), sheet.height()), 2), 0);
    return {{left, top}, {left + main.width(), top}};
  }
  if (main.height() + sheet.height() <= area.height()) {
    const int top = CentredOffset(area.height(), main.height() + sheet.height(), 2);
    const int mainLeft = std::max(CentredOffset(area.width(), main.width(), 2), 0);
    const int sheetLeft = std::max(CentredOffset(area.width(), sheet.width(), 2), 0);
    return {{mainLeft, top}, {sheetLeft, top + main.height()}};
  }
  // With an area 1000 wide, a main window from 100 to 699 and a sheet 500 wide, the right has more
  // room (301 against 100), so the sheet starts at 500 and covers 200 pixels.
  const bool right = area.width() - main.right() >= main.left();
  const int left = right ? std::max(area.width() - sheet.width(), 0) : 0;
  return {main.topLeft(), {left, std::max(main.top(), 0)}};
}

}  // namespace corvane
