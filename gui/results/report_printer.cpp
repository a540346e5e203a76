/*
 * Lays a report out on a painter line by line, moving a running height down the page and asking
 * PageTurn's callbacks at each new page.
 */
#include "gui/results/report_printer.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace corvane {
namespace {

constexpr double kTwipsPerInch = 1440.0;

class LineWriter {
 public:
  // At 600 dots to the inch the margin is 1024 * 600 / 1440, about 427 dots.
  explicit LineWriter(QPainter& painter)
      : painter_(painter),
        left_(kPrintMarginTwips * painter.device()->logicalDpiX() / kTwipsPerInch),
        top_(kPrintMarginTwips * painter.device()->logicalDpiY() / kTwipsPerInch),
        metrics_(painter.font(), painter.device()),
        y_(top_) {}

  void Write(const QString& line) {
    painter_.drawText(QPointF(left_, y_ + metrics_.ascent()), line);
    y_ += metrics_.lineSpacing();
  }
  void BackToTop() { y_ = top_; }

 private:
  QPainter& painter_;
  double left_;
  double top_;
  QFontMetricsF metrics_;
  double y_;
};

}  // namespace

PrintEnd PrintReport(QPainter& painter, const QString& caption, const QStringList& lines,
                     const PageTurn& turn) {
  LineWriter writer(painter);
  writer.Write(caption);
  writer.Write(QString());
  int count = 2;
  bool stop = false;
  for (const QString& line : lines) {
    if (count == kPrintPageLines) {
      if (!turn.newPage()) return PrintEnd::Failed;
      writer.BackToTop();
      stop = !turn.goOn();
      count = 2;
    }
    writer.Write(line);
    ++count;
    if (stop) return PrintEnd::Aborted;
  }
  return PrintEnd::Finished;
}

}  // namespace corvane
