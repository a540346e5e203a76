#pragma once
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <memory>
#include <string>

#include "gui/results/results_table.h"
#include "gui/shell/frame_window.h"
#include "tests/support/recording_messages.h"
#include "tests/support/test_context.h"

namespace corvane::testing {

// A report of `count` numbered lines of 40 characters, ended by CR LF.
inline std::string NumberedReport(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text += QString("Line %1").arg(i, 6).leftJustified(40, '.').toStdString() + "\r\n";
  }
  return text;
}

// The pages of a PDF file as the printer wrote it: one page object each.
inline int PdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  static const QRegularExpression kPage(QStringLiteral("/Type /Page[^s]"));
  return static_cast<int>(QString::fromLatin1(bytes).count(kPage));
}

// Whether the PDF's document title is `title` (stored as UTF-16 with a byte order mark).
inline bool PdfTitleIs(const QString& path, const QString& title) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray encoded("/Title (\xfe\xff", 10);
  for (QChar c : title) {
    encoded.append(static_cast<char>(c.unicode() >> 8));
    encoded.append(static_cast<char>(c.unicode() & 0xff));
  }
  return file.readAll().contains(encoded + ')');
}

// A frame with its results table, recording messages, printing to a PDF file.
struct ResultsFixture {
  ResultsFixture() {
    QPrinter& printer = table.printSettings().printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    frame.resize(900, 700);
    frame.show();
  }

  // Writes a report and opens a results window on it.
  ResultsWindow* Show(const std::string& name, const std::string& report,
                      const std::string& caption = "IO Price Model solution in ") {
    state.reportPath = folder.File(name);
    WriteFileBytes(state.reportPath, report);
    return table.Open(table.AllocateResultsSlot(), caption);
  }

  TempFolder folder;
  QString pdf = QString::fromStdString(folder.File("printed.pdf"));
  ProgramState state;
  RecordingMessages messages;
  FrameWindow frame;
  ResultsTable table{frame, state, messages};
};

}  // namespace corvane::testing
