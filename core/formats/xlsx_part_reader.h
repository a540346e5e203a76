#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "core/formats/xlsx_package.h"
#include "core/formats/xml_stream.h"

namespace corvane {

// Reads the XML part `name` of a workbook through the handler, unpacking
// at most mostBytes. Stops early, content, once `enough` says so. Returns
// empty when the part went through (or is missing and `optional`), else
// the sentence that refuses the workbook.
std::string ReadXmlPart(XlsxPackage& package, const std::string& name, size_t mostBytes,
                        XmlHandler& handler, bool optional,
                        const std::function<bool()>& enough = {});

}  // namespace corvane
