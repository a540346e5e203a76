#include "gui/files/new_drive_dialog.h"

#include <QVBoxLayout>

#include "gui/ports/qt_messages.h"
#include "gui/ports/window_thread.h"

namespace corvane {

NewDriveDialog::NewDriveDialog(DriveChange& change, QWidget* parent)
    : QDialog(parent),
      change_(change),
      prompt_(new QLabel(DisplayText(change.Prompt()), this)),
      driveList_(new QListWidget(this)),
      note_(new QLabel(DisplayText(change.note()), this)),
      okButton_(new QPushButton("O&K", this)) {
  setWindowTitle("Drive change");
  setObjectName("NewDrive");
  prompt_->setObjectName("Label2");
  prompt_->setTextFormat(Qt::PlainText);
  driveList_->setObjectName("Drive1");
  note_->setObjectName("Label1");
  note_->setTextFormat(Qt::PlainText);
  note_->hide();
  okButton_->setObjectName("Command1");
  okButton_->setDefault(true);
  for (const std::string& drive : change.drives())
    driveList_->addItem(QString::fromStdString(drive));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt_);
  layout->addWidget(driveList_);
  layout->addWidget(note_);
  layout->addWidget(okButton_, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The selection, not the current row: the list makes its first row current
  // when it takes the focus, and that must not choose a drive for the user.
  connect(driveList_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> picked = driveList_->selectedItems();
    if (!picked.isEmpty()) ChooseDrive(driveList_->row(picked.first()));
  });
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void NewDriveDialog::ChooseDrive(int row) {
  if (row < 0 || row >= driveList_->count()) return;
  change_.Choose(driveList_->item(row)->text().toStdString());
  note_->setText(DisplayText(change_.note()));
  note_->show();
}

// O&K is also the cancel button: Escape and closing the window end the
// dialog the same way.
void NewDriveDialog::done(int result) {
  change_.Confirm();
  note_->setText(QString());
  QDialog::done(result);
}

void QtDriveChooser::ChooseNewDrive(DriveChange& change) {
  AskWindowThread([this, &change] {
    NewDriveDialog dialog(change, parent_);
    dialog.exec();
  });
}

}  // namespace corvane
