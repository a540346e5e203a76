/*
 * Serves two tasks with the same four lists, told apart by state_.taskCode at each activation and
 * again at each OK. For a projection it checks the blocks, runs the model on the workspace and may
 * open the results. For a use matrix it checks the blocks and accepts, and the marks in selection_
 * are the outcome. Since the lists change their meaning with the task, captions, help contexts and
 * the choice of row or column labels are set on activation, not in the constructor.
 */
#include "gui/dialogs/io_projection_dialog.h"

#include "core/models/io_projection.h"
#include "core/models/use_matrix_description.h"
#include "core/values/task_code.h"

namespace corvane {
namespace {

constexpr const char* kLoadedCaption = "IO Activity Projection Model";
constexpr const char* kUseMatrixCaption = "Describe the commodity \u00d7 industry Use matrix";
constexpr const char* kErrorTitle = "Projections Error";

constexpr int kProjectionHelp = 21;
constexpr int kUseMatrixHelp = 22;

}  // namespace

IOProjectionDialog::IOProjectionDialog(ProgramState& state, Messages& messages,
                                       ResultsTable* results, QWidget* parent)
    : SelectionDialog("IOProjection", kLoadedCaption, state, messages, parent),
      results_(results),
      lists_(new SelectionLists(selection_, 4, this)) {
  instruction_->setBuddy(lists_->list(0));
  for (int i = 0; i < lists_->count(); ++i) SizeList(lists_->list(i));
  QLayout* choices = BuildChoices("Projection results:", "&All", "Out&put only");
  allResults_->setToolTip("Select All to project outputs and primary factor inputs.");
  Arrange(lists_, choices);
}

void IOProjectionDialog::Activate() {
  if (state_.taskCode == task::kUseMatrixDescription) {
    ActivateUseMatrix();
  } else {
    ActivateProjection();
  }
}

void IOProjectionDialog::ActivateProjection() {
  setWindowTitle(kLoadedCaption);
  SetRoles({"Select Sectors", "Final Demands", "Value Added", "Exogenous"}, {105, 107, 106, 119},
           kProjectionHelp);
  // The inverse alone needs neither exogenous columns nor a choice of results.
  lists_->frame(kExogenousList)->setEnabled(!state_.multipliersOnly);
  // Set from the flag each time, so a full projection after a multipliers-only one gets its
  // choices back.
  ShowChoices(!state_.multipliersOnly);
  if (state_.refillLists) {
    // List 2, the value added, takes row labels; the other three take column labels.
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
  // A projection for multipliers alone can leave a frame disabled, so this one is enabled whatever
  // came before.
  lists_->frame(kUseFinalDemandList)->setEnabled(true);
  ShowChoices(false);
  if (state_.refillLists) {
    // Commodities and value added are rows of a use matrix, industries and final demands its
    // columns.
    FillLists({false, true, true, false});
    MarkLast(kPrimaryInputList);
    MarkLast(kUseFinalDemandList);
  }
}

// Entry i of both arrays belongs to list i. The fixed size of four matches the four lists that the
// constructor asks for.
void IOProjectionDialog::SetRoles(const std::array<const char*, 4>& captions,
                                  const std::array<int, 4>& contexts, int dialogContext) {
  for (int i = 0; i < lists_->count(); ++i) {
    lists_->frame(i)->setTitle(captions[static_cast<size_t>(i)]);
    lists_->list(i)->setProperty(kHelpContextProperty, contexts[static_cast<size_t>(i)]);
  }
  setProperty(kHelpContextProperty, dialogContext);
}

void IOProjectionDialog::FillLists(const std::array<bool, 4>& rows) {
  // Cleared here, so that showing the dialog again keeps the user's marks until a refill is asked
  // for anew.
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
  // An empty list would give item -1, so it is left unmarked; with 5 items the mark falls on item
  // 4.
  if (items > 0) lists_->setDefaultItem(list, items - 1);
}

void IOProjectionDialog::Ok() {
  if (state_.taskCode == task::kUseMatrixDescription) {
    DescribeUseMatrix();
  } else {
    Project();
  }
}

void IOProjectionDialog::Project() {
  IOProjectionRequest request = IOProjectionRequest::From(selection_, allResults_->isChecked());
  const std::optional<int> focus = CheckIOProjection(request, workspace_->columns(), context_);
  if (focus) {
    // A negative focus stops the run without pointing at a list.
    if (*focus >= 0) lists_->list(*focus)->setFocus();
    return;
  }
  // The run restores the caption it finds.
  setWindowTitle(kLoadedCaption);
  const std::optional<RunResult<FiledReports>> projected =
      run_([&] { return RunIOProjection(context_, *workspace_, request); });
  // No result came back, so the dialog stays as it is.
  if (!projected) return;
  if (state_.multipliersOnly) {
    // Calls this class's own reject(), which also sets state_.dialogCancelled, and returns before
    // the results table is reached.
    reject();
    return;
  }
  if (projected->ok() && state_.outputOptions.screen && results_ != nullptr) {
    results_->Open(results_->AllocateResultsSlot(), "IO Projections in ");
  }
}

void IOProjectionDialog::DescribeUseMatrix() {
  const std::optional<int> focus = CheckUseMatrixDescription(BlocksOf(selection_), context_);
  if (!focus) {
    // accept() does not pass through reject(), so state_.dialogCancelled is left alone and the
    // caller can tell OK from Cancel.
    accept();
  } else if (*focus >= 0) {
    lists_->list(*focus)->setFocus();
  }
}

void IOProjectionDialog::reject() {
  // When Cancel() returns true the call ends here: the dialog stays open and is not marked as
  // cancelled.
  if (run_.Cancel()) return;
  // Set before the base class acts, so the flag already holds when the dialog is dismissed.
  state_.dialogCancelled = true;
  SelectionDialog::reject();
}

QString IOProjectionDialog::HelpTopic(int context) const {
  switch (context) {
    case kProjectionHelp:
      return "io-activity-model";
    case kUseMatrixHelp:
      return "production-technology";
    default:
      // The lists' topics: what each block of a table holds.
      return "table-layout";
  }
}

}  // namespace corvane
