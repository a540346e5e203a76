/*
 * Words the message for a wide table that was not read: one sentence gives the reason, and a
 * second line names the file and the spot.
 */
#include "core/formats/wide_refusal.h"

#include "core/files/file_error.h"
#include "core/ports/messages.h"
#include "core/values/label_text.h"

namespace corvane {

std::string RefusalWhereabouts(const std::string& name, const std::string& place) {
  return kLineBreak + ("File: " + TrimTrailingBlanks(name)) + (place.empty() ? "" : ", " + place) +
         ".";
}

std::string WideRefusalSentence(const FormatReadResult& result) {
  switch (result.status) {
    case FormatReadResult::Status::NotThisFormat:
      return "The file is not an XLSX workbook.";
    case FormatReadResult::Status::NotFinite:
      return "The file holds a number that is not finite (NaN or infinity).";
    // These two carry a reason already worded in the result; the other cases do not use
    // result.reason.
    case FormatReadResult::Status::NotANumber:
    case FormatReadResult::Status::Refused:
      return result.reason;
    default:
      return FileErrorText(result.errorCode);
  }
}

}  // namespace corvane
