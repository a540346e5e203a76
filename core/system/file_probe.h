#pragma once
#include <string>

namespace corvane {

// Whether the file can be opened for reading; any failure means no.
bool FileExists(const std::string& name);

}  // namespace corvane
