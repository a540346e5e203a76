#include <iostream>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/io_activities_command.h"
#include "app/cli/ras_command.h"

namespace {

void PrintUsage(std::ostream& stream) {
  stream << "Usage: corvane-cli COMMAND [OPTIONS]\n"
            "\n"
            "Runs Corvane's models without the window; a batch run writes the same files as\n"
            "the same run from the window.\n"
            "\n"
            "Commands:\n"
            "\n"
         << corvane::cli::kIoActivitiesUsage << "\n"
         << corvane::cli::kRasUsage
         << "\n"
            "corvane-cli --help shows this text.\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.size() == 1 && (words[0] == "--help" || words[0] == "-h")) {
    PrintUsage(std::cout);
    return 0;
  }
  try {
    if (!words.empty() && words[0] == "io-activities") {
      return corvane::cli::RunIoActivities({words.begin() + 1, words.end()}, std::cout, std::cerr);
    }
    if (!words.empty() && words[0] == "ras") {
      return corvane::cli::RunRasCommand({words.begin() + 1, words.end()}, std::cout, std::cerr);
    }
    throw corvane::cli::UsageError(words.empty() ? "no command given"
                                                 : "unknown command " + words[0]);
  } catch (const corvane::cli::UsageError& error) {
    std::cerr << "corvane-cli: " << error.what() << "\n\n";
    PrintUsage(std::cerr);
    return 2;
  }
}
