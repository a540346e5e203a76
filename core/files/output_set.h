#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/files/output_file.h"

namespace corvane {

// The files of one run, committed together: each is written beside its
// target first, and only when every one of them was written are they all
// renamed over their targets. A failure anywhere leaves every target as it
// was and removes the temporary files, so a run never leaves some new
// outputs beside some old ones.
class OutputSet {
 public:
  // How a second name is linked to an old target (link(2) unless a test
  // stands in a file system without links).
  using LinkFunction = int (*)(const char* existing, const char* newName);

  explicit OutputSet(LinkFunction link = DefaultLink) : link_(link) {}
  OutputSet(const OutputSet&) = delete;
  OutputSet& operator=(const OutputSet&) = delete;
  ~OutputSet();

  // Opens the next file of the set and returns it for writing. A failure to
  // open is kept in the file like a write error (error() tells).
  OutputFile& Add(const std::string& name);
  // 0 when every file now stands under its name; otherwise the code of the
  // first failure, with failedName() naming its file and every target as
  // it was before.
  int Commit();
  // Drops every temporary file; the targets stay as they were.
  void Abandon();

  // The first error met so far (0 when none).
  int error() const;
  // The name of the file that failed ("" when none did).
  const std::string& failedName() const { return failedName_; }

 private:
  // Keeps a second name for each existing target, to put back after a
  // failed rename.
  static int DefaultLink(const char* existing, const char* newName);
  void KeepOldTargets();
  int MoveAsideUnkept(size_t index);
  void PutBackOldTargets(size_t failed);
  void DropOldTargets();
  int FailWith(const OutputFile& file, int code);

  std::vector<std::unique_ptr<OutputFile>> files_;
  struct OldTarget {
    bool existed = false;
    std::string secondName;   // "" when none could be made
    bool movedAside = false;  // the old target itself, renamed away
  };
  LinkFunction link_;
  std::vector<OldTarget> kept_;  // one per file
  std::string failedName_;
};

}  // namespace corvane
