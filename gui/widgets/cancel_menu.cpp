#include "gui/widgets/cancel_menu.h"

#include <QMenuBar>

namespace corvane {

QAction* AddCancelMenu(QDialog& dialog, QLayout& layout) {
  auto* bar = new QMenuBar(&dialog);
  QMenu* file = bar->addMenu("&File");
  file->setObjectName("mnuFile");
  QAction* cancel = file->addAction("&Cancel");
  cancel->setObjectName("mnuCancel");
  cancel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  // Lists and text boxes would take Ctrl+C as a copy; here it cancels, as the menu says.
  cancel->setShortcutContext(Qt::WindowShortcut);
  dialog.addAction(cancel);
  QObject::connect(cancel, &QAction::triggered, &dialog, &QDialog::reject);
  layout.setMenuBar(bar);
  return cancel;
}

}  // namespace corvane
