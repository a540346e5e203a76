#pragma once
#include <functional>
#include <optional>
#include <string_view>

namespace corvane {

// The threads the level-3 work of the numerical core (products, triangular
// solves, the updates of the blocked elimination) runs on. By default every
// core of the machine; the environment variable CORVANE_THREADS, read at the
// first use, or SetNumericThreads pins the count.
//
// Results never depend on the count: work is cut into blocks by its sizes
// alone, each block is computed by the BLAS on one thread, and the count
// only decides which thread computes which block. The BLAS's own threads
// stay off, since they split sums differently for different counts.

inline constexpr int kMostNumericThreads = 256;

int NumericThreads();

// Pins the count to 1..kMostNumericThreads; nullopt returns to the default.
void SetNumericThreads(std::optional<int> threads);

// A count as the command line or the environment spells it: a whole number
// from 1 to kMostNumericThreads, nothing else.
std::optional<int> ParseThreadCount(std::string_view text);

// Keeps the BLAS's own work on the thread that calls it. The first call
// settles it for the process; later calls cost one test.
void UseOneBlasThread();

// Runs work(b) for b = 0..count-1, where `flops` is the arithmetic of all
// the blocks together. Below the size where threads pay, or with one
// thread, the calling thread runs them in order; above it they are shared
// among NumericThreads() threads, the caller's among them. work must not
// throw. Under a CancelScope the blocks left once the run is cancelled are
// skipped and RunCancelled is thrown on the calling thread.
void ForEachBlock(int count, double flops, const std::function<void(int)>& work);

}  // namespace corvane
