#include "core/formats/xlsx_text_escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

// What other programs write and how it reads.
TEST(XlsxTextEscapes, EscapesReadAsTheirCharacters) {
  const struct {
    std::string written;
    std::string read;
  } cases[] = {
      {"a_x0001_b", std::string("a\x01"
                                "b")},
      {"two_x000D_\nlines", "two\r\nlines"},
      {"_x001f__x001F_", "\x1f\x1f"},
      {"caf_x00E9_", "caf\xC3\xA9"},
      {"_x005F_x0041_", "_x0041_"},  // a literal escape, its underscore escaped
      {"_x00G1_", "_x00G1_"},        // no hexadecimal code: as written
      {"_x004_", "_x004_"},
      {"_xD800_", "_xD800_"},  // half a character: as written
      {"a_x", "a_x"},
      {"plain", "plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(UnescapeXlsxText(c.written), c.read) << c.written;
}

// Only what would read as an escape is escaped; control characters are the
// library's to escape.
TEST(XlsxTextEscapes, ALiteralEscapeReadsBackAsItWas) {
  const std::string texts[] = {"_x0041_", "a_x0001_b_x", "x_x005F_", "under_score",
                               "a\x01"
                               "b"};
  for (const std::string& text : texts) {
    EXPECT_EQ(UnescapeXlsxText(EscapeXlsxLiteralCodes(text)), text) << text;
  }
  EXPECT_EQ(EscapeXlsxLiteralCodes("_x0041_"), "_x005F_x0041_");
  EXPECT_EQ(EscapeXlsxLiteralCodes("under_score"), "under_score");
}

}  // namespace
}  // namespace corvane
