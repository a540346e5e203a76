/*
 * Feeds a part to an XML parser chunk by chunk as it is unpacked, and turns each way this can fail
 * into one sentence.
 */
#include "core/formats/xlsx_part_reader.h"

namespace corvane {

std::string ReadXmlPart(XlsxPackage& package, const std::string& name, size_t mostBytes,
                        XmlHandler& handler, bool optional, const std::function<bool()>& enough) {
  XmlStream xml(handler);
  bool wellFormed = true;
  bool stopped = false;
  const XlsxPackage::Outcome outcome = package.Stream(name, mostBytes, [&](std::string_view chunk) {
    wellFormed = xml.Feed(chunk);
    stopped = wellFormed && enough && enough();
    return wellFormed && !stopped;
  });
  if (outcome == XlsxPackage::Outcome::Missing && optional) return "";
  if (outcome != XlsxPackage::Outcome::Read) return PartProblem(outcome, name, mostBytes);
  // After an early stop the document is cut off midway, so Finish would call it malformed.
  if (wellFormed && !stopped) wellFormed = xml.Finish();
  if (!wellFormed) {
    return "The workbook part " + name + " is not well-formed XML (" + xml.Error() + ").";
  }
  return "";
}

}  // namespace corvane
