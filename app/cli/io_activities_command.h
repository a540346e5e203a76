#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/cli/batch_command.h"
#include "app/cli/option_kinds.h"

namespace corvane::cli {

// The IO activity projection as a batch run: the main window's checks and
// read, then the projection dialog's checks and run, on the same core code,
// so that it writes the same files.
class IoActivitiesCommand final : public BatchCommand {
 public:
  void DefineOptions(CLI::App& command) override;
  void CheckOptions() const override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  std::vector<std::string> inputs_;
  int rows_ = 0;
  int columns_ = 0;
  IndexRange sectors_{}, finalDemands_{}, valueAdded_{};
  std::optional<IndexRange> exogenous_;
  bool all_ = false;
  bool leakages_ = false;
  bool multipliersOnly_ = false;
  bool text_ = false;
  bool print_ = false;
  std::string output_;
  bool replace_ = false;
};

}  // namespace corvane::cli
