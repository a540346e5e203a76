#pragma once
#include <array>
#include <iosfwd>
#include <string>

#include "core/ports/file_boxes.h"
#include "core/ports/messages.h"

namespace corvane::cli {

// Messages of a batch run: "Title: text" on standard error (carriage
// returns as new lines), the closing message of a solution on standard
// output. Questions are answered without asking: replacing an existing
// output file only when the run was told to, and never trying again after a
// file error (nobody is there to mend it).
class ConsoleMessages final : public Messages {
 public:
  ConsoleMessages(std::ostream& out, std::ostream& err, bool replace)
      : out_(out), err_(err), replace_(replace) {}
  MessageAnswer Show(const Message& message) override;

 private:
  std::ostream& out_;
  std::ostream& err_;
  bool replace_;
};

// The file-name boxes of a batch run: the names given on the command line.
class NamedFileBoxes final : public FileBoxes {
 public:
  std::string Text(int box) const override;
  void SetText(int box, const std::string& text) override;
  void Focus(int) override {}
  void Beep() override {}

 private:
  std::array<std::string, 8> inputs_;
  std::string output_;
};

}  // namespace corvane::cli
