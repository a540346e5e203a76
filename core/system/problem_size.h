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

// The address space that `threads` threads calling the BLAS at once map
// beside the data: each one's slot of OpenBLAS's buffer pool (256 MiB), its
// malloc arena (64 MiB) and its stack (8 MiB). Little of it is ever
// touched, so only an address-space limit counts it; under such a limit a
// buffer that cannot be mapped makes OpenBLAS retry for minutes instead of
// failing.
uint64_t BlasAddressSpace(int threads);

// The address space the process may still map under its limit (RLIMIT_AS)
// once `reserved` bytes of it are set aside; no bound without a limit.
uint64_t AddressSpaceRoom(uint64_t reserved);

// The memory a run whose numerical work uses `threads` threads may take:
// the state's figure when it holds one, else the smaller of what the system
// reports (no bound when it does not say) and the address-space room left
// beside the BLAS's share.
uint64_t ObtainableMemory(const ProgramState& state, int threads);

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
