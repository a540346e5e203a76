#include "core/files/typed_names.h"

#include <gtest/gtest.h>

#include "tests/support/recording_file_boxes.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::RecordingFileBoxes;
using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

// Names given as a command line gives them, with nobody to focus: the
// refusal says which name of which list failed, as a dialog needs it.
TEST(TypedNamesTest, ARefusalNamesTheListAndTheNameAndTheListsTaken) {
  TempFolder folder;
  for (const char* name : {"a.txt", "b.wk1"}) WriteFileBytes(folder.File(name), "1");
  const struct {
    const char* what;
    std::vector<std::string> first, second;
    std::vector<int> taken;
    std::optional<RefusedName> refused;
  } cases[] = {
      {"both lists pass", {"a.txt"}, {" b.wk1 "}, {1, 2}, std::nullopt},
      {"a gap closes before the missing name",
       {"", "a.txt", "gone.txt"},
       {"b.wk1"},
       {1},
       RefusedName{1, 1}},
      {"an empty second list beeps at its first box",
       {"a.txt"},
       {"  "},
       {1, 2},
       RefusedName{2, 0, true, true}},
      {"names that end unlike the first", {"a.txt", "b.wk1"}, {}, {1}, RefusedName{1, 1}},
  };
  for (const auto& c : cases) {
    TestContext test;
    test.state.programFolder = folder.path().string();
    TypedNames names({{1, c.first}, {2, c.second}});
    const bool passed = names.Take(test.context, 1) && names.Take(test.context, 2);
    EXPECT_EQ(passed, !c.refused) << c.what;
    EXPECT_EQ(names.taken, c.taken) << c.what;
    ASSERT_EQ(names.refused.has_value(), c.refused.has_value()) << c.what;
    if (!c.refused) continue;
    EXPECT_EQ(names.refused->list, c.refused->list) << c.what;
    EXPECT_EQ(names.refused->box, c.refused->box) << c.what;
    EXPECT_EQ(names.refused->beep, c.refused->beep) << c.what;
    EXPECT_EQ(test.messages.shown.size(), 1u) << c.what;
  }
}

// A dialog's boxes show each list the checks took again, trimmed and
// without gaps, and the refused name's box takes the focus; a list the
// checks never reached keeps its boxes as typed.
TEST(TypedNamesTest, TheBoxesShowWhatTheChecksTookAndFocusTheRefusedName) {
  TempFolder folder;
  WriteFileBytes(folder.File("a.txt"), "1");
  TestContext test;
  test.state.programFolder = folder.path().string();
  RecordingFileBoxes boxes;
  boxes.texts = {{1, " gone.txt"}, {5, " a.txt"}};
  const bool passed = CheckBoxedNames<bool>(boxes, {1, 2}, [&](TypedNames& names) {
    return names.Take(test.context, 1) && names.Take(test.context, 2);
  });
  EXPECT_FALSE(passed);
  EXPECT_EQ(boxes.texts, (std::map<int, std::string>{
                             {0, "gone.txt"}, {1, ""}, {2, ""}, {3, ""}, {5, " a.txt"}}));
  EXPECT_EQ(boxes.focused, std::vector<int>{0});
  EXPECT_EQ(boxes.beeps, 0);
}

}  // namespace
}  // namespace corvane
