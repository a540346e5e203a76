#pragma once
#include <QIcon>
#include <QPixmap>

namespace corvane {

// The program's picture: a small labelled matrix, drawn rather than loaded
// so that it can never be missing.
QPixmap ProgramPicture(int size);

// The window icon that the main window gives to every other window.
QIcon ProgramIcon();

}  // namespace corvane
