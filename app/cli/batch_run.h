#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace corvane::cli {

// corvane-cli: the words after the program's name pick a command and its
// options. Returns the exit status: 0 after a solution (or --help), 1 after
// a refusal or failure, 2 for a usage error, which is printed on `err`
// with a pointer to --help.
int RunBatch(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace corvane::cli
