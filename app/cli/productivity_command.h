#pragma once
#include <string>
#include <vector>

#include "app/cli/batch_command.h"
#include "core/models/productivity_request.h"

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
  ProductivityRequest request_;
  bool text_ = false;
  bool print_ = false;
  std::string output_;
  bool replace_ = false;
};

}  // namespace corvane::cli
