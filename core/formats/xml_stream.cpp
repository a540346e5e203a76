/*
 * Puts expat's C callbacks behind the XmlHandler interface. The constructor registers the handler
 * as expat's user data, Feed pushes bytes through the parser, and the callbacks pass elements and
 * text on before Feed returns. Finish must follow the last chunk, and Error describes the latest
 * failure of either.
 */
#include "core/formats/xml_stream.h"

#include <expat.h>

#include <algorithm>
#include <climits>

#include "core/ports/cancel_scope.h"

namespace corvane {
namespace {

// One pass over the name, which is mostly a letter or two: a call to
// measure it would cost more than the walk.
std::string_view LocalName(const char* name) {
  // In "x:row" the start moves past the colon to 2 and the walk ends at 5, leaving the 3
  // characters "row".
  const char* local = name;
  const char* at = name;
  for (; *at != '\0'; ++at) {
    if (*at == ':') local = at + 1;
  }
  return std::string_view(local, static_cast<size_t>(at - local));
}

void OnStart(void* handler, const char* name, const char** attributes) {
  static_cast<XmlHandler*>(handler)->Start(LocalName(name), attributes);
}

void OnEnd(void* handler, const char* name) {
  static_cast<XmlHandler*>(handler)->End(LocalName(name));
}

void OnText(void* handler, const char* text, int length) {
  static_cast<XmlHandler*>(handler)->Text(std::string_view(text, static_cast<size_t>(length)));
}

}  // namespace

std::string_view AttributeOf(const char** attributes, std::string_view name) {
  // Expat's list alternates names and values and ends with a null name, hence the steps of two.
  for (const char** pair = attributes; pair[0] != nullptr; pair += 2) {
    if (LocalName(pair[0]) == name) return pair[1];
  }
  return {};
}

XmlStream::XmlStream(XmlHandler& handler) : expat_(XML_ParserCreate("UTF-8")) {
  if (expat_ == nullptr) return;
  // Expat keeps this bare pointer, so the handler must outlive the stream.
  XML_SetUserData(expat_, &handler);
  XML_SetElementHandler(expat_, OnStart, OnEnd);
  XML_SetCharacterDataHandler(expat_, OnText);
}

XmlStream::~XmlStream() {
  if (expat_ != nullptr) XML_ParserFree(expat_);
}

bool XmlStream::Feed(std::string_view chunk) {
  if (expat_ == nullptr) return false;
  // A cancelled run stops between chunks, never inside the parser's callbacks.
  StopIfRunCancelled();
  while (!chunk.empty()) {
    // XML_Parse takes its length as an int, so a chunk of 3,000,000,000 bytes goes in as three
    // pieces.
    const size_t piece = std::min(chunk.size(), static_cast<size_t>(INT_MAX / 2));
    if (XML_Parse(expat_, chunk.data(), static_cast<int>(piece), XML_FALSE) != XML_STATUS_OK) {
      return false;
    }
    chunk.remove_prefix(piece);
  }
  return true;
}

bool XmlStream::Finish() {
  // An empty final piece makes expat report elements left open.
  return expat_ != nullptr && XML_Parse(expat_, nullptr, 0, XML_TRUE) == XML_STATUS_OK;
}

std::string XmlStream::Error() const {
  if (expat_ == nullptr) return "no memory for the XML parser";
  return std::string(XML_ErrorString(XML_GetErrorCode(expat_))) + " at line " +
         std::to_string(XML_GetCurrentLineNumber(expat_));
}

}  // namespace corvane
