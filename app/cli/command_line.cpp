/*
 * Sorts the words of a call into named options and reads whole numbers and index ranges from their
 * text. The constructor collects the values under their names, and All, Required and Optional look
 * them up there. Input that does not fit is reported by throwing UsageError.
 */
#include "app/cli/command_line.h"

#include <algorithm>
#include <charconv>

namespace corvane::cli {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CommandLine::CommandLine(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& valued,
                         const std::vector<std::string>& switches) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (Contains(switches, name)) {
      // A switch has no value, but an empty entry is stored so that Has finds its name.
      values_[name].push_back("");
    } else if (Contains(valued, name)) {
      if (i + 1 >= arguments.size()) throw UsageError(name + " needs a value");
      // The next word is taken as the value whatever it looks like, even another option's name,
      // and the step of `i` keeps it from being read as a name.
      values_[name].push_back(arguments[++i]);
    } else {
      throw UsageError("unknown option " + name);
    }
  }
}

std::vector<std::string> CommandLine::All(const std::string& name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::vector<std::string>{} : found->second;
}

std::string CommandLine::Required(const std::string& name) const {
  const std::vector<std::string> given = All(name);
  if (given.empty()) throw UsageError(name + " is required");
  if (given.size() > 1) throw UsageError(name + " may be given once only");
  return given.front();
}

// A name given twice still throws, because the value is fetched through Required.
std::optional<std::string> CommandLine::Optional(const std::string& name) const {
  if (!Has(name)) return std::nullopt;
  return Required(name);
}

int ParseNumber(const std::string& option, const std::string& text, int min, int max) {
  int value = 0;
  // The number must fill the whole text: "12x" stops at the x and is refused, as are an empty
  // text, a leading blank or plus sign, and a number too large for int.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    throw UsageError(option + " takes a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ", not '" + text + "'");
  }
  return value;
}

// "3:7" gives 3 and 7, and "5" gives 5 and 5. An open end such as "3:" is refused, because
// ParseNumber finds no digits in the empty part.
IndexRange ParseRange(const std::string& option, const std::string& text, int max) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) {
    const int index = ParseNumber(option, text, 1, max);
    return {index, index};
  }
  return {ParseNumber(option, text.substr(0, colon), 1, max),
          ParseNumber(option, text.substr(colon + 1), 1, max)};
}

}  // namespace corvane::cli
