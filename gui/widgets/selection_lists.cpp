/*
 * Keeps list widgets, the shared AccountSelection and the labels under the lists in step. A change
 * of selection runs through click, which hands the marks to the selection, completes a block where
 * the style asks for it, writes the labels and then emits clicked. While filling_ is set, changes
 * made by the code itself do not start that path. A refill runs clearLists, then the fill methods,
 * then setDefaultItem, and clearLabels last if the default is to stay out of the labels.
 */
#include "gui/widgets/selection_lists.h"

#include <QHBoxLayout>
#include <QItemSelection>
#include <QVBoxLayout>
#include <algorithm>

#include "core/values/general_number.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

constexpr int kShownLabelCharacters = 13;

// Named("List1", 2) gives "List1_2".
QString Named(const char* name, int i) { return QStringLiteral("%1_%2").arg(name).arg(i); }

}  // namespace

SelectionLists::SelectionLists(AccountSelection& selection, int count, QWidget* parent)
    : QWidget(parent), selection_(selection) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < count; ++i) {
    parts_.push_back(makePart(i));
    row->addWidget(parts_.back().frame);
  }
}

SelectionLists::Part SelectionLists::makePart(int i) {
  Part made{new QGroupBox(this), new QListWidget, new QLabel, new QLabel, new QLabel};
  made.frame->setObjectName(Named("Frame1", i));
  made.list->setObjectName(Named("List1", i));
  made.label1->setObjectName(Named("Label1", i));
  made.label2->setObjectName(Named("Label2", i));
  made.label3->setObjectName(Named("Label3", i));
  made.list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Lists of thousands of accounts: one row height for all spares the view
  // from measuring every label.
  made.list->setUniformItemSizes(true);
  auto* column = new QVBoxLayout(made.frame);
  column->addWidget(made.list);
  for (QLabel* label : {made.label1, made.label2, made.label3}) column->addWidget(label);
  connect(made.list, &QListWidget::itemSelectionChanged, this, [this, i] {
    if (!filling_) click(i);
  });
  // A click on the item a default already marked changes no selection, yet
  // it must bring back the labels that were cleared after the default.
  connect(made.list, &QListWidget::itemClicked, this, [this, i] {
    // An empty first label tells that the labels were cleared; after a click that changed the
    // selection they are normally written already, so click does not run twice.
    if (part(i).label1->text().isEmpty()) click(i);
  });
  return made;
}

// Sets only which labels are visible; their texts follow the new style from the next click on.
void SelectionLists::setLabelStyle(int i, SelectionLabels style) {
  parts_.at(static_cast<size_t>(i)).style = style;
  const bool three = style == SelectionLabels::Block || style == SelectionLabels::MarkedCount;
  part(i).label2->setVisible(three);
  part(i).label3->setVisible(three);
}

void SelectionLists::clearLists() {
  // Clearing a list that has marked items changes its selection, which would otherwise run click
  // on a half-emptied set of lists.
  filling_ = true;
  for (int i = 0; i < count(); ++i) {
    part(i).list->clear();
    selection_.Reset(i);
  }
  filling_ = false;
  clearLabels();
}

// Appends to what the list holds, so clearLists has to come first in a refill. The item limit is
// only ever raised here, so a short list does not lower it for a longer one.
void SelectionLists::fill(int i, const std::vector<std::string>& labels) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(labels.size()));
  for (const std::string& label : labels) items.append(QString::fromStdString(label));
  // The labels are the workspace's, which the account limit admitted.
  selection_.SetItemLimit(std::max(selection_.itemLimit(), static_cast<int>(labels.size())));
  filling_ = true;
  part(i).list->addItems(items);
  filling_ = false;
}

void SelectionLists::fillRows(int i, const LabeledMatrix& matrix) {
  std::vector<std::string> labels;
  // Matrix rows count from 1, list rows from 0: row label 1 becomes list row 0.
  for (int r = 1; r <= matrix.rows(); ++r) labels.push_back(matrix.rowLabel(r));
  fill(i, labels);
}

void SelectionLists::fillColumns(int i, const LabeledMatrix& matrix) {
  std::vector<std::string> labels;
  for (int c = 1; c <= matrix.columns(); ++c) labels.push_back(matrix.columnLabel(c));
  fill(i, labels);
}

void SelectionLists::setDefaultItem(int i, int row) {
  // The signal is muted and click called directly, so it runs exactly once, even if the row was
  // already the marked one and no signal would come.
  filling_ = true;
  part(i).list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  filling_ = false;
  click(i);
}

void SelectionLists::clearLabels() {
  for (const Part& each : parts_) {
    for (QLabel* label : {each.label1, each.label2, each.label3}) label->clear();
  }
}

bool SelectionLists::check(const std::vector<ValidityRule>& validity,
                           const std::vector<OrderRule>& order, Messages& messages,
                           const std::string& title) {
  const std::optional<int> focus = CheckSelection(selection_, validity, order, messages, title);
  // A result outside the lists moves no focus, yet the check still fails.
  if (focus && *focus >= 0 && *focus < count()) part(*focus).list->setFocus();
  return !focus;
}

void SelectionLists::click(int i) {
  QListWidget* list = part(i).list;
  // By the selection's ranges: a Shift+click over thousands of items is one
  // range, where asking each item would search the ranges for every one.
  std::vector<bool> marked(static_cast<size_t>(list->count()));
  for (const QItemSelectionRange& range : list->selectionModel()->selection()) {
    // bottom() is the last row inside the range, hence the + 1: a range of rows 2 to 4 marks
    // entries 2, 3 and 4.
    std::fill(marked.begin() + range.top(), marked.begin() + range.bottom() + 1, true);
  }
  // The marks must be taken first, since markBlock and showLabels read the selection and not the
  // list.
  selection_.TakeMarks(i, marked);
  if (part(i).style == SelectionLabels::Block) markBlock(i);
  showLabels(i);
  // Emitted last, so that receivers find the block and the labels up to date.
  emit clicked(i);
}

void SelectionLists::markBlock(int i) {
  // With items 2 and 5 marked in a block 2..5 the count goes from 2 to 4, which tells that the
  // view still has to highlight items 3 and 4.
  const int marked = selection_.MarkedCount(i);
  selection_.MarkBlock(i);
  // Highlighting a block that is already whole would fix the range a
  // Shift+click is drawing, and the next Shift+click could then only grow
  // the block, never shrink it.
  if (selection_.MarkedCount(i) == marked) return;
  QListWidget* list = part(i).list;
  // The block may reach past the list: an empty list with block 1..1 gives last 0, below first,
  // and nothing is highlighted.
  const int last = std::min<int>(selection_.last(i), list->count());
  if (!selection_.IsValid(i) || last < selection_.first(i)) return;
  // Block numbers start at 1 and model rows at 0, so block 2..5 covers rows 1 to 4.
  const QItemSelection block(list->model()->index(selection_.first(i) - 1, 0),
                             list->model()->index(last - 1, 0));
  // Without the guard this selection change would call click again from within click.
  filling_ = true;
  list->selectionModel()->select(block, QItemSelectionModel::Select);
  filling_ = false;
}

void SelectionLists::showLabels(int i) {
  const Part& shown = part(i);
  const int items = shown.list->count();
  const int first = selection_.first(i);
  const int last = selection_.last(i);
  switch (shown.style) {
    case SelectionLabels::Block:
    case SelectionLabels::MarkedCount: {
      // A block 3..7 counts 7 - 3 + 1 = 5 items; MarkedCount leaves out the unmarked ones between.
      const int size =
          shown.style == SelectionLabels::Block ? last - first + 1 : selection_.MarkedCount(i);
      shown.label1->setText(itemText(i, first, kShownLabelCharacters));
      shown.label2->setText(QString::fromStdString(SelectionCountText(size, items)));
      shown.label3->setText(itemText(i, last, kShownLabelCharacters));
      break;
    }
    case SelectionLabels::LastItem:
      // This style and the next write label1 alone; setLabelStyle has hidden the other two.
      shown.label1->setText(QString::fromStdString(SignedNumber(last) + " ") +
                            itemText(i, last, kLabelLength));
      break;
    case SelectionLabels::MarkedOutOf:
      shown.label1->setText(
          QString::fromStdString(SelectionCountText(selection_.MarkedCount(i), items, " out of")));
      break;
  }
}

QString SelectionLists::itemText(int i, int number, int characters) const {
  // item() returns null for a row outside the list, so number 1 in an empty list gives an empty
  // text.
  const QListWidgetItem* item = part(i).list->item(number - 1);
  if (!item) return {};
  return QString::fromStdString(LeftCharacters(item->text().toStdString(), characters));
}

}  // namespace corvane
