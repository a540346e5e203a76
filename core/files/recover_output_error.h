#pragma once
#include <functional>
#include <string>

#include "core/ports/run_context.h"

namespace corvane {

// Draws the number of a generated output name, from 1 to 99998.
using ZepNumberSource = std::function<int()>;

// What the user chose after a file error.
enum class Recovery {
  GiveUp,      // the error was reported and nothing more is written
  WriteAgain,  // the whole output is written again, under `outputName` as it now is
};

// Called by a writer after file error `code`, with its files closed.
// Offers to try again after a full disk, a permission failure or a drive
// that is not ready, and moves `outputName` where that can help: after a
// full disk onto a drive the user picks, after a permission failure to a
// generated "ZEP" name in the home folder. The message names `failedFile`,
// or `outputName` when it is empty (a writer of numbered files recovers
// under the first name but names the file that failed).
Recovery RecoverOutputError(RunContext& context, int code, std::string& outputName,
                            const std::string& failedFile = {});

// The same, drawing the numbers of generated names from `zepNumber`.
Recovery RecoverOutputErrorWith(RunContext& context, int code, std::string& outputName,
                                const ZepNumberSource& zepNumber,
                                const std::string& failedFile = {});

}  // namespace corvane
