#include "core/values/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace corvane {
namespace {

// The size of a huge page on the machines we run on.
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

}  // namespace

void OfferHugePages(void* block, std::size_t bytes) {
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace corvane
