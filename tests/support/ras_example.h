#pragma once
#include <string>

#include "tests/support/test_context.h"

namespace corvane::testing {

// A three-sector table and its new totals as text matrix files of 4 x 4
// (totals in the last row and column) in `folder`: OLD.TXT, and NEW.TXT
// with one fixed cell, (2,2) = 12. It converges in a few iterations.
void WriteRasExample(const TempFolder& folder);

// A prior whose new totals lie far from its own, so that it needs many
// iterations at a small tolerance: SLOWOLD.TXT and SLOWNEW.TXT, 4 x 4.
void WriteSlowRasExample(const TempFolder& folder);

}  // namespace corvane::testing
