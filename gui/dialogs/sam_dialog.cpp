/*
 * Runs both SAM dialogs from one class: a table of texts, a help topic and a model function is
 * picked at construction, and what differs between the two is read from it. The base class sets
 * the workspace for the length of a show and calls Activate, which refills the lists only when the
 * program state asks for it. OK turns the marks into a request, checks it and hands the model to
 * run_. Refill and Ok dereference the workspace, so they may run only within a show.
 */
#include "gui/dialogs/sam_dialog.h"

#include <QHBoxLayout>

#include "core/models/sam_model.h"
#include "core/models/sam_prices.h"

namespace corvane {

// What tells the two SAM dialogs apart.
struct SamDialog::Texts {
  const char* name;
  const char* caption;
  const char* errorTitle;
  const char* columnsCaption;     // the third frame when projecting
  const char* subsystemsCaption;  // and in multipliers-only mode
  const char* residualsTip;
  const char* missingColumn;
  const char* resultsCaption;
  int helpContext;
  const char* helpTopic;
  // Both models share this signature, so Ok can start either one without asking which dialog it is
  // in.
  RunResult<FiledReports> (*run)(RunContext&, LabeledMatrix&, const SamRequest&);
};

namespace {

const SamDialog::Texts kAccounts = {"SAM",
                                    "SAM Model",
                                    "SAM Model Error",
                                    "Locate Exog. Expenditures",
                                    "Locate Endog. Sub-Systems",
                                    "Check this is row and column totals are unbalanced.",
                                    "Select an exogenous expenditure column.",
                                    "SAM projections in ",
                                    31,
                                    "sam-model",
                                    &RunSamModel};

const SamDialog::Texts kPrices = {"SAMPrices",
                                  "SAM Price Model",
                                  "SAM Price Model Error",
                                  "Locate Exog. Prices",
                                  "Mark Endog. Sub-systems",
                                  "Check this if row and column totals are unbalanced.",
                                  "Select a column of exogenous prices.",
                                  "SAM price projections in ",
                                  32,
                                  "sam-price-model",
                                  &RunSamPriceModel};

}  // namespace

// Static because the constructor needs it for the base class, before any member exists. The result
// refers to a constant that lives as long as the program, so texts_ can keep the reference.
const SamDialog::Texts& SamDialog::TextsOf(Model model) {
  return model == Model::Accounts ? kAccounts : kPrices;
}

// The lists work on selection_, which is declared ahead of them and so already exists when its
// reference is passed on.
SamDialog::SamDialog(Model model, ProgramState& state, Messages& messages, ResultsTable* results,
                     QWidget* parent)
    : SelectionDialog(TextsOf(model).name, TextsOf(model).caption, state, messages, parent),
      texts_(TextsOf(model)),
      results_(results),
      lists_(new SelectionLists(selection_, 3, this)),
      residualsBox_(new QCheckBox("Residuals")) {
  instruction_->setBuddy(lists_->list(kLastAccountList));
  lists_->frame(kLastAccountList)->setTitle("Select Last Account");
  lists_->frame(kExogenousAccountList)->setTitle("Select Exog. Accounts");
  lists_->frame(kSamColumnList)->setTitle(texts_.columnsCaption);
  lists_->setLabelStyle(kLastAccountList, SelectionLabels::LastItem);
  lists_->setLabelStyle(kExogenousAccountList, SelectionLabels::MarkedOutOf);
  lists_->setLabelStyle(kSamColumnList, SelectionLabels::MarkedOutOf);
  for (int i = 0; i < lists_->count(); ++i) SizeList(lists_->list(i));
  residualsBox_->setObjectName("Check1");
  residualsBox_->setToolTip(texts_.residualsTip);
  setProperty(kHelpContextProperty, texts_.helpContext);
  auto* options = new QHBoxLayout;
  options->addWidget(residualsBox_);
  // Arrange fixes the size and centres the dialog, so the frames must have their titles and the
  // lists their widths by now.
  Arrange(lists_, options);
}

// Runs before each show, since the multipliers-only mode may have changed since the last one and
// the error title is shared with other dialogs through the program state.
void SamDialog::Activate() {
  setWindowTitle(texts_.caption);
  lists_->frame(kSamColumnList)
      ->setTitle(state_.multipliersOnly ? texts_.subsystemsCaption : texts_.columnsCaption);
  state_.errorTitle = texts_.errorTitle;
  // Brings back the choice of the last OK; a tick changed and then abandoned with Cancel is
  // dropped.
  residualsBox_->setChecked(residuals_);
  if (state_.refillLists) Refill();
}

// Clearing the flag lets the marks survive later shows until something asks for new lists again.
void SamDialog::Refill() {
  state_.refillLists = false;
  lists_->clearLists();
  lists_->fillRows(kLastAccountList, *workspace_);
  lists_->fillRows(kExogenousAccountList, *workspace_);
  lists_->fillColumns(kSamColumnList, *workspace_);
  for (int i = 0; i < lists_->count(); ++i) {
    QListWidget* list = lists_->list(i);
    // NoUpdate moves the current item without marking it. With 40 rows the current row becomes 39;
    // an empty list gives -1, which means no current item.
    list->setCurrentRow(list->count() - 1, QItemSelectionModel::NoUpdate);
  }
  // Account 1 always starts the first sub-system.
  QListWidget* columns = lists_->list(kSamColumnList);
  // An empty list has no item 0 to select, hence the count check.
  if (state_.multipliersOnly && columns->count() > 0) columns->item(0)->setSelected(true);
}

void SamDialog::Ok() {
  residuals_ = residualsBox_->isChecked();
  const SamRequest request = SamRequest::From(selection_, residuals_);
  // An empty result lets the run go ahead. Otherwise the number is the list to put right, and a
  // negative one refuses the request without naming a list.
  if (const std::optional<int> focus =
          CheckSam(request, workspace_->columns(), texts_.missingColumn, context_)) {
    if (*focus >= 0) lists_->list(*focus)->setFocus();
    return;
  }
  // The run restores the caption it finds.
  setWindowTitle(texts_.caption);
  const std::optional<RunResult<FiledReports>> solved =
      run_([&] { return texts_.run(context_, *workspace_, request); });
  // No value means there is no outcome to act on. A run that ended in failure does have a value,
  // and ok() tells it apart below.
  if (!solved) return;
  // This comes before the test for success, so a multipliers-only run hides the dialog even when
  // it failed.
  if (state_.multipliersOnly) {
    reject();
    return;
  }
  if (solved->ok() && state_.outputOptions.screen && results_ != nullptr) {
    results_->Open(results_->AllocateResultsSlot(), texts_.resultsCaption);
  }
}

// The context number is ignored because all of a SAM dialog's help is one topic.
QString SamDialog::HelpTopic(int) const { return texts_.helpTopic; }

}  // namespace corvane
