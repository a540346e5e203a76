#include "core/files/input_file_type.h"

#include <algorithm>
#include <cctype>

namespace corvane {

InputFileType InputFileTypeOf(const std::string& name) {
  if (name.size() < 4) return InputFileType::Other;
  std::string ending = name.substr(name.size() - 4);
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (ending == ".TXT") return InputFileType::Text;
  if (ending == ".DIF") return InputFileType::Dif;
  if (ending == ".PRN") return InputFileType::Print;
  if (ending == ".WK1") return InputFileType::Wk1;
  return InputFileType::Other;
}

}  // namespace corvane
