#pragma once
#include <QDialog>

#include "core/system/program_identity.h"

namespace corvane {

// "About Corvane": picture, title, version, legal notice, a warning
// against unauthorised copying, and the system the program runs on.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  AboutBox(const ProgramIdentity& identity, const QPixmap& picture, QWidget* parent = nullptr);
};

}  // namespace corvane
