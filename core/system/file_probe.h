#pragma once
#include <string>

namespace corvane {

// Whether the file can be opened for reading; any failure means no.
bool FileExists(const std::string& name);

// Whether a file can be created in the folder: a probe file is made and
// deleted again at once.
bool DirectoryWritable(const std::string& folder);

}  // namespace corvane
