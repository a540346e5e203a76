#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/cli/batch_command.h"
#include "app/cli/option_kinds.h"
#include "core/models/balance_request.h"

namespace corvane::cli {

// The balanced input-output table as a batch run: the use table alone, or
// with the make table beside it, read as the reading dialogs read them;
// then the balancing dialog's checks and run on the same core code, so
// that it writes the same files.
class BalanceCommand final : public BatchCommand {
 public:
  void DefineOptions(CLI::App& command) override;
  void CheckOptions() const override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  // The balancing's request, straight from the options.
  BalanceRequest Request() const;

  std::vector<std::string> use_;
  int rows_ = 0;
  int columns_ = 0;
  std::vector<std::string> make_;
  std::optional<int> makeRows_;
  std::optional<int> makeColumns_;
  IndexRange industries_{}, finalDemands_{};
  std::vector<int> factors_;
  std::vector<int> commodities_;
  bool totalsOnFile_ = false;
  std::optional<int> grossOutputRow_;
  std::optional<int> totalDemandColumn_;
  bool preserveDetails_ = false;
  bool text_ = false;
  bool wk1_ = false;
  MatrixFileTypes types_;
  std::string output_;
  bool replace_ = false;
};

}  // namespace corvane::cli
