#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/cli/batch_command.h"
#include "app/cli/option_kinds.h"
#include "core/models/final_demand_leakages.h"

namespace corvane::cli {

// The removal of competitive final demand leakages as a batch run: the
// one-matrix dialog's checks and read, then the leakage dialog's checks
// and run on the same core code, so that it writes the same files. A
// revenue left out is taken from the table as the dialog takes it when the
// tax row is chosen.
class LeakagesCommand final : public BatchCommand {
 public:
  void DefineOptions(CLI::App& command) override;
  void CheckOptions() const override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  std::vector<std::string> inputs_;
  int rows_ = 0;
  int columns_ = 0;
  IndexRange commodities_{}, industries_{}, valueAdded_{}, finalDemands_{};
  int imports_ = 0;
  int exports_ = 0;
  std::optional<int> duties_, importTax_, reExports_;
  int taxRow_ = 0;
  std::optional<double> dutyRevenue_, importTaxRevenue_;
  bool text_ = false;
  bool wk1_ = false;
  MatrixFileTypes types_;
  std::string output_;
  bool replace_ = false;
};

}  // namespace corvane::cli
