/*
 * Collects two input matrices, their sizes, an assumption and a table form, and converts them to
 * one symmetric matrix. OK refreshes the shared state, builds a request, has it checked and starts
 * the conversion through run_. Partway, the run calls back to have the Use matrix described in a
 * second dialog, which must happen on the window's thread while the run waits. Settle then brings
 * the controls into line with the outcome, and Focus leads the user to the field to correct.
 */
#include "gui/dialogs/technology_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/values/label_text.h"
#include "core/values/task_code.h"
#include "gui/ports/window_thread.h"
#include "gui/shell/centre_window.h"
#include "gui/shell/program_icon.h"
#include "gui/widgets/cancel_menu.h"
#include "gui/widgets/chosen_option_focus.h"
#include "gui/widgets/help_key.h"
#include "gui/widgets/keep_place_when_hidden.h"
#include "gui/widgets/named_control.h"

namespace corvane {
namespace {

constexpr const char* kCaption = "Production Technology";

}  // namespace

// The file boxes take the output box from outputFrame_, so that frame has to be built before them.
// The describer is only referred to and must outlive this dialog.
TechnologyDialog::TechnologyDialog(ProgramState& state, Messages& messages,
                                   IOProjectionDialog& describer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      messages_(messages),
      describer_(describer),
      makeFiles_(new InputFileBoxes(state, messages, kMakeList, "Make Matrix File Name(s) ", this)),
      useFiles_(new InputFileBoxes(state, messages, kUseList, "Use Matrix File Name(s) ", this)),
      makeSize_(new SizeFrame("&Industry Rows:", "&Commodity Cols.:", this)),
      useSize_(new SizeFrame("Inputs &Rows:", "&Activity Cols.:", this)),
      outputFrame_(new MatrixOutputFrame(new OutputFileBox(state, messages, "F&ilename"),
                                         "A&SCII file", "&WK1 file(s)", this)),
      fileBoxes_(makeFiles_, useFiles_, outputFrame_->output()),
      progressBar_(Named(new QProgressBar(this), "ProgressBar1")),
      progress_(this, progressBar_),
      driveChooser_(this),
      windowMessages_(messages),
      context_{state, windowMessages_, progress_, &driveChooser_},
      run_(*this, progress_, context_) {
  setObjectName("Technology");
  setWindowTitle(kCaption);
  outputFrame_->setTitle("Output Symmetric Matrix to");
  // Worked out when asked, so it follows the boxes as they stand. Only WK1 alone gives 3; text
  // alone, both or neither give 1.
  output().setFilterIndex([this] {
    return outputFrame_->wk1()->isChecked() && !outputFrame_->text()->isChecked() ? 3 : 1;
  });
  setWindowIcon(ProgramIcon());
  makeFiles_->setObjectName("Frame1_0");
  useFiles_->setObjectName("Frame1_1");
  makeFiles_->browseButton()->setObjectName("butInput0");
  useFiles_->browseButton()->setObjectName("butInput1");
  makeSize_->setObjectName("Frame3_0");
  useSize_->setObjectName("Frame3_1");
  makeSize_->NameFor(0, "Size of the Make Matrix ", "Txtrows", "TxtColumns");
  useSize_->NameFor(1, "Size of the Use Matrix ", "Txtrows", "TxtColumns");
  for (SizeFrame* sizes : {makeSize_, useSize_}) sizes->ExplainLimit(messages_);
  AddHelpKey(*this, "production-technology",
             [this](const QString& topic) { emit helpRequested(topic); });
  // Each size frame is tied to its own file list, so naming Make files leaves the Use size alone.
  makeSize_->FollowNamedFiles(*makeFiles_, state_);
  useSize_->FollowNamedFiles(*useFiles_, state_);
  progressBar_->setRange(0, 100);
  KeepPlaceWhenHidden(progressBar_);

  auto* grid = new QGridLayout;
  grid->addWidget(makeFiles_, 0, 0);
  grid->addWidget(useFiles_, 0, 1);
  grid->addWidget(makeSize_, 1, 0);
  grid->addWidget(useSize_, 1, 1);
  // BuildChoice returns the frame and sets the two option pointers through its reference
  // parameters; Request and Settle depend on them.
  grid->addWidget(BuildChoice("Frame4", "Technology Assumption", "I&ndustry", "Co&mmodity",
                              industryAssumption_, commodityAssumption_),
                  2, 0);
  grid->addWidget(BuildChoice("Frame5", "Symmetric Matrix Dimensions", "Industr&y x industry",
                              "Commo&dity x commodity", industryByIndustry_, commodityByCommodity_),
                  2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(grid);
  layout->addWidget(outputFrame_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(progressBar_, 1);
  bottom->addLayout(BuildButtons());
  layout->addLayout(bottom);
  cancelEntry_ = AddCancelMenu(*this, *layout);
  // Has to follow BuildButtons and AddCancelMenu, which create the button and the menu bar. These
  // stay usable so that a run can be stopped.
  run_.KeepEnabled({cancelButton_, layout->menuBar()});
  adjustSize();
  CentreWindow(*this, 2);
}

// Radio buttons exclude each other within one parent, so giving each pair its own frame keeps the
// assumption and the table form independent. The first option of each pair starts out chosen.
QWidget* TechnologyDialog::BuildChoice(const char* name, const char* title, const char* first,
                                       const char* second, QRadioButton*& firstOption,
                                       QRadioButton*& secondOption) {
  auto* frame = Named(new QGroupBox(title, this), name);
  // Keeps the object names distinct across the two frames: Frame4 gets Option1 and Option2, the
  // other one Option3 and Option4.
  const int number = QString(name) == "Frame4" ? 1 : 3;
  firstOption = Named(new QRadioButton(first, frame), QString("Option%1").arg(number));
  secondOption = Named(new QRadioButton(second, frame), QString("Option%1").arg(number + 1));
  firstOption->setChecked(true);
  for (QRadioButton* option : {firstOption, secondOption}) TabToChosenOption(option);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(firstOption);
  layout->addWidget(secondOption);
  return frame;
}

QLayout* TechnologyDialog::BuildButtons() {
  okButton_ = Named(new QPushButton("O&K", this), "butOK");
  okButton_->setDefault(true);
  cancelButton_ = Named(new QPushButton("Cancel", this), "butCancel");
  connect(okButton_, &QPushButton::clicked, this, &TechnologyDialog::Ok);
  connect(cancelButton_, &QPushButton::clicked, this, &TechnologyDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(okButton_);
  row->addWidget(cancelButton_);
  return row;
}

void TechnologyDialog::Open() {
  Activate();
  setWindowModality(Qt::WindowModal);
  exec();
}

// Called at each show and again at each OK, because the account limit and the error title live in
// shared state that can change in between.
void TechnologyDialog::Activate() {
  for (SizeFrame* sizes : {makeSize_, useSize_}) sizes->SetLimit(state_.accountLimit);
  setWindowTitle(kCaption);
  state_.errorTitle = kCaption;
  // The projection dialog lists the Use matrix that this dialog reads.
  state_.refillLists = true;
}

// A running conversion is only asked to stop, and the dialog stays. When it does hide, the refill
// flag is set once more, since a dialog that fills its lists may have cleared it after Activate.
void TechnologyDialog::reject() {
  if (run_.Cancel()) return;
  state_.refillLists = true;
  progress_.SetBusy(false);
  QDialog::reject();
}

TechnologyRequest TechnologyDialog::Request() const {
  TechnologyRequest request;
  request.makeRows = makeSize_->rows().value();
  request.makeColumns = makeSize_->columns().value();
  request.useRows = useSize_->rows().value();
  request.useColumns = useSize_->columns().value();
  // Testing the second option of each pair is enough, as exactly one of the two is chosen.
  request.assumption = commodityAssumption_->isChecked() ? TechnologyAssumption::Commodity
                                                         : TechnologyAssumption::Industry;
  request.table = commodityByCommodity_->isChecked() ? SymmetricTable::CommodityByCommodity
                                                     : SymmetricTable::IndustryByIndustry;
  return request;
}

void TechnologyDialog::Ok() {
  Activate();
  // An answer given about replacing files in an earlier run must not carry over to this one.
  state_.replaceAnswer = ReplaceAnswer::None;
  outputFrame_->ChooseOutputs(state_.outputOptions);
  const TechnologyRequest request = Request();
  // A value names the field that was refused, and nothing is run. The output name is trimmed
  // first, so one made of blanks is checked as an empty name.
  const std::optional<TechnologyField> refused = CheckTechnologyRequest(
      context_, fileBoxes_, request, TrimBlanks(output().box()->text().toStdString()));
  if (refused) {
    Focus(*refused);
    return;
  }
  // The lambdas capture by reference, which holds because this call returns only when the work is
  // over. The same request is needed afterwards to settle the outcome.
  const std::optional<TechnologyRun> outcome = run_([&] {
    return RunTechnology(context_, request, [this](LabeledMatrix& use) {
      // The description is a dialog of the window's; the run waits for it.
      return AskWindowThread([&] { return Describe(use); });
    });
  });
  // Without an outcome the controls stay as they are.
  if (outcome) Settle(*outcome, request);
}

// Shows the Use matrix in the other dialog and returns the blocks marked there, or nothing if the
// user cancelled. Must run on the window's thread, since it opens a modal dialog; the matrix is
// the run's own and is lent only for this call.
std::optional<ListBlocks> TechnologyDialog::Describe(LabeledMatrix& use) {
  const int16_t taskCode = state_.taskCode;
  // The other dialog finds its task through the shared state, so this dialog's code is lent out
  // and put back.
  state_.taskCode = task::kUseMatrixDescription;
  // Cleared beforehand so that a cancel left over from earlier isn't taken for one in this show.
  state_.dialogCancelled = false;
  describer_.ShowModal(use);
  // Restored before the cancel test, so both ways out leave the original code in place.
  state_.taskCode = taskCode;
  // The conversion's questions and the focus after it belong to this dialog.
  activateWindow();
  if (state_.dialogCancelled) {
    // The cancel has been dealt with here and is not left for the next reader of the flag.
    state_.dialogCancelled = false;
    return std::nullopt;
  }
  return BlocksOf(describer_.selection());
}

// Success and failure can both report that the industry assumption was used instead; the option is
// then switched, so the dialog shows what was applied and the next OK asks for it.
void TechnologyDialog::Settle(const TechnologyRun& converted, const TechnologyRequest& request) {
  if (converted.ok()) {
    if (converted.value().industryAssumed) industryAssumption_->setChecked(true);
    return;
  }
  const TechnologyFailure& outcome = converted.failure();
  if (outcome.industryAssumed) industryAssumption_->setChecked(true);
  // A new size is offered only if reading failed and the file's size differs from the one given;
  // other failures say nothing about size.
  if (outcome.end == RunEnd::ReadFailed && outcome.found.differs) {
    // The failed list picks both the frame and the column count to compare. If the Make file has
    // 25 columns and 20 were asked for, the Make frame gets 25 as found and 20 as requested.
    const bool make = outcome.failedList == kMakeList;
    (make ? makeSize_ : useSize_)
        ->OfferFoundSize(messages_, outcome.found.rows, outcome.found.columns,
                         make ? request.makeColumns : request.useColumns);
  }
  // Comes last, so the focus ends on the field at fault even after a size was offered.
  if (outcome.focus) Focus(*outcome.focus);
}

void TechnologyDialog::Focus(TechnologyField field) {
  QWidget* focus = nullptr;
  switch (field) {
    case TechnologyField::MakeRows:
      focus = makeSize_->rows().text();
      break;
    case TechnologyField::UseRows:
      focus = useSize_->rows().text();
      break;
    case TechnologyField::MakeColumns:
      focus = makeSize_->columns().text();
      break;
    case TechnologyField::UseColumns:
      focus = useSize_->columns().text();
      break;
    case TechnologyField::OutputType:
      focus = outputFrame_->text();
      break;
    case TechnologyField::OutputName:
      focus = output().box();
      break;
    case TechnologyField::Assumption:
      focus = industryAssumption_;
      break;
    case TechnologyField::FileBox:
      // Leaves the focus where it is; the null pointer must not reach the lines below.
      return;
  }
  focus->setFocus();
  // Selecting the text lets the user type straight over a wrong entry. The cast gives null for
  // check boxes and radio buttons, which only take the focus.
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) edit->selectAll();
}

}  // namespace corvane
