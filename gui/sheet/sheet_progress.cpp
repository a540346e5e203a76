/*
 * Swaps the status label and the progress bar, going through QPointer copies so that a widget
 * destroyed meanwhile is skipped.
 */
#include "gui/sheet/sheet_progress.h"

#include "gui/ports/window_thread.h"

namespace corvane {

void SheetProgress::ShowBar() {
  TellWindowThread(status_, [status = status_, bar = bar_] {
    if (status) status->hide();
    if (bar) bar->raise();
  });
  shown_.ShowBar();
}

void SheetProgress::HideBar() {
  shown_.HideBar();
  TellWindowThread(status_, [status = status_] {
    if (status) status->show();
  });
}

}  // namespace corvane
