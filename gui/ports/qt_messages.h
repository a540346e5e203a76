#pragma once
#include <QWidget>

#include "core/ports/messages.h"

namespace corvane {

// Message boxes over a parent window. The carriage return that the core
// uses as its line break is shown as a new line. A run off the window's
// thread gets its answer from a box shown on the window's thread.
class QtMessages final : public Messages {
 public:
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
  MessageAnswer Show(const Message& message) override;
  void Warn(const Message& message) override { Show(message); }

 private:
  QWidget* parent_;
};

// The core's message text as the toolkit should display it.
QString DisplayText(const std::string& text);

}  // namespace corvane
