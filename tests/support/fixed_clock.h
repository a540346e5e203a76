#pragma once
#include "core/ports/clock.h"

namespace corvane::testing {

// A clock that always shows the same moment, so written reports can be
// compared byte for byte.
class FixedClock final : public Clock {
 public:
  LocalTime Now() const override { return moment; }

  LocalTime moment{2024, 3, 5, 14, 7, 9};
};

}  // namespace corvane::testing
