/*
 * Reads the shared strings into one long text, with a start and a length for each, so that a
 * lookup by index copies nothing.
 */
#include "core/formats/xlsx_shared_strings.h"

#include "core/formats/wide_table.h"
#include "core/formats/xlsx_part_reader.h"
#include "core/formats/xlsx_text_escapes.h"

namespace corvane {

// Stands outside an unnamed namespace because the friend declaration in XlsxSharedStrings names it
// in corvane.
class SharedStringHandler final : public XmlHandler {
 public:
  explicit SharedStringHandler(XlsxSharedStrings& strings) : strings_(strings) {}

  void Start(std::string_view name, const char**) override {
    if (name == "si") start_ = strings_.texts_.size();
    if (name == "rPh") ++phonetic_;
    if (name == "t") inText_ = true;
  }
  void End(std::string_view name) override {
    if (name == "rPh") --phonetic_;
    if (name == "t") inText_ = false;
    if (name != "si") return;
    std::string& texts = strings_.texts_;
    // Escapes are resolved only once the string is complete, since one may arrive split over two
    // Text calls.
    const std::string text = UnescapeXlsxText(std::string_view(texts).substr(start_));
    texts.replace(start_, std::string::npos, text);
    // An empty string gets its span too; without it every later index would name the wrong string.
    strings_.spans_.emplace_back(static_cast<uint32_t>(start_),
                                 static_cast<uint32_t>(strings_.texts_.size() - start_));
  }
  void Text(std::string_view text) override {
    if (!inText_ || phonetic_ > 0) return;
    const size_t room = WideTable::kHeldTextBytes - (strings_.texts_.size() - start_);
    strings_.texts_ += text.substr(0, std::min(room, text.size()));
  }

 private:
  XlsxSharedStrings& strings_;
  size_t start_ = 0;
  int phonetic_ = 0;
  bool inText_ = false;
};

std::string XlsxSharedStrings::Read(XlsxPackage& package, const std::string& path) {
  SharedStringHandler handler(*this);
  return ReadXmlPart(package, path, kMostPartBytes, handler, true);
}

bool XlsxSharedStrings::Find(size_t index, std::string_view& text) const {
  if (index >= spans_.size()) return false;
  // The view points into texts_, so it holds only while this object lives and is not read into
  // again.
  text = std::string_view(texts_).substr(spans_[index].first, spans_[index].second);
  return true;
}

}  // namespace corvane
