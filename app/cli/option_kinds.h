#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/values/account_limit.h"
#include "core/values/wide_table_layout.h"

namespace CLI {
class App;
}

namespace corvane::cli {

// The kinds of option every batch command reads: each adds one option to a
// command and binds it to a field of the command's request, with the checks
// of its kind, so that no command has a parser of its own.

// The largest size and index of a table: --max-accounts N anywhere on the
// line, else the environment variable CORVANE_MAX_ACCOUNTS, else the
// default (account_limit.h). Added to the top command.
void AddAccountLimit(CLI::App& top);

// A bad CORVANE_MAX_ACCOUNTS is a usage error that names the variable
// (CLI11 would blame --max-accounts); without effect when `words` give
// --max-accounts, which the variable then does not stand for.
void CheckAccountLimitVariable(const std::vector<std::string>& words);

// The limit that AddAccountLimit gave the top command above `command`,
// once the words are parsed (the checks of every option run after it).
int AccountLimitOf(const CLI::App& command);

struct IndexRange {
  int first;
  int last;
};

// "A:B" or "A" (meaning A:A): 1-based indices from 1 to `limit`, first <= last.
IndexRange ParseRange(const std::string& option, const std::string& text,
                      int limit = kDefaultAccountLimit);

// A list of indices: numbers and A:B ranges separated by commas
// ("1,4:6,9" is 1, 4, 5, 6 and 9), each index from 1 to `limit`.
std::vector<int> ParseIndexList(const std::string& option, const std::string& text,
                                int limit = kDefaultAccountLimit);

// A list of indices as a request holds it: ascending, each index once,
// whatever order and repeats the words gave.
std::vector<int> AscendingOnce(std::vector<int> indices);

// One to four matrix files read side by side, in the order given
// (repeat the option); each must be a .txt, .dif, .wk1, .csv, .tsv or
// .xlsx file. Required
// unless `required` says otherwise.
void AddInputFiles(CLI::App& command, const std::string& name, std::vector<std::string>& files,
                   const std::string& description, bool required = true);

// The layout of CSV, TSV and XLSX input files, which goes with the input
// files of every command: --label-rows N and --label-columns N (0 to
// WideTableLayout::kMostLabelLines; detected when left out) and --sheet NAME.
void AddTableLayout(CLI::App& command, WideTableLayout& layout);

// The matrix a command reads: --input, one to four files side by side, and
// its stated size, --rows and --columns, each at least `least`.
void AddInputTable(CLI::App& command, std::vector<std::string>& files, int& rows, int& columns,
                   int least);

// A stated size from `least` to the account limit.
void AddSize(CLI::App& command, const std::string& name, int& size, int least,
             const std::string& description);

// A whole number from `least` to `most` that may be left out (the
// default stays and --help shows it).
void AddCount(CLI::App& command, const std::string& name, int& count, int least, int most,
              const std::string& description);

// A number that may be left out (the default stays and --help shows it);
// "." is the decimal point and an exponent may follow ("1E-06").
void AddNumber(CLI::App& command, const std::string& name, double& number,
               const std::string& description);

// A number that may be left out, with no default of its own.
void AddNumber(CLI::App& command, const std::string& name, std::optional<double>& number,
               const std::string& description);

// One of a few words, required.
void AddChoice(CLI::App& command, const std::string& name, std::string& word,
               const std::vector<std::string>& words, const std::string& description);

// A block of rows or columns, required.
void AddRange(CLI::App& command, const std::string& name, IndexRange& range,
              const std::string& description);

// A block of rows or columns that may be left out.
void AddRange(CLI::App& command, const std::string& name, std::optional<IndexRange>& range,
              const std::string& description);

// A year from `first` to `last`, required.
void AddYear(CLI::App& command, const std::string& name, int& year, int first, int last,
             const std::string& description);

// One row or column that may be left out: an index from 1 to the account limit.
void AddIndex(CLI::App& command, const std::string& name, std::optional<int>& index,
              const std::string& description);

// One row or column that must be given.
void AddIndex(CLI::App& command, const std::string& name, int& index,
              const std::string& description);

// A list of rows or columns (ParseIndexList), left out unless `required`.
void AddIndexList(CLI::App& command, const std::string& name, std::vector<int>& indices,
                  const std::string& description, bool required = false);

// The thread count of the numerical work (numeric_threads.h), which may be
// left out.
void AddThreadCount(CLI::App& command, std::optional<int>& threads);

// A switch.
void AddFlag(CLI::App& command, const std::string& name, bool& flag,
             const std::string& description);

// The file types beside text and WK1 that every command writing a matrix
// offers: --csv and --xlsx.
struct MatrixFileTypes {
  bool csv = false;
  bool xlsx = false;
};
// `when` tells when they apply, for commands that write a matrix only in
// some runs ("" when always).
void AddMatrixFileTypes(CLI::App& command, MatrixFileTypes& types, const std::string& when = "");

// The reports and matrix files of a run that always writes its `results`
// to a text matrix NAME.txt: --text (the report NAME.rpt), --print, --wk1
// and the further file types.
void AddMatrixRunOutputs(CLI::App& command, bool& text, bool& print, bool& wk1,
                         MatrixFileTypes& types, const std::string& results);

// The output base name (its extension is replaced) and --replace.
void AddOutput(CLI::App& command, std::string& name, bool& replace);

// Throws a usage error when `range` reaches past `limit`, the stated number
// of rows or columns that `what` names.
void CheckInside(const std::string& option, IndexRange range, int limit, const std::string& what);
// The same for every index of a list.
void CheckAllInside(const std::string& option, const std::vector<int>& indices, int limit,
                    const std::string& what);

}  // namespace corvane::cli
