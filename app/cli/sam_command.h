#pragma once
#include <vector>

#include "app/cli/table_command.h"

namespace corvane::cli {

// The SAM models as batch runs, `sam` (account projections) and
// `sam-prices`: the main window's checks and read, then the SAM dialog's
// checks and run, on the same core code, so that they write the same files.
class SamCommand final : public TableCommand {
 public:
  explicit SamCommand(bool prices) : prices_(prices) {}

  void DefineOptions(CLI::App& command) override;
  void CheckOptions() const override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  const bool prices_;
  int lastAccount_ = 0;
  std::vector<int> exogenousAccounts_;
  std::vector<int> columns3_;  // exogenous expenditures or prices
  std::vector<int> subsystems_;
  bool residuals_ = false;
  bool wk1_ = false;
  bool singleSubsystemOk_ = false;
};

}  // namespace corvane::cli
