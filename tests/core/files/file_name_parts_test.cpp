/*
 * Checks how a file name is cut into folder and extension, shortened to its last characters,
 * upper-cased and joined to a folder, on plain strings without touching a file.
 */
#include "core/files/file_name_parts.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct NameCase {
  const char* name;
  const char* folder;
  const char* extension;
};

TEST(FileNameParts, FolderEndsAtTheLastSeparatorAndExtensionStartsAtTheFirstDot) {
  // Only dots after the last separator count: "/data.v2/out" has no extension, while
  // "/data/archive.tar.wk1" yields "tar.wk1".
  const NameCase cases[] = {
      {"out.txt", "", "txt"},
      {"/data/out.txt", "/data/", "txt"},
      {"/data.v2/out", "/data.v2/", ""},
      {"/data/archive.tar.wk1", "/data/", "tar.wk1"},
      {"/data/", "/data/", ""},
      {"sub/x.dif", "sub/", "dif"},
      {"", "", ""},
      {"/", "/", ""},
      {"C:out.txt", "", "txt"},  // a colon is an ordinary character here
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(FolderPart(c.name), c.folder) << c.name;
    EXPECT_EQ(ExtensionPart(c.name), c.extension) << c.name;
  }
}

TEST(FileNameParts, LastCharactersNeverSplitACharacter) {
  EXPECT_EQ(LastCharacters("result.wk1", 3), "wk1");
  EXPECT_EQ(LastCharacters("ab", 3), "ab");
  // The name is four characters in six bytes. Counting three bytes from the end would start inside
  // the first accented letter; counting characters gives five bytes, dot included.
  EXPECT_EQ(LastCharacters("x.\xC3\xAA\xC3\xA9", 3), ".\xC3\xAA\xC3\xA9");
}

TEST(FileNameParts, UpperCasingTouchesOnlyAsciiLetters) {
  EXPECT_EQ(UpperCaseName("/data/r\xC3\xA9sultat.txt"), "/DATA/R\xC3\xA9SULTAT.TXT");
}

TEST(FileNameParts, JoinPathPutsExactlyOneSeparatorAtTheJoint) {
  EXPECT_EQ(JoinPath("/home/u", "out.txt"), "/home/u/out.txt");
  EXPECT_EQ(JoinPath("/home/u/", "out.txt"), "/home/u/out.txt");
  EXPECT_EQ(JoinPath("/", "/data/out.txt"), "/data/out.txt");
  EXPECT_EQ(JoinPath("/mnt/usb", "data/out.txt"), "/mnt/usb/data/out.txt");
}

}  // namespace
}  // namespace corvane
