/*
 * Covers how the program finds its bundled files, a calculator on the search path and plain files
 * on disk. Bundled files are looked for folder by folder, and a message appears only when none of
 * the folders has the file. The tests build their own temporary folders, so nothing installed on
 * the machine affects them.
 */
#include "core/system/program_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/system/file_probe.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::RecordingMessages;
using testing::TempFolder;
using testing::WriteFileBytes;

TEST(ProgramFiles, BundledFilesLieBesideTheExecutableThenInItsShareFolder) {
  EXPECT_EQ(BundledFileFolders("/opt/corvane/bin"),
            (std::vector<std::string>{"/opt/corvane/bin", "/opt/corvane/share/corvane"}));
}

TEST(ProgramFiles, APresentFileIsFoundSilentlyInEitherFolder) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "share/corvane/help");
  WriteFileBytes(folder.File("share/corvane/help/corvane.html"), "<html></html>");
  RecordingMessages messages;
  // The bin folder was never created, so the search has to pass over it and go on to the share
  // folder.
  const ProgramFile help = CheckProgramFile(
      "help/corvane.html", BundledFileFolders(folder.File("bin")), messages, "Corvane");
  EXPECT_TRUE(help.found);
  EXPECT_EQ(help.fullName, folder.File("share/corvane/help/corvane.html"));
  EXPECT_TRUE(messages.shown.empty());
}

TEST(ProgramFiles, AMissingFileIsReportedOnceInCapitalsAfterTheSplashStepsBack) {
  TempFolder folder;
  RecordingMessages messages;
  // The callback stores whether no message had been shown yet, so true proves both that it ran and
  // that it ran before the report.
  bool splashReleased = false;
  const ProgramFile help =
      CheckProgramFile("help/corvane.html", {folder.File("bin"), folder.File("share")}, messages,
                       "Corvane", [&] { splashReleased = messages.shown.empty(); });
  EXPECT_FALSE(help.found);
  EXPECT_TRUE(splashReleased);
  ASSERT_EQ(messages.shown.size(), 1u);
  const Message& shown = messages.shown[0];
  EXPECT_EQ(shown.text.rfind("Cannot find file /", 0), 0u);
  // The report names the path in the last folder searched, written in capitals.
  EXPECT_TRUE(shown.text.ends_with("/SHARE/HELP/CORVANE.HTML")) << shown.text;
  EXPECT_EQ(shown.title, "Corvane");
  EXPECT_EQ(shown.icon, MessageIcon::Information);
}

TEST(ProgramFiles, CalculatorIsTheFirstUsualOneOnThePathAndNoneIsNoError) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "a");
  std::filesystem::create_directories(folder.path() / "b");
  WriteFileBytes(folder.File("a/xcalc"), "#!/bin/sh\n");
  WriteFileBytes(folder.File("b/kcalc"), "#!/bin/sh\n");
  // This one gets no execute permission, so it must be passed over although its folder is on the
  // path.
  WriteFileBytes(folder.File("a/gnome-calculator"), "not executable");
  chmod(folder.File("a/xcalc").c_str(), 0755);
  chmod(folder.File("b/kcalc").c_str(), 0755);
  // The doubled colon leaves an empty entry, which must do no harm. kcalc wins although xcalc lies
  // in the earlier folder, so the order of the programs counts before the order of the folders.
  const std::string path = folder.File("a") + "::" + folder.File("b");
  EXPECT_EQ(FindCalculator(path), folder.File("b/kcalc"));
  EXPECT_EQ(FindCalculator(folder.File("a")), folder.File("a/xcalc"));
  EXPECT_EQ(FindCalculator(""), "");
  EXPECT_EQ(FindCalculator(folder.File("none")), "");
}

TEST(FileProbe, FilesAndFolders) {
  TempFolder folder;
  WriteFileBytes(folder.File("x.txt"), "1,1,1\r\n");
  EXPECT_TRUE(FileExists(folder.File("x.txt")));
  EXPECT_FALSE(FileExists(folder.File("y.txt")));
  // A folder exists too, but it doesn't count as a file.
  EXPECT_FALSE(FileExists(folder.path().string()));
}

}  // namespace
}  // namespace corvane
