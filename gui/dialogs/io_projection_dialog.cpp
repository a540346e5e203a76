#include "gui/dialogs/io_projection_dialog.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "core/models/io_projection.h"
#include "core/models/use_matrix_description.h"
#include "core/values/label_text.h"
#include "core/values/task_code.h"
#include "gui/shell/centre_window.h"
#include "gui/shell/program_icon.h"
#include "gui/widgets/cancel_menu.h"
#include "gui/widgets/chosen_option_focus.h"

namespace corvane {
namespace {

constexpr const char* kLoadedCaption = "IO Activity Projection Model";
constexpr const char* kProjectionCaption = "Describe the symmetric Use matrix";
constexpr const char* kUseMatrixCaption = "Describe the commodity \u00d7 industry Use matrix";
constexpr const char* kErrorTitle = "Projections Error";

constexpr int kProjectionHelp = 21;
constexpr int kUseMatrixHelp = 22;

constexpr int kListLines = 16;

}  // namespace

IOProjectionDialog::IOProjectionDialog(ProgramState& state, Messages& messages,
                                       ResultsTable* results, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      results_(results),
      progressBar1_(new QProgressBar(this)),
      progress_(this, progressBar1_),
      driveChooser_(this),
      context_{state, messages, progress_, &driveChooser_} {
  setObjectName("IOProjection");
  setWindowTitle(kLoadedCaption);
  setWindowIcon(ProgramIcon());

  label4_ = new QLabel("&Make selections to exclude such things as totals and sub-totals on file");
  label4_->setObjectName("Label4");
  lists_ = new SelectionLists(selection_, 4, this);
  label4_->setBuddy(lists_->list(0));
  // Wide enough for a whole label of capitals beside the scroll bar.
  const QFontMetrics metrics(font());
  const int width = metrics.horizontalAdvance(QString(kLabelLength, QChar('N'))) +
                    style()->pixelMetric(QStyle::PM_ScrollBarExtent) + metrics.averageCharWidth();
  for (int i = 0; i < lists_->count(); ++i) {
    lists_->list(i)->setFixedWidth(width);
    lists_->list(i)->setMinimumHeight(metrics.lineSpacing() * kListLines);
  }
  progressBar1_->setObjectName("ProgressBar1");
  QSizePolicy keepPlace = progressBar1_->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  progressBar1_->setSizePolicy(keepPlace);
  progressBar1_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(label4_);
  layout->addWidget(lists_);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(BuildOptions());
  bottom->addStretch();
  bottom->addWidget(progressBar1_);
  bottom->addLayout(BuildButtons());
  layout->addLayout(bottom);
  mnuCancel_ = AddCancelMenu(*this, *layout);

  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, &IOProjectionDialog::AskForHelp);

  adjustSize();
  CentreWindow(*this, 2);
}

QLayout* IOProjectionDialog::BuildOptions() {
  label5_ = new QLabel("Projection results:");
  label5_->setObjectName("Label5");
  option1_ = new QRadioButton("&All");
  option1_->setObjectName("Option1");
  option1_->setToolTip("Select All to project outputs and primary factor inputs.");
  option2_ = new QRadioButton("Out&put only");
  option2_->setObjectName("Option2");
  option2_->setChecked(true);
  for (QRadioButton* option : {option1_, option2_}) TabToChosenOption(option);
  auto* row = new QHBoxLayout;
  row->addWidget(label5_);
  row->addWidget(option1_);
  row->addWidget(option2_);
  return row;
}

QLayout* IOProjectionDialog::BuildButtons() {
  butOK_ = new QPushButton("&OK");
  butOK_->setObjectName("butOK");
  butOK_->setDefault(true);
  butCancel_ = new QPushButton("&Cancel");
  butCancel_->setObjectName("butCancel");
  connect(butOK_, &QPushButton::clicked, this, &IOProjectionDialog::Ok);
  connect(butCancel_, &QPushButton::clicked, this, &IOProjectionDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(butOK_);
  row->addWidget(butCancel_);
  return row;
}

void IOProjectionDialog::ShowModal(LabeledMatrix& workspace) {
  workspace_ = &workspace;
  Activate();
  // Modal to the frame only: the help window that F1 opens stays usable.
  setWindowModality(Qt::WindowModal);
  exec();
  workspace_ = nullptr;
}

void IOProjectionDialog::Activate() {
  progress_.SetBusy(true);
  if (state_.taskCode == task::kUseMatrixDescription) {
    ActivateUseMatrix();
  } else {
    ActivateProjection();
  }
  progress_.SetBusy(false);
}

void IOProjectionDialog::ActivateProjection() {
  setWindowTitle(kProjectionCaption);
  SetRoles({"Select Sectors", "Final Demands", "Value Added", "Exogenous"}, {105, 107, 106, 119},
           kProjectionHelp);
  // The inverse alone needs neither exogenous columns nor a choice of results.
  lists_->frame(kExogenousList)->setEnabled(!state_.multipliersOnly);
  ShowChoices(!state_.multipliersOnly);
  if (state_.refillLists) {
    FillLists({false, false, true, false});
    MarkLast(kFinalDemandList);
    MarkLast(kExogenousList);
    MarkLast(kValueAddedList);
    // These defaults stay out of the labels until the user's first click.
    lists_->clearLabels();
  }
  state_.errorTitle = kErrorTitle;
}

void IOProjectionDialog::ActivateUseMatrix() {
  setWindowTitle(QString::fromUtf8(kUseMatrixCaption));
  SetRoles({"Select Industries", "Commodities", "Value Added", "Final Demands"},
           {105, 104, 106, 107}, kUseMatrixHelp);
  lists_->frame(kUseFinalDemandList)->setEnabled(true);
  ShowChoices(false);
  if (state_.refillLists) {
    FillLists({false, true, true, false});
    MarkLast(kPrimaryInputList);
    MarkLast(kUseFinalDemandList);
  }
}

void IOProjectionDialog::ShowChoices(bool shown) {
  label5_->setVisible(shown);
  option1_->setVisible(shown);
  option2_->setVisible(shown);
}

void IOProjectionDialog::SetRoles(const std::array<const char*, 4>& captions,
                                  const std::array<int, 4>& contexts, int dialogContext) {
  for (int i = 0; i < lists_->count(); ++i) {
    lists_->frame(i)->setTitle(captions[static_cast<size_t>(i)]);
    lists_->list(i)->setProperty(kHelpContextProperty, contexts[static_cast<size_t>(i)]);
  }
  setProperty(kHelpContextProperty, dialogContext);
}

void IOProjectionDialog::FillLists(const std::array<bool, 4>& rows) {
  state_.refillLists = false;
  lists_->clearLists();
  for (int i = 0; i < lists_->count(); ++i) {
    if (rows[static_cast<size_t>(i)]) {
      lists_->fillRows(i, *workspace_);
    } else {
      lists_->fillColumns(i, *workspace_);
    }
  }
}

void IOProjectionDialog::MarkLast(int list) {
  const int items = lists_->list(list)->count();
  if (items > 0) lists_->setDefaultItem(list, items - 1);
}

void IOProjectionDialog::Ok() {
  if (workspace_ == nullptr) return;
  if (state_.taskCode == task::kUseMatrixDescription) {
    DescribeUseMatrix();
  } else {
    Project();
  }
}

void IOProjectionDialog::Project() {
  const std::optional<int> focus = CheckIOProjection(selection_, workspace_->columns(), context_);
  if (focus) {
    if (*focus >= 0) lists_->list(*focus)->setFocus();
    return;
  }
  // The run restores the caption it finds.
  setWindowTitle(kLoadedCaption);
  const IOProjectionOutcome outcome = RunIOProjection(
      context_, *workspace_, IOProjectionRequest::From(selection_, option1_->isChecked()));
  if (state_.multipliersOnly) {
    reject();
    return;
  }
  if (outcome.solved && state_.outputOptions.screen && results_ != nullptr) {
    results_->Open(results_->AllocateResultsSlot(), "IO Projections in " + outcome.lastReport);
  }
}

void IOProjectionDialog::DescribeUseMatrix() {
  const std::optional<int> focus = CheckUseMatrixDescription(selection_, context_);
  if (!focus) {
    accept();
  } else if (*focus >= 0) {
    lists_->list(*focus)->setFocus();
  }
}

void IOProjectionDialog::reject() {
  state_.dialogCancelled = true;
  progress_.SetBusy(false);
  QDialog::reject();
}

void IOProjectionDialog::AskForHelp() {
  const QWidget* widget = focusWidget();
  while (widget != nullptr && !widget->property(kHelpContextProperty).isValid()) {
    widget = widget->parentWidget();
  }
  const QVariant context = (widget != nullptr ? widget : this)->property(kHelpContextProperty);
  if (context.isValid()) emit helpRequested(HelpTopic(context.toInt()));
}

QString IOProjectionDialog::HelpTopic(int context) {
  switch (context) {
    case kProjectionHelp:
      return "io-activity-model";
    case kUseMatrixHelp:
      return "data-tools";
    default:
      // The lists' topics: what each block of a table holds.
      return "table-layout";
  }
}

}  // namespace corvane
