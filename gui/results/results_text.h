#pragma once
#include <QString>
#include <QStringList>

namespace corvane {

// A results window shows at most this many characters of a report; the file
// itself stays whole and prints in full.
constexpr int kShownReportCharacters = 31744;

struct ShownReport {
  QString text;      // lines joined by CR LF, at most kShownReportCharacters characters
  bool cut = false;  // part of the report is not shown
};

// The start of a report file's text as the window shows it, cut before a
// line end when it is too long for the window. Any line end on
// file (CR LF, LF or a lone CR) counts as the two characters CR LF, so a
// report shows the same whichever system wrote it.
ShownReport ShownReportText(const QString& fileText);

// The lines of a report file's text without their line ends; a line end at
// the very end does not start another line.
QStringList ReportLines(const QString& fileText);

}  // namespace corvane
