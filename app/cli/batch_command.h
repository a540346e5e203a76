#pragma once
#include <iosfwd>
#include <string>

#include "core/values/wide_table_layout.h"
#include "core/values/account_limit.h"

namespace CLI {
class App;
}

namespace corvane::cli {

// One subcommand of corvane-cli: its options fill the command's request,
// and the run takes the same request to the same core code as the window.
class BatchCommand {
 public:
  virtual ~BatchCommand() = default;

  // Adds the options to `command`, bound to the request, with their kinds'
  // checks (option_kinds.h).
  virtual void DefineOptions(CLI::App& command) = 0;

  // The checks that need several options together; throws CLI::ValidationError.
  virtual void CheckOptions() const {}

  // The exit status: 0 after a solution, 1 after a refusal or failure, which
  // the run has already printed.
  virtual int Run(std::ostream& out, std::ostream& err) = 0;

  // The layout of CSV, TSV and XLSX input files, which every command takes
  // (AddTableLayout) and hands to the state of its run.
  WideTableLayout tableLayout;
  // The largest table of the run (--max-accounts), given before Run.
  void SetAccountLimit(int limit) { accountLimit_ = limit; }

 protected:
  int accountLimit_ = kDefaultAccountLimit;
};

}  // namespace corvane::cli
