#pragma once
#include <QAction>

namespace corvane {

// Every entry of a sheet window's menus. The window runs its own document
// commands; the cell editing and the row, column and format commands wire
// their entries here, which stay disabled until they are.
struct SheetActions {
  // "&File"
  QAction* newSheet = nullptr;
  QAction* open = nullptr;
  QAction* save = nullptr;
  QAction* saveAs = nullptr;
  QAction* close = nullptr;
  QAction* exit = nullptr;
  // "&Edit"
  QAction* copy = nullptr;
  QAction* cut = nullptr;
  QAction* paste = nullptr;
  QAction* deleteCells = nullptr;
  QAction* erase = nullptr;
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  QAction* selectAll = nullptr;
  QAction* goTo = nullptr;
  QAction* calculator = nullptr;
  // "&Options"
  QAction* freezeHeadings = nullptr;  // checked while the labels row is frozen
  QAction* freezeStubs = nullptr;     // checked while the labels column is frozen
  QAction* freezeBoth = nullptr;
  QAction* insert = nullptr;
  QAction* remove = nullptr;
  QAction* resize = nullptr;
  QAction* scientific = nullptr;
  QAction* decimal = nullptr;
  QAction* noFormatting = nullptr;
  QAction* disableUndo = nullptr;
  // "&Help"
  QAction* helpOnHelp = nullptr;
  QAction* contents = nullptr;
  QAction* about = nullptr;
};

}  // namespace corvane
