/*
 * Builds the sheet window's File, Edit, Options and Help menus and hands each entry back through
 * SheetActions, so that the window can connect and enable it. Nothing is connected to a command
 * here. The fill functions must run before the last steps of BuildSheetMenus, which use the entry
 * pointers they set and pass the finished menus on for their shortcuts.
 */
#include "gui/sheet/sheet_menus.h"

#include "gui/widgets/named_control.h"
#include "gui/widgets/window_shortcuts.h"

namespace corvane {
namespace {

// The menu owns the new entry; the caller only keeps a pointer to it. Without a shortcut argument
// the entry gets an empty key sequence, which means no key.
QAction* AddEntry(QMenu* menu, const QString& caption, const QString& name,
                  const QKeySequence& shortcut = {}) {
  QAction* entry = Named(menu->addAction(caption), name);
  entry->setShortcut(shortcut);
  return entry;
}

// A second key, the one most desktop programs give the command; the
// entry's own key stays first, and is the one its menu shows.
void AddCommonKey(QAction* entry, const QKeySequence& key) {
  // setShortcuts replaces the whole list, so the entry's present key is read back and put first.
  // The entry must therefore have its own key before this call.
  entry->setShortcuts({entry->shortcut(), key});
}

void FillFileMenu(QMenu* menu, SheetActions& a) {
  a.newSheet = AddEntry(menu, "&New", "mnuNew", QKeySequence(Qt::CTRL | Qt::Key_N));
  a.open = AddEntry(menu, "&Open", "mnuOpen", QKeySequence(Qt::CTRL | Qt::Key_O));
  a.save = AddEntry(menu, "&Save", "mnuSave", QKeySequence(Qt::CTRL | Qt::Key_S));
  // Ctrl+A belongs to this entry, except in the edit box, where SheetEditing leaves the key to the
  // box to select its text.
  a.saveAs = AddEntry(menu, "Save &As", "mnuSaveAs", QKeySequence(Qt::CTRL | Qt::Key_A));
  AddCommonKey(a.saveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  a.close = AddEntry(menu, "&Close", "mnuClose");
  menu->addSeparator();
  a.exit = AddEntry(menu, "E&xit", "mnuExit");
}

void FillEditMenu(QMenu* menu, SheetActions& a) {
  a.copy = AddEntry(menu, "&Copy", "mnuCopy", QKeySequence(Qt::CTRL | Qt::Key_C));
  a.cut = AddEntry(menu, "C&ut", "mnuCut", QKeySequence(Qt::CTRL | Qt::Key_X));
  a.paste = AddEntry(menu, "&Paste", "mnuPaste", QKeySequence(Qt::CTRL | Qt::Key_V));
  // Shows no key, because SheetEditing catches the Delete key itself in the grid and the edit box.
  a.deleteCells = AddEntry(menu, "&Delete", "mnuDelete");
  a.erase = AddEntry(menu, "&Erase", "mnuErase");
  // Has no key of its own, as Ctrl+A is taken by Save As.
  a.selectAll = AddEntry(menu, "Select A&ll", "mnuSelectAll");
  menu->addSeparator();
  a.undo = AddEntry(menu, "&Undo", "mnuUndo", QKeySequence(Qt::CTRL | Qt::Key_U));
  AddCommonKey(a.undo, QKeySequence(Qt::CTRL | Qt::Key_Z));
  a.redo = AddEntry(menu, "&Redo", "mnuRedo", QKeySequence(Qt::CTRL | Qt::Key_Y));
  AddCommonKey(a.redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  menu->addSeparator();
  a.goTo = AddEntry(menu, "&Go to", "mnuGoTo", QKeySequence(Qt::CTRL | Qt::Key_G));
  a.calculator = AddEntry(menu, "C&alculator", "mnuCalculator", QKeySequence(Qt::Key_F9));
}

void FillOptionsMenu(QMenu* menu, SheetActions& a) {
  QMenu* freeze = Named(menu->addMenu("&Freeze Titles"), "mnuFreeze");
  a.freezeHeadings =
      AddEntry(freeze, "Column &Headings", "mnuHeadings", QKeySequence(Qt::CTRL | Qt::Key_H));
  a.freezeStubs = AddEntry(freeze, "Row S&tubs", "mnuStubs", QKeySequence(Qt::CTRL | Qt::Key_T));
  a.freezeBoth = AddEntry(freeze, "&Both", "mnuBoth", QKeySequence(Qt::CTRL | Qt::Key_B));
  // Qt flips a checkable entry's mark on every click, whatever the command then does;
  // SheetCommands reports the real state through titlesFrozen.
  a.freezeHeadings->setCheckable(true);
  a.freezeBoth->setCheckable(true);
  a.freezeStubs->setCheckable(true);
  a.insert =
      AddEntry(menu, "&Insert row(s) cols(s)", "mnuInsert", QKeySequence(Qt::CTRL | Qt::Key_I));
  a.remove =
      AddEntry(menu, "&Delete row(s) col(s)", "mnuRemove", QKeySequence(Qt::CTRL | Qt::Key_D));
  a.resize = AddEntry(menu, "&Resize", "mnuResize", QKeySequence(Qt::CTRL | Qt::Key_R));
  QMenu* format = Named(menu->addMenu("&Number Format"), "mnuNumberFormat");
  a.scientific = AddEntry(format, "&Scientific", "mnuScientific");
  a.decimal = AddEntry(format, "&Decimal", "mnuDecimal");
  a.noFormatting = AddEntry(format, "&No formatting", "mnuNoFormatting");
  a.disableUndo = AddEntry(menu, "Disable &Undo", "mnuDisableUndo");
}

void FillHelpMenu(QMenu* menu, SheetActions& a) {
  a.helpOnHelp = AddEntry(menu, "&Help on Help", "mnuHelpOnHelp");
  a.contents = AddEntry(menu, "&Contents", "mnuContents", QKeySequence(Qt::CTRL | Qt::Key_F1));
  a.about = AddEntry(menu, "&About", "mnuAbout");
}

}  // namespace

SheetMenus BuildSheetMenus(QWidget& window, SheetActions& actions) {
  // The window is the parent of each menu and deletes them with itself.
  const SheetMenus menus{Named(new QMenu("&File", &window), "mnuFile"),
                         Named(new QMenu("&Edit", &window), "mnuEdit"),
                         Named(new QMenu("&Options", &window), "mnuOptions"),
                         Named(new QMenu("&Help", &window), "mnuHelp")};
  FillFileMenu(menus.file, actions);
  FillEditMenu(menus.edit, actions);
  FillOptionsMenu(menus.options, actions);
  FillHelpMenu(menus.help, actions);
  const SheetActions& a = actions;
  // These start disabled, and a disabled entry does not answer to its shortcut either. For Undo
  // and Redo, SheetEditing signals when they become available.
  for (QAction* waiting :
       {a.copy, a.cut, a.paste, a.deleteCells, a.selectAll, a.undo, a.redo, a.disableUndo}) {
    waiting->setEnabled(false);
  }
  QList<QAction*> entries;
  // The submenus for freezing and number formats are not added separately, since they hang below
  // Options.
  for (QMenu* menu : menus.list()) entries << menu->menuAction();
  ShortcutsInWindow(&window, entries);
  return menus;
}

}  // namespace corvane
