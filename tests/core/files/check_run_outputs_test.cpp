/*
 * Tests the check of all output names of a run together, before anything is written.
 * CheckRunOutputs gets the input list, the names to write and, if there are any, names checked
 * before; it refuses inputs, repeated files and folders, and asks about files that exist. It
 * returns the names in their order or a failure with the last message shown. The cases share one
 * folder, which works because a check leaves the files in it unchanged.
 */
#include "core/files/check_run_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

// A run that reads In.txt and writes several files into one folder, where
// Old.txt and Old2.txt exist: each case lists the names it would write and
// the names checked before, the answers to the replace questions, and what
// the user sees.
TEST(CheckRunOutputs, EveryNameOfARunGetsTheChecksOfTheOutputName) {
  TempFolder folder;
  const auto f = [&folder](const char* name) { return folder.File(name); };
  const std::string another = "\rChoose another output name.";
  const std::string replace = " exists.\rReplace existing file?";
  // Repeated names need not be neighbours: M2.wk1 is found again with M1.wk1 between. A name in
  // the checked list counts as already taken by this run. "sub/../A.txt" is recognised as A.txt
  // though neither file exists yet, and the message quotes the later spelling.
  const struct {
    const char* what;
    std::vector<std::string> names;
    std::vector<std::string> checked;
    std::vector<MessageAnswer> answers;
    bool passes;
    std::vector<std::string> said;
  } cases[] = {
      {"new names pass unasked", {f("M1.txt"), f("M2.txt")}, {}, {}, true, {}},
      {"an input among them",
       {f("M1.txt"), f("In.txt")},
       {},
       {},
       false,
       {"File " + f("In.txt") + " is an input file of this run." + another}},
      {"the same name twice",
       {f("M2.wk1"), f("M1.wk1"), f("M2.wk1")},
       {},
       {},
       false,
       {"File " + f("M2.wk1") + " would be written twice by this run." + another}},
      {"a name checked before",
       {f("S.txt")},
       {f("S.txt")},
       {},
       false,
       {"File " + f("S.txt") + " would be written twice by this run." + another}},
      {"the same file by another path",
       {f("A.txt"), f("sub/../A.txt")},
       {},
       {},
       false,
       {"File " + f("sub/../A.txt") + " would be written twice by this run." + another}},
      {"existing files replaced after Yes",
       {f("Old.txt"), f("Old2.txt")},
       {},
       {MessageAnswer::Yes, MessageAnswer::Yes},
       true,
       {"File " + f("Old.txt") + replace, "File " + f("Old2.txt") + replace}},
      {"an existing file kept after No",
       {f("Old.txt"), f("Old2.txt")},
       {},
       {MessageAnswer::Yes, MessageAnswer::No},
       false,
       {"File " + f("Old.txt") + replace, "File " + f("Old2.txt") + replace}},
      {"a folder in the way",
       {f("M1.txt"), f("Dir.txt")},
       {},
       {},
       false,
       {"The name of file Dir.txt is invalid.\rIt is the name of a folder."}},
  };
  // This folder has to exist for "sub/../A.txt" to lead back to A.txt.
  std::filesystem::create_directory(folder.path() / "sub");
  std::filesystem::create_directory(folder.path() / "Dir.txt");
  WriteFileBytes(f("In.txt"), "the table");
  WriteFileBytes(f("Old.txt"), "old");
  WriteFileBytes(f("Old2.txt"), "old 2");
  for (const auto& c : cases) {
    // A new context for each case keeps queued answers and recorded messages from reaching the
    // next one.
    TestContext test;
    test.state.inputFileLists[0].names[0] = f("In.txt");
    test.state.inputFileLists[0].last = 0;
    // Answers are used up in the order of the questions, which is the order of the names: Old.txt
    // takes the first and Old2.txt the second.
    for (const MessageAnswer answer : c.answers) test.messages.Answer(answer);
    const OrFailure<RunOutputs> checked =
        CheckRunOutputs(test.context, test.state.inputFileLists[0], c.names, c.checked);
    EXPECT_EQ(checked.ok(), c.passes) << c.what;
    EXPECT_EQ(test.messages.Texts(), c.said) << c.what;
    if (checked.ok()) {
      EXPECT_EQ(checked.value().names, c.names) << c.what;
    } else {
      // After a No the last message is the replace question itself, so that becomes the failure's
      // text.
      EXPECT_EQ(checked.failure().message, c.said.back()) << c.what;
    }
  }
  EXPECT_EQ(ReadFileBytes(f("In.txt")), "the table");
  // Even after Yes the old contents stay; the answer permits the replacement but does not carry it
  // out.
  EXPECT_EQ(ReadFileBytes(f("Old.txt")), "old");
  EXPECT_FALSE(std::filesystem::exists(f("M1.txt"))) << "a check writes nothing";
}

// A batch run writes only where it was told to: a missing folder is said to
// be missing, and none is made.
TEST(CheckRunOutputs, WithoutFolderCreationAMissingFolderIsAPathNotFound) {
  TempFolder folder;
  TestContext test;
  // With this switched off, the folders that the name checks otherwise create have to be there
  // already.
  test.state.createFolders = false;
  const std::string name = folder.File("no/such/out.txt");
  const OrFailure<RunOutputs> checked =
      CheckRunOutputs(test.context, test.state.inputFileLists[0], {name});
  EXPECT_FALSE(checked.ok());
  EXPECT_EQ(test.messages.Texts(),
            std::vector<std::string>{"Path not found for \r\"" + name + "\"."});
  // Folders are made from the top down, so the absence of the first one shows that no level was
  // created.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "no"));
}

}  // namespace
}  // namespace corvane
