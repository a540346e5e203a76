#pragma once
#include <string>
#include <string_view>

namespace corvane {

// File names are POSIX paths: "/" separates folders and there is no drive
// prefix.
inline constexpr char kFolderSeparator = '/';

// The name up to and including its last "/", or "" when it has none.
std::string FolderPart(std::string_view name);

// Everything after the first dot of the name's last component, or "".
std::string ExtensionPart(std::string_view name);

// The last `count` characters (UTF-8 code points) of text.
std::string LastCharacters(std::string_view text, int count);

// ASCII letters upper-cased; other bytes kept, so UTF-8 stays intact. Names
// are upper-cased only for display: the file system is case-sensitive.
std::string UpperCaseName(std::string_view name);

// folder + "/" + name, without doubling a separator at the joint.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace corvane
