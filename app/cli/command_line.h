#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane::cli {

// A mistake in the words of a call: the command prints it with the usage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The options of one command: "--name value" pairs (a name may repeat) and
// bare switches, each checked against the names the command knows.
class CommandLine {
 public:
  CommandLine(const std::vector<std::string>& arguments, const std::vector<std::string>& valued,
              const std::vector<std::string>& switches);

  bool Has(const std::string& name) const { return values_.contains(name); }
  std::vector<std::string> All(const std::string& name) const;
  std::string Required(const std::string& name) const;
  std::optional<std::string> Optional(const std::string& name) const;

 private:
  std::map<std::string, std::vector<std::string>> values_;
};

// A whole number from min to max.
int ParseNumber(const std::string& option, const std::string& text, int min, int max);

struct IndexRange {
  int first;
  int last;
};

// "A:B" or "A" (meaning A:A), 1-based indices from 1 to max.
IndexRange ParseRange(const std::string& option, const std::string& text, int max);

}  // namespace corvane::cli
