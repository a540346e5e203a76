#pragma once
#include <QCheckBox>
#include <QGroupBox>

#include "core/ports/messages.h"
#include "core/values/program_state.h"
#include "gui/widgets/output_file_box.h"

namespace corvane {

// The output frame (Frame2) of a dialog that saves a matrix: Check1 for a
// text matrix file, chosen when loaded, Check2 for WK1 files, and the
// output name with its label (Label4, "F&ilename") and "Browse...". The
// save dialog starts on the WK1 filter when only WK1 files are chosen.
class MatrixOutputFrame : public QGroupBox {
  Q_OBJECT

 public:
  MatrixOutputFrame(ProgramState& state, Messages& messages, const QString& title,
                    const QString& textCaption, const QString& wk1Caption,
                    QWidget* parent = nullptr);

  QCheckBox* check1() const { return check1_; }
  QCheckBox* check2() const { return check2_; }
  OutputFileBox* output() const { return output_; }

  // The chosen outputs into the shared output options: the text choice
  // for the text file, the print choice for the WK1 files.
  void TakeChoices(OutputOptions& options) const;

 private:
  QCheckBox* check1_;
  QCheckBox* check2_;
  OutputFileBox* output_;
};

}  // namespace corvane
