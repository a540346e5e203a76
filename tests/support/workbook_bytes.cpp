/*
 * Builds an xlsx workbook in memory from sheet XML. SheetXml wraps rows as a worksheet,
 * WorkbookBytes adds the workbook part and the relationships that tie the parts together, and
 * ZipBytes packs them with libzip. Text is pasted in unescaped, so callers must pass names and
 * rows that are already valid XML.
 */
#include "tests/support/workbook_bytes.h"

#include <zip.h>

#include <stdexcept>

namespace corvane::testing {

std::string ZipBytes(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  // The archive takes over one reference to the buffer and drops it on closing. This extra one
  // keeps the buffer alive to be read afterwards, and zip_source_free below releases it.
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error("cannot make a zip archive");
  for (const auto& [name, content] : entries) {
    // The last argument 0 leaves the data with the caller. libzip reads it only at zip_close, so
    // `entries` must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  }
  // Closing is what writes the archive into the buffer, so the bytes can be read only after it.
  zip_close(archive);
  zip_source_open(buffer);
  // The position at the end gives the size for the string; the second seek goes back to read from
  // the start.
  zip_source_seek(buffer, 0, SEEK_END);
  std::string bytes(static_cast<size_t>(zip_source_tell(buffer)), '\0');
  zip_source_seek(buffer, 0, SEEK_SET);
  zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  zip_error_fini(&error);
  return bytes;
}

std::string SheetXml(const std::string& rows) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<sheetData>" +
         rows + "</sheetData></worksheet>";
}

std::string WorkbookBytes(const std::vector<std::pair<std::string, std::string>>& sheets,
                          const std::string& sharedStrings, const std::string& styles) {
  const std::string relationship =
      "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  std::string workbook =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<workbook "
      "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"" +
      relationship + "\"><sheets>";
  std::string links =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  std::vector<std::pair<std::string, std::string>> entries = {
      {"_rels/.rels",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
       "Id=\"rId1\" Type=\"" +
           relationship + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"}};
  // The first sheet gets sheetId 1, rId1 and sheet1.xml. The id must match in the workbook and its
  // relationships, and the target is relative to the xl folder.
  for (size_t i = 0; i < sheets.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    workbook += "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + number + "\" r:id=\"rId" +
                number + "\"/>";
    links += "<Relationship Id=\"rId" + number + "\" Type=\"" + relationship +
             "/worksheet\" Target=\"worksheets/sheet" + number + ".xml\"/>";
    entries.emplace_back("xl/worksheets/sheet" + number + ".xml", sheets[i].second);
  }
  // Empty text leaves out both the part and its link. The ids rS and rT cannot clash with the
  // numbered sheet ids.
  if (!sharedStrings.empty()) {
    links += "<Relationship Id=\"rS\" Type=\"" + relationship +
             "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    entries.emplace_back("xl/sharedStrings.xml", sharedStrings);
  }
  if (!styles.empty()) {
    links += "<Relationship Id=\"rT\" Type=\"" + relationship + "/styles\" Target=\"styles.xml\"/>";
    entries.emplace_back("xl/styles.xml", styles);
  }
  entries.emplace_back("xl/workbook.xml", workbook + "</sheets></workbook>");
  entries.emplace_back("xl/_rels/workbook.xml.rels", links + "</Relationships>");
  return ZipBytes(entries);
}

}  // namespace corvane::testing
