/*
 * Cuts a name at the first dot after its last slash.
 */
#include "core/files/strip_extension.h"

namespace corvane {

std::string StripExtension(std::string_view name) {
  const size_t slash = name.rfind('/');
  const size_t fileStart = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = name.find('.', fileStart);
  // Without a dot the length is npos, which keeps the whole name.
  return std::string(name.substr(0, dot));
}

}  // namespace corvane
