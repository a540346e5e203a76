/*
 * Splits, shortens and joins path strings without touching the file system. Missing parts come
 * back as empty strings, and FolderPart keeps its final slash, so its length is also where the
 * last component starts.
 */
#include "core/files/file_name_parts.h"

namespace corvane {

std::string FolderPart(std::string_view name) {
  const size_t last = name.rfind(kFolderSeparator);
  return last == std::string_view::npos ? std::string() : std::string(name.substr(0, last + 1));
}

std::string ExtensionPart(std::string_view name) {
  // Dots in folder names must not count: "/a.b/c.tar.gz" is cut to "c.tar.gz" and gives "tar.gz".
  const std::string_view component = name.substr(FolderPart(name).size());
  const size_t dot = component.find('.');
  return dot == std::string_view::npos ? std::string() : std::string(component.substr(dot + 1));
}

std::string LastCharacters(std::string_view text, int count) {
  size_t start = text.size();
  // Each round steps over one whole character, so a two-byte letter counts once; a text shorter
  // than `count` is returned whole.
  for (int taken = 0; taken < count && start > 0; ++taken) {
    --start;
    // Step back over continuation bytes to the start of the character.
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  }
  return std::string(text.substr(start));
}

std::string UpperCaseName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  // Of two slashes at the joint one is dropped, and a missing one is added; when either side is
  // empty, the other is returned unchanged.
  if (!joined.empty() && joined.back() == kFolderSeparator && !name.empty() &&
      name.front() == kFolderSeparator) {
    joined.pop_back();
  } else if (!joined.empty() && joined.back() != kFolderSeparator && !name.empty() &&
             name.front() != kFolderSeparator) {
    joined += kFolderSeparator;
  }
  return joined + std::string(name);
}

}  // namespace corvane
