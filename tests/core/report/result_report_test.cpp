/*
 * Writes a text and a print report through ResultReport in a temporary folder and checks the
 * files, the names it reports, the run's state and the messages shown. The fixture holds the
 * context, the output options and two callbacks that write a small model report; a test changes
 * the options, builds the report from them and calls Write. The reports count as one unit: a
 * failure in either leaves the old files alone, and a retry writes both again. The recovery
 * function decides between giving up and writing again, and may change the name.
 */
#include "core/report/result_report.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/report/closing_lines.h"
#include "core/report/comma_table.h"
#include "core/report/text_table.h"
#include "tests/core/report/table_fixtures.h"
#include "tests/core/report/written_report.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/fixed_clock.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Makes the temporary folder the current one for the length of a test. The current folder belongs
// to the whole process, so these tests cannot share a process with others running at the same
// time.
class ResultReportTest : public ::testing::Test {
 protected:
  // Relative names keep the folder's random name out of the reports.
  ResultReportTest() : previousFolder(fs::current_path()) {
    fs::current_path(folder.path());
    // The context keeps a pointer to the fixture's clock, so the closing lines carry a fixed time
    // and can be compared with the golden files.
    t.context.clock = &clock;
    // Two extensions: the reports are expected as run.txt and run.prn, so both are cut off, not
    // just the last.
    t.state.outputOptions.name = "run.old.txt";
    t.state.outputOptions.text = true;
    t.state.outputOptions.print = true;
  }

  // What a model's report looks like: titles, a table, the closing lines.
  bool WriteModelReports(ResultReport& report) {
    const ReportTable outputs =
        testing::TableOf({{208.33333333333334}, {437.5}, {645.8333333333334}},
                         {"Farming", "Industry", "TOTAL"}, {"Exports"});
    // A fixed path and not one from the temporary folder, because the closing lines go into the
    // golden files.
    const std::vector<std::string> inputs{"/in/flows.txt"};
    return report.Write(
        [&](ReportFile& text) {
          // Counting the calls lets a test tell a report written twice from one never started,
          // which the files alone would not show.
          ++textWritings;
          text.Line("Gross outputs of a small table");
          text.Line("GROSS OUTPUT PROJECTIONS:");
          WriteTextTable(text, outputs);
          WriteClosingLines(text, inputs);
        },
        [&](ReportFile& print) {
          ++printWritings;
          print.Line(QuotedText("Gross outputs of a small table"));
          print.Record({"GROSS OUTPUT PROJECTIONS:"});
          WriteCommaTable(print, outputs);
          WriteClosingRecords(print, inputs);
        });
  }

  // The old folder comes back in the destructor's body, which runs before the member `folder` is
  // destroyed, so the process is no longer inside it by then.
  ~ResultReportTest() override { fs::current_path(previousFolder); }

  std::string Written(const std::string& name) const { return testing::ReadFileBytes(name); }

  testing::TempFolder folder;
  fs::path previousFolder;
  testing::TestContext t;
  testing::FixedClock clock;
  int textWritings = 0;
  int printWritings = 0;
};

TEST_F(ResultReportTest, WritesBothReportsUnderTheBaseName) {
  ResultReport report(t.context, t.state.outputOptions.name, t.state.inputFileLists[0]);
  ASSERT_TRUE(WriteModelReports(report));
  testing::ExpectGolden(Written("run.txt"), "model_report.txt");
  testing::ExpectGolden(Written("run.prn"), "model_report.prn");
  EXPECT_EQ(t.state.outputOptions.name, "run.old.txt") << "the output name stays as typed";
  EXPECT_EQ(report.FileList(), "run.txt\rrun.prn");
  EXPECT_EQ(report.LastName(), "run.prn");
  // With both reports written the state keeps the text report's name, whereas LastName gives the
  // print report's.
  EXPECT_EQ(t.state.reportPath, "run.txt");
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(ResultReportTest, WritesOnlyTheChosenReports) {
  struct Case {
    bool text, print;
    bool txtExists, prnExists;
    const char* list;
    const char* last;
  };
  // The "\r" belongs to the text report's name and stands even when no print report follows. With
  // neither report chosen, Write still succeeds.
  const Case cases[] = {
      {true, false, true, false, "run.txt\r", "run.txt"},
      {false, true, false, true, "run.prn", "run.prn"},
      {false, false, false, false, "", ""},
  };
  for (const Case& c : cases) {
    // A marker value: it must survive the case without reports, and be replaced in the other two.
    t.state.reportPath = "kept";
    // Files of the round before would make the checks for existence pass or fail wrongly.
    fs::remove("run.txt");
    fs::remove("run.prn");
    t.state.outputOptions.name = "run.txt";
    t.state.outputOptions.text = c.text;
    t.state.outputOptions.print = c.print;
    ResultReport report(t.context, t.state.outputOptions.name, t.state.inputFileLists[0]);
    ASSERT_TRUE(WriteModelReports(report));
    EXPECT_EQ(fs::exists("run.txt"), c.txtExists);
    EXPECT_EQ(fs::exists("run.prn"), c.prnExists);
    EXPECT_EQ(report.FileList(), c.list);
    EXPECT_EQ(report.LastName(), c.last);
    EXPECT_EQ(t.state.reportPath, std::string(c.last).empty() ? "kept" : c.last);
  }
}

TEST_F(ResultReportTest, AFileErrorGoesToTheRecoveryWithTheFailingName) {
  t.state.outputOptions.name = "missing/run.txt";
  std::vector<std::pair<int, std::string>> seen;
  // The last argument takes the place of the program's own recovery, so no message box is
  // involved. GiveUp must end Write at once, after a single call.
  ResultReport report(t.context, t.state.outputOptions.name, t.state.inputFileLists[0],
                      [&](RunContext&, int code, std::string& name) {
                        seen.emplace_back(code, name);
                        return Recovery::GiveUp;
                      });
  EXPECT_FALSE(WriteModelReports(report));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].first, 0);
  EXPECT_EQ(seen[0].second, "missing/run.txt");
  EXPECT_EQ(printWritings, 0) << "the print report is not started after a failed text report";
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(ResultReportTest, TheProgramsRecoveryReportsTheError) {
  t.state.outputOptions.name = "missing/run";
  ResultReport report(t.context, t.state.outputOptions.name, t.state.inputFileLists[0]);
  EXPECT_FALSE(WriteModelReports(report));
  ASSERT_EQ(t.messages.shown.size(), 1u);
}

TEST_F(ResultReportTest, AFullDiskInThePrintReportLeavesBothOldReportsAsTheyWere) {
  testing::WriteFileBytes("run.txt", "old text report");
  testing::WriteFileBytes("run.prn", "old print report");
  // The answer to "Try Again?" has to be set before Write, which asks the question while it runs.
  t.messages.Answer(MessageAnswer::No);
  ResultReport report(t.context, t.state.outputOptions.name, t.state.inputFileLists[0]);
  {
    // The short text report fits into 1000 bytes and the print report of 5000 does not, so the
    // failure comes when the text report is already written. The block ends the limit before the
    // files are checked.
    testing::FileSizeLimit limit(1000);
    EXPECT_FALSE(report.Write([](ReportFile& text) { text.Line("a short new text report"); },
                              [](ReportFile& print) { print.Line(std::string(5000, 'x')); }));
  }
  EXPECT_EQ(Written("run.txt"), "old text report");
  EXPECT_EQ(Written("run.prn"), "old print report");
  // The two old reports are the only entries allowed in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2)
      << "no temporary file is left behind";
  ASSERT_EQ(t.messages.shown.size(), 1u);
  const std::string& text = t.messages.shown[0].text;
  EXPECT_TRUE(text.starts_with("Disk full in drive ")) << text;
  EXPECT_TRUE(text.ends_with("/run.prn\rTry Again?")) << "names the file that failed: " << text;
}

TEST_F(ResultReportTest, AReportThatWouldReplaceAnInputIsNeverWritten) {
  testing::WriteFileBytes("table.prn", "the table");
  // `last` is the index of the last name in use, so 0 means one input file. The output name
  // table.txt makes the print report table.prn, the same file.
  t.state.inputFileLists[0].names = {"table.prn", "", "", ""};
  t.state.inputFileLists[0].last = 0;
  t.state.outputOptions.name = "table.txt";
  ResultReport report(t.context, t.state.outputOptions.name, t.state.inputFileLists[0]);
  EXPECT_FALSE(WriteModelReports(report));
  EXPECT_EQ(t.messages.Texts(),
            std::vector<std::string>{
                "File table.prn is an input file of this run.\rChoose another output name."});
  EXPECT_EQ(Written("table.prn"), "the table");
  EXPECT_FALSE(fs::exists("table.txt"));
  // The names are checked before either callback runs: the text report has no clash of its own and
  // is still not started.
  EXPECT_EQ(textWritings, 0);
}

// The golden report as it reads when written under another name of three letters.
std::string Renamed(const std::string& goldenName, const std::string& stem) {
  std::string bytes = testing::ReadFileBytes(std::string(CORVANE_SOURCE_DIR) +
                                             "/tests/core/report/golden/" + goldenName);
  // Replaces the first "run." and leaves the dot. If the golden file had none, `find` would give
  // npos and `replace` would throw, so the test fails instead of comparing unchanged text.
  const size_t at = bytes.find("run.");
  return bytes.replace(at, 3, stem);
}

TEST_F(ResultReportTest, ARetryWritesBothReportsAgainFromTheStart) {
  fs::create_directory("run.prn");  // the print report cannot replace a folder
  std::vector<std::string> failing;
  ResultReport report(t.context, t.state.outputOptions.name, t.state.inputFileLists[0],
                      [&](RunContext&, int, std::string& name) {
                        // `name` comes in as the failing file and goes out as the new one. Its
                        // base serves both reports, so new.prn also moves the text report to
                        // new.txt.
                        failing.push_back(name);
                        name = "new.prn";
                        return Recovery::WriteAgain;
                      });
  ASSERT_TRUE(WriteModelReports(report));
  EXPECT_EQ(failing, std::vector<std::string>{"run.prn"});
  // The text report had not failed, but is written again under the new name; the print report had
  // been started before the first attempt failed.
  EXPECT_EQ(textWritings, 2);
  EXPECT_EQ(printWritings, 2);
  EXPECT_EQ(Written("new.txt"), Renamed("model_report.txt", "new"));
  EXPECT_EQ(Written("new.prn"), Renamed("model_report.prn", "new"));
  EXPECT_EQ(report.FileList(), "new.txt\rnew.prn");
  EXPECT_EQ(t.state.reportPath, "new.txt");
  EXPECT_EQ(t.state.outputOptions.name, "run.old.txt") << "the output name stays as typed";
}

}  // namespace
}  // namespace corvane
