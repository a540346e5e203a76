/*
 * Turns key presses on the grid into edits of the selected block. The event filter sorts out
 * navigation, menu and focus keys, and hands the remaining characters to Type, which changes
 * column widths, moves on or edits. The flag newEntry_ links the keystrokes: while it is set, the
 * next accepted character replaces the cells' text, and afterwards characters are added to it.
 */
#include "gui/sheet/sheet_typing.h"

#include <QKeyEvent>
#include <utility>

#include "core/sheet/cell_typing.h"
#include "gui/widgets/busy_pointer.h"

namespace corvane {
namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;

bool IsNavigationKey(int key) {
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

// Keys that type nothing into a cell and keep their usual meaning: moving
// the focus on, and Delete, which the window runs as its Delete command.
bool IsPassedOn(int key) {
  return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete;
}

// The character a key types; 0 for keys that type none (Shift, F2, ...).
char32_t TypedCharacter(const QKeyEvent& key) {
  // Backspace and both Enter keys are mapped by key code, so they do not depend on the text the
  // platform attaches to them.
  switch (key.key()) {
    case Qt::Key_Backspace:
      return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kEnter;
    default:
      break;
  }
  const QList<uint> typed = key.text().toUcs4();
  return typed.isEmpty() ? 0 : typed.front();
}

}  // namespace

SheetTyping::SheetTyping(SheetGrid& grid, SheetUndo& undo, std::function<void()> beep,
                         QObject* parent)
    : QObject(parent), grid_(grid), undo_(undo), beep_(std::move(beep)) {
  grid_.installEventFilter(this);
  connect(&grid_, &SheetGrid::cellEntered, this, [this] { newEntry_ = true; });
}

bool SheetTyping::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Tested before the modifiers, so Ctrl+Home starts a new entry as Home does. Returning false
  // lets the grid do the actual move.
  if (IsNavigationKey(key->key())) {
    newEntry_ = true;
    return false;
  }
  // Shift is not in this set, since capitals and shifted signs are typed with it.
  const bool withMenuModifier =
      key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (withMenuModifier || IsPassedOn(key->key())) return false;
  const char32_t typed = TypedCharacter(*key);
  if (typed == 0) return false;
  Type(typed);
  return true;
}

void SheetTyping::Type(char32_t character) {
  if (character == U'<' || character == U'>') {
    ChangeWidths(character == U'>' ? kWidthStep : -kWidthStep);
    newEntry_ = false;
    return;
  }
  // Taken before Edit clears anything, and not again within the entry: typing 1 and 2 over a
  // single cell holding 7 is one step of undo, back to 7.
  if (newEntry_) undo_.TakeUndoSnapshot(0, 0);
  if (character != kBackspace && character != kEnter && !IsCellCharacter(character)) {
    beep_();
    return;
  }
  if (character == kEnter) {
    Enter();
  } else {
    Edit(character);
  }
}

void SheetTyping::ChangeWidths(int twips) {
  BusyPointer busy;
  const GridRange block = grid_.selection();
  for (int column = block.left; column <= block.right; ++column) {
    const int width = grid_.ColumnWidth(column) + twips;
    // A column that would shrink to nothing keeps its width: 120 twips narrows to 70, then 20, and
    // stays at 20.
    if (width > 0) grid_.SetColumnWidth(column, width);
  }
}

// Moves to the right of the whole selection, in the current row. In the last column the cell
// stays, but the next character still starts a new entry.
void SheetTyping::Enter() {
  const int lastColumn = grid_.selection().right;
  if (lastColumn < grid_.columns() - 1) grid_.SetCurrentCell(grid_.currentRow(), lastColumn + 1);
  newEntry_ = true;
  emit changed();
}

// Typing 5 over 12 clears the cell and appends, giving 5; a 6 then makes 56 and Backspace 5 again.
// Backspace as the first key only clears the block, with nothing left to drop. Later, an empty
// current cell makes it do nothing, and no change is reported.
void SheetTyping::Edit(char32_t character) {
  const GridRange block = grid_.selection();
  SheetCells& cells = grid_.cells();
  const bool wasNewEntry = std::exchange(newEntry_, false);
  if (wasNewEntry) {
    cells.Clear(block.top, block.left, block.bottom, block.right);
  } else if (character == kBackspace &&
             cells.Text(grid_.currentRow(), grid_.currentColumn()).empty()) {
    return;
  }
  if (character != kBackspace) {
    // The cast to char relies on Type having turned away what IsCellCharacter refuses.
    AppendToBlock(cells, block, static_cast<char>(character));
  } else if (!wasNewEntry) {
    DropLastCharacter(cells, block);
  }
  grid_.sheetModel().CellsChanged(block.top, block.left, block.bottom, block.right);
  emit changed();
}

}  // namespace corvane
