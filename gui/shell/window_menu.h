#pragma once
#include <QMdiArea>
#include <QMenu>

namespace corvane {

// The "&Window" menu every child window shares: cascade, tile, arrange
// icons, then the list of open windows with the active one checked.
QMenu* MakeWindowMenu(QMdiArea& area, QWidget* parent);

}  // namespace corvane
