#include "core/files/output_set.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

namespace corvane {
namespace {

bool Exists(const std::string& name) { return ::access(name.c_str(), F_OK) == 0; }

// A fresh name beside `target` that holds the same file (a hard link), or
// "" when the file system cannot give one.
std::string SecondName(const std::string& target) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = target + ".corvane-old-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return {};
    ::close(fd);
    ::unlink(name.c_str());
    if (::link(target.c_str(), name.c_str()) == 0) return name;
  }
  return {};
}

}  // namespace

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
    if (const int code = files_[i]->Publish(); code != 0) {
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
    kept_.push_back({existed, existed ? SecondName(file->target()) : std::string()});
  }
}

// The files published so far go back to what they were: the kept file
// returns under its name, and a target that did not exist is removed.
void OutputSet::PutBackOldTargets(size_t published) {
  for (size_t i = 0; i < published; ++i) {
    OldTarget& kept = kept_[i];
    const std::string& target = files_[i]->target();
    if (!kept.existed) {
      ::unlink(target.c_str());
    } else if (!kept.secondName.empty() &&
               std::rename(kept.secondName.c_str(), target.c_str()) == 0) {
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
