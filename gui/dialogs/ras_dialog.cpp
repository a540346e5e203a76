/*
 * Runs the RAS adjustment of an old matrix to given controls and shows the worst row and column of
 * each iteration as it goes. Open prepares the state through Activate and blocks until the window
 * closes; Ok prepares it again, checks the request and passes it to Run. The job receives the
 * dialog itself and reports back through ShowIterations and ShowIteration, which pass their widget
 * work to the window's thread. The window stays open after a run, so the user can change a setting
 * and start again.
 */
#include "gui/dialogs/ras_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/values/label_text.h"
#include "gui/ports/window_thread.h"
#include "gui/shell/centre_window.h"
#include "gui/shell/program_icon.h"
#include "gui/widgets/cancel_menu.h"
#include "gui/widgets/help_key.h"
#include "gui/widgets/keep_place_when_hidden.h"

namespace corvane {
namespace {

constexpr const char* kCaption = "RAS Adjustment";

// The iteration limit: large step 50, five digits, 100 when loaded.
constexpr SizeLimits kIterationLimits{1, kMostRasIterations, 50, 5};
constexpr int kStartIterations = 100;

template <typename Control>
Control* Named(Control* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

// Makes a box for display only: it cannot be edited, and the Tab key and mouse clicks pass it by,
// so it never takes the focus from the input controls.
QLineEdit* ShownValue(const QString& name, QWidget* parent) {
  auto* box = Named(new QLineEdit(parent), name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setMaximumWidth(80);
  return box;
}

}  // namespace

// The later members are built from the earlier ones: fileBoxes_ from the three file widgets,
// progress_ from progressBar_, context_ from the message, progress and drive members, and run_
// from progress_ and context_. C++ initialises members in declaration order, so the class has to
// declare them in this sequence.
RasDialog::RasDialog(ProgramState& state, Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      messages_(messages),
      sizes_(new SizeFrame("&Rows:", "Co&lumns:", this)),
      oldFiles_(new InputFileBoxes(state, messages, kRasOldList, "Input Filenames (Old)", this)),
      controlFiles_(
          new InputFileBoxes(state, messages, kRasControlList, "Input Filenames (Controls)", this)),
      output_(new OutputFileBox(state, messages, "F&ilename")),
      fileBoxes_(oldFiles_, controlFiles_, output_),
      progressBar_(Named(new QProgressBar(this), "ProgressBar1")),
      progress_(this, progressBar_),
      driveChooser_(this),
      windowMessages_(messages),
      context_{state, windowMessages_, progress_, &driveChooser_},
      run_(*this, progress_, context_) {
  setObjectName("RAS");
  setWindowTitle(kCaption);
  setWindowIcon(ProgramIcon());
  sizes_->setObjectName("Frame4");
  sizes_->ExplainLimit(messages_);
  // Only the old matrix's files set the size; the control files have no part in it.
  sizes_->FollowNamedFiles(*oldFiles_, state_);
  oldFiles_->setObjectName("Frame1_0");
  controlFiles_->setObjectName("Frame1_1");
  oldFiles_->browseButton()->setObjectName("butInput0");
  controlFiles_->browseButton()->setObjectName("butInput1");
  progressBar_->setRange(0, 100);
  KeepPlaceWhenHidden(progressBar_);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* files = new QHBoxLayout;
  files->addWidget(oldFiles_);
  files->addWidget(controlFiles_);
  layout->addLayout(files);
  auto* settings = new QHBoxLayout;
  settings->addWidget(sizes_);
  settings->addWidget(BuildIterationFrame());
  layout->addLayout(settings);
  layout->addWidget(BuildOutputFrame());
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(BuildProgressFrame());
  bottom->addStretch();
  bottom->addLayout(BuildButtons());
  layout->addLayout(bottom);
  layout->addWidget(progressBar_);
  cancelEntry_ = AddCancelMenu(*this, *layout);
  AddHelpKey(*this, "ras-adjustment", [this](const QString& topic) { emit helpRequested(topic); });
  // Comes after the build steps because it needs the finished cancel button, menu bar and
  // deviations frame. The frame is in the list because its figures are read while the run is going
  // on.
  run_.KeepEnabled({cancelButton_, layout->menuBar(), deviationsFrame_});

  adjustSize();
  CentreWindow(*this, 2);
}

QWidget* RasDialog::BuildIterationFrame() {
  auto* frame = Named(new QGroupBox("Iterations", this), "Frame3");
  number_ = new SizeBox(frame, "TxtNumber", "hsbNumber", kStartIterations, kIterationLimits);
  // The callback ignores the number it gets, as the message states the limit itself.
  number_->ExplainCap([this](int) {
    messages_.Show(
        {MostRasIterationsText(), kCaption, MessageIcon::Information, MessageButtons::Ok});
  });
  tolerance_ = new ToleranceBox(frame, "TxtTolerance", "hsbTolerance");
  auto* layout = new QGridLayout(frame);
  // Lays out one setting as label, text box and scroll bar. The buddy link makes the Alt key in
  // the caption lead to the text box.
  const auto line = [frame, layout](int row, const QString& caption, QLineEdit* text,
                                    QScrollBar* bar) {
    auto* label = new QLabel(caption, frame);
    label->setBuddy(text);
    text->setMaximumWidth(80);
    bar->setMinimumWidth(120);
    layout->addWidget(label, row, 0);
    layout->addWidget(text, row, 1);
    layout->addWidget(bar, row, 2);
  };
  line(0, "&Maximum number:", number_->text(), number_->bar());
  line(1, " &Error Tolerance:", tolerance_->text(), tolerance_->bar());
  return frame;
}

QWidget* RasDialog::BuildOutputFrame() {
  outputFrame_ = new MatrixOutputFrame(output_, "&ASCII file", "&WK1 file", this);
  // WK1 marked alone gives 3; with ASCII marked too, or with neither, the result is 1. The marks
  // are read at each call, so the filter follows later changes.
  output_->setFilterIndex([this] {
    return outputFrame_->wk1()->isChecked() && !outputFrame_->text()->isChecked() ? 3 : 1;
  });
  return outputFrame_;
}

QWidget* RasDialog::BuildProgressFrame() {
  deviationsFrame_ = Named(new QGroupBox(this), "Frame5");
  auto* layout = new QGridLayout(deviationsFrame_);
  // The object names do not follow the places on screen: the worst row is Text4 with its deviation
  // in Text2, and the worst column is Text5 with its deviation in Text3.
  iteration_ = ShownValue("Text1", deviationsFrame_);
  worstRow_ = ShownValue("Text4", deviationsFrame_);
  worstRowDeviation_ = ShownValue("Text2", deviationsFrame_);
  worstColumn_ = ShownValue("Text5", deviationsFrame_);
  worstColumnDeviation_ = ShownValue("Text3", deviationsFrame_);
  layout->addWidget(Named(new QLabel("Iteration No.:", deviationsFrame_), "Label6"), 0, 0);
  layout->addWidget(iteration_, 0, 1);
  layout->addWidget(Named(new QLabel("Row", deviationsFrame_), "Label7"), 1, 0);
  layout->addWidget(worstRow_, 1, 1);
  layout->addWidget(worstRowDeviation_, 1, 2);
  layout->addWidget(Named(new QLabel("Col", deviationsFrame_), "Label8"), 2, 0);
  layout->addWidget(worstColumn_, 2, 1);
  layout->addWidget(worstColumnDeviation_, 2, 2);
  KeepPlaceWhenHidden(deviationsFrame_);
  return deviationsFrame_;
}

QLayout* RasDialog::BuildButtons() {
  okButton_ = Named(new QPushButton("O&K", this), "butOK");
  okButton_->setDefault(true);
  cancelButton_ = Named(new QPushButton("&Cancel", this), "butCancel");
  connect(okButton_, &QPushButton::clicked, this, &RasDialog::Ok);
  connect(cancelButton_, &QPushButton::clicked, this, &RasDialog::reject);
  auto* column = new QVBoxLayout;
  column->addStretch();
  column->addWidget(okButton_);
  column->addWidget(cancelButton_);
  return column;
}

void RasDialog::Open() {
  Activate();
  setWindowModality(Qt::WindowModal);
  exec();
}

// Called on opening and again at each OK, so that a second run in the same window also starts with
// the right titles, limit and refill flag.
void RasDialog::Activate() {
  sizes_->SetLimit(state_.accountLimit);
  setWindowTitle(kCaption);
  state_.errorTitle = kCaption;
  // The reads replace the workspace that the model dialogs list.
  state_.refillLists = true;
}

void RasDialog::reject() {
  // When run_ takes the cancel request, the window stays open and the rest is skipped; otherwise
  // it closes.
  if (run_.Cancel()) return;
  state_.refillLists = true;
  progress_.SetBusy(false);
  QDialog::reject();
}

void RasDialog::Ok() {
  Activate();
  // Cleared for each run, so that an answer given about replacing files in an earlier run does not
  // carry over.
  state_.replaceAnswer = ReplaceAnswer::None;
  outputFrame_->ChooseOutputs(state_.outputOptions);
  // Not const, because the check may change the iteration limit in it.
  RasRequest request{sizes_->rows().value(), sizes_->columns().value(), number_->value(),
                     tolerance_->value()};
  const std::optional<RasField> refused = CheckRasRequest(
      context_, fileBoxes_, request, TrimBlanks(output_->box()->text().toStdString()));
  // Shows the user the limit that will really be used. It comes before the refusal test, so the
  // box is corrected even when another field is refused.
  if (number_->value() != request.maxIterations) number_->setValue(request.maxIterations);
  if (refused) {
    Focus(*refused);
    return;
  }
  Run(request);
}

void RasDialog::Run(const RasRequest& request) {
  // The job refers to request, which Ok holds until this call returns. Passing the dialog lets the
  // run report its iterations here.
  const std::optional<RunResult<RasResult, ToolFailure>> done =
      run_([&] { return RunRas(context_, request, *this); });
  // An empty result must be ruled out before ok is asked. Success needs no further step.
  if (!done || done->ok()) return;
  const ToolFailure& outcome = done->failure();
  if (outcome.end == RunEnd::TooLarge) {
    Focus(RasField::Rows);
  } else if (outcome.end == RunEnd::ReadFailed && outcome.found.differs) {
    // Offered only when the read failed because the file's size differs from the request; other
    // failures end here without moving the focus.
    sizes_->OfferFoundSize(messages_, outcome.found.rows, outcome.found.columns, request.columns);
  }
}

void RasDialog::Focus(RasField field) {
  QWidget* focus = nullptr;
  switch (field) {
    case RasField::Rows:
      focus = sizes_->rows().text();
      break;
    case RasField::Columns:
      focus = sizes_->columns().text();
      break;
    case RasField::Tolerance:
      focus = tolerance_->text();
      break;
    case RasField::OutputType:
      focus = outputFrame_->text();
      break;
    case RasField::OutputName:
      focus = output_->box();
      break;
    // A refusal over the input files leaves the focus where it is.
    case RasField::FileBox:
      return;
  }
  focus->setFocus();
  // Text boxes get their content selected, ready to be overtyped; for the output type's button the
  // cast gives null.
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) edit->selectAll();
}

void RasDialog::ShowIterations(bool shown) {
  // Qt widgets may be touched only from the window's own thread, while the run calls this from its
  // job.
  AskWindowThread([this, shown] {
    // A new run starts without the last run's figures.
    if (shown) {
      for (QLineEdit* box :
           {iteration_, worstRow_, worstRowDeviation_, worstColumn_, worstColumnDeviation_})
        box->clear();
    }
    // Hiding leaves the figures in the boxes; they are cleared when the next run shows the frame.
    deviationsFrame_->setVisible(shown);
  });
}

// The run waits until the window shows each iteration, as the user reads
// them one by one.
void RasDialog::ShowIteration(const RasIterationShown& shown) {
  // Capturing the figures by reference relies on that wait: if the call returned early, the window
  // could read them after the run had moved on.
  AskWindowThread([this, &shown] {
    iteration_->setText(QString::number(shown.iteration));
    worstRow_->setText(QString::number(shown.row));
    worstRowDeviation_->setText(QString::fromStdString(PercentText(shown.rowDeviation)));
    worstColumn_->setText(QString::number(shown.column));
    worstColumnDeviation_->setText(QString::fromStdString(PercentText(shown.columnDeviation)));
  });
}

}  // namespace corvane
