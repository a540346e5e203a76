#include "core/system/program_identity.h"

namespace corvane {

std::string VersionText(int major, int minor) {
  return "Version " + std::to_string(major) + "." + std::to_string(minor);
}

std::string LiteralAmpersands(std::string_view title) {
  std::string shown;
  for (const char c : title) {
    shown += c;
    if (c == '&') shown += '&';
  }
  return shown;
}

}  // namespace corvane
