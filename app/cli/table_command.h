#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "app/cli/batch_command.h"
#include "app/cli/batch_session.h"
#include "app/cli/console_ports.h"
#include "app/cli/option_kinds.h"
#include "core/ports/progress.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane::cli {

// What the batch commands of the main window's models share: its options
// (input files, size, leakages, multipliers, reports and output name) and
// its part of a run, the checks and the read, on console ports.
class TableCommand : public BatchCommand {
 protected:
  // One run's state and ports, and the workspace it reads.
  struct Session : BatchSession {
    using BatchSession::BatchSession;
    LabeledMatrix workspace;
  };

  // The input files and the stated size.
  void DefineFileOptions(CLI::App& command);
  // The options of the run: leakages, multipliers only (`multipliers` says
  // what the model saves then), the reports, the further matrix file types
  // of a multipliers-only run and the output name.
  void DefineRunOptions(CLI::App& command, const std::string& multipliers);

  // The main window's part of the run: the shared state from the options,
  // the checks of the output names, the read of the table and the number
  // format of the model dialog. False after a refusal or failure (printed).
  // A run that always writes a text matrix (`matrixAlways`) needs no file
  // type chosen.
  bool ReadTable(Session& session, int16_t taskCode, bool matrixAlways = false) const;

  std::vector<std::string> inputs_;
  int rows_ = 0;
  int columns_ = 0;
  bool leakages_ = false;
  bool multipliersOnly_ = false;
  bool text_ = false;
  bool print_ = false;
  MatrixFileTypes types_;
  std::string output_;
  bool replace_ = false;
};

}  // namespace corvane::cli
