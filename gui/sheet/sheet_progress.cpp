#include "gui/sheet/sheet_progress.h"

namespace corvane {

void SheetProgress::ShowBar() {
  if (status_) status_->hide();
  if (bar_) bar_->raise();
  shown_.ShowBar();
}

void SheetProgress::HideBar() {
  shown_.HideBar();
  if (status_) status_->show();
}

}  // namespace corvane
