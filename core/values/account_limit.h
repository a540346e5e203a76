#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The largest number of rows, columns and list items a table may have. The
// default fits the lists and size boxes as they always were; the user may
// raise it, and past the default only the memory bounds a run.
inline constexpr int kDefaultAccountLimit = 1024;
// Two sizes added together (a use table's rows beside a make table's, a
// system's equations beside its right-hand sides) still fit a 16-bit count.
inline constexpr int kHighestAccountLimit = 16383;

// A limit as typed: a whole number from kDefaultAccountLimit to
// kHighestAccountLimit, digits only; nothing otherwise.
std::optional<int> ParseAccountLimit(std::string_view text);

// Why a size above `limit` was not taken, and where the user may raise it
// (no such advice once the limit is the highest).
std::string AccountLimitText(int limit);

}  // namespace corvane
