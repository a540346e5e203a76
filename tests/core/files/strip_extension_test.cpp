/*
 * Checks that a name is cut at the first dot after its last slash, so that "/out/RUN.OLD.TXT"
 * becomes "/out/RUN", and that a name without such a dot comes back unchanged.
 */
#include "core/files/strip_extension.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(StripExtension, CutsTheNameBeforeItsFirstDot) {
  const std::pair<const char*, const char*> cases[] = {
      {"/out/RUN.OLD.TXT", "/out/RUN"},
      {"/out/run.txt", "/out/run"},
      {"/out/run", "/out/run"},
      {"/out.d/run", "/out.d/run"},  // dots in folders stay
      {"/out.d/run.prn", "/out.d/run"},
      {"run.wk1", "run"},
      {"/out/", "/out/"},
      {"", ""},
  };
  for (const auto& [name, base] : cases) EXPECT_EQ(StripExtension(name), base) << name;
}

}  // namespace
}  // namespace corvane
