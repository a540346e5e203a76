#pragma once
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>

namespace corvane {

// The page of a printed report: lines start this far (in twips) from the left
// and top of the printable area, and a page counts this many lines, of which
// the first page gives two to the caption and an empty line.
constexpr int kPrintMarginTwips = 1024;
constexpr int kPrintPageLines = 60;
constexpr int kPrintedLinesPerPage = kPrintPageLines - 2;

enum class PrintEnd { Finished, Aborted, Failed };

struct PageTurn {
  std::function<bool()> newPage;  // false when the printer could not start a page
  std::function<bool()> goOn;     // asked after each new page; false stops the print
};

// Prints the caption, an empty line and the lines of a report in the
// painter's font. A stop asked for at a page turn still prints the line that
// begins the new page.
PrintEnd PrintReport(QPainter& painter, const QString& caption, const QStringList& lines,
                     const PageTurn& turn);

}  // namespace corvane
