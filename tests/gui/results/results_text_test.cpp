/*
 * Checks how report text is made ready for the results window. ShownReportText first turns line
 * ends into CR LF and then cuts the text to kShownReportCharacters, at a line end where there is
 * one, and says whether it cut. ReportLines splits a report into lines without their ends.
 */
#include "gui/results/results_text.h"

#include <QtTest>

#include "tests/gui/results/results_fixture.h"

using corvane::kShownReportCharacters;
using corvane::ShownReportText;

class ResultsTextTest : public QObject {
  Q_OBJECT

 private slots:
  // A cut inside a line once showed "541.48279" where the file had 541.48279568.
  void longReportIsCutBeforeALineEnd_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    const QString numbered = QString::fromStdString(corvane::testing::NumberedReport(800));
    // 42 characters a line: line 756 crosses the limit, so 755 show.
    QTest::newRow("numbered lines") << numbered << numbered.left(755 * 42 - 2);
    // Seven characters are left before the limit. CR LF uses two and "541.4" would fill the rest,
    // so the whole number has to go.
    const QString head(kShownReportCharacters - 7, QLatin1Char('a'));
    QTest::newRow("number across the limit") << head + "\r\n541.48279568\r\nnext" << head;
    // The length is exactly the limit: limit - 10, plus 2 for CR LF, plus 8 digits. The last line
    // is complete and must stay although its line end lies beyond the limit.
    const QString full = QString(kShownReportCharacters - 10, QLatin1Char('x')) + "\r\n12345678";
    QTest::newRow("line ending at the limit") << full + "\r\ntail" << full;
    // This file is one character shorter up to the same point, but it is measured after LF has
    // grown to CR LF, so the same text shows.
    QTest::newRow("LF ending at the limit")
        << QString(full).replace("\r\n", "\n") + "\ntail" << full;
  }

  void longReportIsCutBeforeALineEnd() {
    QFETCH(QString, file);
    QFETCH(QString, shown);
    const corvane::ShownReport report = ShownReportText(file);
    QVERIFY(report.cut);
    QCOMPARE(report.text, shown);
  }

  void shortReportsShowWhole_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    // Line ends come out as CR LF whatever the file used, and a last line without an end does not
    // gain one.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("CR LF") << "a\r\nb\r\n"
                           << "a\r\nb\r\n";
    QTest::newRow("LF") << "a\nb\n"
                        << "a\r\nb\r\n";
    QTest::newRow("lone CR") << "a\rb"
                             << "a\r\nb";
    QTest::newRow("no end on last line") << "a\r\n\r\nb"
                                         << "a\r\n\r\nb";
  }

  void shortReportsShowWhole() {
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QCOMPARE(ShownReportText(file).text, shown);
    QVERIFY(!ShownReportText(file).cut);
  }

  void theLimitItselfIsNotACut_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("cut");
    QTest::newRow("one short") << kShownReportCharacters - 1 << false;
    QTest::newRow("exactly") << kShownReportCharacters << false;
    QTest::newRow("one over") << kShownReportCharacters + 1 << true;
    QTest::newRow("three over") << kShownReportCharacters + 3 << true;
  }

  void theLimitItselfIsNotACut() {
    QFETCH(int, length);
    QFETCH(bool, cut);
    const corvane::ShownReport shown = ShownReportText(QString(length, QLatin1Char('x')));
    QCOMPARE(shown.cut, cut);
    // Text without a line end offers no better place to cut, so it is cut at the limit itself.
    QCOMPARE(shown.text.size(), std::min(length, kShownReportCharacters));
  }

  void lineFeedsCountAsTwoCharactersTowardsTheLimit() {
    // Half the limit in LF lines of one character grows to the whole limit.
    QString file;
    // Each line takes two characters in the file and three when shown. With a limit of 100 this
    // would make 34 lines, which are 68 characters in the file but 102 when shown, so only the
    // grown text is too long.
    for (int i = 0; i < kShownReportCharacters / 3 + 1; ++i) file += QLatin1String("x\n");
    const corvane::ShownReport shown = ShownReportText(file);
    QVERIFY(shown.cut);
    QCOMPARE(shown.text.size(), kShownReportCharacters);
    QVERIFY(shown.text.startsWith(QLatin1String("x\r\nx\r\n")));
  }

  void theCutNeverSplitsACharacter() {
    const QString wide = QString::fromUcs4(U"\U0001D4B3");  // two UTF-16 units
    // The first unit of the wide character falls on the last place within the limit and the second
    // one beyond it. The cut steps back by one instead of leaving half a character.
    const QString file = QString(kShownReportCharacters - 1, QLatin1Char('x')) + wide + "tail";
    const corvane::ShownReport shown = ShownReportText(file);
    QVERIFY(shown.cut);
    QCOMPARE(shown.text, QString(kShownReportCharacters - 1, QLatin1Char('x')));
  }

  void reportLinesAcceptEveryLineEnd() {
    QCOMPARE(corvane::ReportLines("a\r\nb\nc\rd\r\n"), QStringList({"a", "b", "c", "d"}));
    // A line end closes its line and starts no further one, so the second CR LF gives one empty
    // line, not two. Empty text has no lines.
    QCOMPARE(corvane::ReportLines("a\r\n\r\n"), QStringList({"a", ""}));
    QCOMPARE(corvane::ReportLines(""), QStringList());
  }
};

QTEST_MAIN(ResultsTextTest)
#include "results_text_test.moc"
