#pragma once
#include <QListWidget>
#include <QStyledItemDelegate>

namespace corvane {

// Shows each item of a selection list with its number in the list (the row
// or column number of the table) before its label, so that a block can be
// chosen by the numbers a table's description gives. The items keep their
// own text; only the view adds the number.
class NumberedItems : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit NumberedItems(QListWidget* list);

  // The text the view shows for the item at `index`.
  QString ShownText(const QModelIndex& index) const;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// The width of a selection list: its numbers and labels of 30 characters
// beside the scroll bar.
int NumberedListWidth(const QListWidget& list);

}  // namespace corvane
