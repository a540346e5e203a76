#pragma once
#include <QAction>
#include <QDialog>
#include <QLayout>

namespace corvane {

// The dialog's "&File" menu with its one entry "&Cancel" (Ctrl+C), which
// does what the Cancel button does. The menu bar goes on top of `layout`.
QAction* AddCancelMenu(QDialog& dialog, QLayout& layout);

}  // namespace corvane
