#pragma once
#include <optional>
#include <vector>

#include "app/cli/io_table_command.h"

namespace corvane::cli {

// The impact multipliers as a batch run: the main window's checks and
// read, then the impact dialog's checks and run, on the same core code, so
// that it writes the same files.
class MultipliersCommand final : public IoTableCommand {
 public:
  void DefineOptions(CLI::App& command) override;
  void CheckOptions() const override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  std::vector<int> effects_;
  std::optional<int> householdRow_;
  std::optional<int> householdColumn_;
  bool wk1_ = false;
};

}  // namespace corvane::cli
