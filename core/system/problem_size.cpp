#include "core/system/problem_size.h"

#include <algorithm>
#include <limits>
#include <new>

#include "core/system/system_info.h"
#include "core/values/labeled_matrix.h"
#include "core/values/thousands_text.h"

namespace corvane {
namespace {

constexpr int kCoarseStart = 64;
constexpr int kCoarseStep = 32;
constexpr int kWorkingMatrices = 3;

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
  for (int n = largest + 1; n <= limit && fits(n); ++n) largest = n;
  return largest;
}

uint64_t RunBytes(int rows, int columns) {
  const uint64_t n = static_cast<uint64_t>(std::max(rows, columns));
  return WorkspaceBytes(rows, columns) + kWorkingMatrices * n * n * sizeof(double);
}

bool WorkspaceFits(int n, uint64_t obtainableBytes) {
  if (RunBytes(n, n) > obtainableBytes) return false;
  return n > kDefaultAccountLimit || CanAllocate(n);
}

uint64_t ObtainableMemory(const ProgramState& state) {
  if (state.obtainableMemory != 0) return state.obtainableMemory;
  const uint64_t reported = ReadMemoryStatus().Obtainable();
  return reported != 0 ? reported : std::numeric_limits<uint64_t>::max();
}

std::string ProblemSizeText(int size) {
  return "The largest input matrix can have " + ThousandsText(size) + " columns.";
}

std::string TooLargeForMemoryText(int limit, uint64_t obtainableBytes) {
  const int largest = LargestProblemSize(
      [obtainableBytes](int n) { return RunBytes(n, n) <= obtainableBytes; }, limit);
  return "The problem is too large for the available memory.\r\r" + ProblemSizeText(largest);
}

void EstimateProblemSize(Messages& messages, Progress& progress, const std::string& title,
                         std::function<bool(int)> fits, int limit) {
  progress.SetBusy(true);
  const std::string caption = progress.Caption();
  if (!fits) {
    const uint64_t obtainable = ReadMemoryStatus().Obtainable();
    fits = [obtainable](int n) { return WorkspaceFits(n, obtainable); };
  }
  progress.SetCaption("Scanning memory. Wait...");
  const int size = LargestProblemSize(fits, limit);
  progress.SetBusy(false);
  messages.Show({ProblemSizeText(size), title, MessageIcon::None, MessageButtons::Ok});
  progress.SetCaption(caption);
}

}  // namespace corvane
