#pragma once

namespace corvane {

// The account limit as the user left it in the Options dialog, kept between
// runs in the program's settings; the default when none was kept or what
// was kept is not a limit.
int StoredAccountLimit();
void StoreAccountLimit(int limit);

}  // namespace corvane
