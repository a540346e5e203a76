#pragma once
#include <vector>

#include "app/cli/io_table_command.h"

namespace corvane::cli {

// The Ghosh supply-side model as a batch run: the Ghosh inverse, or the
// supply-driven projections of the listed value added rows.
class GhoshCommand final : public IoTableCommand {
 public:
  void DefineOptions(CLI::App& command) override;
  void CheckOptions() const override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  bool inverseOnly_ = false;
  std::vector<int> supplyRows_;
  bool wk1_ = false;
};

}  // namespace corvane::cli
