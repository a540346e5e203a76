#pragma once
#include <string>

namespace corvane {

// A whole number with "," between groups of three digits: 1024 is "1,024".
std::string ThousandsText(int value);

}  // namespace corvane
