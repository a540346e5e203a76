#pragma once
#include <string>

namespace corvane {

// The shortest text that reads back as exactly `value`, "." as the decimal
// point whatever the locale ("0.1", "1e-300", "-0", "5e-324"); the form of
// matrix files that keep every bit of their numbers.
std::string ShortestNumber(double value);

}  // namespace corvane
