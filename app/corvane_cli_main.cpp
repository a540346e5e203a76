#include <cstring>
#include <iostream>

namespace {

constexpr const char* kUsage =
    "Usage: corvane-cli COMMAND [OPTIONS]\n"
    "\n"
    "Runs Corvane's models without the window, writing the same files.\n"
    "\n"
    "Options:\n"
    "  --help    show this text\n";

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::cout << kUsage;
    return 0;
  }
  std::cerr << kUsage;
  return 2;
}
