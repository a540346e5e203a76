/*
 * Collects two matrices, their sizes and an output name, and runs one task on them; the task code
 * decides how the frames are titled and whether B's size is asked for. Open has Activate copy the
 * code from the shared ProgramState and set up the frames, then blocks in exec. Ok writes the code
 * and output choices back to the state, has CheckTwoMatrixRequest look at the entries and passes
 * the request to Run. Run executes the task through run_; a failure may come back as a field for
 * Focus or as a found size to offer.
 */
#include "gui/dialogs/two_files_dialog.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <utility>

#include "core/values/label_text.h"
#include "core/values/task_code.h"
#include "gui/ports/window_thread.h"
#include "gui/shell/centre_window.h"
#include "gui/shell/program_icon.h"
#include "gui/widgets/cancel_menu.h"

namespace corvane {
namespace {

constexpr const char* kCaption = "Linear Algebra";
constexpr const char* kMatrixA = "Input Filenames for Matrix A";
constexpr const char* kMatrixB = "Input Filenames for Matrix B";
constexpr const char* kVectorE = "Filename for Vector e";
constexpr const char* kSizeA = "Size of Matrix A";
constexpr const char* kSizeB = "Size of Matrix B";
constexpr const char* kSizeE = "Size of Vector e";
constexpr const char* kOutputC = "&Output Matrix C to";

// How the frames present each task; a second size frame without a title
// is hidden (B takes A's size). The help topic is the task's section of
// the help file.
struct TaskFrames {
  int16_t code;
  const char* inputA;
  const char* inputB;
  const char* sizeA;
  const char* sizeB;
  const char* output;
  const char* helpTopic;
};

// Rows are found by their code, so their order carries no meaning. Which operand is A follows the
// task: scaling rows takes vector e as A and the matrix as B, and balancing takes Use as A and
// Make as B.
const TaskFrames kFrames[] = {
    {task::kAdd, kMatrixA, kMatrixB, kSizeA, kSizeB, kOutputC, "algebra-add"},
    {task::kSubtract, kMatrixA, kMatrixB, kSizeA, kSizeB, kOutputC, "algebra-subtract"},
    {task::kMultiply, kMatrixA, kMatrixB, kSizeA, kSizeB, kOutputC, "algebra-multiply"},
    {task::kScaleColumns, kMatrixA, kVectorE, kSizeA, kSizeE, kOutputC, "algebra-scale-columns"},
    {task::kScaleRows, kVectorE, kMatrixB, kSizeE, kSizeB, kOutputC, "algebra-scale-rows"},
    {task::kMixedTechnology, "Filename for Matrix V1", "Filename for Matrix V2",
     "Size of V = V1 + V2", nullptr, "&Output Mixed Matrix to:", "mixed-technology"},
    {task::kBalanceMakeAndUse, "Use file name", "Make file name", "Size of Use", "Size of Make",
     "Send balanced IO to:", "balanced-tables"},
    {task::kProductivityChange, "File name for Year 0", "File name for Year 1",
     "Size of Files 0 and 1", nullptr, "&Output results to:", "productivity-change"},
};

// Gives null for a code without a row, which the callers test. A new task needs a row here and an
// entry that FindTwoMatrixTask finds, since Activate leaves the titles as they were when either is
// missing.
const TaskFrames* FindFrames(int16_t code) {
  const auto found = std::find_if(std::begin(kFrames), std::end(kFrames),
                                  [code](const TaskFrames& frames) { return frames.code == code; });
  return found == std::end(kFrames) ? nullptr : found;
}

template <typename Control>
Control* Named(Control* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

// The size frame of matrix `k` (0 for A, 1 for B), its controls named by it.
SizeFrame* NumberedSizeFrame(int k, const QString& rows, const QString& columns, QWidget* parent) {
  auto* frame = Named(new SizeFrame(rows, columns, parent), QString("Frame3_%1").arg(k));
  frame->rows().text()->setObjectName(QString("Txtrows%1").arg(k));
  frame->rows().bar()->setObjectName(QString("hsbRows%1").arg(k));
  frame->columns().text()->setObjectName(QString("TxtColumns%1").arg(k));
  frame->columns().bar()->setObjectName(QString("hsbColumns%1").arg(k));
  return frame;
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list. The
// file boxes must exist before fileBoxes_, the bar before progress_, and context_ with all it
// takes before run_, so keep that order in the header.
TwoFilesDialog::TwoFilesDialog(ProgramState& state, Messages& messages, ResultsTable* results,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      messages_(messages),
      results_(results),
      filesA_(Named(new InputFileBoxes(state, messages, kMatrixAList, kMatrixA, this), "Frame1_0")),
      filesB_(Named(new InputFileBoxes(state, messages, kMatrixBList, kMatrixB, this), "Frame1_1")),
      sizesA_(NumberedSizeFrame(0, "&Rows:", "&Columns:", this)),
      sizesB_(NumberedSizeFrame(1, "R&ows:", "Col&umns:", this)),
      output_(new OutputFileBox(state, messages, "F&ilename")),
      fileBoxes_(filesA_, filesB_, output_),
      progressBar_(Named(new QProgressBar(this), "ProgressBar1")),
      progress_(this, progressBar_),
      driveChooser_(this),
      windowMessages_(messages),
      context_{state, windowMessages_, progress_, &driveChooser_},
      run_(*this, progress_, context_) {
  setObjectName("TwoFiles");
  setWindowTitle(kCaption);
  setWindowIcon(ProgramIcon());
  filesA_->browseButton()->setObjectName("butInput0");
  filesB_->browseButton()->setObjectName("butInput1");
  sizesA_->FollowNamedFiles(*filesA_, state_);
  sizesB_->FollowNamedFiles(*filesB_, state_);
  for (InputFileBoxes* files : {filesA_, filesB_}) {
    // outputFrame_ is still null here, as BuildOutputFrame runs further down. The lambda reads the
    // member when it is called, so it must not be called before then.
    files->setFilterIndex([this] { return outputFrame_->wk1()->isChecked() ? 3 : 1; });
    for (int box = files->firstBox(); box < files->firstBox() + 4; ++box) {
      connect(files->box(box), &QLineEdit::textChanged, this,
              [this] { state_.refillLists = true; });
    }
  }
  for (SizeFrame* sizes : {sizesA_, sizesB_}) sizes->ExplainLimit(messages_);
  progressBar_->setRange(0, 100);
  // Hidden controls keep their place, so the dialog keeps its size and place.
  for (QWidget* hidden : {static_cast<QWidget*>(progressBar_), static_cast<QWidget*>(sizesB_)}) {
    // sizePolicy() returns a copy, so the changed policy has to be set again to take effect.
    QSizePolicy keepPlace = hidden->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    hidden->setSizePolicy(keepPlace);
  }
  progressBar_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  filesRow_ = new QHBoxLayout;
  auto* files = filesRow_;
  files->addWidget(filesA_);
  files->addWidget(filesB_);
  layout->addLayout(files);
  sizesRow_ = new QHBoxLayout;
  auto* sizes = sizesRow_;
  sizes->addWidget(sizesA_);
  sizes->addWidget(sizesB_);
  layout->addLayout(sizes);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(BuildOutputFrame(), 1);
  bottom->addLayout(BuildButtons());
  layout->addLayout(bottom);
  layout->addWidget(progressBar_);
  cancelEntry_ = AddCancelMenu(*this, *layout);
  // Has to follow BuildButtons and AddCancelMenu: before BuildButtons cancelButton_ is still null,
  // and the menu bar is read from the layout at this moment.
  run_.KeepEnabled({cancelButton_, layout->menuBar()});
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, [this] {
    // The topic is looked up at the key press, so it follows the task of the current opening; a
    // code without a row emits nothing.
    if (const TaskFrames* frames = FindFrames(taskCode_)) emit helpRequested(frames->helpTopic);
  });

  adjustSize();
  CentreWindow(*this, 2);
}

QWidget* TwoFilesDialog::BuildOutputFrame() {
  outputFrame_ = new MatrixOutputFrame(output_, "&ASCII file", "&WK1 file(s)", this);
  // The file dialogs start on WK1 files while that output is chosen.
  output_->setFilterIndex([this] { return outputFrame_->wk1()->isChecked() ? 3 : 1; });
  return outputFrame_;
}

QLayout* TwoFilesDialog::BuildButtons() {
  okButton_ = Named(new QPushButton("O&K", this), "butOK");
  okButton_->setDefault(true);
  cancelButton_ = Named(new QPushButton("&Cancel", this), "butCancel");
  connect(okButton_, &QPushButton::clicked, this, &TwoFilesDialog::Ok);
  connect(cancelButton_, &QPushButton::clicked, this, &TwoFilesDialog::reject);
  auto* column = new QVBoxLayout;
  column->addStretch();
  column->addWidget(okButton_);
  column->addWidget(cancelButton_);
  return column;
}

// The two hand-off tasks count as served once handOffs_ has an entry for them, even if
// FindTwoMatrixTask knows their codes. kFrames is not consulted.
bool TwoFilesDialog::Serves(int16_t taskCode) const {
  if (taskCode == task::kBalanceMakeAndUse || taskCode == task::kProductivityChange) {
    return handOffs_.count(taskCode) != 0;
  }
  return FindTwoMatrixTask(taskCode) != nullptr;
}

// A second call for the same code replaces the earlier hand-off. Run keeps a reference to the
// stored one while a task runs, so it must not be replaced during a run.
void TwoFilesDialog::SetHandOff(int16_t taskCode, MatrixPairHandOff handOff) {
  handOffs_[taskCode] = std::move(handOff);
}

void TwoFilesDialog::Open() {
  Activate();
  // Set before exec, which would otherwise make the dialog block the whole application instead of
  // its parent window.
  setWindowModality(Qt::WindowModal);
  exec();
}

void TwoFilesDialog::Activate() {
  // This copy outlives changes to the shared state_.taskCode, and Ok writes it back before each
  // run.
  taskCode_ = state_.taskCode;
  for (SizeFrame* sizes : {sizesA_, sizesB_}) sizes->SetLimit(state_.accountLimit);
  const TwoMatrixTask* task = FindTwoMatrixTask(taskCode_);
  const TaskFrames* frames = FindFrames(taskCode_);
  // For an unknown code the titles of the last opening stay, though the limits above are already
  // new.
  if (task == nullptr || frames == nullptr) return;
  ShowTaskCaption();
  state_.errorTitle = TwoMatrixErrorTitle(*task);
  filesA_->setTitle(frames->inputA);
  filesB_->setTitle(frames->inputB);
  sizesA_->setTitle(frames->sizeA);
  sizesB_->setTitle(frames->sizeB != nullptr ? frames->sizeB : kSizeB);
  sizesB_->setVisible(frames->sizeB != nullptr);
  outputFrame_->setTitle(frames->output);
  // The make table stands left of the use table, as in the technology dialog.
  const auto direction =
      taskCode_ == task::kBalanceMakeAndUse ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight;
  // For balancing, B is Make, so turning both rows moves B to the left on screen while filesA_ and
  // sizesA_ still belong to Use.
  for (QBoxLayout* row : {filesRow_, sizesRow_}) row->setDirection(direction);
  CaretsToEnd();
}

void TwoFilesDialog::ShowTaskCaption() {
  if (const TwoMatrixTask* task = FindTwoMatrixTask(taskCode_)) {
    setWindowTitle(QString::fromUtf8(task->caption));
  }
}

void TwoFilesDialog::CaretsToEnd() {
  // With false, end() drops the selection instead of extending it, so typing adds to the name
  // rather than replacing it.
  filesA_->box(filesA_->firstBox())->end(false);
  filesB_->box(filesB_->firstBox())->end(false);
}

// Reached from the Cancel button, Escape and the window's close button alike. When run_.Cancel()
// returns true the dialog stays open, and another press is needed to close it.
void TwoFilesDialog::reject() {
  if (run_.Cancel()) return;
  progress_.SetBusy(false);
  state_.refillLists = true;
  QDialog::reject();
}

void TwoFilesDialog::Ok() {
  // An answer given during an earlier run must not carry over to this one.
  state_.replaceAnswer = ReplaceAnswer::None;
  state_.refillLists = true;
  state_.taskCode = taskCode_;
  CaretsToEnd();
  if (taskCode_ == task::kProductivityChange) {
    state_.outputOptions.screen = true;
    if (results_ != nullptr) results_->ScreenCheck();
  }
  outputFrame_->ChooseOutputs(state_.outputOptions);
  // B's sizes are read even when its frame is hidden, so for such tasks request.b holds whatever
  // that frame contains.
  TwoMatrixRequest request{taskCode_,
                           {sizesA_->rows().value(), sizesA_->columns().value()},
                           {sizesB_->rows().value(), sizesB_->columns().value()},
                           std::nullopt};
  if (const auto refused = CheckTwoMatrixRequest(
          context_, fileBoxes_, request, TrimBlanks(output_->box()->text().toStdString()))) {
    Focus(*refused);
    return;
  }
  Run(request);
}

void TwoFilesDialog::Run(const TwoMatrixRequest& request) {
  const auto found = handOffs_.find(request.taskCode);
  MatrixPairHandOff handOff;
  if (found != handOffs_.end()) {
    // The next dialog shows on the window's thread; the run waits for it.
    handOff = [&next = found->second](LabeledMatrix& a, LabeledMatrix& b) {
      AskWindowThread([&] { next(a, b); });
    };
  }
  const std::optional<RunResult<ToolResult, TwoMatrixFailure>> done =
      run_([&] { return RunTwoMatrixTask(context_, request, handOff); });
  if (!done) return;
  // Handed on, the tables leave the reading's caption behind.
  if (done->ok() && done->value().handedOn) ShowTaskCaption();
  if (done->ok()) return;
  const TwoMatrixFailure& outcome = done->failure();
  if (outcome.end == RunEnd::TooLarge) {
    Focus(TwoMatrixField::RowsA);
  } else if (outcome.end == RunEnd::ReadFailed && outcome.found.differs) {
    // Suppose A was entered as 20 by 30 and its file is found to be 25 by 30: sizesA_ is then
    // offered 25 and 30, with the entered 30 columns passed beside them. If B fails while its
    // frame is hidden, nothing is offered.
    const bool first = outcome.failedList == kMatrixAList;
    // A size that B takes from A is offered nowhere but in A's frame.
    if (first || !sizesB_->isHidden()) {
      (first ? sizesA_ : sizesB_)
          ->OfferFoundSize(messages_, outcome.found.rows, outcome.found.columns,
                           first ? request.a.columns : request.b.columns);
    }
  } else if (outcome.focus) {
    Focus(*outcome.focus);
  }
}

void TwoFilesDialog::Focus(TwoMatrixField field) {
  QWidget* focus = nullptr;
  switch (field) {
    case TwoMatrixField::RowsA:
      focus = sizesA_->rows().text();
      break;
    case TwoMatrixField::ColumnsA:
      focus = sizesA_->columns().text();
      break;
    case TwoMatrixField::RowsB:
      focus = sizesB_->rows().text();
      break;
    case TwoMatrixField::ColumnsB:
      focus = sizesB_->columns().text();
      break;
    case TwoMatrixField::OutputType:
      focus = outputFrame_->text();
      break;
    case TwoMatrixField::OutputName:
      focus = output_->box();
      break;
    case TwoMatrixField::FileBox:
      return;
  }
  focus->setFocus();
  // The cast gives null for a widget that is no line edit. In a line edit the whole text is
  // selected, so the next key typed replaces the refused entry.
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) edit->selectAll();
}

}  // namespace corvane
