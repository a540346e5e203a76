#pragma once
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/files/drive_change.h"
#include "core/ports/drive_chooser.h"

namespace corvane {

// The "Drive change" dialog (`NewDrive`): lists the drives the output may
// move to and says where it will be filed.
class NewDriveDialog : public QDialog {
  Q_OBJECT

 public:
  NewDriveDialog(DriveChange& change, QWidget* parent = nullptr);

  QLabel* prompt() const { return prompt_; }
  QLabel* note() const { return note_; }
  QListWidget* driveList() const { return driveList_; }
  QPushButton* okButton() const { return okButton_; }

  // The drive in row `row` of the list was picked.
  void ChooseDrive(int row);

 protected:
  void done(int result) override;

 private:
  DriveChange& change_;
  QLabel* prompt_;
  QListWidget* driveList_;
  QLabel* note_;
  QPushButton* okButton_;
};

// Shows NewDriveDialog over the writer's window, on the window's thread
// whichever thread the writer runs on.
class QtDriveChooser final : public DriveChooser {
 public:
  explicit QtDriveChooser(QWidget* parent = nullptr) : parent_(parent) {}
  void ChooseNewDrive(DriveChange& change) override;

 private:
  QWidget* parent_;
};

}  // namespace corvane
