#include "gui/dialogs/ras_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/values/label_text.h"
#include "gui/shell/centre_window.h"
#include "gui/shell/program_icon.h"
#include "gui/widgets/cancel_menu.h"
#include "gui/widgets/keep_place_when_hidden.h"

namespace corvane {
namespace {

constexpr const char* kCaption = "RAS Adjustment";

// The iteration limit: 1..32766, large step 50, five digits, 100 when loaded.
constexpr SizeLimits kIterationLimits{1, 32766, 50, 5};
constexpr int kStartIterations = 100;

template <typename Control>
Control* Named(Control* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

QLineEdit* ShownValue(const QString& name, QWidget* parent) {
  auto* box = Named(new QLineEdit(parent), name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setMaximumWidth(80);
  return box;
}

}  // namespace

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
      progressBar1_(Named(new QProgressBar(this), "ProgressBar1")),
      progress_(this, progressBar1_),
      driveChooser_(this),
      context_{state, messages, progress_, &driveChooser_} {
  setObjectName("RAS");
  setWindowTitle(kCaption);
  setWindowIcon(ProgramIcon());
  sizes_->setObjectName("Frame4");
  oldFiles_->setObjectName("Frame1_0");
  controlFiles_->setObjectName("Frame1_1");
  oldFiles_->browseButton()->setObjectName("butInput0");
  controlFiles_->browseButton()->setObjectName("butInput1");
  progressBar1_->setRange(0, 100);
  KeepPlaceWhenHidden(progressBar1_);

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
  layout->addWidget(progressBar1_);
  mnuCancel_ = AddCancelMenu(*this, *layout);

  adjustSize();
  CentreWindow(*this, 2);
}

QWidget* RasDialog::BuildIterationFrame() {
  auto* frame = Named(new QGroupBox("Iterations", this), "Frame3");
  number_ = new SizeBox(frame, "TxtNumber", "hsbNumber", kStartIterations, kIterationLimits);
  tolerance_ = new ToleranceBox(frame, "TxtTolerance", "hsbTolerance");
  auto* layout = new QGridLayout(frame);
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
  check1_ = outputFrame_->text();
  check2_ = outputFrame_->wk1();
  output_->setFilterIndex([this] { return check2_->isChecked() && !check1_->isChecked() ? 3 : 1; });
  return outputFrame_;
}

QWidget* RasDialog::BuildProgressFrame() {
  frame5_ = Named(new QGroupBox(this), "Frame5");
  auto* layout = new QGridLayout(frame5_);
  text1_ = ShownValue("Text1", frame5_);
  text4_ = ShownValue("Text4", frame5_);
  text2_ = ShownValue("Text2", frame5_);
  text5_ = ShownValue("Text5", frame5_);
  text3_ = ShownValue("Text3", frame5_);
  layout->addWidget(Named(new QLabel("Iteration No.:", frame5_), "Label6"), 0, 0);
  layout->addWidget(text1_, 0, 1);
  layout->addWidget(Named(new QLabel("Row", frame5_), "Label7"), 1, 0);
  layout->addWidget(text4_, 1, 1);
  layout->addWidget(text2_, 1, 2);
  layout->addWidget(Named(new QLabel("Col", frame5_), "Label8"), 2, 0);
  layout->addWidget(text5_, 2, 1);
  layout->addWidget(text3_, 2, 2);
  KeepPlaceWhenHidden(frame5_);
  return frame5_;
}

QLayout* RasDialog::BuildButtons() {
  butOK_ = Named(new QPushButton("O&K", this), "butOK");
  butOK_->setDefault(true);
  butCancel_ = Named(new QPushButton("&Cancel", this), "butCancel");
  connect(butOK_, &QPushButton::clicked, this, &RasDialog::Ok);
  connect(butCancel_, &QPushButton::clicked, this, &RasDialog::reject);
  auto* column = new QVBoxLayout;
  column->addStretch();
  column->addWidget(butOK_);
  column->addWidget(butCancel_);
  return column;
}

void RasDialog::Open() {
  Activate();
  setWindowModality(Qt::WindowModal);
  exec();
}

void RasDialog::Activate() {
  sizes_->SetLimit(state_.accountLimit);
  setWindowTitle(kCaption);
  state_.errorTitle = kCaption;
  // The reads replace the workspace that the model dialogs list.
  state_.refillLists = true;
}

void RasDialog::reject() {
  if (running_) {
    stopRequested_ = true;
    return;
  }
  stopRequested_ = false;
  state_.refillLists = true;
  progress_.SetBusy(false);
  QDialog::reject();
}

void RasDialog::Ok() {
  // Events run between iterations; a second OK must not start a run inside the first.
  if (running_) return;
  Activate();
  state_.replaceAnswer = ReplaceAnswer::None;
  outputFrame_->ChooseOutputs(state_.outputOptions);
  RasRequest request{sizes_->rows().value(), sizes_->columns().value(), number_->value(),
                     tolerance_->value()};
  const std::optional<RasField> refused = CheckRasRequest(
      context_, fileBoxes_, request, TrimBlanks(output_->box()->text().toStdString()));
  if (number_->value() != request.maxIterations) number_->setValue(request.maxIterations);
  if (refused) {
    Focus(*refused);
    return;
  }
  Run(request);
}

void RasDialog::Run(const RasRequest& request) {
  running_ = true;
  const RasOutcome outcome = RunRas(context_, request, *this);
  running_ = false;
  stopRequested_ = false;
  if (outcome.result == RasOutcome::Result::TooLarge) {
    Focus(RasField::Rows);
  } else if (outcome.result == RasOutcome::Result::ReadFailed && outcome.found.differs) {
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
      focus = check1_;
      break;
    case RasField::OutputName:
      focus = output_->box();
      break;
    case RasField::FileBox:
      return;
  }
  focus->setFocus();
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) edit->selectAll();
}

void RasDialog::ShowIterations(bool shown) {
  // A new run starts without the last run's figures.
  if (shown) {
    for (QLineEdit* box : {text1_, text4_, text2_, text5_, text3_}) box->clear();
  }
  frame5_->setVisible(shown);
}

void RasDialog::ShowIteration(const RasIterationShown& shown) {
  text1_->setText(QString::number(shown.iteration));
  text4_->setText(QString::number(shown.row));
  text2_->setText(QString::fromStdString(PercentText(shown.rowDeviation)));
  text5_->setText(QString::number(shown.column));
  text3_->setText(QString::fromStdString(PercentText(shown.columnDeviation)));
}

}  // namespace corvane
