#pragma once
#include <optional>

#include "app/cli/io_table_command.h"

namespace corvane::cli {

// The IO activity projection as a batch run: the main window's checks and
// read, then the projection dialog's checks and run, on the same core code,
// so that it writes the same files.
class IoActivitiesCommand final : public IoTableCommand {
 public:
  void DefineOptions(CLI::App& command) override;
  void CheckOptions() const override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  std::optional<IndexRange> exogenous_;
  bool all_ = false;
};

}  // namespace corvane::cli
