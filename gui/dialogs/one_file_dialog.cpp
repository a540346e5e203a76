/*
 * Sets up one window for whichever one-matrix task state_.taskCode names and runs that task on OK.
 * Open calls Activate, which relabels the controls for the task, and then blocks until the window
 * closes. Ok turns the controls into a request, has it checked and runs it through run_; the
 * outcome leads to Focus, OfferFoundSize or Finish. The task code must be in place before Open,
 * and the steps after OK take it from the request.
 */
#include "gui/dialogs/one_file_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/formats/leading_number.h"
#include "core/models/one_file_task.h"
#include "core/values/label_text.h"
#include "core/values/task_code.h"
#include "gui/shell/centre_window.h"
#include "gui/shell/program_icon.h"
#include "gui/widgets/cancel_menu.h"
#include "gui/widgets/keep_place_when_hidden.h"

namespace corvane {
namespace {

constexpr int kPictureSize = 32;

// Returns the control it names, so that a control can be created, named and stored in one
// expression, even in the constructor's initialiser list.
template <typename Control>
Control* Named(Control* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

// The help file's topic of each task.
const std::map<int16_t, QString> kHelpTopics = {
    {task::kInvert, "invert"},
    {task::kTranspose, "transpose"},
    {task::kDiagonalise, "diagonalize"},
    {task::kSolve, "solve-equations"},
    {task::kRescale, "rescale"},
    {task::kRowSum, "row-sums"},
    {task::kColumnSum, "column-sums"},
    {task::kBalanceOneMatrix, "balanced-tables"},
    {task::kLeontiefMatrix, "leontief-matrix"},
    {task::kCoefficients, "coefficients"},
    {task::kFinalDemandLeakage, "final-demand-leakage"},
    {task::kSmallFiles, "small-files"},
    {task::kFileTranslation, "file-translation"},
};

// True for the tasks that close the window when they finish; after the others it stays open for
// another run.
bool ClosesAfterTask(int16_t code) {
  return code == task::kFileTranslation || code == task::kSmallFiles ||
         code == task::kFinalDemandLeakage;
}

}  // namespace

// Members are initialised in the order of their declaration, and several depend on earlier ones:
// progress_ needs progressBar_, context_ needs windowMessages_, progress_ and driveChooser_, and
// run_ needs progress_ and context_. Moving a declaration in the class can pass on a member before
// it is built.
OneFileDialog::OneFileDialog(ProgramState& state, Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      messages_(messages),
      inputs_(new InputFileBoxes(state, messages, 0, "Input Filenames", this)),
      output_(new OutputFileBox(state, messages, "F&ilename")),
      sizes_(new SizeFrame("&Rows:", "&Columns:", this)),
      fileBoxes_(inputs_, nullptr, output_),
      progressBar_(Named(new QProgressBar(this), "ProgressBar1")),
      progress_(this, progressBar_),
      driveChooser_(this),
      windowMessages_(messages),
      context_{state, windowMessages_, progress_, &driveChooser_},
      run_(*this, progress_, context_) {
  setObjectName("OneFile");
  setWindowTitle("Linear Algebra");
  setWindowIcon(ProgramIcon());
  inputs_->setObjectName("Frame1");
  inputs_->browseButton()->setObjectName("butInput");
  sizes_->setObjectName("Frame3");
  sizes_->ExplainLimit(messages_);
  // The task code is read when a size arrives, not now, since the same window serves one task
  // after another. Inversion and equation solving interpret the size themselves; for other tasks
  // it goes to the size frame.
  sizes_->FollowNamedFiles(*inputs_, state_, [this](const FoundSize& found) {
    if (!TakeSquareSize(state_.taskCode, found)) sizes_->TakeNamedSize(found);
  });
  progressBar_->setRange(0, 100);
  KeepPlaceWhenHidden(progressBar_);
  for (int box = 0; box < 4; ++box) {
    connect(inputs_->box(box), &QLineEdit::textChanged, this,
            [this] { state_.refillLists = true; });
  }

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* top = new QHBoxLayout;
  top->addWidget(inputs_);
  auto* picture = Named(new QLabel(this), "Image1");
  picture->setPixmap(ProgramPicture(kPictureSize));
  top->addWidget(picture, 0, Qt::AlignTop);
  layout->addLayout(top);
  layout->addWidget(BuildOutputFrame());
  auto* middle = new QHBoxLayout;
  middle->addWidget(sizes_);
  middle->addWidget(BuildScaleFrame());
  layout->addLayout(middle);
  layout->addLayout(BuildButtons());
  layout->addWidget(progressBar_);
  AddCancelMenu(*this, *layout);
  // Has to follow BuildButtons, which creates the cancel button, and AddCancelMenu, after which
  // the layout is asked for its menu bar.
  run_.KeepEnabled({cancelButton_, layout->menuBar()});
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  // The topic is looked up at the key press, so it follows the current task; a task with no entry
  // in kHelpTopics sends no signal.
  connect(help, &QShortcut::activated, this, [this] {
    const auto topic = kHelpTopics.find(state_.taskCode);
    if (topic != kHelpTopics.end()) emit helpRequested(topic->second);
  });

  adjustSize();
  CentreWindow(*this, 2);
}

QWidget* OneFileDialog::BuildOutputFrame() {
  outputFrame_ = new MatrixOutputFrame(output_, "&ASCII text file", "&WK1 file(s)", this);
  // The open and save dialogs start with the WK1 filter when WK1 output is chosen.
  const auto filter = [this] { return outputFrame_->wk1()->isChecked() ? 3 : 1; };
  // Both boxes get the function, not its present result, so the filter follows the button as it is
  // marked at the time of the call.
  output_->setFilterIndex(filter);
  inputs_->setFilterIndex(filter);
  return outputFrame_;
}

// Builds the two choices that serve both rescaling and equation solving; Activate changes their
// captions. As radio buttons in one group box they exclude each other, so testing largestInRow_
// alone tells which is chosen.
QWidget* OneFileDialog::BuildScaleFrame() {
  scaleFrame_ = Named(new QGroupBox("Scale by", this), "Frame4");
  largestInRow_ = Named(new QRadioButton("&Largest element in row", scaleFrame_), "Option1");
  byConstant_ = Named(new QRadioButton("Co&nstant:", scaleFrame_), "Option2");
  constant_ = Named(new QLineEdit(scaleFrame_), "txtConstant");
  constant_->setMaximumWidth(96);
  largestInRow_->setChecked(true);
  auto* layout = new QGridLayout(scaleFrame_);
  layout->addWidget(largestInRow_, 0, 0, 1, 2);
  layout->addWidget(byConstant_, 1, 0);
  layout->addWidget(constant_, 1, 1);
  // Hidden while the task has no scaling.
  KeepPlaceWhenHidden(scaleFrame_);
  return scaleFrame_;
}

QLayout* OneFileDialog::BuildButtons() {
  okButton_ = Named(new QPushButton("O&K", this), "butOK");
  okButton_->setDefault(true);
  cancelButton_ = Named(new QPushButton("Cancel", this), "butCancel");
  connect(okButton_, &QPushButton::clicked, this, &OneFileDialog::Ok);
  // Esc and the window's close button end in reject too, so a running task is treated the same
  // whichever way the user leaves.
  connect(cancelButton_, &QPushButton::clicked, this, &OneFileDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(okButton_);
  row->addWidget(cancelButton_);
  return row;
}

// The two tasks that hand their matrix on need an entry in handOffs_, since Finish would otherwise
// release the matrix unused.
bool OneFileDialog::Serves(int16_t taskCode) const {
  if (FindOneFileTask(taskCode) == nullptr) return false;
  const bool handsOn = taskCode == task::kBalanceOneMatrix || taskCode == task::kFinalDemandLeakage;
  return !handsOn || handOffs_.contains(taskCode);
}

void OneFileDialog::Open() {
  Activate();
  setWindowModality(Qt::WindowModal);
  exec();
}

// Puts the shared window into the shape of the current task. The common captions are restored and
// the scale frame hidden first, because the last task's setup is still there. With an unknown task
// code the window title and the error title keep their earlier values.
void OneFileDialog::Activate() {
  sizes_->SetLimit(state_.accountLimit);
  for (QWidget* row :
       {static_cast<QWidget*>(sizes_->rowsLabel()), static_cast<QWidget*>(sizes_->rows().text()),
        static_cast<QWidget*>(sizes_->rows().bar())}) {
    // An inverse is square and takes its order from the columns box alone, so the rows controls
    // are disabled; Focus tests this to pick its box.
    row->setEnabled(state_.taskCode != task::kInvert);
  }
  sizes_->rowsLabel()->setText("&Rows:");
  sizes_->columnsLabel()->setText("&Columns:");
  scaleFrame_->hide();
  const OneFileTask* task = FindOneFileTask(state_.taskCode);
  if (task == nullptr) return;
  setWindowTitle(task->caption);
  state_.errorTitle = OneFileErrorTitle(*task);
  if (task->code == task::kSolve) {
    sizes_->rowsLabel()->setText("&Equations");
    sizes_->columnsLabel()->setText("&Right-hand sides:");
    scaleFrame_->setTitle("Rescale");
    largestInRow_->setText("Yes");
    byConstant_->setText("No");
    constant_->hide();
    // Each opening for equation solving starts at "No", so the equations are rescaled only if the
    // user asks for it.
    byConstant_->setChecked(true);
    scaleFrame_->show();
  } else if (task->code == task::kRescale) {
    scaleFrame_->setTitle("Scale by");
    largestInRow_->setText("Largest in row");
    byConstant_->setText("Constant:");
    // Needed because an earlier setup for equation solving may have hidden the box.
    constant_->show();
    scaleFrame_->show();
  }
  QLineEdit* first = inputs_->box(0);
  first->setCursorPosition(static_cast<int>(first->text().size()));
}

void OneFileDialog::reject() {
  // While run_ accepts the cancel request the window stays open; it closes only when Cancel
  // returns false.
  if (run_.Cancel()) return;
  state_.refillLists = true;
  progress_.SetBusy(false);
  QDialog::reject();
}

// Reads the controls once, so that the check, the run and the follow-up share the same values. One
// button fills two fields: when solving, "Yes" sets rescaleEquations and also makes scale
// LargestInRow. The constant is read whichever button is marked.
OneFileRequest OneFileDialog::Request() const {
  OneFileRequest request;
  request.taskCode = state_.taskCode;
  request.rows = sizes_->rows().value();
  request.columns = sizes_->columns().value();
  request.scale = largestInRow_->isChecked() ? OneFileRequest::Scale::LargestInRow
                                             : OneFileRequest::Scale::Constant;
  request.constant = LeadingNumber(constant_->text().toStdString());
  request.rescaleEquations = largestInRow_->isChecked();
  return request;
}

void OneFileDialog::Ok() {
  outputFrame_->ChooseOutputs(state_.outputOptions);
  const OneFileRequest request = Request();
  const std::optional<OneFileField> refused = CheckOneFileRequest(
      context_, fileBoxes_, request, TrimBlanks(output_->box()->text().toStdString()));
  if (refused) {
    Focus(*refused);
    return;
  }
  // The job refers to this local matrix and to request, so both must stay alive until run_
  // returns.
  LabeledMatrix workspace;
  const std::optional<RunResult<ToolResult, ToolFailure>> done =
      run_([&] { return RunOneFile(context_, request, workspace); });
  if (!done) return;
  if (!done->ok() && done->failure().end == RunEnd::TooLarge) {
    Focus(OneFileField::Rows);
  } else if (!done->ok() && done->failure().end == RunEnd::ReadFailed) {
    if (done->failure().found.differs) OfferFoundSize(request, done->failure().found);
  } else {
    // Reached by success and by the remaining failures, so a task that closes the window does so
    // in both cases. The ok test comes first because only a successful run has a value.
    Finish(request, done->ok() && done->value().handedOn, workspace);
  }
}

void OneFileDialog::Finish(const OneFileRequest& request, bool handedOn, LabeledMatrix& workspace) {
  if (handedOn) {
    const auto handOff = handOffs_.find(request.taskCode);
    if (handOff != handOffs_.end()) handOff->second(workspace);
  }
  workspace.Release();
  progress_.SetBusy(false);
  if (!ClosesAfterTask(request.taskCode)) return;
  // The leakage task keeps its output name; the other two closing tasks find an empty box next
  // time.
  if (request.taskCode != task::kFinalDemandLeakage) output_->box()->clear();
  QDialog::accept();
}

// An inverse states only its order; a system its equations and the
// right-hand sides beside them.
bool OneFileDialog::TakeSquareSize(int16_t taskCode, const FoundSize& found) {
  // Returns true when the size was dealt with here, and false when the caller has to do it.
  SizeBox& rows = sizes_->rows();
  SizeBox& columns = sizes_->columns();
  if (taskCode == task::kInvert) {
    columns.setValue(found.columns);
    columns.bar()->setFocus();
    return true;
  }
  if (taskCode != task::kSolve) return false;
  rows.setValue(found.rows);
  rows.bar()->setFocus();
  // A file of 10 rows and 12 columns gives 10 equations and 2 right-hand sides. With 10 rows and
  // 10 columns nothing is left for the right-hand sides, so that box keeps its value and the focus
  // stays on the rows.
  if (found.columns > found.rows) {
    columns.setValue(found.columns - found.rows);
    columns.bar()->setFocus();
  }
  return true;
}

void OneFileDialog::OfferFoundSize(const OneFileRequest& request, const FoundSize& found) {
  if (!TakeSquareSize(request.taskCode, found)) {
    sizes_->OfferFoundSize(messages_, found.rows, found.columns, request.columns);
  }
}

void OneFileDialog::Focus(OneFileField field) {
  QWidget* focus = nullptr;
  switch (field) {
    case OneFileField::Rows:
      // An inverse has no rows of its own: its size is in the columns box.
      focus = sizes_->rows().text()->isEnabled() ? sizes_->rows().text() : sizes_->columns().text();
      break;
    case OneFileField::Columns:
      focus = sizes_->columns().text();
      break;
    case OneFileField::Constant:
      focus = constant_;
      break;
    case OneFileField::OutputType:
      focus = outputFrame_->text();
      break;
    case OneFileField::OutputName:
      focus = output_->box();
      break;
    case OneFileField::None:
      return;
  }
  focus->setFocus();
  // Selected text is replaced by the next key typed. The output type is a radio button, for which
  // the cast gives null.
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) edit->selectAll();
}

}  // namespace corvane
