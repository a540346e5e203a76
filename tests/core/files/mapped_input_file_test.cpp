#include "core/files/mapped_input_file.h"

#include <gtest/gtest.h>

#include <string>

#include "core/files/file_error.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

// Pages given back behind a reader of a mapped file come back from the
// file when read again: a reader that looks back sees the same bytes.
TEST(MappedInputFile, BytesReleasedBehindTheReaderReadTheSameAgain) {
  testing::TempFolder folder;
  std::string content(MappedInputFile::kMappedFrom + 4099, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>('a' + i % 23);
  const std::string path = folder.File("large.txt");
  testing::WriteFileBytes(path, content);
  MappedInputFile file;
  ASSERT_EQ(file.Open(path), 0);
  ASSERT_EQ(file.bytes(), content);
  for (const size_t position : {size_t{100}, size_t{9} << 20, content.size() - 1, content.size()}) {
    file.ReleaseBefore(position);
  }
  EXPECT_EQ(file.bytes(), content);
}

TEST(MappedInputFile, OpensWhatAPlainReadWouldAndRefusesTheRest) {
  testing::TempFolder folder;
  testing::WriteFileBytes(folder.File("empty.txt"), "");
  testing::WriteFileBytes(folder.File("short.txt"), "1,1,2\r\n");
  const struct {
    std::string name;
    int code;
    std::string bytes;
  } cases[] = {{"empty.txt", 0, ""},
               {"short.txt", 0, "1,1,2\r\n"},
               {"missing.txt", file_error::kPathNotFound, ""},
               {"", file_error::kNotRegularFile, ""}};  // the folder itself
  for (const auto& c : cases) {
    MappedInputFile file;
    EXPECT_EQ(file.Open(folder.File(c.name)), c.code) << c.name;
    EXPECT_EQ(file.bytes(), c.bytes) << c.name;
    file.ReleaseBefore(c.bytes.size());
  }
}

}  // namespace
}  // namespace corvane
