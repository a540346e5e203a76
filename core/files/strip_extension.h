#pragma once
#include <string>
#include <string_view>

namespace corvane {

// The output base name without its extension: the folder part (everything
// up to and including the last "/") is kept and the rest is cut before its
// first "." (so /out/RUN.OLD.TXT becomes /out/RUN). Report and matrix
// writers append ".txt", ".prn" or ".wk1" to it.
std::string StripExtension(std::string_view name);

}  // namespace corvane
