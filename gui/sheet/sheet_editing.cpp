#include "gui/sheet/sheet_editing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <utility>

#include "core/sheet/block_text.h"
#include "core/system/program_identity.h"
#include "gui/widgets/busy_pointer.h"

namespace corvane {
namespace {

const char kNoClipboardText[] = "Cannot retrieve Clipboard text.";

// The cell takes the edit box's text without its leading and trailing blanks.
QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype end = text.size();
  while (first < end && text.at(first) == QLatin1Char(' ')) ++first;
  while (end > first && text.at(end - 1) == QLatin1Char(' ')) --end;
  return text.mid(first, end - first);
}

bool EndsAField(QChar character) {
  return character == QLatin1Char('\t') || character == QLatin1Char('\n') ||
         character == QLatin1Char('\r');
}

// The edit box holds one line: a pasted text leaves its row ends behind.
QString WithoutTrailingRowEnds(QString text) {
  while (!text.isEmpty() && (text.back() == QLatin1Char('\r') || text.back() == QLatin1Char('\n')))
    text.chop(1);
  return text;
}

}  // namespace

SheetEditing::SheetEditing(SheetGrid& grid, QLineEdit& box, Messages& messages,
                           std::function<void()> beep, QObject* parent)
    : QObject(parent),
      grid_(grid),
      box_(box),
      messages_(messages),
      undo_(grid),
      typing_(grid, undo_, std::move(beep)) {
  // Installed after the typing's filter, so this one sees the Delete key first.
  grid_.installEventFilter(this);
  box_.installEventFilter(this);
  connect(&grid_, &SheetGrid::cellEntered, this, &SheetEditing::ShowCell);
  connect(&box_, &QLineEdit::textChanged, this, &SheetEditing::StoreBoxText);
  connect(&typing_, &SheetTyping::changed, this, &SheetEditing::changed);
  connect(this, &SheetEditing::changed, &undo_, &SheetUndo::ForgetRedo);
  connect(&undo_, &SheetUndo::undoAvailable, this, &SheetEditing::undoAvailable);
  connect(&undo_, &SheetUndo::redoAvailable, this, &SheetEditing::redoAvailable);
}

bool SheetEditing::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    Delete();
    return true;
  }
  // The window's menu shortcuts (Ctrl+C, Ctrl+V, Ctrl+U, ...) come before
  // the edit box's and the grid's own: kept from them, the key goes to the
  // menu, and to the control only when no menu entry takes it. Ctrl+A is the
  // exception in the edit box, which selects its text as every text box does
  // (in the grid it stays Save As).
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == &box_ && key->matches(QKeySequence::SelectAll)) return false;
    if (key->modifiers() & Qt::ControlModifier) return true;
  }
  if (watched == &box_ && event->type() == QEvent::FocusIn) {
    // Reached by Tab after the arrow keys moved on, the box would show one
    // cell and write into another.
    ShowCell(grid_.currentRow(), grid_.currentColumn());
    // After the box has placed its caret for the click that focused it.
    QMetaObject::invokeMethod(&box_, &QLineEdit::selectAll, Qt::QueuedConnection);
    undo_.TakeUndoSnapshot(0, 0);
  }
  return QObject::eventFilter(watched, event);
}

void SheetEditing::ShowCell(int row, int column) {
  ShowText(QString::fromUtf8(grid_.cells().Text(row, column)));
}

void SheetEditing::ClearEditBox() { ShowText(QString()); }

void SheetEditing::ShowText(const QString& text) {
  showingCell_ = true;
  box_.setText(text);
  showingCell_ = false;
}

void SheetEditing::StoreBoxText(const QString& text) {
  if (showingCell_) return;
  grid_.sheetModel().SetText(grid_.currentRow(), grid_.currentColumn(), TrimBlanks(text));
  emit changed();
}

void SheetEditing::Copy() {
  QString text;
  if (box_.hasFocus()) {
    text = box_.selectedText();
  } else {
    text = QString::fromUtf8(BlockText(grid_.cells(), grid_.selection()));
    text.replace(QLatin1Char('\r'), QLatin1String("\r\n"));
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(text);
}

void SheetEditing::Cut() {
  Copy();
  Delete();
}

void SheetEditing::Paste() {
  const QString read = QGuiApplication::clipboard()->text();
  if (read.isEmpty()) {
    messages_.Show(
        {kNoClipboardText, ProgramIdentity{}.title, MessageIcon::Warning, MessageButtons::Ok});
    return;
  }
  std::string text = read.toStdString();
  if (!EndsAField(read.back())) text += '\r';
  undo_.TakeUndoSnapshot(RowsToPaste(text), ColsToPaste(text));
  if (box_.hasFocus()) {
    box_.insert(WithoutTrailingRowEnds(read));
  } else {
    BusyPointer busy;
    const GridRange selection = grid_.selection();
    Paste_to_Grid(grid_.cells(), selection.top, selection.left, text);
    grid_.sheetModel().CellsChanged(selection.top, selection.left, grid_.rows() - 1,
                                    grid_.columns() - 1);
    ShowCell(grid_.currentRow(), grid_.currentColumn());
  }
  emit changed();
}

void SheetEditing::Delete() {
  if (box_.hasFocus()) {
    box_.clear();
  } else {
    const GridRange selection = grid_.selection();
    grid_.cells().Clear(selection.top, selection.left, selection.bottom, selection.right);
    grid_.sheetModel().CellsChanged(selection.top, selection.left, selection.bottom,
                                    selection.right);
  }
  emit changed();
}

void SheetEditing::UndoLastChange() { undo_.UndoLastChange(); }

void SheetEditing::RedoLastUndo() { undo_.RedoLastUndo(); }

void SheetEditing::SelectAll() {
  if (box_.hasFocus()) {
    box_.selectAll();
    return;
  }
  grid_.SetCurrentCell(grid_.fixedRows(), grid_.fixedColumns());
  grid_.SetSelectionEnd(grid_.rows() - 1, grid_.columns() - 1);
}

void SheetEditing::SetUndoDisabled(bool disabled) { undo_.SetDisabled(disabled); }

}  // namespace corvane
