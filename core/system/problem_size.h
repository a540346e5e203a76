#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/ports/messages.h"
#include "core/ports/progress.h"

namespace corvane {

// The largest n (at most LabeledMatrix::kMaxSize) for which fits(n) holds:
// a coarse probe from 64 in steps of 32 up to the first failure, then a
// fine probe upwards, one by one, from the last coarse size that fitted.
int LargestProblemSize(const std::function<bool(int)>& fits);

// Whether an n x n workspace with its labels can be had: its bytes lie
// within the memory the system can still give, and allocating it succeeds.
bool WorkspaceFits(int n, uint64_t obtainableBytes);

// "The largest input matrix can have 1,024 columns."
std::string ProblemSizeText(int size);

// The Help menu's estimate: probes the memory with the busy pointer and a
// "Scanning memory. Wait..." caption, then tells the user. `fits` defaults
// to WorkspaceFits against the system's memory status.
void EstimateProblemSize(Messages& messages, Progress& progress, const std::string& title,
                         std::function<bool(int)> fits = {});

}  // namespace corvane
