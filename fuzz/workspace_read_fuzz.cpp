#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/formats/text_encoding.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/ports/messages.h"
#include "core/ports/progress.h"
#include "core/ports/run_context.h"
#include "core/values/label_text.h"

// The whole read of one to four files into the workspace, as a window does
// it: real files on disk, the type by the name, the files side by side. The
// input is three bytes (the type: 0 text, 1 DIF, 2 worksheet, modulo 3; the
// stated rows, 1 + byte modulo 40; the stated columns, 1 + byte modulo 60)
// and then the files, separated by kSeparator; pieces after the fourth are
// dropped. Whatever the bytes, the workspace must hold only finite values
// and labels of 16 characters of valid UTF-8, the read must say at most one
// thing, and a success must have found the stated size.

namespace {

using namespace corvane;

constexpr std::string_view kSeparator("\0\xFF\0\xFF", 4);
constexpr const char* kTypes[] = {".txt", ".dif", ".wk1"};

class CountingMessages final : public Messages {
 public:
  MessageAnswer Show(const Message&) override {
    ++shown;
    return MessageAnswer::Ok;
  }
  int shown = 0;
};

// One folder for the life of the process, removed at its end.
const std::string& Folder() {
  static const std::string folder = [] {
    char name[] = "/tmp/corvane-workspace-fuzz-XXXXXX";
    if (::mkdtemp(name) == nullptr) std::abort();
    return std::string(name);
  }();
  return folder;
}

std::string FileName(size_t index, const char* type) {
  return Folder() + "/f" + std::to_string(index) + type;
}

void RemoveFolder() {
  for (size_t index = 0; index < 4; ++index) {
    for (const char* type : kTypes) ::unlink(FileName(index, type).c_str());
  }
  ::rmdir(Folder().c_str());
}

std::string WriteFile(size_t index, const char* type, std::string_view bytes) {
  const std::string name = FileName(index, type);
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
    std::abort();
  }
  std::fclose(file);
  return name;
}

std::vector<std::string_view> SplitFiles(std::string_view bytes) {
  std::vector<std::string_view> files;
  for (;;) {
    const size_t end = bytes.find(kSeparator);
    files.push_back(bytes.substr(0, end));
    if (end == std::string_view::npos || files.size() == 4) return files;
    bytes.remove_prefix(end + kSeparator.size());
  }
}

bool IsSoundLabel(const std::string& label) {
  return IsValidUtf8(label) && CharacterCount(label) == kLabelLength;
}

// Every slot, the scratch ones included.
bool HoldsOnlySoundCells(const LabeledMatrix& matrix) {
  for (int r = 0; r <= matrix.rows() + 1; ++r) {
    if (!IsSoundLabel(matrix.rowLabel(r))) return false;
    for (int c = 0; c <= matrix.columns() + 1; ++c) {
      if (!std::isfinite(matrix.at(r, c))) return false;
    }
  }
  for (int c = 0; c <= matrix.columns() + 1; ++c) {
    if (!IsSoundLabel(matrix.columnLabel(c))) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The folder first, so that it outlives the handler that removes it.
  static const bool cleanup = !Folder().empty() && std::atexit(RemoveFolder) == 0;
  (void)cleanup;
  if (size < 3) return 0;
  const char* type = kTypes[data[0] % 3];
  const int rows = 1 + data[1] % 40;
  const int columns = 1 + data[2] % 60;
  const std::string_view files(reinterpret_cast<const char*>(data) + 3, size - 3);

  ProgramState state;
  CountingMessages messages;
  SilentProgress progress;
  RunContext context{state, messages, progress};
  InputFileList list;
  for (std::string_view file : SplitFiles(files)) {
    ++list.last;
    list.names[static_cast<size_t>(list.last)] =
        WriteFile(static_cast<size_t>(list.last), type, file);
  }

  LabeledMatrix workspace(rows, columns);
  const MatrixRead read = ReadMatrix(context, list, workspace);
  const FoundSize& found = read.found;
  if (!HoldsOnlySoundCells(workspace)) __builtin_trap();
  if (messages.shown > 1 || (messages.shown == 1) != !read.ok()) __builtin_trap();
  if (read.ok() && (found.rows != rows || found.columns != columns)) __builtin_trap();
  if (found.differs && read.ok()) __builtin_trap();
  return 0;
}
