#pragma once
#include <QGroupBox>
#include <QListWidget>
#include <QString>

#include "core/models/account_selection.h"
#include "gui/dialogs/selection_dialog.h"
#include "gui/results/results_table.h"
#include "gui/widgets/selection_lists.h"

namespace corvane {

// The `IOPrices` dialog of the IO price model: the user marks sectors,
// final demands and value added rows, chooses the column that holds the
// input prices and, with leakages, the row of their deflators, and runs the
// model as often as he likes on one workspace. Multipliers alone need
// neither choice; after such a run the dialog hides.
class IOPricesDialog : public SelectionDialog {
  Q_OBJECT

 public:
  IOPricesDialog(ProgramState& state, Messages& messages, ResultsTable* results,
                 QWidget* parent = nullptr);

  // The blocks as the user left them, and the chosen column and row
  // (workspace numbers; 0 when none is chosen).
  const AccountSelection& selection() const { return selection_; }
  int priceColumn() const { return p_; }
  int deflatorRow() const { return d_; }

  SelectionLists& lists() { return *lists_; }
  QListWidget* priceList() const { return priceList_; }
  QListWidget* deflatorList() const { return deflatorList_; }

 protected:
  void Activate() override;
  void Ok() override;
  QString HelpTopic(int context) const override;

 private:
  QWidget* BuildLists();
  QGroupBox* BuildChoice(const char* frameName, const char* caption, const char* listName,
                         QListWidget*& list);
  void Refill();
  void PriceClicked();
  void DeflatorClicked();
  QListWidget* List(int list) const;

  ResultsTable* results_;
  AccountSelection selection_;
  int p_ = 0;
  int d_ = 0;
  bool filling_ = false;

  SelectionLists* lists_;
  QGroupBox* priceFrame_ = nullptr;
  QListWidget* priceList_ = nullptr;  // the input-price column
  QGroupBox* deflatorFrame_ = nullptr;
  QListWidget* deflatorList_ = nullptr;  // the deflator row, or "(none)"
};

}  // namespace corvane
