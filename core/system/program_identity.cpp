/*
 * Builds the version text from two numbers, such as "Version 1.0".
 */
#include "core/system/program_identity.h"

namespace corvane {

std::string VersionText(int major, int minor) {
  return "Version " + std::to_string(major) + "." + std::to_string(minor);
}

}  // namespace corvane
