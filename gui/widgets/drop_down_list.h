#pragma once
#include <QComboBox>

namespace corvane {

// A drop-down list that says when it is about to drop down, so that its
// owner can rebuild the items first.
class DropDownList : public QComboBox {
  Q_OBJECT

 public:
  explicit DropDownList(QWidget* parent = nullptr) : QComboBox(parent) {}

  void showPopup() override;

 signals:
  void droppingDown();
};

}  // namespace corvane
