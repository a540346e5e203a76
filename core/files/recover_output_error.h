#pragma once
#include <functional>
#include <string>

#include "core/ports/run_context.h"

namespace corvane {

// Draws the number of a generated output name, from 1 to 99998.
using ZepNumberSource = std::function<int()>;

// Called by a writer after a file error, with its files closed and the error
// code in `errorFlag`. Offers to try again after a full disk, a permission
// failure or a drive that is not ready, and moves the output where that can
// help: after a full disk onto a drive the user picks, after a permission
// failure to a generated "ZEP" name in the home folder. Leaves errorFlag -1
// to ask for the whole output to be written again (under the possibly
// changed `outputOptions.name`), 0 to give up. The message names
// `failedFile`, or the output name when it is empty (a writer of numbered
// files recovers under the first name but names the file that failed).
void RecoverOutputError(RunContext& context, const std::string& failedFile = {});

// The same, drawing the numbers of generated names from `zepNumber`.
void RecoverOutputErrorWith(RunContext& context, const ZepNumberSource& zepNumber,
                            const std::string& failedFile = {});

}  // namespace corvane
