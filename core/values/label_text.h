#pragma once
#include <string>
#include <string_view>

namespace corvane {

// Labels are kept as UTF-8; their length is counted in characters, not bytes.
constexpr int kLabelLength = 16;

// Number of characters (UTF-8 code points) in text.
int CharacterCount(std::string_view text);

// The first `count` characters of text, never splitting a character.
std::string LeftCharacters(std::string_view text, int count);

// The text cut or blank-padded to exactly kLabelLength characters.
std::string FixedLabel(std::string_view text);

// The text without leading and trailing blanks.
std::string TrimBlanks(std::string_view text);
// The same, as a view into the text.
std::string_view TrimmedView(std::string_view text);

// The text without trailing blanks.
std::string TrimTrailingBlanks(std::string_view text);

// The text in capitals: ASCII letters and the accented letters of Latin-1
// (U+00E0..U+00FE but the division sign); other characters as they are.
std::string UpperCase(std::string_view text);

}  // namespace corvane
