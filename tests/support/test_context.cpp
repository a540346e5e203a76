/*
 * Gives a test its own temporary folder and reads and writes whole files as bytes.
 */
#include "tests/support/test_context.h"

#include <fstream>
#include <random>
#include <sstream>

namespace corvane::testing {

TempFolder::TempFolder() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  path_ = std::filesystem::temp_directory_path() / ("corvane-test-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // The error_code overload reports a failed removal without throwing, which in a destructor would
  // end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFileBytes(const std::string& path) {
  // Binary mode keeps CR LF pairs as they are on Windows.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

}  // namespace corvane::testing
