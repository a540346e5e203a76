/*
 * Checks how file and dialog errors are put into words, and how the names selected in a file
 * dialog are spread over the input lists. Each row of the two error tables gets a fresh recorder,
 * so that exactly one message, or none, can be expected. The split works on the program state
 * alone and shows no message.
 */
#include <gtest/gtest.h>

#include "core/files/report_dialog_error.h"
#include "core/files/report_file_error.h"
#include "core/files/split_selected_files.h"
#include "tests/support/recording_file_boxes.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::RecordingFileBoxes;
using testing::TestContext;

TEST(ReportFileError, EachCodeHasItsMessageAndFocus) {
  // The focus depends on the code as well as the box: code 71 leaves it alone even though box 1 is
  // given, and the box -1 is passed on as it is.
  const struct {
    int code;
    const char* name;
    int box;
    const char* text;
    std::vector<int> focused;
  } cases[] = {
      {70, "/out/r.txt", -1, "Access to file \r\"/out/r.txt\"\r denied.", {-1}},
      {71, "/in/b.txt", 1, "Disk not ready for file \r\"/in/b.txt\".", {}},
      {61, "/in/a.txt", 0, "Disk full for \r\"/in/a.txt\".", {0}},
      {76, "/in/b.txt", 1, "Path not found for \r\"/in/b.txt\".", {1}},
  };
  for (const auto& c : cases) {
    TestContext test;
    RecordingFileBoxes boxes;
    // ReportFileError shows the message and returns which name was refused; moving the focus is
    // left to ShowRefusedName.
    ShowRefusedName(boxes, ReportFileError(test.context, c.code, c.name, 0, c.box));
    ASSERT_EQ(test.messages.shown.size(), 1u) << c.code;
    EXPECT_EQ(test.messages.shown[0].text, c.text);
    EXPECT_EQ(test.messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(test.messages.shown[0].title, "Corvane Error");
    EXPECT_EQ(boxes.focused, c.focused) << c.code;
  }
}

TEST(ReportDialogError, TextsByKindAndNothingForACancel) {
  // Code 32755 stays silent even with an empty name, so it takes precedence over "Enter a file
  // name.". An empty name matters for Open and Save only; Font and Printer have their own texts.
  const struct {
    DialogKind kind;
    int code;
    const char* name;
    const char* text;  // nullptr: nothing shown
  } cases[] = {
      {DialogKind::Save, 32755, "x.txt", nullptr},
      {DialogKind::Open, 32755, "", nullptr},
      {DialogKind::Save, 0, "", "Enter a file name."},
      {DialogKind::Open, 0, "", "Enter a file name."},
      {DialogKind::Open, 53, "/d/a.txt", "Can not open /d/a.txt"},
      {DialogKind::Save, 75, "/d/r.txt", "Can not save /d/r.txt"},
      {DialogKind::Font, 1, "", "Error in font selection."},
      {DialogKind::Printer, 1, "", "Error in printer selection."},
  };
  for (const auto& c : cases) {
    testing::RecordingMessages messages;
    ReportDialogError(messages, c.kind, c.code, c.name);
    if (c.text == nullptr) {
      EXPECT_TRUE(messages.shown.empty());
      // Nothing was shown, so there is no first message for the checks below to read.
      continue;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.text);
    EXPECT_EQ(messages.shown[0].title, "Corvane");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
  }
}

TEST(SplitSelectedFiles, TheFirstFourNamesFillTheChosenListAndTheOthersAreEmptied) {
  ProgramState state;
  // An old name in a list that is not chosen: it must be gone after the call, with last at -1 for
  // an empty list.
  state.inputFileLists[0].names = {"/old/a.txt", "", "", ""};
  state.inputFileLists[0].last = 0;
  // A list holds four names, so the fifth is dropped and last ends at 3.
  SplitSelectedFiles(state, 2, {"/d/1.wk1", "/d/2.wk1", "/d/3.wk1", "/d/4.wk1", "/d/5.wk1"});
  EXPECT_EQ(state.inputFileLists[0].last, -1);
  EXPECT_EQ(state.inputFileLists[0].names[0], "");
  EXPECT_EQ(state.inputFileLists[2].names,
            (std::array<std::string, 4>{"/d/1.wk1", "/d/2.wk1", "/d/3.wk1", "/d/4.wk1"}));
  EXPECT_EQ(state.inputFileLists[2].last, 3);

  // A shorter selection must also clear the three names left over from the call before.
  SplitSelectedFiles(state, 2, {"/d/only.txt"});
  EXPECT_EQ(state.inputFileLists[2].names, (std::array<std::string, 4>{"/d/only.txt", "", "", ""}));
  EXPECT_EQ(state.inputFileLists[2].last, 0);
}

}  // namespace
}  // namespace corvane
