#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace corvane {

// Writes a file so that what it replaces survives a failure: the bytes go to
// a temporary file beside the target, which is renamed over the target only
// when everything was written. A target that is a symbolic link is written
// through: the file the link points to is replaced and the link stays. A
// replaced file keeps its permissions; a new one gets 0666 less the umask.
// Errors are kept as file error codes; the first one sticks and later
// writes do nothing. Under a CancelScope a write throws RunCancelled once
// the run was cancelled (checked every 64 KB); the destructor then drops
// the temporary file.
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
  // For a library that writes a whole file by its name: `write` gets the
  // temporary file's name, writes it (in place, or by renaming a file of
  // its own over it) and returns 0 or an errno value, which is kept like a
  // write error.
  void WriteByName(const std::function<int(const std::string& temporary)>& write);
  // Finish, then Publish; returns 0 or an error code.
  int Commit();
  // Flushes and closes the temporary file, which stays beside the target
  // until Publish or Abandon; returns 0 or the first error code.
  int Finish();
  // Renames the finished temporary file over the target; returns 0 or an
  // error code (the temporary file is then removed).
  int Publish();
  // Drops the temporary file; the target stays as it was.
  void Abandon();

  int error() const { return error_; }
  bool isOpen() const { return fd_ >= 0; }
  // The name given to Open.
  const std::string& name() const { return name_; }
  // The file that Publish replaces: the name, or what its link points to.
  const std::string& target() const { return target_; }

 private:
  void Flush();
  void Fail(int errnoValue);

  int fd_ = -1;
  int error_ = 0;
  mode_t mode_ = 0;
  std::string name_;
  std::string target_;
  std::string temporary_;
  std::string buffer_;
};

}  // namespace corvane
