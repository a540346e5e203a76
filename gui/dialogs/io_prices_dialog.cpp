/*
 * Runs the price model on three marked blocks, a price column and, with leakages, a deflator row.
 * The blocks live in selection_ through lists_, while the two single-choice lists report to
 * PriceClicked and DeflatorClicked, which keep the workspace numbers in p_ and d_. Refill sets the
 * defaults through those same handlers, and filling_ silences them while the lists are emptied. Ok
 * sends all of it through a check and then the run, after which a multipliers-only task closes the
 * dialog and a full one may open the results.
 */
#include "gui/dialogs/io_prices_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <string>

#include "core/models/io_prices.h"

namespace corvane {
namespace {

constexpr const char* kCaption = "Input-Output Price Model";
constexpr const char* kErrorTitle = "Price Model Error";
constexpr const char* kNoDeflator = "(none)";

constexpr int kPriceModelHelp = 23;
// Indexed by the numbers that List takes. The constructor's loop runs up to kDeflatorList, so the
// array must reach that far.
constexpr int kListHelp[] = {105, 107, 106, 108, 109};

}  // namespace

IOPricesDialog::IOPricesDialog(ProgramState& state, Messages& messages, ResultsTable* results,
                               QWidget* parent)
    : SelectionDialog("IOPrices", kCaption, state, messages, parent),
      results_(results),
      lists_(new SelectionLists(selection_, 3, this)) {
  instruction_->setBuddy(lists_->list(0));
  // Has to precede the loop: List hands out priceList_ and deflatorList_, which are null until
  // BuildLists has made them.
  QWidget* lists = BuildLists();
  for (int i = 0; i <= kDeflatorList; ++i) {
    SizeList(List(i));
    List(i)->setProperty(kHelpContextProperty, kListHelp[i]);
  }
  setProperty(kHelpContextProperty, kPriceModelHelp);
  Arrange(lists, BuildChoices("Project:", "&All prices", "Out&put only"));
}

QWidget* IOPricesDialog::BuildLists() {
  auto* lists = new QWidget(this);
  auto* row = new QHBoxLayout(lists);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(lists_);
  const char* captions[] = {"Select Sectors", "Final Demands", "Value Added"};
  for (int i = 0; i < lists_->count(); ++i) lists_->frame(i)->setTitle(captions[i]);
  priceFrame_ = BuildChoice("Frame1_3", "Input prices", "List2", priceList_);
  deflatorFrame_ = BuildChoice("Frame2", "F.D. deflators", "List3", deflatorList_);
  row->addWidget(priceFrame_, 0, Qt::AlignTop);
  row->addWidget(deflatorFrame_, 0, Qt::AlignTop);
  connect(priceList_, &QListWidget::itemSelectionChanged, this, &IOPricesDialog::PriceClicked);
  connect(deflatorList_, &QListWidget::itemSelectionChanged, this,
          &IOPricesDialog::DeflatorClicked);
  return lists;
}

// Gives back two things: the frame as the result and the new list through the reference, which
// sets the caller's member pointer.
QGroupBox* IOPricesDialog::BuildChoice(const char* frameName, const char* caption,
                                       const char* listName, QListWidget*& list) {
  auto* frame = new QGroupBox(caption);
  frame->setObjectName(frameName);
  list = new QListWidget(frame);
  list->setObjectName(listName);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  (new QVBoxLayout(frame))->addWidget(list);
  // Keep the frame's place while it is hidden, so the dialog keeps its size.
  QSizePolicy keepPlace = frame->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  frame->setSizePolicy(keepPlace);
  return frame;
}

void IOPricesDialog::Activate() {
  // Multipliers depend on neither the prices nor the deflators.
  const bool prices = !state_.multipliersOnly;
  priceFrame_->setEnabled(prices);
  deflatorFrame_->setEnabled(prices);
  ShowChoices(prices);
  // Refill sets its defaults by way of the handlers, which work on a disabled or hidden list as
  // well.
  if (state_.refillLists) Refill();
  deflatorFrame_->setVisible(state_.leakagesOn);
  state_.errorTitle = kErrorTitle;
}

void IOPricesDialog::Refill() {
  state_.refillLists = false;
  lists_->clearLists();
  // Emptying a list can change its selection and so call the handlers; the flag makes them return
  // before they read it.
  filling_ = true;
  priceList_->clear();
  deflatorList_->clear();
  // Must be off again before the defaults below, which reach p_ and d_ through the handlers.
  filling_ = false;
  const LabeledMatrix& workspace = *workspace_;
  lists_->fillColumns(kSectorList, workspace);
  lists_->fillColumns(kFinalDemandList, workspace);
  lists_->fillRows(kValueAddedList, workspace);
  for (int c = 1; c <= workspace.columns(); ++c) {
    priceList_->addItem(QString::fromStdString(workspace.columnLabel(c)));
  }
  for (int r = 1; r <= workspace.rows(); ++r) {
    deflatorList_->addItem(QString::fromStdString(workspace.rowLabel(r)));
  }
  deflatorList_->addItem(kNoDeflator);
  // Without leakages no deflator row is chosen, so none is left from an older table.
  d_ = 0;
  // Each default acts as a click, and the labels show it.
  priceList_->setCurrentRow(workspace.columns() - 1);
  lists_->setDefaultItem(kFinalDemandList, workspace.columns() - 1);
  lists_->setDefaultItem(kValueAddedList, workspace.rows() - 1);
  // Item rows() is "(none)", so rows() - 1 is the last real row.
  if (state_.leakagesOn) deflatorList_->setCurrentRow(workspace.rows() - 1);
}

void IOPricesDialog::PriceClicked() {
  if (filling_) return;
  const QList<QListWidgetItem*> chosen = priceList_->selectedItems();
  // An empty selection keeps the column chosen before.
  if (!chosen.isEmpty()) p_ = priceList_->row(chosen.first()) + 1;
}

void IOPricesDialog::DeflatorClicked() {
  if (filling_) return;
  const QList<QListWidgetItem*> chosen = deflatorList_->selectedItems();
  if (chosen.isEmpty()) return;
  // The last item is "(none)", after the rows.
  const int number = deflatorList_->row(chosen.first()) + 1;
  // With 8 rows the list has 9 items: item 7 gives number 8, a row, while item 8 gives 9, which is
  // "(none)" and is stored as 0.
  d_ = number >= deflatorList_->count() ? 0 : number;
}

// Turns a list number, as in kListHelp or a stop's focus, into its widget. The price and deflator
// lists are not part of lists_, so they are picked out first.
QListWidget* IOPricesDialog::List(int list) const {
  if (list == kInputPriceList) return priceList_;
  if (list == kDeflatorList) return deflatorList_;
  return lists_->list(list);
}

void IOPricesDialog::Ok() {
  const IOPricesRequest request =
      IOPricesRequest::From(selection_, p_, d_, allResults_->isChecked());
  // A stop can close the dialog, move the focus or do neither; in each case nothing is run.
  if (const std::optional<IOPricesStop> stop = CheckIOPrices(request, context_)) {
    if (stop->close) {
      reject();
    } else if (stop->focus >= 0) {
      List(stop->focus)->setFocus();
    }
    return;
  }
  // The run restores the caption it finds.
  setWindowTitle(kCaption);
  const std::optional<RunResult<FiledReports>> priced =
      run_([&] { return RunPriceModel(context_, *workspace_, request); });
  if (!priced) return;
  if (state_.multipliersOnly) {
    // Multipliers alone end the dialog's work after a good run; a failed one leaves it open for
    // another try. Either way the results table is not opened.
    if (priced->ok()) reject();
    return;
  }
  if (priced->ok() && state_.outputOptions.screen && results_ != nullptr) {
    results_->Open(results_->AllocateResultsSlot(), "IO Price Model solution in ");
  }
}

QString IOPricesDialog::HelpTopic(int context) const {
  // The lists' topics: what each block of a table holds.
  return context == kPriceModelHelp ? "io-price-model" : "table-layout";
}

}  // namespace corvane
