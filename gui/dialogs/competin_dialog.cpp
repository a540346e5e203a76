/*
 * Gathers four marked blocks, five located columns, one located row and two revenues, and runs the
 * final demand leakages on them. Activate refills everything from the workspace when
 * state_.refillLists asks for it. After that a drop-down list narrows itself to its block as it
 * opens, and a change of its text reaches Chosen, which may fill in the revenue boxes. Ok reads
 * the texts afresh through Located, has the request checked and runs it if nothing stops it.
 * filling_ keeps the program's own refilling of a drop-down list from counting as a choice.
 */
#include "gui/dialogs/competin_dialog.h"

#include <QGridLayout>

#include "core/formats/leading_number.h"
#include "core/values/general_number.h"
#include "gui/widgets/digit_key_filter.h"
#include "gui/widgets/named_control.h"

namespace corvane {
namespace {

// The dialog is built under this caption; Activate and Ok put kCaption in its place.
constexpr const char* kLoadedCaption = "Non-Competitive Leakages";
constexpr const char* kCaption = "Competitive Leakages";
constexpr const char* kNone = "(none)";

constexpr int kLeakageHelp = 24;
constexpr int kListHelp[] = {104, 105, 106, 107};

// The drop-down lists that may be left at "(none)".
bool MayBeNone(int i) {
  return i == kDutiesDropDown || i == kImportTaxDropDown || i == kReExportsDropDown;
}

// Both ends count: rows 3 to 5 give three labels. A last row before the first, as 1 to 0 for a
// table without rows, gives an empty vector.
std::vector<std::string> RowLabels(const LabeledMatrix& m, int first, int last) {
  std::vector<std::string> labels;
  for (int r = first; r <= last; ++r) labels.push_back(m.rowLabel(r));
  return labels;
}

std::vector<std::string> ColumnLabels(const LabeledMatrix& m, int first, int last) {
  std::vector<std::string> labels;
  for (int c = first; c <= last; ++c) labels.push_back(m.columnLabel(c));
  return labels;
}

}  // namespace

CompetinDialog::CompetinDialog(ProgramState& state, Messages& messages, QWidget* parent)
    : SelectionDialog("Competin", kLoadedCaption, state, messages, parent),
      lists_(new SelectionLists(selection_, 4, this)) {
  // The lists speak for themselves here; Label4 names the revenue boxes.
  instruction_->hide();
  const char* captions[] = {"Commodities", "Industries", "Value Added", "Final Demands"};
  for (int i = 0; i < lists_->count(); ++i) {
    lists_->frame(i)->setTitle(captions[i]);
    lists_->list(i)->setProperty(kHelpContextProperty, kListHelp[i]);
    SizeList(lists_->list(i));
  }
  setProperty(kHelpContextProperty, kLeakageHelp);
  Arrange(lists_, BuildLocations());
}

QLayout* CompetinDialog::BuildLocations() {
  auto* grid = new QGridLayout;
  grid->addWidget(Named(new QLabel("Locate:"), "Label5"), 0, 0);
  const char* names[] = {"Imports column", "Duties column", "Import tax column",
                         "Exports column", "Re-Exports",    "Indirect tax row"};
  for (int i = 0; i < 6; ++i) {
    auto* box = Named(new DropDownList(this), QString("Combo1_%1").arg(i));
    box->setMinimumContentsLength(16);
    dropDowns_[static_cast<size_t>(i)] = box;
    auto* label = Named(new QLabel(names[i]), QString("Label6_%1").arg(i));
    label->setBuddy(box);
    // i / 3 picks the pair of grid columns and i % 3 the row under the heading: i = 4 puts the
    // label at row 2, column 2 and the box at row 2, column 3.
    grid->addWidget(label, 1 + i % 3, (i / 3) * 2);
    grid->addWidget(box, 1 + i % 3, (i / 3) * 2 + 1);
    // Both lambdas take i by value, since they run long after the loop has ended.
    connect(box, &DropDownList::droppingDown, this, [this, i] { Rebuild(i); });
    connect(box, &QComboBox::currentTextChanged, this, [this, i] {
      // Clearing and refilling a box changes its text too; without this test Chosen would act on
      // those passing texts.
      if (!filling_) Chosen(i);
    });
  }
  const char* revenues[] = {"Duty revenue:", "Import tax revenue:"};
  for (int i = 0; i < 2; ++i) {
    auto* box = Named(new QLineEdit(this), QString("Text1_%1").arg(i));
    new DigitKeyFilter(box, NumberKeys::Decimal);
    revenueBoxes_[static_cast<size_t>(i)] = box;
    auto* label = Named(new QLabel(revenues[i]), QString("Label4_%1").arg(i));
    label->setBuddy(box);
    grid->addWidget(label, 1 + i, 4);
    grid->addWidget(box, 1 + i, 5);
  }
  return grid;
}

void CompetinDialog::Activate() {
  state_.errorTitle = kCaption;
  setWindowTitle(kCaption);
  if (state_.refillLists) Refill();
  // "(none)" is the last item of these three, so Refill has to come first. The loop runs at each
  // activation, refilled or not, and so drops an earlier choice in them.
  for (const int i : {kDutiesDropDown, kImportTaxDropDown, kReExportsDropDown}) {
    dropDowns_[static_cast<size_t>(i)]->setCurrentIndex(
        dropDowns_[static_cast<size_t>(i)]->count() - 1);
  }
}

void CompetinDialog::Refill() {
  const LabeledMatrix& table = *workspace_;
  lists_->clearLists();
  // Rows and columns count from 1, so 0 to 0 names none; the bounds marked on an older table go
  // here.
  for (int i = 0; i < lists_->count(); ++i) selection_.SetBlock(i, 0, 0);
  chosen_ = {};
  lists_->fillRows(kLeakageCommodityList, table);
  lists_->fillColumns(kLeakageIndustryList, table);
  lists_->fillRows(kLeakageValueAddedList, table);
  lists_->fillColumns(kLeakageFinalDemandList, table);
  // The five column lists must keep consecutive numbers with the tax row outside them. They offer
  // all columns of the table until Rebuild narrows them.
  for (int i = kImportsDropDown; i <= kReExportsDropDown; ++i) {
    FillDropDown(i, ColumnLabels(table, 1, table.columns()));
  }
  FillDropDown(kTaxRowDropDown, RowLabels(table, 1, table.rows()));
  for (QLineEdit* box : revenueBoxes_) box->setText("0");
  // List items count from 0 and table rows from 1, so rows() - 1 is the item of the last row.
  lists_->setDefaultItem(kLeakageValueAddedList, table.rows() - 1);
  lists_->setDefaultItem(kLeakageFinalDemandList, table.columns() - 1);
  lists_->clearLabels();
  state_.refillLists = false;
}

// Fills drop-down list i with `labels` (and "(none)" where it may be left
// out); the chosen item stays chosen when it is still there.
void CompetinDialog::FillDropDown(int i, const std::vector<std::string>& labels) {
  DropDownList* box = dropDowns_[static_cast<size_t>(i)];
  // Read before clear() empties the box, or there would be nothing to look for afterwards.
  const QString chosen = box->currentText();
  filling_ = true;
  box->clear();
  for (const std::string& label : labels) box->addItem(QString::fromStdString(label));
  if (MayBeNone(i)) box->addItem(kNone);
  // findText gives -1 when the old item is gone, and index -1 leaves the box without a choice.
  box->setCurrentIndex(box->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive));
  filling_ = false;
}

// Before a list drops down it offers only the block its role lies in.
void CompetinDialog::Rebuild(int i) {
  // The tax row is sought among the value added rows, the five columns among the final demands.
  // With final demands marked as columns 8 to 10 a list offers those three labels, and "(none)"
  // where it is allowed.
  const int list = i == kTaxRowDropDown ? kLeakageValueAddedList : kLeakageFinalDemandList;
  // Without a valid block the list keeps the items it has.
  if (!selection_.IsValid(list)) return;
  const int first = selection_.first(list);
  const int last = selection_.last(list);
  FillDropDown(i, i == kTaxRowDropDown ? RowLabels(*workspace_, first, last)
                                       : ColumnLabels(*workspace_, first, last));
}

// Keeps chosen_ in step with the boxes for the revenue lookup. Exports and re-exports fall to the
// default case and leave chosen_ as it is. The lookup runs when a tax row is chosen, with the
// columns chosen up to then.
void CompetinDialog::Chosen(int i) {
  if (workspace_ == nullptr) return;
  switch (i) {
    case kImportsDropDown:
      chosen_.imports = ColumnOf(i);
      break;
    case kDutiesDropDown:
      chosen_.duties = ColumnOf(i);
      break;
    case kImportTaxDropDown:
      chosen_.importTax = ColumnOf(i);
      break;
    case kTaxRowDropDown: {
      const int row = RowOf(i);
      // No row bears the text, as when the box is empty: the earlier row and both revenues stay.
      if (row == 0) return;
      chosen_.taxRow = row;
      const RecordedRevenues recorded = RevenuesOnFile(*workspace_, chosen_);
      // A revenue that is not on file leaves its box alone, so a typed figure stays.
      if (recorded.importTax)
        revenueBoxes_[1]->setText(QString::fromStdString(GeneralNumber(*recorded.importTax)));
      if (recorded.duty)
        revenueBoxes_[0]->setText(QString::fromStdString(GeneralNumber(*recorded.duty)));
      break;
    }
    default:
      break;
  }
}

// The first column whose label is the text of drop-down list i; 0 when
// none is, as for "(none)".
int CompetinDialog::ColumnOf(int i) const {
  const std::string text = dropDowns_[static_cast<size_t>(i)]->currentText().toStdString();
  // The item's place in the box is no column number once Rebuild has narrowed the list: with
  // columns 8 to 10, item 0 is column 8. Hence the search by label.
  for (int c = 1; c <= workspace_->columns(); ++c) {
    if (workspace_->columnLabel(c) == text) return c;
  }
  return 0;
}

int CompetinDialog::RowOf(int i) const {
  const std::string text = dropDowns_[static_cast<size_t>(i)]->currentText().toStdString();
  for (int r = 1; r <= workspace_->rows(); ++r) {
    if (workspace_->rowLabel(r) == text) return r;
  }
  return 0;
}

// Reads all six boxes instead of reusing chosen_, which lacks the exports and re-exports and is
// not updated while filling_ is set.
LeakageLocations CompetinDialog::Located() const {
  return {ColumnOf(kImportsDropDown), ColumnOf(kDutiesDropDown),    ColumnOf(kImportTaxDropDown),
          ColumnOf(kExportsDropDown), ColumnOf(kReExportsDropDown), RowOf(kTaxRowDropDown)};
}

void CompetinDialog::Ok() {
  // Built once, so the run gets the very values that were checked.
  const LeakageRequest request = LeakageRequest::From(
      selection_, Located(), LeadingNumber(revenueBoxes_[0]->text().toStdString()),
      LeadingNumber(revenueBoxes_[1]->text().toStdString()));
  if (const std::optional<LeakageFocus> focus = CheckLeakageRequest(request, context_)) {
    // A stop with a negative index has no control to point at. Otherwise dropDown tells whether
    // the index counts drop-down lists or block lists.
    if (focus->index < 0) return;
    QWidget* focused = focus->dropDown ? static_cast<QWidget*>(dropDown(focus->index))
                                       : lists_->list(focus->index);
    focused->setFocus();
    return;
  }
  // The run restores the caption it finds.
  setWindowTitle(kCaption);
  run_([&] { RunFinalDemandLeakages(context_, *workspace_, request); });
}

QString CompetinDialog::HelpTopic(int context) const {
  return context == kLeakageHelp ? "final-demand-leakage" : "table-layout";
}

}  // namespace corvane
