#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/report/report_file.h"
#include "tests/support/recording_progress.h"
#include "tests/support/test_context.h"

namespace corvane::testing {

inline constexpr const char* kFixedStamp = "2024-03-05  14:07:09";

// The bytes that `write` puts into a fresh report file named "out.txt".
inline std::string WrittenBytes(const std::function<void(ReportFile&)>& write,
                                RecordingProgress* progress = nullptr) {
  TempFolder folder;
  RecordingProgress ownProgress;
  ReportFile file(progress != nullptr ? *progress : ownProgress, kFixedStamp);
  OutputSet set;
  EXPECT_EQ(file.Open(set, folder.File("out.txt")), 0);
  write(file);
  EXPECT_EQ(set.Commit(), 0);
  return ReadFileBytes(folder.File("out.txt"));
}

// The lines of CR LF text, without their line ends.
inline std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "text after the last line end";
  return lines;
}

// Compares bytes with a file of tests/core/report/golden; on a difference
// the bytes written are kept beside the test's temporary files to look at.
inline void ExpectGolden(const std::string& bytes, const std::string& goldenName) {
  const std::string path =
      std::string(CORVANE_SOURCE_DIR) + "/tests/core/report/golden/" + goldenName;
  const std::string expected = ReadFileBytes(path);
  if (bytes == expected) return;
  const std::string actualPath = ::testing::TempDir() + "/" + goldenName;
  std::ofstream(actualPath, std::ios::binary) << bytes;
  ADD_FAILURE() << goldenName << " differs from what was written; see " << actualPath;
}

}  // namespace corvane::testing
