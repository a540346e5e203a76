#pragma once
#include <string>
#include <string_view>

struct XML_ParserStruct;

namespace corvane {

// What a reader of one XML part does with its elements. Names come
// without their namespace prefix ("x:row" is "row").
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  virtual void Start(std::string_view name, const char** attributes) = 0;
  virtual void End(std::string_view name) = 0;
  virtual void Text(std::string_view text) = 0;
};

// The value of the attribute `name` (without prefix) among expat's
// name/value pairs, or empty.
std::string_view AttributeOf(const char** attributes, std::string_view name);

// An XML parser fed in chunks, as a part is unpacked, so that a large
// part is never held whole.
class XmlStream {
 public:
  explicit XmlStream(XmlHandler& handler);
  ~XmlStream();
  XmlStream(const XmlStream&) = delete;
  XmlStream& operator=(const XmlStream&) = delete;

  // False when the bytes so far are not well-formed XML.
  bool Feed(std::string_view chunk);
  // Ends the document; false when it is not complete.
  bool Finish();
  // What is wrong, with the line: "mismatched tag at line 3".
  std::string Error() const;

 private:
  XML_ParserStruct* expat_;
};

}  // namespace corvane
