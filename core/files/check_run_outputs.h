#pragma once
#include <string>
#include <vector>

#include "core/files/check_file_name.h"
#include "core/ports/run_context.h"
#include "core/values/failure.h"
#include "core/values/input_file_list.h"

namespace corvane {

// The files a run is about to write, each completed to its full name.
struct RunOutputs {
  std::vector<std::string> names;
};

// Every file a run writes gets the checks of the output name before anything
// is written, each name in turn: a valid name for a file (CheckFileName), none
// of the files of `inputs` (the list the run reads), not the same file as an
// earlier name or as one of `checked` (names of the run checked before, which
// are not asked about again), and an existing file only when the user agrees
// to replace it (the answer goes to replaceAnswer). Returns the completed
// names, or the first refusal, reported.
// `use` says whether a new file is tried (NameUse::Output) or its folder was
// checked with the output name (NameUse::OutputBeside).
OrFailure<RunOutputs> CheckRunOutputs(RunContext& context, const InputFileList& inputs,
                                      const std::vector<std::string>& names,
                                      const std::vector<std::string>& checked = {},
                                      NameUse use = NameUse::Output);

}  // namespace corvane
