#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "core/models/model_run.h"
#include "core/numeric/numeric_threads.h"
#include "core/system/problem_size.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

constexpr uint64_t kGiB = 1ull << 30;

// Caps the address space at what the process maps now plus `room`. A first,
// far higher cap tells how much it maps.
bool CapAddressSpace(uint64_t room) {
  const uint64_t probe = 1ull << 40;
  rlimit cap{probe, RLIM_INFINITY};
  if (setrlimit(RLIMIT_AS, &cap) != 0) return false;
  cap.rlim_cur = probe - AddressSpaceRoom(0) + room;
  return setrlimit(RLIMIT_AS, &cap) == 0;
}

// Runs in a child whose address space may grow by 1 GiB. A 5,000-sector
// run holds about 800 MB of tables, which fits that; the buffers that two
// BLAS threads map beside them do not. Uncounted, the run started and
// OpenBLAS spun for minutes trying to map them.
int RefuseALargeRunUnderTheLimit() {
  SetNumericThreads(2);
  if (!CapAddressSpace(kGiB)) return 2;
  if (AddressSpaceRoom(0) > kGiB) return 3;
  testing::TestContext t;
  t.state.errorTitle = "IO Projection Model Error";
  if (ObtainableMemory(t.state, 2) > kGiB - BlasAddressSpace(2)) return 4;
  if (!FitsMemory(t.context, RunBytes(100, 100))) return 5;
  if (FitsMemory(t.context, RunBytes(5000, 5000))) return 6;
  if (t.messages.shown.size() != 1) return 7;
  const std::string refusal =
      "The problem is too large for the available memory.\r\rThe largest input matrix can have ";
  if (!t.messages.shown[0].text.starts_with(refusal)) return 8;
  return t.messages.shown[0].title == "IO Projection Model Error" ? 0 : 9;
}

TEST(AddressSpaceLimitDeathTest, ARunThatTheLimitCannotHoldIsRefusedBeforeItStarts) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer maps more than any cap allows";
#endif
  EXPECT_EXIT(std::exit(RefuseALargeRunUnderTheLimit()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace corvane
