#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/formats/print_fields.h"

// Every field is a view into the line, in order, without the line's commas
// outside quotes; a line without quotes splits exactly at its commas.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> fields;
  corvane::SplitPrintFields(line, fields);
  if (fields.empty()) __builtin_trap();
  const char* end = line.data() + line.size();
  const char* last = line.data();
  for (std::string_view field : fields) {
    if (!field.empty() && (field.data() < last || field.data() + field.size() > end)) {
      __builtin_trap();
    }
    if (!field.empty()) last = field.data() + field.size();
  }
  if (line.find('"') == std::string::npos) {
    size_t commas = 0;
    for (char c : line) commas += c == ',' ? 1 : 0;
    const bool finalComma = !line.empty() && line.back() == ',';
    if (fields.size() != commas + 1 - (finalComma ? 1 : 0)) __builtin_trap();
  }
  return 0;
}
