/*
 * Shows the program's messages as Qt message boxes: small mappings translate the icon, the button
 * set and the pressed button, and DisplayText prepares the wording. Show does its work inside
 * AskWindowThread, so a run on another thread waits there until the user has answered.
 */
#include "gui/ports/qt_messages.h"

#include <QApplication>
#include <QMessageBox>

#include "gui/ports/window_thread.h"

namespace corvane {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

MessageAnswer FromQtButton(int button) {
  switch (button) {
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Retry:
      return MessageAnswer::Retry;
    default:
      return MessageAnswer::Ok;
  }
}

}  // namespace

QString DisplayText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  // The pair goes first: if lone carriage returns were replaced before it, "a\r\nb" would show two
  // line breaks instead of one.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

MessageAnswer QtMessages::Show(const Message& message) {
  // The reference to the message stays good, because this call returns only after the box has been
  // answered.
  return AskWindowThread([this, &message] {
    QWidget* parent = parent_ ? parent_ : QApplication::activeWindow();
    QMessageBox box(ToQtIcon(message.icon), QString::fromStdString(message.title),
                    DisplayText(message.text), ToQtButtons(message.buttons), parent);
    // Takes off one override pointer, such as the wait pointer of a busy run, before the box asks
    // for a click.
    QApplication::restoreOverrideCursor();
    return FromQtButton(box.exec());
  });
}

}  // namespace corvane
