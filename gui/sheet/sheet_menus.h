#pragma once
#include <QList>
#include <QMenu>
#include <QWidget>

#include "gui/sheet/sheet_actions.h"

namespace corvane {

// The menus of a sheet window: "&File", "&Edit", "&Options" and "&Help".
struct SheetMenus {
  QMenu* file = nullptr;
  QMenu* edit = nullptr;
  QMenu* options = nullptr;
  QMenu* help = nullptr;

  QList<QMenu*> list() const { return {file, edit, options, help}; }
};

// Builds the menus of `window` with every entry and its keys, keeping the
// entries in `actions` for the window and its commands to wire. The entries
// of the editing commands start disabled, until those commands wire them;
// the keys act in this window only, so that sheets side by side in one
// frame do not fight over them.
SheetMenus BuildSheetMenus(QWidget& window, SheetActions& actions);

}  // namespace corvane
