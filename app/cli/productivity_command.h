#pragma once
#include <string>
#include <vector>

#include "app/cli/batch_command.h"
#include "app/cli/option_kinds.h"

namespace corvane::cli {

// Multi-factor productivity change as a batch run: the two-matrix dialog's
// part (both years' files, their size, the reports and the output name),
// then the productivity dialog's checks and run, on the same core code, so
// that it writes the same files.
class ProductivityCommand final : public BatchCommand {
 public:
  void DefineOptions(CLI::App& command) override;
  void CheckOptions() const override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  std::vector<std::string> year0Files_;
  std::vector<std::string> year1Files_;
  int rows_ = 0;
  int columns_ = 0;
  // The roles as given: the lists in any order, perhaps with repeats.
  std::vector<int> activities_;
  std::vector<int> valueAdded_;
  std::vector<int> factors_;
  std::vector<int> finalDemands_;
  int grossOutputRow_ = 0;
  int priceColumn_ = 0;
  int year0_ = 0;
  int year1_ = 0;
  bool saveDetails_ = false;
  bool text_ = false;
  bool print_ = false;
  MatrixFileTypes types_;
  std::string output_;
  bool replace_ = false;
};

}  // namespace corvane::cli
