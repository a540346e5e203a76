/*
 * Puts row numbers before list items at paint time and works out a list width that leaves room for
 * them.
 */
#include "gui/widgets/numbered_items.h"

#include <QScrollBar>
#include <QStyle>

#include "core/values/account_limit.h"

namespace corvane {
namespace {

constexpr int kShownLabelCharacters = 30;

// Room for the numbers of the longest list a table may give.
const QString& WidestNumber() {
  // Only the digit count of the limit matters; zeros stand in for the digits.
  static const QString widest = QString(QString::number(kHighestAccountLimit).size(), '0') + "  ";
  return widest;
}

}  // namespace

NumberedItems::NumberedItems(QListWidget* list) : QStyledItemDelegate(list) {
  // The list does not own its delegate; it deletes this one as its parent.
  list->setItemDelegate(this);
}

QString NumberedItems::ShownText(const QModelIndex& index) const {
  // Row 0 labelled "Food" shows "1  Food". The label goes in last, so a "%1" inside it stays
  // untouched.
  return QString("%1  %2").arg(index.row() + 1).arg(index.data(Qt::DisplayRole).toString());
}

void NumberedItems::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->text = ShownText(index);
}

int NumberedListWidth(const QListWidget& list) {
  const QFontMetrics metrics(list.font());
  return metrics.horizontalAdvance(WidestNumber()) +
         metrics.averageCharWidth() * (kShownLabelCharacters + 1) +
         list.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * list.frameWidth();
}

}  // namespace corvane
