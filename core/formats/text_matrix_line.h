#pragma once
#include <string_view>

namespace corvane {

// One line of a text matrix file: "row,column,content", the two positions
// integers of the file's 16-bit range (blanks or tabs may surround them).
struct TextMatrixLine {
  int row = 0;
  int column = 0;
  std::string_view content;  // the rest of the line, as it stands
};

// False when the line does not start with the two positions and their commas.
bool ParseTextMatrixLine(std::string_view line, TextMatrixLine& parsed);

}  // namespace corvane
