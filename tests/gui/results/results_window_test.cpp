/*
 * Follows a single results window through showing, selecting, copying, printing and closing.
 * Printing reads the report file again, so a report that is cut on screen still prints in full and
 * a deleted file is noticed. print(), selectFont() and selectPrinter() return when their work or
 * dialog is over, so tests that act in the middle queue a zero-delay timer first, which fires once
 * the call handles events. Results are read from the fixture's PDF file, its print settings and
 * its recorded messages.
 */
#include "gui/results/results_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include "core/files/file_error.h"
#include "gui/results/results_text.h"
#include "tests/gui/results/results_fixture.h"

using corvane::PrintSettings;
using corvane::ResultsWindow;
using corvane::testing::NumberedReport;
using corvane::testing::PdfPageCount;
using corvane::testing::ResultsFixture;

class ResultsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheReportInAFixedPitchFontFromItsTop() {
    ResultsFixture f;
    ResultsWindow* window = f.Show("short.txt", "SAM model\r\nACCOUNT PROJECTIONS:\r\n");
    QVERIFY(window);
    // QPlainTextEdit gives its text back with LF between lines, so the CR LF of the file does not
    // appear here.
    QCOMPARE(window->resultsBox()->toPlainText(), QString("SAM model\nACCOUNT PROJECTIONS:\n"));
    QVERIFY(window->resultsBox()->font().fixedPitch());
    QVERIFY(window->resultsBox()->font().bold());
    QCOMPARE(window->resultsBox()->textCursor().position(), 0);
    QVERIFY(!window->resultsBox()->textCursor().hasSelection());
    QVERIFY(window->notice()->isHidden());
    QCOMPARE(window->windowTitle(),
             QString::fromStdString("IO Price Model solution in " + f.folder.File("short.txt")));
  }

  void aLongReportOpensScrolledToItsFirstLine() {
    ResultsFixture f;
    ResultsWindow* window = f.Show("long.txt", NumberedReport(300));
    QScrollBar* bar = window->resultsBox()->verticalScrollBar();
    // The scroll range is there once the text has been laid out. Until then the value would be 0
    // whether or not the window opened at its top.
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    // The trimming takes off the CR LF of the numbered line, which a text block does not contain.
    QCOMPARE(window->resultsBox()->cursorForPosition(QPoint(0, 0)).block().text(),
             QString::fromStdString(NumberedReport(1)).trimmed());
  }

  void longReportIsCutWithTheNoticeButPrintsInFull() {
    ResultsFixture f;
    const std::string report = NumberedReport(1000);  // 42000 characters
    ResultsWindow* window = f.Show("long.txt", report);
    QVERIFY(window);
    QVERIFY(!window->notice()->isHidden());
    QCOMPARE(window->notice()->text(),
             QString("Use other software to read the remainder of the results from file."));
    const QString shown = window->resultsBox()->toPlainText();
    // Whole lines only: up to the last line end within the limit.
    const size_t lastLineEnd = report.rfind("\r\n", corvane::kShownReportCharacters);
    QCOMPARE(shown, QString::fromStdString(report.substr(0, lastLineEnd)).replace("\r\n", "\n"));
    // The print takes its lines from the file, not from the box: 17 full pages hold 986 lines and
    // the 18th holds the other 14.
    window->print();
    QCOMPARE(PdfPageCount(f.pdf), 18);  // 1000 lines at 58 a page
    QVERIFY(f.messages.shown.empty());
  }

  void anyBytesLoadAndPrintWithoutHarm() {
    ResultsFixture f;
    std::string bytes;
    for (int round = 0; round < 200; ++round) {
      // Every byte value comes 200 times, 51200 bytes in all, so zero bytes, control characters,
      // stray line ends and invalid UTF-8 all occur and the text is still long enough to be cut.
      for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    }
    ResultsWindow* window = f.Show("binary.txt", bytes);
    QVERIFY(window);
    QVERIFY(!window->notice()->isHidden());
    // The box counts a line end as one character and the limit counts it as two, so the size can
    // only be bounded from above.
    QVERIFY(window->resultsBox()->toPlainText().size() <= corvane::kShownReportCharacters);
    window->print();
    QVERIFY(PdfPageCount(f.pdf) >= 1);
    QVERIFY(f.messages.shown.empty());
  }

  void unreadableReportOpensNoWindow() {
    ResultsFixture f;
    f.state.reportPath = f.folder.File("missing.txt");
    // The slot is taken before the file is read, so a failed Open has to give it back. That is why
    // count() is -1 again below.
    const int slot = f.table.AllocateResultsSlot();
    QVERIFY(f.table.Open(slot, "caption") == nullptr);
    QCOMPARE(f.messages.shown.size(), size_t{1});
    QCOMPARE(f.messages.shown[0].title, std::string("Corvane Error"));
    QCOMPARE(f.table.count(), -1);
    QVERIFY(f.frame.mdiArea()->subWindowList().isEmpty());
  }

  void noKeyChangesTheTextButTheCaretMovesAndSelects() {
    ResultsFixture f;
    ResultsWindow* window = f.Show("r.txt", "alpha 12.5\r\n");
    QPlainTextEdit* box = window->resultsBox();
    // Letters, digits, punctuation and the editing keys are all sent to the box, and the text is
    // compared once after the last of them.
    QTest::keyClicks(box, "aZ5_`, .;");
    for (const int key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab}) {
      QTest::keyClick(box, static_cast<Qt::Key>(key));
    }
    // At the start of the text Backspace would have nothing to delete even in an editable box, so
    // the caret goes to the end of the line first.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QString("alpha 12.5\n"));
    QTest::keyClick(box, Qt::Key_Home);
    // The caret now stands after the first letter, and four shifted steps select positions 1 to 5,
    // "lpha".
    QTest::keyClick(box, Qt::Key_Right);
    for (int i = 0; i < 4; ++i) QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(box->textCursor().selectedText(), QString("lpha"));
    window->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("lpha"));
    QCOMPARE(corvane::testing::ReadFileBytes(f.state.reportPath), std::string("alpha 12.5\r\n"));
  }

  void copyPutsTheSelectionOnTheClipboardAndCutAndPasteAreOff() {
    ResultsFixture f;
    ResultsWindow* window = f.Show("r.txt", "alpha beta\r\n");
    QPlainTextEdit* box = window->resultsBox();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    window->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("alpha"));
    QMenu* edit = window->Menus().at(1);
    QCOMPARE(edit->title(), QString("&Edit"));
    QStringList enabled;
    for (QAction* action : edit->actions()) {
      if (action->isEnabled()) enabled << action->text();
    }
    // The list holds the enabled entries of the whole menu, so an entry that becomes enabled later
    // also fails here.
    QCOMPARE(enabled, QStringList{"&Copy"});
    // textCursor() returned a copy, so the cleared selection reaches the box through
    // setTextCursor.
    cursor.clearSelection();
    box->setTextCursor(cursor);
    window->copy();  // nothing selected: the clipboard is emptied
    QCOMPARE(QApplication::clipboard()->text(), QString());
  }

  void pagesHoldTheCaptionAnEmptyLineAndFiftyEightLines_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    // A report without lines still prints one page, which carries the caption.
    QTest::newRow("empty report") << 0 << 1;
    // The cases lie on both sides of each page break: 58 lines fill a page and 59 need a second,
    // 116 fill two and 117 need a third.
    QTest::newRow("one page") << 58 << 1;
    QTest::newRow("one line over") << 59 << 2;
    QTest::newRow("two pages") << 116 << 2;
    QTest::newRow("three pages") << 117 << 3;
  }

  void pagesHoldTheCaptionAnEmptyLineAndFiftyEightLines() {
    QFETCH(int, lines);
    QFETCH(int, pages);
    ResultsFixture f;
    ResultsWindow* window = f.Show("r.txt", NumberedReport(lines));
    window->print();
    QCOMPARE(PdfPageCount(f.pdf), pages);
    QVERIFY(corvane::testing::PdfTitleIs(f.pdf, window->windowTitle()));
    QCOMPARE(window->printButton()->text(), QString("&Print"));
    QVERIFY(window->closeButton()->isEnabled());
  }

  void escapeWhilePrintingStopsAtTheNextPageBreak() {
    ResultsFixture f;
    // 200 lines need four pages, as three full ones hold 174, so a PDF file of two pages shows
    // that the print stopped early.
    ResultsWindow* window = f.Show("r.txt", NumberedReport(200));
    f.frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.frame));
    window->resultsBox()->setFocus();
    QString caption;
    bool closeEnabled = true;
    bool closedWhilePrinting = true;
    // Has to be queued before print(), which does not return until the job ends. The states are
    // kept in variables and compared afterwards, because a failed check inside the lambda would
    // leave only the lambda.
    QTimer::singleShot(0, window, [&] {
      caption = window->printButton()->text();
      closeEnabled = window->closeButton()->isEnabled();
      // The window must refuse to close here, because its own print() is still running.
      closedWhilePrinting = window->parentWidget()->close();
      QTest::keyClick(window->resultsBox(), Qt::Key_Escape);
    });
    window->print();
    QCOMPARE(caption, QString("Abort Print"));
    QVERIFY(!closeEnabled);
    QVERIFY(!closedWhilePrinting);
    QCOMPARE(PdfPageCount(f.pdf), 2);  // page 2 got the line after the break
    QCOMPARE(window->printButton()->text(), QString("&Print"));
    QVERIFY(window->closeButton()->isEnabled());
  }

  void abortPrintButtonStopsAndTheNextPrintIsWhole() {
    ResultsFixture f;
    ResultsWindow* window = f.Show("r.txt", NumberedReport(200));
    QTimer::singleShot(0, window, [&] { window->printButton()->click(); });
    window->print();
    QCOMPARE(PdfPageCount(f.pdf), 2);
    // The abort must not carry over: the same window prints all four pages the next time.
    window->print();
    QCOMPARE(PdfPageCount(f.pdf), 4);
  }

  void printingErrorsNameThePlaceAndReturnToIdle_data() {
    QTest::addColumn<bool>("removeReport");
    QTest::addColumn<QString>("text");
    QTest::newRow("printer cannot start") << false << "Printer error";
    QTest::newRow("report gone") << true
                                 << QString::fromStdString(
                                        corvane::FileErrorText(corvane::FileErrorCode(ENOENT)));
  }

  void printingErrorsNameThePlaceAndReturnToIdle() {
    QFETCH(bool, removeReport);
    QFETCH(QString, text);
    ResultsFixture f;
    f.state.errorTitle = "Price Model Error";
    ResultsWindow* window = f.Show("r.txt", NumberedReport(3));
    if (removeReport) {
      // The report is removed after the window has read it, so the failure comes from the print
      // and not from opening.
      QFile::remove(QString::fromStdString(f.state.reportPath));
    } else {
      // The folder does not exist, so the printer cannot create its file and fails to start.
      f.table.printSettings().printer.setOutputFileName(
          QString::fromStdString(f.folder.File("no/such/folder/out.pdf")));
    }
    window->print();
    QCOMPARE(f.messages.shown.size(), size_t{1});
    QCOMPARE(QString::fromStdString(f.messages.shown[0].text), text);
    // The title is the state's errorTitle with a 5 added, the same for both failures.
    QCOMPARE(f.messages.shown[0].title, std::string("Price Model Error 5"));
    QCOMPARE(f.messages.shown[0].icon, corvane::MessageIcon::Warning);
    // A failed print has to leave the printing state as a finished one does, or the window could
    // not be closed.
    QVERIFY(!window->isPrinting());
    QVERIFY(window->closeButton()->isEnabled());
  }

  void chosenFontPrintsButTheWindowKeepsItsOwn() {
    ResultsFixture f;
    ResultsWindow* window = f.Show("r.txt", "x\r\n");
    const QFont shownFont = window->resultsBox()->font();
    // The font dialog blocks selectFont() until it is closed, so the choice is queued before the
    // call.
    QTimer::singleShot(0, window, [] {
      auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QFont chosen = dialog->currentFont();
      chosen.setPointSize(14);
      chosen.setItalic(true);
      dialog->setCurrentFont(chosen);
      dialog->accept();
    });
    window->selectFont();
    // The choice goes to the table's print settings, while the box keeps the font it had.
    QCOMPARE(f.table.printSettings().font.pointSize(), 14);
    QVERIFY(f.table.printSettings().font.italic());
    QCOMPARE(window->resultsBox()->font(), shownFont);
    QVERIFY(f.messages.shown.empty());
  }

  void cancelledPrinterChoiceSaysNothing() {
    ResultsFixture f;
    ResultsWindow* window = f.Show("r.txt", "x\r\n");
    QTimer::singleShot(0, window, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      // Rejecting is all that is needed, so any QDialog will do and its exact type is not checked.
      qobject_cast<QDialog*>(dialog)->reject();
    });
    window->selectPrinter();
    QVERIFY(f.messages.shown.empty());
  }

  void withoutAPrinterPrintAsksWhereToPrint_data() {
    QTest::addColumn<bool>("fileChosen");
    QTest::addColumn<int>("pages");  // -1: no file written
    QTest::newRow("a file chosen") << true << 1;
    QTest::newRow("choice cancelled") << false << -1;
  }

  void withoutAPrinterPrintAsksWhereToPrint() {
    QFETCH(bool, fileChosen);
    QFETCH(int, pages);
    ResultsFixture f;
    PrintSettings& settings = f.table.printSettings();
    // A fixed answer makes the test independent of the printers on the machine. The fixture has
    // already set an output file, so that must be cleared too, or the print would have a place to
    // go.
    settings.systemHasPrinter = [] { return false; };
    settings.printer.setOutputFileName(QString());  // no file chosen yet
    ResultsWindow* window = f.Show("r.txt", NumberedReport(3));
    QString offered;
    QTimer::singleShot(0, window, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      // Both child widgets are found by the object names they have inside Qt's own print dialog,
      // so this depends on how Qt builds it.
      offered = dialog->findChild<QComboBox*>("printers")->currentText();
      // The name is filled in for the cancelled case too, so the missing file proves that
      // rejecting drops it. PdfPageCount returns -1 for a file it cannot open.
      dialog->findChild<QLineEdit*>("filename")->setText(f.pdf);
      fileChosen ? dialog->accept() : dialog->reject();
    });
    window->print();
    QCOMPARE(offered, QString("Print to File (PDF)"));
    QCOMPARE(PdfPageCount(f.pdf), pages);
    QVERIFY(f.messages.shown.empty());
    QVERIFY(!window->isPrinting());
    QCOMPARE(window->printButton()->text(), QString("&Print"));
  }

  void closeButtonClosesTheChildWindow() {
    ResultsFixture f;
    ResultsWindow* window = f.Show("r.txt", "x\r\n");
    QCOMPARE(f.frame.mdiArea()->subWindowList().size(), 1);
    window->closeButton()->click();
    QCOMPARE(f.table.count(), -1);
    // The slot is free at once, but the child window may leave the area only when later events are
    // handled, so this check waits.
    QTRY_VERIFY(f.frame.mdiArea()->subWindowList().isEmpty());
  }
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
