/*
 * Calls std::to_chars without a precision; the longest double it writes takes 24 characters, so
 * the buffer suffices.
 */
#include "core/values/shortest_number.h"

#include <charconv>

namespace corvane {

std::string ShortestNumber(double value) {
  char buffer[32];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(static_cast<const char*>(buffer), end);
}

}  // namespace corvane
