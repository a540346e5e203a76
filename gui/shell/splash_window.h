#pragma once
#include <QLabel>
#include <QWidget>

#include "core/system/program_identity.h"

namespace corvane {

// The window shown while the program starts: its picture, title, version
// and legal notice, kept above every window without taking the focus.
class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  SplashWindow(const ProgramIdentity& identity, const QPixmap& picture, QWidget* parent = nullptr);

  // Lets a message box come to the front while the splash is still shown.
  void StopStayingOnTop();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* image_;
  QLabel* title_;
  QLabel* version_;
  QLabel* notice_;
};

}  // namespace corvane
