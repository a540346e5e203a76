/*
 * Drives SelectionLists with simulated mouse clicks and checks that the highlighted rows, the
 * AccountSelection it was given and the label texts stay in step. Most tests start from Fixture,
 * with three lists of 25 items; ClickItem and ClickItems send the clicks, and HighlightedRows
 * reads back what they left. Widgets count rows from 0 and the selection counts items from 1, so
 * row 2 is item 3. A list left at its default label style keeps one unbroken block, while the
 * MarkedCount and MarkedOutOf styles let gaps stand.
 */
#include "gui/widgets/selection_lists.h"

#include <QtTest>

#include "tests/support/recording_messages.h"

using corvane::AccountSelection;
using corvane::SelectionLabels;
using corvane::SelectionLists;

namespace {

// 25 labels of 16 characters, each longer than the 13 the labels show.
std::vector<std::string> SectorLabels() {
  std::vector<std::string> labels;
  // Padding the number to three places keeps the length equal: item 7 reads "Sector number  7",
  // and the first 13 characters are the same for every item.
  for (int i = 1; i <= 25; ++i)
    labels.push_back(QString("Sector number%1").arg(i, 3).toStdString());
  return labels;
}

// Scrolls first, because a row outside the viewport has no point there to click. The click goes to
// the viewport, the child that receives an item view's mouse events.
void ClickItem(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QListWidgetItem* item = list->item(row);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                    list->visualItemRect(item).center());
}

// Clicks given as rows from 0, "^" before a row for Ctrl+click, "+" for Shift+click.
void ClickItems(QListWidget* list, const QString& clicks) {
  for (const QString& click : clicks.split(' ')) {
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (click.startsWith('^')) modifiers = Qt::ControlModifier;
    if (click.startsWith('+')) modifiers = Qt::ShiftModifier;
    // The mark is cut off before the number is read: "^16" is Ctrl on row 16, while "13" has no
    // mark and keeps its first digit.
    ClickItem(list, click.mid(modifiers == Qt::NoModifier ? 0 : 1).toInt(), modifiers);
  }
}

QList<int> HighlightedRows(const QListWidget* list) {
  QList<int> rows;
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->isSelected()) rows << row;
  }
  return rows;
}

// Both ends are included, so Rows(3, 7) gives five rows and Rows(20, 20) gives one. The order is
// ascending, as in HighlightedRows, so the two lists compare directly.
QList<int> Rows(int first, int last) {
  QList<int> rows;
  for (int row = first; row <= last; ++row) rows << row;
  return rows;
}

struct Fixture {
  Fixture() {
    // Must come before the filling, since it empties the lists.
    lists.clearLists();
    for (int i = 0; i < 3; ++i) lists.fill(i, SectorLabels());
    lists.show();
  }
  // Declared before the lists, which work on it: it is built first and destroyed last.
  AccountSelection selection;
  SelectionLists lists{selection, 3};
};

}  // namespace

class SelectionListsTest : public QObject {
  Q_OBJECT

 private slots:
  void controlClickingTwoItemsMarksTheBlockBetweenThem() {
    Fixture f;
    QSignalSpy clicks(&f.lists, &SelectionLists::clicked);
    ClickItem(f.lists.list(1), 2);
    ClickItem(f.lists.list(1), 6, Qt::ControlModifier);
    // Rows 2 and 6 are items 3 and 7, and the block between them counts 7 - 3 + 1 = 5 items though
    // only two were clicked.
    QCOMPARE(f.selection.first(1), int16_t{3});
    QCOMPARE(f.selection.last(1), int16_t{7});
    QCOMPARE(f.lists.label1(1)->text(), QString("Sector number"));
    QCOMPARE(f.lists.label2(1)->text(), QString(" 5 of 25"));
    QCOMPARE(f.lists.list(1)->item(6)->text(), QString("Sector number  7"));
    QVERIFY(!clicks.isEmpty());
    QCOMPARE(clicks.last().at(0).toInt(), 1);
    QCOMPARE(f.selection.first(0), int16_t{1});  // the other lists are untouched
  }

  void shiftClickMarksARangeAndPlainClickStartsAgain() {
    Fixture f;
    ClickItem(f.lists.list(0), 9);
    ClickItem(f.lists.list(0), 19, Qt::ShiftModifier);
    // Rows 9 to 19 make 11 items. The plain click afterwards drops them all, leaving item 5 as
    // both first and last.
    QCOMPARE(f.selection.MarkedCount(0), 11);
    QCOMPARE(f.lists.label2(0)->text(), QString(" 11 of 25"));
    ClickItem(f.lists.list(0), 4);
    QCOMPARE(f.selection.first(0), int16_t{5});
    QCOMPARE(f.selection.last(0), int16_t{5});
    QCOMPARE(f.lists.label2(0)->text(), QString(" 1 of 25"));
  }

  void labelsShowThirteenCharactersOfTheEnds() {
    AccountSelection selection;
    SelectionLists lists(selection, 1);
    lists.fill(0, {"Agriculture, forestry", "Mining and quarrying", "Manufactures"});
    // Selected from code, without a click: the labels must follow this kind of change too.
    lists.list(0)->item(0)->setSelected(true);
    lists.list(0)->item(2)->setSelected(true);
    // The cut falls after the 13th character, here the blank behind the comma, which is kept.
    // "Manufactures" has 12 characters and stays whole.
    QCOMPARE(lists.label1(0)->text(), QString("Agriculture, "));
    QCOMPARE(lists.label3(0)->text(), QString("Manufactures"));
    QCOMPARE(lists.list(0)->item(0)->text(), QString("Agriculture, forestry"));
  }

  void blockListsHighlightTheWholeBlockAfterEachClick_data() {
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("first");  // rows from 0
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("label2");
    QTest::newRow("Ctrl+click on items 14 and 17") << "13 ^16" << 13 << 16 << " 4 of 25";
    // A click outside the block stretches it: row 9 becomes the new first, and rows 9 to 16 are 8
    // items.
    QTest::newRow("Ctrl+click below the block") << "13 ^16 ^9" << 9 << 16 << " 8 of 25";
    // Row 14 lies between the ends, so both ends stay and the gap is filled again.
    QTest::newRow("unmarking inside the block") << "13 ^16 ^14" << 13 << 16 << " 4 of 25";
    // Taking away row 16 moves the end to row 15, which leaves 15 - 13 + 1 = 3 items.
    QTest::newRow("unmarking an end") << "13 ^16 ^16" << 13 << 15 << " 3 of 25";
    QTest::newRow("Shift+click") << "3 +7" << 3 << 7 << " 5 of 25";
    // The range is measured from the plain click on row 3, not from the last Shift+click on row 9;
    // the next case turns round row 5 the same way.
    QTest::newRow("a second Shift+click shrinks the block") << "3 +9 +5" << 3 << 5 << " 3 of 25";
    QTest::newRow("Shift+click across the first item") << "5 +9 +2" << 2 << 5 << " 4 of 25";
    QTest::newRow("a plain click starts again") << "3 ^9 20" << 20 << 20 << " 1 of 25";
    // Rows 3 to 5 lose their top twice: first 4 to 5 remains, then row 5 alone.
    QTest::newRow("unmarking from the top") << "3 +5 ^3 ^4" << 5 << 5 << " 1 of 25";
    // The last Ctrl+click would leave nothing marked, so row 5 stays: a block list does not become
    // empty by clicks.
    QTest::newRow("unmarking every item keeps the block")
        << "3 +5 ^3 ^4 ^5" << 5 << 5 << " 1 of 25";
  }

  void blockListsHighlightTheWholeBlockAfterEachClick() {
    QFETCH(QString, clicks);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, label2);
    Fixture f;
    ClickItems(f.lists.list(2), clicks);
    QCOMPARE(HighlightedRows(f.lists.list(2)), Rows(first, last));
    QCOMPARE(f.selection.first(2), first + 1);
    QCOMPARE(f.selection.last(2), last + 1);
    QCOMPARE(f.lists.label2(2)->text(), label2);
  }

  void refillDefaultsActAsAClick_data() {
    QTest::addColumn<bool>("labelsClearedLast");
    QTest::addColumn<QString>("label2");
    QTest::newRow("defaults, then labels cleared") << true << QString();
    QTest::newRow("labels cleared, then defaults") << false << QString(" 1 of 25");
  }

  void refillDefaultsActAsAClick() {
    QFETCH(bool, labelsClearedLast);
    QFETCH(QString, label2);
    Fixture f;
    ClickItem(f.lists.list(1), 3);
    f.lists.clearLists();
    // Clearing also puts the selection back to item 1, so the earlier click on row 3 leaves no
    // trace.
    QCOMPARE(f.selection.first(1), int16_t{1});
    QCOMPARE(f.lists.list(1)->count(), 0);
    f.lists.fill(1, SectorLabels());
    if (!labelsClearedLast) f.lists.clearLabels();
    // Choosing the default writes the labels as a click does. Labels cleared before it are
    // therefore filled again, while clearing them after it leaves them blank with item 25 still
    // selected.
    f.lists.setDefaultItem(1, 24);
    if (labelsClearedLast) f.lists.clearLabels();
    QCOMPARE(f.selection.first(1), int16_t{25});
    QCOMPARE(f.selection.last(1), int16_t{25});
    QCOMPARE(f.lists.list(1)->currentRow(), 24);
    QCOMPARE(f.lists.label2(1)->text(), label2);
    // This row is already selected, so the click changes no highlight, yet it must still fill
    // labels that were cleared.
    ClickItem(f.lists.list(1), 24);  // the user's first click, on the default itself
    QCOMPARE(f.lists.label2(1)->text(), QString(" 1 of 25"));
  }

  void countedListsShowTheMarkedItemsAndKeepTheirFlags() {
    Fixture f;
    // The style changes more than the text: items 2, 9 and 21 count as 3 marks, where a block
    // would count 20 and highlight the gaps.
    f.lists.setLabelStyle(2, SelectionLabels::MarkedCount);
    ClickItem(f.lists.list(2), 1);
    ClickItem(f.lists.list(2), 8, Qt::ControlModifier);
    ClickItem(f.lists.list(2), 20, Qt::ControlModifier);
    QCOMPARE(f.lists.label2(2)->text(), QString(" 3 of 25"));
    QCOMPARE(f.selection.last(2), int16_t{21});
    QVERIFY(f.selection.IsMarked(2, 9));
    QVERIFY(!f.selection.IsMarked(2, 10));
    QCOMPARE(HighlightedRows(f.lists.list(2)), (QList<int>{1, 8, 20}));
  }

  void singleLabelStylesNameTheLastItemOrTheCount() {
    Fixture f;
    f.lists.setLabelStyle(0, SelectionLabels::LastItem);
    f.lists.setLabelStyle(1, SelectionLabels::MarkedOutOf);
    ClickItem(f.lists.list(0), 11);
    ClickItem(f.lists.list(1), 2);
    ClickItem(f.lists.list(1), 4, Qt::ControlModifier);
    // This style puts the item's number before its label and shows all 16 characters, not just 13.
    QCOMPARE(f.lists.label1(0)->text(), QString(" 12 Sector number 12"));
    QCOMPARE(f.lists.label1(1)->text(), QString(" 2 out of 25"));
    QCOMPARE(HighlightedRows(f.lists.list(1)), (QList<int>{2, 4}));
    QVERIFY(f.lists.label2(1)->isHidden());
  }

  // A table past the default limit: every one of 10,000 labels is an item,
  // and a Shift+click marks a block of 9,000 of them, counted in its labels.
  void tenThousandAccountsTakeABlockByShiftClick() {
    AccountSelection selection;
    SelectionLists lists(selection, 2);
    std::vector<std::string> labels;
    for (int i = 1; i <= 10000; ++i) labels.push_back("Account " + std::to_string(i));
    lists.fill(0, labels);
    lists.show();
    QCOMPARE(lists.list(0)->count(), 10000);
    // Rows 500 and 9499 are items 501 and 9500, so the block holds 9500 - 501 + 1 = 9000 items.
    ClickItems(lists.list(0), "500 +9499");
    QCOMPARE(selection.first(0), int16_t{501});
    QCOMPARE(selection.last(0), int16_t{9500});
    QCOMPARE(selection.MarkedCount(0), 9000);
    QVERIFY(selection.IsMarked(0, 9500));
    QVERIFY(!selection.IsMarked(0, 9501));
    QCOMPARE(lists.label1(0)->text(), QString("Account 501"));
    QCOMPARE(lists.label2(0)->text(), QString(" 9000 of 10000"));
    QCOMPARE(lists.label3(0)->text(), QString("Account 9500"));
  }

  void checkShowsTheMessageAndFocusesTheList() {
    Fixture f;
    ClickItem(f.lists.list(0), 0);
    ClickItem(f.lists.list(0), 9, Qt::ShiftModifier);
    ClickItem(f.lists.list(1), 5);
    ClickItem(f.lists.list(2), 20);
    corvane::testing::RecordingMessages messages;
    // List 0 ends at item 10 but list 1 starts at item 6, so the first rule fails and its message
    // is the only one shown.
    const std::vector<corvane::OrderRule> order{
        {0, 1, 0, "Overlapping, inconsistent selection of sectors and final demands."},
        {1, 2, 1, "never reached"}};
    QVERIFY(!f.lists.check({{0, "Select sectors."}}, order, messages, "Projections Error"));
    QCOMPARE(messages.Texts(), std::vector<std::string>{"Overlapping, inconsistent selection of "
                                                        "sectors and final demands."});
    // Asks for the focus child inside the lists, which is known even when the window is not the
    // active one.
    QCOMPARE(f.lists.focusWidget(), f.lists.list(0));
    // Item 11 now follows item 10 and precedes item 21, so both rules hold and no second message
    // is added.
    ClickItem(f.lists.list(1), 10);
    QVERIFY(f.lists.check({{0, "Select sectors."}}, order, messages, "Projections Error"));
    QCOMPARE(messages.shown.size(), size_t{1});
  }
};

QTEST_MAIN(SelectionListsTest)
#include "selection_lists_test.moc"
