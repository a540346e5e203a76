#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/formats/xlsx_package.h"

namespace corvane {

// The workbook's table of shared strings, which text cells name by index.
// Each string is kept to the length a label can use; rich text runs are
// joined, phonetic guides left out.
class XlsxSharedStrings {
 public:
  static constexpr size_t kMostPartBytes = size_t{32} << 20;

  // Reads the part named `path` when the workbook has it; empty or the
  // sentence that refuses the workbook.
  std::string Read(XlsxPackage& package, const std::string& path);

  // False when there is no string of that index.
  bool Find(size_t index, std::string_view& text) const;

 private:
  friend class SharedStringHandler;
  std::string texts_;
  std::vector<std::pair<uint32_t, uint32_t>> spans_;
};

}  // namespace corvane
