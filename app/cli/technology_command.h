#pragma once
#include <string>
#include <vector>

#include "app/cli/batch_command.h"
#include "app/cli/option_kinds.h"
#include "core/models/production_technology.h"

namespace corvane::cli {

// The production technology conversion as a batch run: the dialog's
// checks and reads, the use matrix described by the blocks given, and the
// conversion on the same core code, so that it writes the same files. The
// question whether to go on under the industry assumption when the Make
// matrix is not square is answered Yes by --industry-if-not-square.
class TechnologyCommand final : public BatchCommand {
 public:
  void DefineOptions(CLI::App& command) override;
  void CheckOptions() const override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  std::vector<std::string> make_;
  std::vector<std::string> use_;
  TechnologyRequest request_;
  IndexRange industries_{}, commodities_{}, valueAdded_{}, finalDemands_{};
  std::string assumption_;
  std::string table_;
  bool industryIfNotSquare_ = false;
  bool text_ = false;
  bool wk1_ = false;
  MatrixFileTypes types_;
  std::string output_;
  bool replace_ = false;
};

}  // namespace corvane::cli
