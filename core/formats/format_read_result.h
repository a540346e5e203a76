#pragma once
#include <cstddef>
#include <functional>

namespace corvane {

// What a format reader made of one file.
struct FormatReadResult {
  enum class Status { Ok, NotThisFormat, InputError };
  Status status = Status::Ok;
  int errorCode = 0;  // with InputError: a code whose FileErrorText(code) is the message shown
};

// Called after every line (text), data item (DIF) or record (WK1) with the
// byte position reached in this file.
using ReadProgress = std::function<void(size_t position)>;

}  // namespace corvane
