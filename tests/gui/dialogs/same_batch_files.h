#pragma once
#include <QtTest>
#include <initializer_list>
#include <string>

#include "tests/support/test_context.h"

// A window run wrote `names` into `folder` and the same batch run into its
// folder "batch": each file must be there and the same byte for byte.
inline void CheckSameBatchFiles(const corvane::testing::TempFolder& folder,
                                std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const std::string window = corvane::testing::ReadFileBytes(folder.File(name));
    QVERIFY2(!window.empty(), name);
    QVERIFY2(window == corvane::testing::ReadFileBytes(folder.File(std::string("batch/") + name)),
             name);
  }
}

// The same for reports, which differ in their last line: the date and time of the writing.
inline void CheckSameBatchReports(const corvane::testing::TempFolder& folder,
                                  std::initializer_list<const char*> names) {
  const auto withoutLastLine = [](const std::string& text) {
    return text.substr(0, text.rfind("\r\n", text.size() - 3));
  };
  for (const char* name : names) {
    const std::string window = corvane::testing::ReadFileBytes(folder.File(name));
    QVERIFY2(!window.empty(), name);
    QCOMPARE(
        withoutLastLine(corvane::testing::ReadFileBytes(folder.File(std::string("batch/") + name))),
        withoutLastLine(window));
  }
}
