/*
 * Covers a matrix with labelled rows and columns, whose indices run from 1 with a spare slot on
 * either side, and the text functions for its labels. Values start at zero and labels as 16
 * blanks.
 */
#include "core/values/labeled_matrix.h"

#include <gtest/gtest.h>

#include "core/values/label_text.h"

namespace corvane {
namespace {

TEST(LabeledMatrix, ScratchSlotsExistOnEverySide) {
  // Proper indices are 1 to 3 here, so 0 and 4 are the spare slots.
  LabeledMatrix m(3, 3);
  m.at(4, 4) = 7;
  m.at(0, 2) = 1;
  EXPECT_EQ(m.at(4, 4), 7);
  EXPECT_EQ(m.at(0, 2), 1);
  EXPECT_EQ(m.rowLabel(4), std::string(16, ' '));
  EXPECT_EQ(m.columnLabel(0), std::string(16, ' '));
}

TEST(LabeledMatrix, LabelsAreSixteenCharacters) {
  LabeledMatrix m(2, 2);
  m.setRowLabel(1, "abcdefghijklmnopqrst");
  m.setColumnLabel(2, "ab");
  EXPECT_EQ(m.rowLabel(1), "abcdefghijklmnop");
  EXPECT_EQ(m.columnLabel(2), "ab" + std::string(14, ' '));
  // The cut counts characters, not bytes: the 16 that remain take 19 bytes in UTF-8, since ê, ×
  // and ç need two each.
  m.setRowLabel(2, "Gêneros × Serviços básicos");
  EXPECT_EQ(CharacterCount(m.rowLabel(2)), 16);
  EXPECT_EQ(m.rowLabel(2), "Gêneros × Serviç");
}

TEST(LabeledMatrix, AllocatingAgainStartsFromZerosAndBlanks) {
  LabeledMatrix m(3, 3);
  m.at(2, 2) = 5;
  m.setRowLabel(1, "x");
  // The size stays the same, yet the old contents must not survive.
  m.Allocate(3, 3);
  EXPECT_EQ(m.at(2, 2), 0);
  EXPECT_EQ(m.rowLabel(1), std::string(16, ' '));
  m.Release();
  EXPECT_FALSE(m.IsAllocated());
  EXPECT_EQ(m.rows(), 0);
}

TEST(LabelText, UpperCaseKeepsCharactersWhole) {
  EXPECT_EQ(UpperCase("Gêneros × água ÷ 2b"), "GÊNEROS × ÁGUA ÷ 2B");
  EXPECT_EQ(UpperCase("ÿ"), "ÿ");  // its capital lies outside Latin-1
}

TEST(LabelText, TrimsOnlyBlanks) {
  EXPECT_EQ(TrimBlanks("  Food, drink  "), "Food, drink");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimTrailingBlanks(" a b  "), " a b");
}

}  // namespace
}  // namespace corvane
