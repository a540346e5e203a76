#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/models/account_selection.h"
#include "core/models/selection_checks.h"
#include "core/ports/messages.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// What the labels under a list show after a click.
enum class SelectionLabels {
  Block,        // first and last item of the block (13 characters) and " 5 of 25", the block size
  MarkedCount,  // as Block, but the count is of the marked items
  LastItem,     // one label: the last marked number and its whole label (" 12 Households")
  MarkedOutOf,  // one label: " 2 out of 37", the marked items
};

// The selection lists of a model dialog, side by side: for each list i a
// frame Frame1(i) holding the list List1(i) (extended selection) and the
// labels Label1(i), Label2(i), Label3(i). A click on a list updates its
// block in the shared AccountSelection and its labels, then emits clicked(i).
// A list whose role is a block shows the whole block marked after each click;
// the other styles keep the user's marks, which their models count.
class SelectionLists : public QWidget {
  Q_OBJECT

 public:
  SelectionLists(AccountSelection& selection, int count, QWidget* parent = nullptr);

  int count() const { return static_cast<int>(parts_.size()); }
  QGroupBox* frame(int i) const { return part(i).frame; }
  QListWidget* list(int i) const { return part(i).list; }
  QLabel* label1(int i) const { return part(i).label1; }
  QLabel* label2(int i) const { return part(i).label2; }
  QLabel* label3(int i) const { return part(i).label3; }
  void setLabelStyle(int i, SelectionLabels style);

  // The steps of a refill, in the order the dialog needs them.
  // Empties every list, resets every block to 1..1 and blanks the labels.
  void clearLists();
  void fill(int i, const std::vector<std::string>& labels);
  void fillRows(int i, const LabeledMatrix& matrix);     // row labels 1..R
  void fillColumns(int i, const LabeledMatrix& matrix);  // column labels 1..C
  // Makes item `row` (from 0) the current, marked item: exactly a click on it.
  void setDefaultItem(int i, int row);
  void clearLabels();

  // The OK checks of the dialog; a broken rule is shown and its list takes
  // the focus. Returns whether the selection passed.
  bool check(const std::vector<ValidityRule>& validity, const std::vector<OrderRule>& order,
             Messages& messages, const std::string& title);

 signals:
  void clicked(int list);

 private:
  struct Part {
    QGroupBox* frame;
    QListWidget* list;
    QLabel* label1;
    QLabel* label2;
    QLabel* label3;
    SelectionLabels style = SelectionLabels::Block;
  };

  const Part& part(int i) const { return parts_.at(static_cast<size_t>(i)); }
  Part makePart(int i);
  void click(int i);
  // Highlights the whole block of list i: the model takes every item of it,
  // marked or not.
  void markBlock(int i);
  void showLabels(int i);
  QString itemText(int i, int number, int characters) const;

  AccountSelection& selection_;
  std::vector<Part> parts_;
  bool filling_ = false;
};

}  // namespace corvane
