/*
 * Collects up to four input file names and a matrix size, and accepts them only when the names
 * make an input list and memory for that size can be had. Activate() loads the controls from the
 * shared program state, and Confirm() writes the size back, fills input list 0 and reaches Done()
 * only after both checks pass.
 */
#include "gui/sheet/file_in_dialog.h"

#include <QVBoxLayout>
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "core/files/fill_input_list.h"

namespace corvane {
namespace {

// The open dialog starts with the type of the first name.
int FilterOfName(const QString& name) {
  // Three characters are enough to tell the types apart: "book.xlsx" gives "LSX" and so 7, while
  // an empty or unknown name gives 0.
  const QString type = name.right(3).toUpper();
  if (type == "TXT") return 1;
  if (type == "DIF") return 2;
  if (type == "WK1") return 3;
  if (type == "CSV") return 5;
  if (type == "TSV") return 6;
  if (type == "LSX") return 7;
  return 0;
}

}  // namespace

FileInDialog::FileInDialog(ProgramState& state, Messages& messages, QWidget* parent)
    : SheetFileDialog(state, messages, "&Open", parent),
      inputs_(new InputFileBoxes(state, messages, 0, "Input Filenames", this)),
      sizes_(new SizeFrame("&Rows:", "&Columns:", this)),
      fileBoxes_(inputs_, nullptr, nullptr) {
  setObjectName("FileIn");
  setWindowTitle("Input Files");
  inputs_->setObjectName("Frame1");
  inputs_->browseButton()->setObjectName("butInput");
  inputs_->setFilterIndex([this] { return FilterOfName(inputs_->box(0)->text().trimmed()); });
  sizes_->setObjectName("Frame2");
  sizes_->ExplainLimit(messages);
  sizes_->FollowNamedFiles(*inputs_, state_);
  auto* layout = new QVBoxLayout;
  layout->addWidget(inputs_);
  layout->addWidget(sizes_);
  Finish(layout);
}

void FileInDialog::Activate() {
  // A matrix just written is offered at once.
  const auto& written = state_.sheetInputNames;
  // One name is enough to replace all four boxes, blanks included, so that no earlier name stays
  // beside the new ones.
  if (std::any_of(written.begin(), written.end(),
                  [](const std::string& n) { return !n.empty(); })) {
    for (int box = 0; box < 4; ++box) {
      fileBoxes_.SetText(box, written[static_cast<size_t>(box)]);
    }
    // `written` refers to this list, so it is cleared only after the copy; the names are then
    // offered just once.
    state_.sheetInputNames = {};
  }
  sizes_->SetLimit(state_.accountLimit);
  ShowSize(state_.sheetSize.rows, state_.sheetSize.columns);
  state_.dialogCancelled = false;
  inputs_->browseButton()->setFocus(Qt::OtherFocusReason);
}

void FileInDialog::ShowSize(int rows, int columns) {
  sizes_->rows().setValue(std::max(rows, 1));
  sizes_->columns().setValue(std::max(columns, 1));
}

void FileInDialog::Confirm() {
  state_.replaceAnswer = ReplaceAnswer::None;
  const int rows = sizes_->rows().value();
  const int columns = sizes_->columns().value();
  // Stored before the checks, so the size stays in the state even when they fail.
  state_.sheetSize = {static_cast<int16_t>(rows), static_cast<int16_t>(columns)};
  const InputListTexts texts{"File Error",
                             "Can not mix input files of *.TXT, *.DIF or *.WK1 types."};
  if (!FillInputList(context_, fileBoxes_, 0, texts)) return;
  if (!MemoryFor(rows, columns)) {
    context_.messages.Show({"The problem is too large for the available memory.",
                            "Matrix Size Error.", MessageIcon::Error, MessageButtons::Ok});
    sizes_->rows().text()->setFocus(Qt::OtherFocusReason);
    return;
  }
  Done();
}

bool FileInDialog::MemoryFor(int rows, int columns) {
  try {
    // Each factor is widened before the product, which could overflow an int. A size of 999 by 99
    // asks for 1000 * 100 doubles; all three vectors are released on return.
    std::vector<double> matrix(static_cast<size_t>(rows + 1) * static_cast<size_t>(columns + 1));
    std::vector<std::string> rowLabels(static_cast<size_t>(rows + 1));
    std::vector<std::string> columnLabels(static_cast<size_t>(columns + 1));
    return !matrix.empty();
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace corvane
