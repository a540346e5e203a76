#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/ports/messages.h"
#include "core/ports/progress.h"
#include "core/values/program_state.h"

namespace corvane {

// The largest n (at most `limit`) for which fits(n) holds: a coarse probe
// from 64 in steps of 32 up to the first failure, then a fine probe
// upwards, one by one, from the last coarse size that fitted.
int LargestProblemSize(const std::function<bool(int)>& fits, int limit = kDefaultAccountLimit);

// The bytes a run on a rows x columns table may hold at once: the workspace
// with its labels and three dense square matrices of the larger side (the
// working matrices of an inversion and the result beside them).
uint64_t RunBytes(int rows, int columns);

// Whether a run on an n x n table fits the memory the system can still
// give. Up to the default limit an allocation of the workspace confirms it;
// past it the count alone decides, since touching gigabytes only to free
// them again would take longer than the run.
bool WorkspaceFits(int n, uint64_t obtainableBytes);

// The memory a run may take: the state's figure when it holds one, else
// what the system reports, and no bound when the system does not say.
uint64_t ObtainableMemory(const ProgramState& state);

// "The largest input matrix can have 1,024 columns."
std::string ProblemSizeText(int size);

// The refusal of a table too large for the memory, which names the largest
// square table (at most `limit`) that would fit.
std::string TooLargeForMemoryText(int limit, uint64_t obtainableBytes);

// The Help menu's estimate: probes the memory with the busy pointer and a
// "Scanning memory. Wait..." caption, then tells the user the largest size
// up to `limit`. `fits` defaults to WorkspaceFits against the system's
// memory status.
void EstimateProblemSize(Messages& messages, Progress& progress, const std::string& title,
                         std::function<bool(int)> fits = {}, int limit = kDefaultAccountLimit);

}  // namespace corvane
