#pragma once
#include <cstdint>
#include <map>

#include "core/values/labeled_matrix.h"

namespace corvane {

// A model's dialog (`IOProjection`, `IOPrices`, `SAM`, `SAMPrices`): loaded
// once at start, shown modally on the workspace that the main window read,
// and kept hidden with its selections between uses.
class ModelDialog {
 public:
  virtual ~ModelDialog() = default;
  virtual void ShowModal(LabeledMatrix& workspace) = 0;
};

// The windows that the menus open: the tool dialogs, which read their own
// matrices, and a new spreadsheet.
enum class ToolWindow { NewSheet, OneFile, TwoFiles, Technology, Ras };

class ToolDialog {
 public:
  virtual ~ToolDialog() = default;
  virtual void Open() = 0;
  // Whether the dialog can take the task of a menu entry (its entry is
  // disabled otherwise).
  virtual bool Serves(int16_t /*taskCode*/) const { return true; }
};

// The dialogs the program has: the launcher offers a model or a menu entry
// only when its dialog is registered here. The registry does not own them.
struct DialogRegistry {
  std::map<int16_t, ModelDialog*> models;  // by TaskCode 1..4
  std::map<ToolWindow, ToolDialog*> tools;

  ModelDialog* Model(int16_t taskCode) const {
    const auto found = models.find(taskCode);
    return found == models.end() ? nullptr : found->second;
  }
  ToolDialog* Tool(ToolWindow window) const {
    const auto found = tools.find(window);
    return found == tools.end() ? nullptr : found->second;
  }
};

}  // namespace corvane
