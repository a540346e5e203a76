#pragma once
#include <string>

namespace corvane {

// The file that writing to `name` should replace: when name is a symbolic
// link (or a chain of them), the file it finally points to, whether that
// exists or not, so that the link itself survives; otherwise name. A link
// loop gives name back and lets the file system refuse it.
std::string LinkTarget(const std::string& name);

}  // namespace corvane
