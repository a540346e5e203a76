/*
 * Reads a typed account limit strictly and words the refusal of a size above the limit in force.
 */
#include "core/values/account_limit.h"

#include <charconv>

namespace corvane {

std::optional<int> ParseAccountLimit(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars would accept a leading minus, so the first character must be a digit. The stop test
  // below refuses "2048x".
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  if (value < kDefaultAccountLimit || value > kHighestAccountLimit) return std::nullopt;
  return value;
}

std::string AccountLimitText(int limit) {
  const std::string largest = "The largest number of accounts is " + std::to_string(limit);
  if (limit >= kHighestAccountLimit) return largest + ".";
  return largest + "; raise it in File > Options.";
}

}  // namespace corvane
