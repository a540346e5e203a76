#include "gui/results/results_text.h"

#include <QRegularExpression>

namespace corvane {
namespace {

QString WithCrLf(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text;
}

// Where a text longer than the limit is cut: before the last line end that
// starts within it, so a number is never shown cut short; a first line
// longer than the limit is cut at the limit, never inside a character.
qsizetype CutAt(const QString& text) {
  const qsizetype lineEnd = text.lastIndexOf(QLatin1String("\r\n"), kShownReportCharacters);
  if (lineEnd > 0) return lineEnd;
  qsizetype end = kShownReportCharacters;
  if (text.at(end - 1).isHighSurrogate()) --end;
  return end;
}

}  // namespace

ShownReport ShownReportText(const QString& fileText) {
  // Line ends only grow in the conversion, so the characters shown all come
  // from the same number of characters of the file (two more keep a CR LF
  // that straddles the cut whole).
  constexpr qsizetype kLook = kShownReportCharacters + 2;
  ShownReport shown;
  shown.text = WithCrLf(fileText.left(kLook));
  shown.cut = fileText.size() > kLook || shown.text.size() > kShownReportCharacters;
  if (shown.text.size() > kShownReportCharacters) shown.text.truncate(CutAt(shown.text));
  return shown;
}

QStringList ReportLines(const QString& fileText) {
  static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\n|\r"));
  QStringList lines = fileText.split(kLineEnd);
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace corvane
