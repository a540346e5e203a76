/*
 * Runs FillInputList on scripted dialog boxes and checks the list it stores, the texts it writes
 * back and the way it refuses bad names. The fixture puts four real files into a temporary folder
 * and makes that the program folder. Each test sets boxes.texts, calls the function with a list
 * index, then reads the list from the program state, the messages from the test context and the
 * focus from the boxes.
 */
#include "core/files/fill_input_list.h"

#include <gtest/gtest.h>

#include "tests/support/recording_file_boxes.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::RecordingFileBoxes;
using testing::TempFolder;
using testing::TestContext;
using testing::WriteFileBytes;

class FillInputListTest : public ::testing::Test {
 protected:
  FillInputListTest() {
    // A name typed without a folder is completed with this one, so "a.txt" in a box finds the file
    // written below.
    test.state.programFolder = folder.path().string();
    for (const char* name : {"a.txt", "b.TXT", "c.wk1", "d.txt"})
      WriteFileBytes(folder.File(name), "1");
  }

  TempFolder folder;
  TestContext test;
  RecordingFileBoxes boxes;
};

TEST_F(FillInputListTest, NamesAreTrimmedCompactedAndCompletedWhileTheBoxesShowThemShort) {
  // Boxes 0 and 2 hold nothing. The gaps close, so the names from boxes 1 and 3 land at indexes 0
  // and 1, and last is the index of the final name, not a count.
  boxes.texts = {{1, "  a.txt "}, {3, "b.TXT"}};
  EXPECT_TRUE(FillInputList(test.context, boxes, 0));
  const InputFileList& list = test.state.inputFileLists[0];
  EXPECT_EQ(list.last, 1);
  EXPECT_EQ(list.names[0], folder.File("a.txt"));
  EXPECT_EQ(list.names[1], folder.File("b.TXT"));
  EXPECT_EQ(boxes.texts,
            (std::map<int, std::string>{{0, "a.txt"}, {1, "b.TXT"}, {2, ""}, {3, ""}}));
  EXPECT_TRUE(test.messages.shown.empty());
}

TEST_F(FillInputListTest, AnEmptyListBeepsAndAsksForNames) {
  // Blanks alone count as no name.
  boxes.texts = {{0, "   "}};
  EXPECT_FALSE(FillInputList(test.context, boxes, 0));
  EXPECT_EQ(boxes.beeps, 1);
  ASSERT_EQ(test.messages.shown.size(), 1u);
  EXPECT_EQ(test.messages.shown[0].text, "Enter input-file name(s).");
  EXPECT_EQ(test.messages.shown[0].title, "Corvane - File Error");
  EXPECT_EQ(test.messages.shown[0].icon, MessageIcon::Warning);
  EXPECT_EQ(boxes.focused, std::vector<int>{0});
}

TEST_F(FillInputListTest, TheFirstMissingFileStopsTheChecks) {
  boxes.texts = {{0, "a.txt"}, {1, "gone.txt"}, {2, "also-gone.txt"}};
  EXPECT_FALSE(FillInputList(test.context, boxes, 0));
  // One message only: "also-gone.txt" is missing too but is not reported.
  EXPECT_EQ(test.messages.Texts(),
            std::vector<std::string>{"File: " + folder.File("gone.txt") + " does not exist."});
  EXPECT_EQ(boxes.focused, std::vector<int>{1});
}

TEST_F(FillInputListTest, MixedFileTypesAreRefusedAtTheFirstDifferentName) {
  // "b.TXT" goes with "a.txt", since case does not matter for the type. "c.wk1" at index 2 is the
  // first to differ.
  boxes.texts = {{0, "a.txt"}, {1, "b.TXT"}, {2, "c.wk1"}, {3, "d.txt"}};
  EXPECT_FALSE(FillInputList(test.context, boxes, 0));
  ASSERT_EQ(test.messages.shown.size(), 1u);
  EXPECT_EQ(test.messages.shown[0].text, "Can not mix input files of *.TXT, *.DIF or *.WK1 types.");
  EXPECT_EQ(test.messages.shown[0].title, "Corvane - File Error");
  EXPECT_EQ(boxes.focused, std::vector<int>{2});
}

TEST_F(FillInputListTest, OtherDialogsBringTheirOwnWording) {
  boxes.texts = {{0, "a.txt"}, {1, "c.wk1"}};
  const InputListTexts texts{"File Error",
                             "Can not mix input files of *.TXT, *.DIF and *.WK1 types."};
  EXPECT_FALSE(FillInputList(test.context, boxes, 0, texts));
  ASSERT_EQ(test.messages.shown.size(), 1u);
  EXPECT_EQ(test.messages.shown[0].title, "File Error");
  EXPECT_EQ(test.messages.shown[0].text, texts.mixedTypes);
}

TEST_F(FillInputListTest, TheSecondListOfADialogUsesBoxesFourToSeven) {
  // List 2 starts at box 4. The names in boxes 5 and 7 move to 4 and 5, and the refused one, at
  // index 1 of the list, gets the focus in box 4 + 1 = 5.
  boxes.texts = {{0, "a.txt"}, {5, "a.txt"}, {7, "c.wk1"}};
  EXPECT_FALSE(FillInputList(test.context, boxes, 2));
  EXPECT_EQ(test.state.inputFileLists[2].last, 1);
  EXPECT_EQ(boxes.texts.at(4), "a.txt");
  EXPECT_EQ(boxes.texts.at(5), "c.wk1");
  EXPECT_EQ(boxes.texts.at(0), "a.txt") << "the first list's boxes are left alone";
  EXPECT_EQ(boxes.focused, std::vector<int>{5});
}

}  // namespace
}  // namespace corvane
