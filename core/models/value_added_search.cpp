/*
 * Refuses a table when no cell in rows e1 to e2 and columns s1 to s2 is above zero.
 */
#include "core/models/value_added_search.h"

namespace corvane {
namespace {

bool HasValueAdded(const LabeledMatrix& m, const IOTableBlocks& q) {
  for (int r = q.e1; r <= q.e2; ++r) {
    for (int c = q.s1; c <= q.s2; ++c) {
      // One positive cell is enough, whatever the sum: -5 and 2 pass, 0 and -5 do not; an empty
      // range finds nothing.
      if (m.at(r, c) > 0) return true;
    }
  }
  return false;
}

}  // namespace

bool SearchValueAdded(RunContext& context, const LabeledMatrix& workspace,
                      const IOTableBlocks& blocks) {
  context.progress.SetCaption("Searching Value Added ...");
  if (HasValueAdded(workspace, blocks)) return true;
  context.messages.Show(
      {"There is no value added.", "Corvane - Data Error", MessageIcon::Error, MessageButtons::Ok});
  return false;
}

}  // namespace corvane
