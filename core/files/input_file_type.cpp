/*
 * Tells the kind of an input file by the end of its name alone; the file is not opened.
 */
#include "core/files/input_file_type.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {

// The last `count` characters of the name in capitals.
std::string EndingOf(const std::string& name, size_t count) {
  // The min keeps a name shorter than `count` whole, where the subtraction would otherwise wrap
  // around.
  std::string ending = name.substr(name.size() - std::min(count, name.size()));
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return ending;
}

}  // namespace

InputFileType InputFileTypeOf(const std::string& name) {
  // This ending has five characters; the last four of "a.xlsx" are "XLSX", without the dot, and
  // would match nothing below.
  if (EndingOf(name, 5) == ".XLSX") return InputFileType::Xlsx;
  const std::string ending = EndingOf(name, 4);
  if (ending == ".CSV" || ending == ".TSV") return InputFileType::Csv;
  if (ending == ".TXT") return InputFileType::Text;
  if (ending == ".DIF") return InputFileType::Dif;
  if (ending == ".PRN") return InputFileType::Print;
  if (ending == ".WK1") return InputFileType::Wk1;
  return InputFileType::Other;
}

}  // namespace corvane
