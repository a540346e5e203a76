#pragma once
#include "app/cli/io_table_command.h"

namespace corvane::cli {

// The linkages and key sectors as a batch run: the main window's checks and
// read, then the linkages dialog's checks and run, on the same core code,
// so that it writes the same files.
class LinkagesCommand final : public IoTableCommand {
 public:
  void DefineOptions(CLI::App& command) override;
  void CheckOptions() const override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  bool wk1_ = false;
};

}  // namespace corvane::cli
