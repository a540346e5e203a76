/*
 * Collects the account roles, the price column and the two years, and runs the productivity
 * estimate on two tables. ShowModal keeps the final year's table for as long as the dialog is
 * shown, while the base year's goes to the base class as the workspace. Activate refills the lists
 * when the state asks for it, and Ok builds the request, has it checked, runs it and opens the
 * last report. Lists and combo box count from 0, but tables and requests from 1, so the code
 * converts at each crossing.
 */
#include "gui/dialogs/productivity_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "core/models/productivity.h"

namespace corvane {
namespace {

constexpr const char* kCaption = "Multi-Factor Productivity Estimates";
// The title of the task that shows the dialog, for its refusals and failures.
constexpr const char* kErrorTitle = "Productivity Change Error";

constexpr int kProductivityHelp = 28;
constexpr int kYearPageStep = 5;

}  // namespace

ProductivityDialog::ProductivityDialog(ProgramState& state, Messages& messages,
                                       ResultsTable* results, QWidget* parent)
    : SelectionDialog("Productivity", kCaption, state, messages, parent),
      results_(results),
      lists_(new SelectionLists(selection_, 5, this)) {
  // Captions are matched to lists by index, so their order must agree with the list constants that
  // Refill and Ok use, and their number with the five lists created above.
  const char* captions[] = {"Endog. Activities", "Value Added", "Primary Factors", "Gross Output",
                            "Final Demands"};
  for (int i = 0; i < lists_->count(); ++i) {
    lists_->frame(i)->setTitle(captions[i]);
    lists_->setLabelStyle(i, SelectionLabels::MarkedCount);
    SizeList(lists_->list(i));
  }
  // The roles are the marked items themselves; no instruction about blocks.
  instruction_->hide();
  setProperty(kHelpContextProperty, kProductivityHelp);
  Arrange(lists_, BuildOptions());
}

QLayout* ProductivityDialog::BuildOptions() {
  auto* grid = new QGridLayout;
  priceColumnLabel_ = new QLabel("&Primary factor price column:");
  priceColumnLabel_->setObjectName("Label6");
  priceColumns_ = new QComboBox;
  priceColumns_->setObjectName("Combo1");
  priceColumnLabel_->setBuddy(priceColumns_);
  grid->addWidget(priceColumnLabel_, 0, 0);
  grid->addWidget(priceColumns_, 1, 0);
  const char* captions[] = {"From year &0", "to year &1"};
  const int starts[] = {1992, 1997};
  // The first pass fills grid column 1 with the base year and the second fills column 2 with the
  // final year. The digits in the captions make Alt+0 and Alt+1 the keys for the boxes.
  for (int i = 0; i < 2; ++i) {
    yearLabels_[i] = new QLabel(captions[i]);
    yearLabels_[i]->setObjectName(QStringLiteral("Label5_%1").arg(i));
    years_[i] =
        new YearBox(this, QStringLiteral("Text1_%1").arg(i), QStringLiteral("VScroll1_%1").arg(i),
                    starts[i], kFirstYear, kLastYear, kYearPageStep);
    yearLabels_[i]->setBuddy(years_[i]->text());
    auto* box = new QHBoxLayout;
    box->addWidget(years_[i]->text());
    box->addWidget(years_[i]->bar());
    grid->addWidget(yearLabels_[i], 0, 1 + i);
    grid->addLayout(box, 1, 1 + i);
  }
  details_ = new QCheckBox("Save all details");
  details_->setObjectName("Check1");
  details_->setToolTip("Check to save intermediate results, inverse S and beta.");
  grid->addWidget(details_, 1, 3);
  return grid;
}

// The pointer is valid only during the modal call. It is cleared afterwards because the table
// belongs to the caller, and Ok does nothing while it is null.
void ProductivityDialog::ShowModal(LabeledMatrix& year0, LabeledMatrix& year1) {
  year1_ = &year1;
  SelectionDialog::ShowModal(year0);
  year1_ = nullptr;
}

void ProductivityDialog::Activate() {
  setWindowTitle(kCaption);
  state_.errorTitle = kErrorTitle;
  // Without new tables the lists are left alone, so the user's marks survive a reopening.
  if (state_.refillLists) Refill();
}

void ProductivityDialog::Refill() {
  state_.refillLists = false;
  lists_->clearLists();
  priceColumns_->clear();
  const LabeledMatrix& table = *workspace_;
  // Activities and final demands are columns of the table; the three lists filled after them are
  // rows.
  for (const int list : {kActivityList, kProductivityFinalDemandList}) {
    lists_->fillColumns(list, table);
  }
  for (const int list : {kProductivityValueAddedList, kFactorList, kGrossOutputList}) {
    lists_->fillRows(list, table);
  }
  for (int c = 1; c <= table.columns(); ++c) {
    priceColumns_->addItem(QString::fromStdString(table.columnLabel(c)));
  }
  // The last column is the default for the factor prices. An empty table gives -1, which leaves
  // the combo box without a choice.
  priceColumns_->setCurrentIndex(table.columns() - 1);
  // The usual foot of a table: value added, gross output, then the factor
  // rows; the final demands before the column of factor prices.
  SetDefaultItem(kProductivityValueAddedList, table.rows() - 3);
  // In a table of 20 rows and 15 columns the defaults are value added row 17, gross output row 18,
  // factor row 20 and final demand column 14, with column 15 for the prices.
  SetDefaultItem(kFactorList, table.rows());
  SetDefaultItem(kGrossOutputList, table.rows() - 2);
  SetDefaultItem(kProductivityFinalDemandList, table.columns() - 1);
  lists_->clearLabels();
}

// Takes a row or column number counted from 1. Small tables can give numbers below 1, such as 0
// for value added with three rows; the list then gets no default.
void ProductivityDialog::SetDefaultItem(int list, int number) {
  if (number >= 1 && number <= lists_->list(list)->count()) {
    lists_->setDefaultItem(list, number - 1);
  }
}

void ProductivityDialog::Ok() {
  if (year1_ == nullptr) return;
  // With nothing chosen, the list and the combo box both report -1, so the request carries 0,
  // which is no row or column.
  const ProductivityRequest request =
      ProductivityRequest::From(selection_, lists_->list(kGrossOutputList)->currentRow() + 1,
                                priceColumns_->currentIndex() + 1, years_[0]->year(),
                                years_[1]->year(), details_->isChecked());
  if (const std::optional<int> focus = CheckProductivity(request, *workspace_, context_)) {
    Focus(*focus);
    return;
  }
  // The run restores the caption it finds.
  setWindowTitle(kCaption);
  const std::optional<RunResult<FiledReports>> estimated =
      run_([&] { return EstimateProductivity(context_, *workspace_, *year1_, request); });
  // The report is shown only after a successful run, with screen output chosen and a results
  // window supplied.
  if (estimated && estimated->ok() && state_.outputOptions.screen && results_ != nullptr) {
    // The window shows the report written last, which its caption names.
    state_.reportPath = estimated->value().lastReport;
    results_->Open(results_->AllocateResultsSlot(), "Estimated productivity changes in ");
  }
}

// The check names a control by one number: those below the list count are lists, so the two named
// constants must lie outside that range. Other numbers leave the focus where it is.
void ProductivityDialog::Focus(int control) {
  if (control >= 0 && control < lists_->count()) {
    lists_->list(control)->setFocus();
  } else if (control == kPriceColumnChoice) {
    priceColumns_->setFocus();
  } else if (control == kFinalYearBox) {
    years_[1]->text()->setFocus();
    years_[1]->text()->selectAll();
  }
}

QString ProductivityDialog::HelpTopic(int) const { return "productivity-change"; }

}  // namespace corvane
