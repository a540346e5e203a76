#include "core/formats/print_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string_view> fields;
  SplitPrintFields(line, fields);
  return {fields.begin(), fields.end()};
}

TEST(PrintFields, SplitsALineAtItsCommasOutsideQuotes) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"\"Food, drink\",1,2", {"Food, drink", "1", "2"}},
      {"  \"Food, drink\"  , 1 ,2", {"Food, drink", "1", "2"}},
      {"a,,b", {"a", "", "b"}},
      {"a,b,", {"a", "b"}},  // the empty field after a final comma is dropped
      {"a,b, ", {"a", "b", ""}},
      {"", {""}},
      {",", {""}},
      {"\"\",x", {"", "x"}},
      {"\"say \"\"hi\"\"\",1", {"say \"\"hi\"\"\"", "1"}},
      {"\"a\"b,c", {"a\"b", "c"}},    // text after the closing quote stays in the field
      {"x\"y\",1", {"x\"y\"", "1"}},  // a quote inside a field opens nothing
      {"\"only\"", {"only"}},
      // A quote never closed on its line opens nothing: the values keep their columns.
      {"\"Food, drink,1,2", {"Food", "drink", "1", "2"}},
      {"a,\"b", {"a", "b"}},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(Split(line), expected) << "[" << line << "]";
}

}  // namespace
}  // namespace corvane
