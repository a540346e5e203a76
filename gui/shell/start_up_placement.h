#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace corvane {

// Where the start-up puts the main window and the first sheet.
struct StartUpPlaces {
  QPoint main;
  QPoint sheet;
};

// Places the first sheet so that it leaves the main window in view: beside
// it when the frame is wide enough for both, else below it when the frame
// is tall enough, the two centred in the frame as one block. When neither
// fits, the main window stays where it is and the sheet takes the side with
// more room, reaching over the main window no further than it must.
StartUpPlaces PlaceMainAndSheet(const QSize& area, const QRect& main, const QSize& sheet);

}  // namespace corvane
