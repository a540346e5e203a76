#include "gui/files/new_drive_dialog.h"

#include <QVBoxLayout>

#include "gui/ports/qt_messages.h"
#include "gui/ports/window_thread.h"

namespace corvane {

NewDriveDialog::NewDriveDialog(DriveChange& change, QWidget* parent)
    : QDialog(parent),
      change_(change),
      label2_(new QLabel(DisplayText(change.Prompt()), this)),
      drive1_(new QListWidget(this)),
      label1_(new QLabel(DisplayText(change.note()), this)),
      command1_(new QPushButton("O&K", this)) {
  setWindowTitle("Drive change");
  setObjectName("NewDrive");
  label2_->setObjectName("Label2");
  label2_->setTextFormat(Qt::PlainText);
  drive1_->setObjectName("Drive1");
  label1_->setObjectName("Label1");
  label1_->setTextFormat(Qt::PlainText);
  label1_->hide();
  command1_->setObjectName("Command1");
  command1_->setDefault(true);
  for (const std::string& drive : change.drives()) drive1_->addItem(QString::fromStdString(drive));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label2_);
  layout->addWidget(drive1_);
  layout->addWidget(label1_);
  layout->addWidget(command1_, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The selection, not the current row: the list makes its first row current
  // when it takes the focus, and that must not choose a drive for the user.
  connect(drive1_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> picked = drive1_->selectedItems();
    if (!picked.isEmpty()) ChooseDrive(drive1_->row(picked.first()));
  });
  connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
}

void NewDriveDialog::ChooseDrive(int row) {
  if (row < 0 || row >= drive1_->count()) return;
  change_.Choose(drive1_->item(row)->text().toStdString());
  label1_->setText(DisplayText(change_.note()));
  label1_->show();
}

// O&K is also the cancel button: Escape and closing the window end the
// dialog the same way.
void NewDriveDialog::done(int result) {
  change_.Confirm();
  label1_->setText(QString());
  QDialog::done(result);
}

void QtDriveChooser::ChooseNewDrive(DriveChange& change) {
  AskWindowThread([this, &change] {
    NewDriveDialog dialog(change, parent_);
    dialog.exec();
  });
}

}  // namespace corvane
