#pragma once
#include <optional>

#include "app/cli/io_table_command.h"

namespace corvane::cli {

// The IO price model as a batch run: the main window's checks and read,
// then the price dialog's checks and run, on the same core code, so that it
// writes the same files. The dialog's question about a missing deflator row
// is answered Yes by --proceed.
class IoPricesCommand final : public IoTableCommand {
 public:
  void DefineOptions(CLI::App& command) override;
  void CheckOptions() const override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  std::optional<int> priceColumn_;
  std::optional<int> deflatorRow_;
  bool allPrices_ = false;
  bool proceed_ = false;
};

}  // namespace corvane::cli
