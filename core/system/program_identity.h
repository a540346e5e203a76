#pragma once
#include <string>

namespace corvane {

// What the program says about itself in its splash window, About box and
// message titles.
struct ProgramIdentity {
  std::string title = "Corvane";
  int major = 1;
  int minor = 0;
  std::string legalNotice = "Copyright \u00a9 The Corvane developers.";
};

// "Version " + major + "." + minor, the numbers written without padding.
std::string VersionText(int major, int minor);

}  // namespace corvane
