#pragma once
#include <QListWidget>
#include <QTest>
#include <initializer_list>

namespace corvane::testing {

// Marks the items (from 0) of a list as a user does: click, then Ctrl+click.
inline void MarkItems(QListWidget* widget, std::initializer_list<int> rows) {
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  for (int row : rows) {
    widget->scrollToItem(widget->item(row));
    const QRect place = widget->visualItemRect(widget->item(row));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, modifiers, place.center());
    modifiers = Qt::ControlModifier;
  }
}

}  // namespace corvane::testing
