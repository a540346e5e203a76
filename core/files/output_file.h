#pragma once
#include <string>
#include <string_view>

namespace corvane {

// Writes a file so that what it replaces survives a failure: the bytes go to
// a temporary file beside the target, which is renamed over the target only
// when everything was written. Errors are kept as file error codes; the
// first one sticks and later writes do nothing.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Returns 0 or a file error code.
  int Open(const std::string& target);
  void Write(std::string_view bytes);
  // A line ended with carriage return and line feed.
  void WriteLine(std::string_view line);
  // Flushes, closes and renames over the target; returns 0 or an error code.
  int Commit();
  // Drops the temporary file; the target stays as it was.
  void Abandon();

  int error() const { return error_; }
  bool isOpen() const { return fd_ >= 0; }

 private:
  void Flush();
  void Fail(int errnoValue);

  int fd_ = -1;
  int error_ = 0;
  std::string target_;
  std::string temporary_;
  std::string buffer_;
};

}  // namespace corvane
