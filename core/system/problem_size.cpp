#include "core/system/problem_size.h"

#include <algorithm>
#include <new>

#include "core/system/system_info.h"
#include "core/values/labeled_matrix.h"

namespace corvane {
namespace {

constexpr int kCoarseStart = 64;
constexpr int kCoarseStep = 32;

uint64_t WorkspaceBytes(int n) {
  const uint64_t slots = static_cast<uint64_t>(n) + 2;
  // Values, plus two label arrays whose 16-character texts live on the heap.
  return slots * slots * sizeof(double) + 2 * slots * (sizeof(std::string) + 32);
}

std::string WithThousands(int value) {
  std::string digits = std::to_string(value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<size_t>(at), ",");
  }
  return digits;
}

}  // namespace

int LargestProblemSize(const std::function<bool(int)>& fits) {
  constexpr int kLimit = LabeledMatrix::kMaxSize;
  int largest = 0;
  for (int n = kCoarseStart; n <= kLimit && fits(n); n += kCoarseStep) largest = n;
  for (int n = largest + 1; n <= kLimit && fits(n); ++n) largest = n;
  return largest;
}

bool WorkspaceFits(int n, uint64_t obtainableBytes) {
  if (WorkspaceBytes(n) > obtainableBytes) return false;
  try {
    LabeledMatrix probe(n, n);
    return probe.IsAllocated();
  } catch (const std::bad_alloc&) {
    return false;
  }
}

std::string ProblemSizeText(int size) {
  return "The largest input matrix can have " + WithThousands(size) + " columns.";
}

void EstimateProblemSize(Messages& messages, Progress& progress, const std::string& title,
                         std::function<bool(int)> fits) {
  progress.SetBusy(true);
  const std::string caption = progress.Caption();
  if (!fits) {
    const uint64_t obtainable = ReadMemoryStatus().Obtainable();
    fits = [obtainable](int n) { return WorkspaceFits(n, obtainable); };
  }
  progress.SetCaption("Scanning memory. Wait...");
  const int size = LargestProblemSize(fits);
  progress.SetBusy(false);
  messages.Show({ProblemSizeText(size), title, MessageIcon::None, MessageButtons::Ok});
  progress.SetCaption(caption);
}

}  // namespace corvane
