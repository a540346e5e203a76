/*
 * Works out how large a matrix the memory can carry and words the answer for the user. The need is
 * counted by RunBytes; the supply is the smaller of the system's reported memory and the room
 * under the address-space limit. LargestProblemSize searches the sizes with a predicate from its
 * caller, which EstimateProblemSize builds on WorkspaceFits when it is given none.
 */
#include "core/system/problem_size.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <new>
#include <thread>

#include "core/system/system_info.h"
#include "core/values/labeled_matrix.h"
#include "core/values/thousands_text.h"

namespace corvane {
namespace {

constexpr int kCoarseStart = 64;
constexpr int kCoarseStep = 32;
constexpr int kWorkingMatrices = 3;
constexpr uint64_t kMiB = 1 << 20;
constexpr uint64_t kBlasBufferBytes = 256 * kMiB;
constexpr uint64_t kThreadArenaBytes = 64 * kMiB;
constexpr uint64_t kThreadStackBytes = 8 * kMiB;
constexpr uint64_t kNoBound = std::numeric_limits<uint64_t>::max();

// The address space the process maps now (the first figure of /proc/self/statm, in pages).
uint64_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  uint64_t pages = 0;
  statm >> pages;
  return pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

uint64_t SystemObtainable(int threads) {
  const uint64_t reported = ReadMemoryStatus().Obtainable();
  // A reported 0 stands for no figure and becomes no bound; taken as it is, it would win the min()
  // and nothing would fit.
  return std::min(reported != 0 ? reported : kNoBound, AddressSpaceRoom(BlasAddressSpace(threads)));
}

uint64_t WorkspaceBytes(int rows, int columns) {
  const uint64_t r = static_cast<uint64_t>(rows) + 2;
  const uint64_t c = static_cast<uint64_t>(columns) + 2;
  // Values, plus two label arrays whose 16-character texts live on the heap.
  return r * c * sizeof(double) + (r + c) * (sizeof(std::string) + 32);
}

bool CanAllocate(int n) {
  try {
    LabeledMatrix probe(n, n);
    return probe.IsAllocated();
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

int LargestProblemSize(const std::function<bool(int)>& fits, int limit) {
  int largest = 0;
  for (int n = kCoarseStart; n <= limit && fits(n); n += kCoarseStep) largest = n;
  // Both loops stop at the first failure, so `fits` must not hold again above a size that failed.
  // If sizes up to 70 fit, 64 passes, 96 fails and this loop climbs from 65 to 70; if 64 fails, it
  // starts at 1.
  for (int n = largest + 1; n <= limit && fits(n); ++n) largest = n;
  return largest;
}

uint64_t RunBytes(int rows, int columns) {
  // Widened to 64 bits before multiplying, since n * n * 8 soon outgrows an int.
  const uint64_t n = static_cast<uint64_t>(std::max(rows, columns));
  return WorkspaceBytes(rows, columns) + kWorkingMatrices * n * n * sizeof(double);
}

bool WorkspaceFits(int n, uint64_t obtainableBytes) {
  // The count comes first, so a size it already rules out is never allocated.
  if (RunBytes(n, n) > obtainableBytes) return false;
  return n > kDefaultAccountLimit || CanAllocate(n);
}

uint64_t BlasAddressSpace(int threads) {
  // Four threads give 4 * (256 + 64 + 8) = 1312 MiB; a count below 1 is taken as one thread.
  return static_cast<uint64_t>(std::max(threads, 1)) *
         (kBlasBufferBytes + kThreadArenaBytes + kThreadStackBytes);
}

uint64_t AddressSpaceRoom(uint64_t reserved) {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kNoBound;
  const uint64_t taken = AddressSpaceInUse() + reserved;
  // Compared before subtracting: the values are unsigned, and a difference below zero would wrap
  // to a huge room.
  return limit.rlim_cur > taken ? limit.rlim_cur - taken : 0;
}

uint64_t ObtainableMemory(const ProgramState& state, int threads) {
  if (state.obtainableMemory != 0) return state.obtainableMemory;
  return SystemObtainable(threads);
}

std::string ProblemSizeText(int size) {
  return "The largest input matrix can have " + ThousandsText(size) + " columns.";
}

std::string TooLargeForMemoryText(int limit, uint64_t obtainableBytes) {
  // Judges by the count alone, without the trial allocation of WorkspaceFits, as memory is already
  // short here.
  const int largest = LargestProblemSize(
      [obtainableBytes](int n) { return RunBytes(n, n) <= obtainableBytes; }, limit);
  return "The problem is too large for the available memory.\r\r" + ProblemSizeText(largest);
}

void EstimateProblemSize(Messages& messages, Progress& progress, const std::string& title,
                         std::function<bool(int)> fits, int limit) {
  progress.SetBusy(true);
  const std::string caption = progress.Caption();
  if (!fits) {
    // Read once before the scan, so every size is judged against the same figure.
    const uint64_t obtainable =
        SystemObtainable(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    fits = [obtainable](int n) { return WorkspaceFits(n, obtainable); };
  }
  progress.SetCaption("Scanning memory. Wait...");
  const int size = LargestProblemSize(fits, limit);
  progress.SetBusy(false);
  messages.Show({ProblemSizeText(size), title, MessageIcon::None, MessageButtons::Ok});
  progress.SetCaption(caption);
}

}  // namespace corvane
