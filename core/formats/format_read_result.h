#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace corvane {

// What a format reader made of one file.
struct FormatReadResult {
  enum class Status {
    Ok,
    NotThisFormat,
    InputError,
    NotFinite,   // a number cell holds NaN or an infinity: nothing of it was stored
    NotANumber,  // a data cell holds text, an error value or a date: `reason` says which
    Refused,     // the file cannot be read as it is: `reason` says why
  };
  Status status = Status::Ok;
  int errorCode = 0;       // with InputError: a code whose FileErrorText(code) is the message shown
  std::string place;       // unless Ok: where reading stopped, as ReadPlace words it
  std::string reason{};    // with NotANumber and Refused: the sentence shown
  bool labelsCut = false;  // a label was longer than the workspace keeps
};

// Called after every line (text), data item (DIF) or record (WK1) with the
// byte position reached in this file.
using ReadProgress = std::function<void(size_t position)>;

}  // namespace corvane
