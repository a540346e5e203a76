/*
 * Builds the four numbered input boxes of one list and moves names between them and the program
 * state. ShowList copies names from the state into the boxes, also after Browse has split the
 * chosen files over the list, and NamedFiles reads them back from the box texts alone. Typing and
 * dropping change only those texts and write nothing to the state.
 */
#include "gui/widgets/input_file_boxes.h"

#include <QGridLayout>

#include "core/files/focus_file_box.h"
#include "core/files/split_selected_files.h"
#include "gui/files/browse_files.h"

namespace corvane {
namespace {

// setText also clears the modified flag, so a name placed here does not count as typed when the
// box is left.
void ShowWithCaretAtEnd(QLineEdit* box, const QString& text) {
  box->setText(text);
  box->end(false);
}

}  // namespace

InputFileBoxes::InputFileBoxes(ProgramState& state, Messages& messages, int list,
                               const QString& title, QWidget* parent)
    : QGroupBox(title, parent),
      state_(state),
      messages_(messages),
      list_(list),
      firstBox_(InputBoxOf(list, 0)) {
  auto* layout = new QGridLayout(this);
  // Each frame accepts drops only from its own numbers.
  const QByteArray group = QByteArray::number(reinterpret_cast<quintptr>(this), 16);
  for (int i = 0; i < 4; ++i) {
    const int dialogBox = firstBox_ + i;
    boxes_[static_cast<size_t>(i)] = new QLineEdit(this);
    boxes_[static_cast<size_t>(i)]->setObjectName(QString("txtInput%1").arg(dialogBox));
    auto* number = new FileNumberLabel(dialogBox, group, this);
    number->setText(QString("&%1:").arg(i + 1));
    number->setBuddy(boxes_[static_cast<size_t>(i)]);
    number->setObjectName(QString("lblInput%1").arg(dialogBox));
    connect(number, &FileNumberLabel::numberDropped, this, &InputFileBoxes::DropNumber);
    numbers_[static_cast<size_t>(i)] = number;
    layout->addWidget(number, i, 0);
    layout->addWidget(boxes_[static_cast<size_t>(i)], i, 1);
    QLineEdit* box = boxes_[static_cast<size_t>(i)];
    // editingFinished can come on Enter and again on leaving the box; clearing the flag first
    // makes one edit report once.
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
      if (!box->isModified()) return;
      box->setModified(false);
      emit namesChanged();
    });
  }
  numbers_[3]->setToolTip("Drag numbers to change the order of files.");
  browse_ = new QPushButton("Browse...", this);
  browse_->setObjectName("butInput");
  layout->addWidget(browse_, 4, 1, Qt::AlignRight);
  connect(browse_, &QPushButton::clicked, this, &InputFileBoxes::Browse);
}

void InputFileBoxes::ShowList() {
  const InputFileList& names = state_.inputFileLists[static_cast<size_t>(list_)];
  for (size_t i = 0; i < boxes_.size(); ++i) {
    ShowWithCaretAtEnd(boxes_[i], QString::fromStdString(names.names[i]));
  }
}

void InputFileBoxes::SwapBoxes(int first, int second) {
  // Slot only subtracts firstBox_, so a box of another frame would index outside the arrays.
  if (!holds(first) || !holds(second)) return;
  const QString firstText = box(first)->text();
  ShowWithCaretAtEnd(box(first), box(second)->text());
  ShowWithCaretAtEnd(box(second), firstText);
}

// In a frame of boxes 4 to 7, tag 3 dropped on box 5 means box 7 - 3 = 4, so boxes 4 and 5 swap.
void InputFileBoxes::DropNumber(int tag, int target) {
  SwapBoxes(FileNumberLabel::DraggedBox(tag, target), target);
}

void InputFileBoxes::Browse() {
  std::vector<std::string> chosen;
  if (!BrowseInputFiles(window(), state_, messages_, filterIndex_(), chosen)) return;
  SplitSelectedFiles(state_, list_, chosen);
  ShowList();
  emit namesChanged();
}

InputFileList InputFileBoxes::NamedFiles() const {
  InputFileList files;
  for (const QLineEdit* box : boxes_) {
    const QString name = box->text().trimmed();
    if (name.isEmpty()) continue;
    // last is raised before it serves as the index, so blank boxes leave no gap between the names.
    files.names[static_cast<size_t>(++files.last)] = name.toStdString();
  }
  return files;
}

}  // namespace corvane
