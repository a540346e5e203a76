#include "core/files/output_set.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/files/file_error.h"

namespace corvane {
namespace {

bool Exists(const std::string& name) { return ::access(name.c_str(), F_OK) == 0; }

// A fresh name beside `target`, held by an empty file so no one else takes
// it; "" when none can be made.
std::string FreshNameBeside(const std::string& target) {
  std::string name = target + ".corvane-old-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return {};
  ::close(fd);
  return name;
}

// A fresh name beside `target` that holds the same file (a hard link), or
// "" when the file system gives none; only a name taken meanwhile is tried
// again.
std::string SecondName(const std::string& target, OutputSet::LinkFunction link) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = FreshNameBeside(target);
    if (name.empty()) return {};
    ::unlink(name.c_str());
    if (link(target.c_str(), name.c_str()) == 0) return name;
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace

int OutputSet::DefaultLink(const char* existing, const char* newName) {
  return ::link(existing, newName);
}

OutputSet::~OutputSet() { Abandon(); }

OutputFile& OutputSet::Add(const std::string& name) {
  files_.push_back(std::make_unique<OutputFile>());
  files_.back()->Open(name);
  return *files_.back();
}

int OutputSet::error() const {
  for (const auto& file : files_) {
    if (file->error() != 0) return file->error();
  }
  return 0;
}

int OutputSet::Commit() {
  failedName_.clear();
  for (const auto& file : files_) {
    if (const int code = file->Finish(); code != 0) return FailWith(*file, code);
  }
  KeepOldTargets();
  for (size_t i = 0; i < files_.size(); ++i) {
    int code = MoveAsideUnkept(i);
    if (code == 0) code = files_[i]->Publish();
    if (code != 0) {
      PutBackOldTargets(i);
      return FailWith(*files_[i], code);
    }
  }
  DropOldTargets();
  files_.clear();
  return 0;
}

void OutputSet::Abandon() {
  for (const auto& file : files_) file->Abandon();
  DropOldTargets();
  files_.clear();
}

int OutputSet::FailWith(const OutputFile& file, int code) {
  failedName_ = file.name();
  Abandon();
  return code;
}

void OutputSet::KeepOldTargets() {
  kept_.clear();
  for (const auto& file : files_) {
    const bool existed = Exists(file->target());
    kept_.push_back({existed, existed ? SecondName(file->target(), link_) : std::string()});
  }
}

// Where no second name could be linked, the old target itself steps aside
// just before its file is published, so that a later failure can still put
// it back.
int OutputSet::MoveAsideUnkept(size_t index) {
  OldTarget& kept = kept_[index];
  if (!kept.existed || !kept.secondName.empty()) return 0;
  const std::string& target = files_[index]->target();
  const std::string aside = FreshNameBeside(target);
  if (aside.empty() || std::rename(target.c_str(), aside.c_str()) != 0) {
    const int code = FileErrorCode(errno);
    if (!aside.empty()) ::unlink(aside.c_str());
    return code;
  }
  kept.secondName = aside;
  kept.movedAside = true;
  return 0;
}

// The files published so far, and the failing one if its old target
// stepped aside, go back to what they were: the kept file returns under its
// name, and a target that did not exist is removed. A kept file that cannot
// return stays where it is, as the only copy left.
void OutputSet::PutBackOldTargets(size_t failed) {
  for (size_t i = 0; i <= failed; ++i) {
    OldTarget& kept = kept_[i];
    const std::string& target = files_[i]->target();
    if (!kept.existed) {
      if (i < failed) ::unlink(target.c_str());
    } else if (!kept.secondName.empty() && (i < failed || kept.movedAside)) {
      // Kept or not, the copy is no longer dropped: where it could not
      // return, it is the only one left.
      std::rename(kept.secondName.c_str(), target.c_str());
      kept.secondName.clear();
    }
  }
}

void OutputSet::DropOldTargets() {
  for (const OldTarget& kept : kept_) {
    if (!kept.secondName.empty()) ::unlink(kept.secondName.c_str());
  }
  kept_.clear();
}

}  // namespace corvane
