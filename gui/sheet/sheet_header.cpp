#include "gui/sheet/sheet_header.h"

#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionHeader>

namespace corvane {

SheetHeader::SheetHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // As the table's own headings: a click selects the column, and the
  // current column's heading stands out.
  setSectionsClickable(true);
  setHighlightSections(true);
}

QString SheetHeader::ShownText(int logicalIndex) const {
  const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : "";
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  const int room = sectionSize(logicalIndex) - 2 * margin;
  // Measured in bold, as the current column's heading is drawn.
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideMiddle, room);
  return lines.join(QLatin1Char('\n'));
}

void SheetHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  option->text = ShownText(logicalIndex);
}

}  // namespace corvane
