/*
 * Runs the impact multipliers on the marked blocks and effect rows of an IO table, with an
 * optional household row and column and a choice of extra output files. Activate refills the lists
 * and household boxes when state_.refillLists is set, so marks last from one run to the next on
 * the same table. Ok puts all inputs into one request and has it checked against the workspace. It
 * then either moves the focus to the control that needs attention or runs the model and, with
 * screen output on, opens the report.
 */
#include "gui/dialogs/impact_multipliers_dialog.h"

#include <QGridLayout>
#include <QLabel>

#include "core/models/impact_multipliers.h"
#include "gui/widgets/io_table_lists.h"

namespace corvane {
namespace {

constexpr const char* kCaption = "Impact Multipliers";
constexpr const char* kErrorTitle = "Multipliers Error";
constexpr const char* kNone = "(none)";

constexpr int kImpactHelp = 23;

// Fills a household box with "(none)" and the labels, numbered as the
// workspace numbers them.
void FillChoices(QComboBox* box, int count, const std::function<std::string(int)>& label) {
  // The item's index is the workspace number, with "(none)" at 0: index 3 is row or column 3.
  // Request relies on this, so an item put in ahead of the labels would shift each number. Filling
  // the emptied box also selects its first item, "(none)".
  box->clear();
  box->addItem(kNone);
  for (int i = 1; i <= count; ++i) {
    // The label goes in last, so a percent sign followed by a digit inside it stays plain text.
    box->addItem(QString("%1 %2").arg(i).arg(QString::fromStdString(label(i)).trimmed()));
  }
}

}  // namespace

// lists_ is built with selection_, so selection_ must stay declared ahead of it in the class:
// members are initialized in the order of their declaration.
ImpactMultipliersDialog::ImpactMultipliersDialog(ProgramState& state, Messages& messages,
                                                 ResultsTable* results, QWidget* parent)
    : SelectionDialog("ImpactMultipliers", kCaption, state, messages, parent),
      results_(results),
      lists_(new SelectionLists(selection_, 4, this)),
      householdRow_(new QComboBox),
      householdColumn_(new QComboBox),
      wk1File_(new QCheckBox("&WK1 file(s)")),
      csvFile_(new QCheckBox("CS&V file")),
      xlsxFile_(new QCheckBox("XLS&X workbook")) {
  instruction_->setBuddy(lists_->list(0));
  for (int i = 0; i < lists_->count(); ++i) SizeList(lists_->list(i));
  lists_->setLabelStyle(kEffectList, SelectionLabels::MarkedCount);
  // Titles and help contexts go by list number. The effect rows are no block of their own in the
  // table, so their list shares the dialog's context.
  const char* titles[] = {"Select Sectors", "Final Demands", "Value Added", "Effect Rows"};
  const int contexts[] = {105, 107, 106, kImpactHelp};
  for (int i = 0; i < lists_->count(); ++i) {
    lists_->frame(i)->setTitle(titles[i]);
    lists_->list(i)->setProperty(kHelpContextProperty, contexts[i]);
  }
  lists_->list(kEffectList)
      ->setToolTip(
          "Mark each row whose multipliers you want: value added rows or rows below "
          "them, such as employment.");
  setProperty(kHelpContextProperty, kImpactHelp);
  Arrange(lists_, BuildOptions());
}

QLayout* ImpactMultipliersDialog::BuildOptions() {
  householdRow_->setObjectName("HouseholdRow");
  householdColumn_->setObjectName("HouseholdColumn");
  wk1File_->setObjectName("CheckWk1");
  csvFile_->setObjectName("CheckCsv");
  xlsxFile_->setObjectName("CheckXlsx");
  householdRow_->setToolTip("Name both to add households to the model for type II multipliers.");
  householdColumn_->setToolTip(householdRow_->toolTip());
  auto* rowLabel = new QLabel("Household &income row:");
  auto* columnLabel = new QLabel("Household &consumption column:");
  rowLabel->setBuddy(householdRow_);
  columnLabel->setBuddy(householdColumn_);
  auto* files = new QLabel("Multipliers to NAME.txt and:");
  auto* grid = new QGridLayout;
  grid->addWidget(rowLabel, 0, 0);
  grid->addWidget(householdRow_, 0, 1);
  grid->addWidget(columnLabel, 1, 0);
  grid->addWidget(householdColumn_, 1, 1);
  grid->addWidget(files, 0, 2);
  auto* types = new QHBoxLayout;
  for (QCheckBox* box : {wk1File_, csvFile_, xlsxFile_}) types->addWidget(box);
  grid->addLayout(types, 1, 2);
  return grid;
}

void ImpactMultipliersDialog::Activate() {
  setWindowTitle(kCaption);
  if (state_.refillLists) FillLists();
  state_.errorTitle = kErrorTitle;
}

void ImpactMultipliersDialog::FillLists() {
  state_.refillLists = false;
  FillIOTableLists(*lists_, *workspace_);
  const LabeledMatrix& m = *workspace_;
  // Holding m by reference is enough, since FillChoices calls the lambda before it returns.
  FillChoices(householdRow_, m.rows(), [&m](int r) { return m.rowLabel(r); });
  FillChoices(householdColumn_, m.columns(), [&m](int c) { return m.columnLabel(c); });
}

// The boxes' indexes pass unchanged as row and column numbers, 0 meaning no household. The file
// flags go in the order WK1, CSV, XLSX.
ImpactMultipliersRequest ImpactMultipliersDialog::Request() const {
  return ImpactMultipliersRequest::From(
      selection_, householdRow_->currentIndex(), householdColumn_->currentIndex(),
      {wk1File_->isChecked(), csvFile_->isChecked(), xlsxFile_->isChecked()});
}

void ImpactMultipliersDialog::Ok() {
  const ImpactMultipliersRequest request = Request();
  // Any value returned here means stop, a negative one too; Focus decides whether a control gets
  // the focus.
  if (const std::optional<int> focus = CheckImpactMultipliers(request, *workspace_, context_)) {
    Focus(*focus);
    return;
  }
  // The run restores the caption it finds.
  setWindowTitle(kCaption);
  const std::optional<RunResult<FiledReports>> run =
      run_([&] { return RunImpactMultipliers(context_, *workspace_, request); });
  // The optional may be empty, and a result that is there may be a failure; both are ruled out
  // before value() is read.
  if (!run || !run->ok()) return;
  const std::string& report = run->value().lastReport;
  // Nothing opens when the run names no report, when screen output is off or when the dialog was
  // given no results table.
  if (!report.empty() && state_.outputOptions.screen && results_ != nullptr) {
    results_->Open(results_->AllocateResultsSlot(), "Impact Multipliers in ");
  }
}

void ImpactMultipliersDialog::Focus(int focus) {
  // The two household codes are ruled out first, because whatever is left from 0 up is taken as a
  // list number. A negative value leaves the focus where it is.
  if (focus == kHouseholdRowBox) {
    householdRow_->setFocus();
  } else if (focus == kHouseholdColumnBox) {
    householdColumn_->setFocus();
  } else if (focus >= 0) {
    lists_->list(focus)->setFocus();
  }
}

QString ImpactMultipliersDialog::HelpTopic(int context) const {
  return context == kImpactHelp ? "impact-multipliers" : "table-layout";
}

}  // namespace corvane
