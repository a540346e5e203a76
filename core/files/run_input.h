#pragma once
#include <optional>
#include <string>

#include "core/ports/run_context.h"
#include "core/values/failure.h"
#include "core/values/input_file_list.h"

namespace corvane {

// The input file of the run that writing `name` would replace: one of the
// names in use in `inputs`, the list the run reads, that is the same file as
// `name` (the same device and inode, so another path to it or a link to it
// counts too). "" when none is, or when `name` does not exist yet.
std::string RunInputAt(const InputFileList& inputs, const std::string& name);

// Writing over a file that the run reads would lose the table the results
// came from: when `name` is one of `inputs`, says so with the active
// dialog's title and returns the refusal. Checked when the output is named
// and again by the writers, whose numbered files no name check sees.
std::optional<Failure> RefuseRunInput(RunContext& context, const InputFileList& inputs,
                                      const std::string& name);

}  // namespace corvane
