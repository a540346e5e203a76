#pragma once
#include <string>
#include <vector>

#include "app/cli/batch_command.h"
#include "app/cli/option_kinds.h"
#include "core/models/ras_adjustment.h"

namespace corvane::cli {

// The RAS adjustment as a batch run: the dialog's checks, reads and run on
// the same core code, so that it writes the same files. The iterations are
// shown on standard error when it is a terminal.
class RasCommand final : public BatchCommand {
 public:
  void DefineOptions(CLI::App& command) override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  std::vector<std::string> old_;
  std::vector<std::string> controls_;
  RasRequest request_;
  bool text_ = false;
  bool wk1_ = false;
  MatrixFileTypes types_;
  std::string output_;
  bool replace_ = false;
};

}  // namespace corvane::cli
