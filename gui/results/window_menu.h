#pragma once
#include <QMdiArea>
#include <QMenu>

namespace corvane {

// The "&Window" menu of a child window of the frame: cascade, tile (one
// window above the other, each as wide as the frame), arrange the minimised
// windows along the bottom, and the list of open windows to switch to.
QMenu* MakeWindowMenu(QMdiArea* area, QWidget* parent);

// Stacks the frame's visible, not minimised, child windows top to bottom.
void TileHorizontally(QMdiArea* area);

// Lines the minimised child windows up along the bottom of the frame.
void ArrangeIcons(QMdiArea* area);

}  // namespace corvane
