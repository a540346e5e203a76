/*
 * Offers two models on one set of marked blocks: the linkages with their key sectors, and the
 * Ghosh model, as multipliers only or as projections of marked supply rows. The radio buttons are
 * read when OK is pressed, and Ok hands over to the method for that model. Both methods go the
 * same way: build a request, have it checked, run it on the workspace and pass the last report to
 * ShowReport. Activate refills the lists when state_.refillLists is set, so several runs can share
 * the same marks.
 */
#include "gui/dialogs/linkages_dialog.h"

#include <QGridLayout>
#include <QLabel>

#include "core/models/ghosh_model.h"
#include "core/models/linkages.h"
#include "gui/widgets/io_table_lists.h"

namespace corvane {
namespace {

constexpr const char* kCaption = "Linkages and Key Sectors";
constexpr const char* kErrorTitle = "Linkages Error";

constexpr int kLinkagesHelp = 24;

}  // namespace

LinkagesDialog::LinkagesDialog(ProgramState& state, Messages& messages, ResultsTable* results,
                               QWidget* parent)
    : SelectionDialog("Linkages", kCaption, state, messages, parent),
      results_(results),
      lists_(new SelectionLists(selection_, 4, this)),
      linkages_(new QRadioButton("&Linkages and key sectors")),
      ghoshInverse_(new QRadioButton("&Ghosh multipliers only")),
      ghoshProjections_(new QRadioButton("Ghosh &projections of the marked rows")),
      wk1File_(new QCheckBox("&WK1 file(s)")),
      csvFile_(new QCheckBox("CS&V file")),
      xlsxFile_(new QCheckBox("XLS&X workbook")) {
  instruction_->setBuddy(lists_->list(0));
  for (int i = 0; i < lists_->count(); ++i) SizeList(lists_->list(i));
  lists_->setLabelStyle(kSupplyList, SelectionLabels::MarkedCount);
  const char* titles[] = {"Select Sectors", "Final Demands", "Value Added", "Supply Rows"};
  // The supply list carries the dialog's own context, so its help leads to the linkages topic and
  // not to the table layout.
  const int contexts[] = {105, 107, 106, kLinkagesHelp};
  for (int i = 0; i < lists_->count(); ++i) {
    lists_->frame(i)->setTitle(titles[i]);
    lists_->list(i)->setProperty(kHelpContextProperty, contexts[i]);
  }
  lists_->list(kSupplyList)
      ->setToolTip("Mark each value added row whose supply-driven gross outputs you want.");
  setProperty(kHelpContextProperty, kLinkagesHelp);
  Arrange(lists_, BuildOptions());
}

QLayout* LinkagesDialog::BuildOptions() {
  linkages_->setObjectName("OptionLinkages");
  ghoshInverse_->setObjectName("OptionGhoshInverse");
  ghoshProjections_->setObjectName("OptionGhoshProjections");
  wk1File_->setObjectName("CheckWk1");
  csvFile_->setObjectName("CheckCsv");
  xlsxFile_->setObjectName("CheckXlsx");
  // Radio buttons under one parent exclude each other, so with one checked from the start one
  // stays checked. Ok relies on this when it takes "not linkages" to mean the Ghosh model.
  linkages_->setChecked(true);
  auto* grid = new QGridLayout;
  grid->addWidget(linkages_, 0, 0);
  grid->addWidget(ghoshInverse_, 1, 0);
  grid->addWidget(ghoshProjections_, 2, 0);
  grid->addWidget(new QLabel("Results to NAME.txt and:"), 0, 1);
  auto* types = new QHBoxLayout;
  for (QCheckBox* box : {wk1File_, csvFile_, xlsxFile_}) types->addWidget(box);
  grid->addLayout(types, 1, 1);
  return grid;
}

void LinkagesDialog::Activate() {
  setWindowTitle(kCaption);
  if (state_.refillLists) FillLists();
  state_.errorTitle = kErrorTitle;
}

void LinkagesDialog::FillLists() {
  // The flag is taken back as the lists are filled, so the next activation leaves the marks alone.
  state_.refillLists = false;
  FillIOTableLists(*lists_, *workspace_);
}

void LinkagesDialog::Ok() {
  if (linkages_->isChecked()) {
    RunLinkagesModel();
  } else {
    RunGhoshModel();
  }
}

void LinkagesDialog::RunLinkagesModel() {
  // The file flags go in the order WK1, CSV, XLSX, as in the Ghosh request. The supply rows get no
  // separate mention here; the Ghosh path reads them.
  const LinkagesRequest request = LinkagesRequest::From(
      selection_, {wk1File_->isChecked(), csvFile_->isChecked(), xlsxFile_->isChecked()});
  if (const std::optional<int> focus = CheckLinkages(request, context_)) {
    // The check has stopped the run; a negative focus names no list to go to.
    if (*focus >= 0) lists_->list(*focus)->setFocus();
    return;
  }
  // The run restores the caption it finds.
  setWindowTitle(kCaption);
  const std::optional<RunResult<FiledReports>> run =
      run_([&] { return RunLinkages(context_, *workspace_, request); });
  // An empty optional or a failed result shows nothing; value() is read once both are ruled out.
  if (run && run->ok()) ShowReport(run->value().lastReport);
}

void LinkagesDialog::RunGhoshModel() {
  GhoshRequest request;
  // Assigns just the base part of the request, the table blocks; the members that GhoshRequest
  // adds are set below.
  static_cast<IOTableBlocks&>(request) = IOTableBlocks::From(selection_);
  request.inverseOnly = ghoshInverse_->isChecked();
  // For the inverse alone supplyRows stays as constructed, so marks left in the supply list play
  // no part.
  if (!request.inverseOnly) request.supplyRows = selection_.MarkedItems(kSupplyList);
  request.files = {wk1File_->isChecked(), csvFile_->isChecked(), xlsxFile_->isChecked()};
  // Unlike the linkages check, this one is given the workspace as well as the request.
  if (const std::optional<int> focus = CheckGhosh(request, *workspace_, context_)) {
    if (*focus >= 0) lists_->list(*focus)->setFocus();
    return;
  }
  // Set ahead of the run for the same reason as in RunLinkagesModel.
  setWindowTitle(kCaption);
  const std::optional<RunResult<FiledReports>> run =
      run_([&] { return RunGhosh(context_, *workspace_, request); });
  if (run && run->ok()) ShowReport(run->value().lastReport);
}

void LinkagesDialog::ShowReport(const std::string& report) {
  // Both models end here. An empty report name, screen output switched off or a null results_ each
  // leave the results table shut, and no slot is allocated then.
  if (!report.empty() && state_.outputOptions.screen && results_ != nullptr) {
    results_->Open(results_->AllocateResultsSlot(), "Linkages and Key Sectors in " + report);
  }
}

QString LinkagesDialog::HelpTopic(int context) const {
  return context == kLinkagesHelp ? "linkages" : "table-layout";
}

}  // namespace corvane
