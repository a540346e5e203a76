#pragma once
#include "gui/dialogs/sam_dialog.h"

namespace corvane::testing {

// The SAM dialogs as the program loads them, constructed as the model
// dialog fixture constructs its dialog.
template <SamDialog::Model kModel>
struct SamDialogOf : SamDialog {
  SamDialogOf(ProgramState& state, Messages& messages, ResultsTable* results, QWidget* parent)
      : SamDialog(kModel, state, messages, results, parent) {}
};

}  // namespace corvane::testing
