#pragma once
#include "core/ports/file_boxes.h"
#include "gui/widgets/input_file_boxes.h"
#include "gui/widgets/output_file_box.h"

namespace corvane {

// The file boxes of one dialog as the name checks see them: one or two
// frames of input boxes and the output box, any of which may be absent.
class DialogFileBoxes final : public FileBoxes {
 public:
  DialogFileBoxes(InputFileBoxes* first, InputFileBoxes* second, OutputFileBox* output)
      : first_(first), second_(second), output_(output) {}

  std::string Text(int box) const override;
  void SetText(int box, const std::string& text) override;
  void Focus(int box) override;
  void Beep() override;

 private:
  QLineEdit* Find(int box) const;

  InputFileBoxes* first_;
  InputFileBoxes* second_;
  OutputFileBox* output_;
};

}  // namespace corvane
