/*
 * Goes from the package's root relationships to the workbook part, then joins two lists by id: the
 * sheets the workbook names and the relationships that say where its parts lie. The handlers
 * gather entries while a part is parsed, and the lookups run after the parse. A failed read of the
 * root relationships falls back to the default workbook path; a later failure comes back as the
 * problem of the SheetPart.
 */
#include "core/formats/xlsx_workbook.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/formats/xlsx_part_reader.h"

namespace corvane {
namespace {

constexpr size_t kMostPartBytes = size_t{16} << 20;
constexpr char kDefaultWorkbook[] = "xl/workbook.xml";

struct Relationship {
  std::string id;
  std::string type;
  std::string target;
};

class RelationshipList final : public XmlHandler {
 public:
  void Start(std::string_view name, const char** attributes) override {
    if (name != "Relationship") return;
    // The views point into the parser's memory, which does not outlast the callback, so they are
    // copied.
    items.push_back({std::string(AttributeOf(attributes, "Id")),
                     std::string(AttributeOf(attributes, "Type")),
                     std::string(AttributeOf(attributes, "Target"))});
  }
  void End(std::string_view) override {}
  void Text(std::string_view) override {}

  std::vector<Relationship> items;
};

// The sheets in the workbook's order: their names and relationship ids.
class SheetList final : public XmlHandler {
 public:
  void Start(std::string_view name, const char** attributes) override {
    if (name != "sheet") return;
    // Prefixes are dropped before comparing, so "r:id" is found as "id" while "sheetId" is not.
    items.emplace_back(AttributeOf(attributes, "name"), AttributeOf(attributes, "id"));
  }
  void End(std::string_view) override {}
  void Text(std::string_view) override {}

  std::vector<std::pair<std::string, std::string>> items;
};

// Keeps the slash, so that a target can be appended directly: "xl/workbook.xml" gives "xl/", and a
// path without a slash gives "".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A relationship's target is relative to the folder of the part it leaves from.
std::string Resolve(const std::string& folder, const std::string& target) {
  return target.starts_with('/') ? target.substr(1) : folder + target;
}

std::string WorkbookPath(XlsxPackage& package) {
  RelationshipList root;
  if (!ReadXmlPart(package, "_rels/.rels", kMostPartBytes, root, true).empty()) {
    return kDefaultWorkbook;
  }
  for (const Relationship& item : root.items) {
    // Only the end of the type is compared, because the URI before it differs between the
    // transitional and strict forms of the format.
    if (item.type.ends_with("/officeDocument")) return Resolve("", item.target);
  }
  return kDefaultWorkbook;
}

}  // namespace

SheetPart FindSheetPart(XlsxPackage& package, const std::string& sheet) {
  const std::string workbook = WorkbookPath(package);
  SheetList sheets;
  if (std::string problem = ReadXmlPart(package, workbook, kMostPartBytes, sheets, false);
      !problem.empty()) {
    return {"", "", "", "", problem};
  }
  const auto chosen = std::find_if(sheets.items.begin(), sheets.items.end(), [&](const auto& item) {
    // An empty name takes the first sheet; any other must match exactly, case included.
    return sheet.empty() || item.first == sheet;
  });
  if (chosen == sheets.items.end()) {
    return {"", "", "", "",
            sheet.empty() ? "The workbook has no sheet."
                          : "The workbook has no sheet \"" + sheet + "\"."};
  }
  const std::string folder = FolderOf(workbook);
  // For "xl/workbook.xml" this is "xl/_rels/workbook.xml.rels".
  const std::string relsPath = folder + "_rels/" + workbook.substr(folder.size()) + ".rels";
  RelationshipList links;
  if (std::string problem = ReadXmlPart(package, relsPath, kMostPartBytes, links, false);
      !problem.empty()) {
    return {"", "", "", "", problem};
  }
  SheetPart part{"", chosen->first, "", "", ""};
  // The entries may come in any order, so the whole list is walked; a part without an entry keeps
  // its empty path.
  for (const Relationship& item : links.items) {
    if (item.id == chosen->second) part.path = Resolve(folder, item.target);
    if (item.type.ends_with("/sharedStrings")) part.sharedStrings = Resolve(folder, item.target);
    if (item.type.ends_with("/styles")) part.styles = Resolve(folder, item.target);
  }
  if (part.path.empty()) {
    part.problem = "The workbook does not say where its sheet \"" + chosen->first + "\" is.";
  }
  return part;
}

}  // namespace corvane
