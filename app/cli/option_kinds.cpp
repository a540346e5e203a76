/*
 * Builds the options that the batch commands share and turns their text into sizes, indices,
 * ranges and numbers, refusing bad text with a message that names the option. Add functions bind
 * an option to a field of the caller by reference, so the field must live until parsing is over.
 * The account limit is set on the top command; AccountLimitOf finds it from a subcommand, and
 * sizes and indices are held against it when their text is handled, not when the option is added.
 * CheckInside and CheckAllInside compare against the stated table size and so come after parsing.
 */
#include "app/cli/option_kinds.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/numeric/numeric_threads.h"

namespace corvane::cli {
namespace {

// The definition, the scan of the words and the lookup must agree on this name. If they differed,
// the lookup would find no option and fall back to the default limit.
const std::string kAccountLimitOption = "--max-accounts";
constexpr const char* kAccountLimitVariable = "CORVANE_MAX_ACCOUNTS";

std::string AccountLimitRange() {
  return std::to_string(kDefaultAccountLimit) + " to " + std::to_string(kHighestAccountLimit);
}

// Starts with the verb because the name of the option or variable is put in front of it by the
// error that carries it.
std::string NotAnAccountLimit(const std::string& text) {
  return "takes a whole number from " + AccountLimitRange() + ", not '" + text + "'";
}

// Reads one index from 1 to limit; the whole text must be the number.
int ParseIndex(const std::string& option, const std::string& text, int limit) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses leftovers, so '12x' fails although 12 was read. Empty text and numbers
  // too large for an int fail through the error code, 0 and -3 through the lower bound.
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > limit) {
    throw CLI::ValidationError(
        option, "takes indices from 1 to " + std::to_string(limit) + ", not '" + text + "'");
  }
  return value;
}

// CLI11's range check, whose words --help and the messages keep, up to the
// account limit, which is known only once the words are parsed.
class SizeRange : public CLI::Validator {
 public:
  // The command is kept by reference and asked for its limit at each call, both for the range
  // shown in --help and for the check. It must therefore outlive the validator; the lower bound is
  // copied.
  SizeRange(int least, const CLI::App& command) {
    desc_function_ = [least, &command] {
      return "[" + std::to_string(least) + " - " + std::to_string(AccountLimitOf(command)) + "]";
    };
    func_ = [least, &command](std::string& text) {
      return CLI::Range(least, AccountLimitOf(command))(text);
    };
  }
};

// Looks at the ending alone and ignores case: 'FLOWS.WK1' passes, 'flows.xls' does not. Whether
// the file exists is not tested here.
bool IsMatrixFileName(const std::string& name) {
  std::string lower = name;
  // The parameter is an unsigned char because tolower is undefined for negative values, which a
  // plain char can have for letters outside ASCII.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* ending : {".txt", ".dif", ".wk1", ".csv", ".tsv", ".xlsx"}) {
    if (lower.ends_with(ending)) return true;
  }
  return false;
}

// An option that takes one index into `index` (an int or an optional int).
template <typename Index>
CLI::Option* AddIndexOption(CLI::App& command, const std::string& name, Index& index,
                            const std::string& description) {
  // Takes the text instead of an int so that ParseIndex decides what counts as an index and words
  // the refusal. The name is copied into the callback; the field and the command are only
  // referenced.
  return command
      .add_option_function<std::string>(
          name,
          [name, &index, &command](const std::string& text) {
            index = ParseIndex(name, text, AccountLimitOf(command));
          },
          description)
      ->type_name("N");
}

// A number that a model can work with: "nan" and "inf" read as numbers
// but would only come back as a failed solution.
CLI::Validator FiniteNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // Text that is no number passes here, since the conversion to double refuses it. '1e999'
        // overflows to infinity and is refused together with 'nan' and 'inf'.
        if (end == text.c_str() || *end != '\0' || std::isfinite(value)) return "";
        return "takes a finite number, not '" + text + "'";
      },
      "", "finite number");
}

}  // namespace

void AddAccountLimit(CLI::App& top) {
  // No field is bound: the text stays among the results of the option, where AccountLimitOf reads
  // it.
  top.add_option(kAccountLimitOption)
      ->description("The largest number of rows and columns of a table, " + AccountLimitRange() +
                    " (default " + std::to_string(kDefaultAccountLimit) +
                    "); past the default only the memory bounds a run. Also taken from the "
                    "environment variable CORVANE_MAX_ACCOUNTS.")
      ->type_name("N")
      ->envname(kAccountLimitVariable)
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            return ParseAccountLimit(text) ? "" : NotAnAccountLimit(text);
          },
          "", "account limit"));
}

// Refuses a bad limit in the environment under the variable's own name, so that the user is not
// pointed to an option that was never typed.
void CheckAccountLimitVariable(const std::vector<std::string>& words) {
  const char* value = std::getenv(kAccountLimitVariable);
  // An unset or empty variable counts as not given.
  if (value == nullptr || *value == '\0' || ParseAccountLimit(value)) return;
  for (const std::string& word : words) {
    // The option takes precedence over the variable, so a bad variable does no harm when the
    // option is typed. The joined form is matched with its '=' so that a longer name with the same
    // beginning does not count.
    if (word == kAccountLimitOption || word.starts_with(kAccountLimitOption + "=")) return;
  }
  throw CLI::ValidationError(kAccountLimitVariable, NotAnAccountLimit(value));
}

// Climbs to the top command, where the limit option lives, so it can be called with a subcommand
// at any depth. Without the option or a value for it the default limit holds.
int AccountLimitOf(const CLI::App& command) {
  const CLI::App* top = &command;
  while (top->get_parent() != nullptr) top = top->get_parent();
  const CLI::Option* option = top->get_option_no_throw(kAccountLimitOption);
  if (option == nullptr || option->count() == 0) return kDefaultAccountLimit;
  // Text that does not parse gives the default here without an error; reporting it is the task of
  // the option's own validator.
  return ParseAccountLimit(option->results().front()).value_or(kDefaultAccountLimit);
}

// Reads 'A:B' as the range from A to B and 'A' as A to A: '3:7' gives 3 and 7, '5' gives 5 and 5.
// What it returns has 1 <= first <= last <= limit, which later checks rely on.
IndexRange ParseRange(const std::string& option, const std::string& text, int limit) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) {
    const int index = ParseIndex(option, text, limit);
    return {index, index};
  }
  // Initializers in braces are evaluated left to right, so of two bad ends the first is reported.
  // The split is at the first colon: '1:2:3' leaves '2:3' as the second end, which ParseIndex
  // refuses, as it does the empty end of '4:'.
  const IndexRange range{ParseIndex(option, text.substr(0, colon), limit),
                         ParseIndex(option, text.substr(colon + 1), limit)};
  if (range.first > range.last) {
    throw CLI::ValidationError(
        option, "runs backwards ('" + text + "'): give the first index, then the last");
  }
  return range;
}

// Expands a list such as '9,12:14' to 9, 12, 13, 14. Order and repeats are kept; a caller that
// needs a sorted set can pass the result through AscendingOnce.
std::vector<int> ParseIndexList(const std::string& option, const std::string& text, int limit) {
  std::vector<int> indices;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // Without a further comma the length is npos, which takes the rest of the text. After a
    // trailing comma the rest is empty, and ParseRange refuses it.
    const std::string item = text.substr(start, comma == std::string::npos ? comma : comma - start);
    const IndexRange range = ParseRange(option, item, limit);
    // Each item is bounded by the limit before it is expanded, so a huge range cannot fill the
    // memory.
    for (int index = range.first; index <= range.last; ++index) indices.push_back(index);
    if (comma == std::string::npos) return indices;
    start = comma + 1;
  }
}

std::vector<int> AscendingOnce(std::vector<int> indices) {
  std::sort(indices.begin(), indices.end());
  // unique drops only neighbours that are equal, which is why the sort comes first: 5, 2, 5
  // becomes 2, 5, 5 and then 2, 5.
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

void AddInputFiles(CLI::App& command, const std::string& name, std::vector<std::string>& files,
                   const std::string& description, bool required) {
  command
      .add_option_function<std::vector<std::string>>(
          name,
          [name, &files](const std::vector<std::string>& given) {
            // The count is tested in the callback, which receives all the names at once, while the
            // validator below sees them one by one.
            if (given.size() > 4) {
              throw CLI::ValidationError(name, "at most four files are read side by side");
            }
            // Set only once the count has passed; the order of the names is the order in which the
            // files are read side by side.
            files = given;
          },
          description)
      ->required(required)
      ->type_name("FILE")
      ->check(CLI::Validator(
          [](std::string& file) -> std::string {
            if (IsMatrixFileName(file)) return "";
            return file +
                   " is not a matrix file: give a .txt, .dif, .wk1, .csv, .tsv or .xlsx file";
          },
          "", "matrix file"));
}

void AddTableLayout(CLI::App& command, WideTableLayout& layout) {
  // A local copy gives CLI::Range and the help text the same bound.
  const int most = WideTableLayout::kMostLabelLines;
  command
      .add_option("--label-rows", layout.labelRows,
                  "CSV, TSV and XLSX input: the number of label rows on top (0 to " +
                      std::to_string(most) +
                      "; 0 labels the columns by number); by default the first row and every "
                      "further row of text alone")
      ->type_name("N")
      ->check(CLI::Range(0, most));
  command
      .add_option("--label-columns", layout.labelColumns,
                  "CSV, TSV and XLSX input: the number of label columns on the left, likewise")
      ->type_name("N")
      ->check(CLI::Range(0, most));
  command
      .add_option("--sheet", layout.sheet, "XLSX input: the sheet to read (by default the first)")
      ->type_name("NAME");
}

void AddInputTable(CLI::App& command, std::vector<std::string>& files, int& rows, int& columns,
                   int least) {
  AddInputFiles(command, "--input", files,
                "a matrix file (.txt, .dif, .wk1, .csv, .tsv or .xlsx); up to four files of one "
                "type are read side "
                "by side, in the order given");
  // One lower bound serves both sizes, rows and columns.
  AddSize(command, "--rows", rows, least, "the number of data rows of the table");
  AddSize(command, "--columns", columns, least, "the number of data columns, all files together");
}

void AddSize(CLI::App& command, const std::string& name, int& size, int least,
             const std::string& description) {
  // Bound straight to the int, with the range tested on the text beforehand. The upper bound
  // follows the account limit, so a raised limit also admits larger sizes wherever it stands among
  // the words.
  command.add_option(name, size, description)
      ->required()
      ->type_name("N")
      ->check(SizeRange(least, command));
}

void AddCount(CLI::App& command, const std::string& name, int& count, int least, int most,
              const std::string& description) {
  // The range is fixed and does not depend on the account limit. The default shown in --help is
  // read from the field at this moment, so the caller must have set it before the call.
  command.add_option(name, count, description)
      ->type_name("N")
      ->capture_default_str()
      ->check(CLI::Range(least, most));
}

void AddThreadCount(CLI::App& command, std::optional<int>& threads) {
  const std::string most = std::to_string(kMostNumericThreads);
  command
      .add_option_function<std::string>(
          "--threads",
          [&threads, most](const std::string& text) {
            // The parsed value is stored first and tested after, so bad text leaves the field
            // empty when the error is thrown. The text of the upper bound is copied into the
            // callback because the local string is gone by then.
            threads = ParseThreadCount(text);
            if (!threads) {
              throw CLI::ValidationError(
                  "--threads", "takes a whole number from 1 to " + most + ", not '" + text + "'");
            }
          },
          "Threads for the numerical work, 1 to " + most +
              ". By default every core of the machine, or the environment variable "
              "CORVANE_THREADS when it holds such a number. Results are the same on any "
              "number of threads.")
      ->type_name("N");
}

void AddNumber(CLI::App& command, const std::string& name, double& number,
               const std::string& description) {
  // For a number that has a default: the field keeps it when the option is left out, and --help
  // shows it.
  command.add_option(name, number, description)
      ->type_name("X")
      ->capture_default_str()
      ->check(FiniteNumber());
}

void AddNumber(CLI::App& command, const std::string& name, std::optional<double>& number,
               const std::string& description) {
  // For a number without a default: the field stays empty when the option is left out, so the
  // caller can tell that from a typed 0.
  command
      .add_option_function<double>(
          name, [&number](double given) { number = given; }, description)
      ->type_name("X")
      ->check(FiniteNumber());
}

void AddChoice(CLI::App& command, const std::string& name, std::string& word,
               const std::vector<std::string>& words, const std::string& description) {
  // The word must be one of the list exactly as spelled there.
  command.add_option(name, word, description)->required()->check(CLI::IsMember(words));
}

void AddRange(CLI::App& command, const std::string& name, IndexRange& range,
              const std::string& description) {
  command
      .add_option_function<std::string>(
          name,
          [name, &range, &command](const std::string& text) {
            // The limit is looked up inside the callback; taken at definition time it would always
            // be the default, as nothing has been parsed yet.
            range = ParseRange(name, text, AccountLimitOf(command));
          },
          description)
      ->required()
      ->type_name("A:B");
}

// The counterpart for a range that may be left out: the field then stays empty, and the option is
// not required.
void AddRange(CLI::App& command, const std::string& name, std::optional<IndexRange>& range,
              const std::string& description) {
  command
      .add_option_function<std::string>(
          name,
          [name, &range, &command](const std::string& text) {
            range = ParseRange(name, text, AccountLimitOf(command));
          },
          description)
      ->type_name("A:B");
}

void AddYear(CLI::App& command, const std::string& name, int& year, int first, int last,
             const std::string& description) {
  // Both end years are accepted.
  command.add_option(name, year, description)
      ->required()
      ->type_name("YEAR")
      ->check(CLI::Range(first, last));
}

// An optional field goes with an option that may be left out; the overload for a plain int
// requires it, since an int could not show that it was never set.
void AddIndex(CLI::App& command, const std::string& name, std::optional<int>& index,
              const std::string& description) {
  AddIndexOption(command, name, index, description);
}

void AddIndex(CLI::App& command, const std::string& name, int& index,
              const std::string& description) {
  AddIndexOption(command, name, index, description)->required();
}

void AddIndexList(CLI::App& command, const std::string& name, std::vector<int>& indices,
                  const std::string& description, bool required) {
  command
      .add_option_function<std::string>(
          name,
          [name, &indices, &command](const std::string& text) {
            // The list is replaced as a whole after the entire text has parsed, so a bad item
            // leaves the field as it was.
            indices = ParseIndexList(name, text, AccountLimitOf(command));
          },
          description)
      ->type_name("LIST")
      ->required(required);
}

void AddFlag(CLI::App& command, const std::string& name, bool& flag,
             const std::string& description) {
  command.add_flag(name, flag, description);
}

void AddMatrixFileTypes(CLI::App& command, MatrixFileTypes& types, const std::string& when) {
  // The prefix goes in front of both help texts, so it has to end in a blank or other separator
  // when it is not empty.
  AddFlag(command, "--csv", types.csv,
          when + "write the matrix as a CSV file NAME.csv (labels and every number in full)");
  AddFlag(command, "--xlsx", types.xlsx,
          when + "write it as an XLSX workbook NAME.xlsx (one sheet up to 16,383 columns)");
}

void AddOutput(CLI::App& command, std::string& name, bool& replace) {
  // Requires a base name only; the files' endings depend on the types chosen elsewhere.
  command.add_option("--output", name, "the output base name; its extension is replaced")
      ->required()
      ->type_name("NAME");
  command.add_flag("--replace", replace,
                   "replace existing output files (without it they are refused)");
}

void AddMatrixRunOutputs(CLI::App& command, bool& text, bool& print, bool& wk1,
                         MatrixFileTypes& types, const std::string& results) {
  // The results name appears in the help texts and nowhere else. The text matrix has no flag,
  // because it is written in any case; --text asks for the report besides.
  AddFlag(
      command, "--text", text,
      "write the text report NAME.rpt (the " + results + " always go to the text matrix NAME.txt)");
  AddFlag(command, "--print", print, "write the print report NAME.prn");
  AddFlag(command, "--wk1", wk1, "write the " + results + " as WK1 files NAME.wk1, ... too");
  AddMatrixFileTypes(command, types);
}

void CheckInside(const std::string& option, IndexRange range, int limit, const std::string& what) {
  // Testing the last index is enough for a range from ParseRange, whose first index is never
  // larger. The limit itself is allowed: with 13 stated rows 12:13 passes and 12:14 is refused.
  if (range.last > limit) {
    throw CLI::ValidationError(option,
                               "reaches beyond the " + what + " (" + std::to_string(limit) + ")");
  }
}

void CheckAllInside(const std::string& option, const std::vector<int>& indices, int limit,
                    const std::string& what) {
  // Stops at the first index beyond the limit; an empty list passes.
  for (int index : indices) CheckInside(option, {index, index}, limit, what);
}

}  // namespace corvane::cli
