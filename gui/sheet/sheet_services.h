#pragma once
#include "core/ports/messages.h"
#include "core/values/program_state.h"

namespace corvane {

class FileInDialog;
class FileOutDialog;
class WhatToSaveDialog;

// What every sheet window shares: the program's state, the user, the three
// file dialogs (loaded once, kept between uses) and what the start-up found.
struct SheetServices {
  ProgramState& state;
  Messages& messages;
  FileInDialog& fileIn;
  FileOutDialog& fileOut;
  WhatToSaveDialog& whatToSave;
  bool helpFound = false;
  bool calculatorFound = false;
};

}  // namespace corvane
