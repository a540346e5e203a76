#pragma once
#include <QKeySequence>
#include <QShortcut>
#include <QString>
#include <QWidget>

namespace corvane {

// F1 anywhere in `window` asks for the window's help topic: `ask` is called
// with it (a signal of the window that the program's help answers).
template <typename Ask>
void AddHelpKey(QWidget& window, const QString& topic, Ask ask) {
  auto* key = new QShortcut(QKeySequence::HelpContents, &window);
  QObject::connect(key, &QShortcut::activated, &window, [ask, topic] { ask(topic); });
}

}  // namespace corvane
