#pragma once
#include <array>
#include <string>

namespace corvane {

// Up to four file names read side by side as one matrix.
struct InputFileList {
  std::array<std::string, 4> names;
  int last = -1;  // names in use minus one

  int count() const { return last + 1; }
};

}  // namespace corvane
