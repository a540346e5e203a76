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
  for (int i = 1; i <= 25; ++i)
    labels.push_back(QString("Sector number%1").arg(i, 3).toStdString());
  return labels;
}

void ClickItem(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QListWidgetItem* item = list->item(row);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                    list->visualItemRect(item).center());
}

struct Fixture {
  Fixture() {
    lists.clearLists();
    for (int i = 0; i < 3; ++i) lists.fill(i, SectorLabels());
    lists.show();
  }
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
    lists.list(0)->item(0)->setSelected(true);
    lists.list(0)->item(2)->setSelected(true);
    QCOMPARE(lists.label1(0)->text(), QString("Agriculture, "));
    QCOMPARE(lists.label3(0)->text(), QString("Manufactures"));
    QCOMPARE(lists.list(0)->item(0)->text(), QString("Agriculture, forestry"));
  }

  void unmarkingEveryItemKeepsTheBlockAndItsLabels() {
    Fixture f;
    ClickItem(f.lists.list(2), 3);
    ClickItem(f.lists.list(2), 5, Qt::ShiftModifier);
    ClickItem(f.lists.list(2), 4, Qt::ControlModifier);
    QCOMPARE(f.lists.label2(2)->text(), QString(" 3 of 25"));  // 4..6, 5 unmarked inside
    ClickItem(f.lists.list(2), 3, Qt::ControlModifier);
    ClickItem(f.lists.list(2), 5, Qt::ControlModifier);
    QVERIFY(f.lists.list(2)->selectedItems().isEmpty());
    QCOMPARE(f.selection.first(2), int16_t{6});  // the block of the last mark standing
    QCOMPARE(f.selection.last(2), int16_t{6});
    QCOMPARE(f.lists.label2(2)->text(), QString(" 1 of 25"));
    QCOMPARE(f.lists.label3(2)->text(), QString("Sector number"));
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
    QCOMPARE(f.selection.first(1), int16_t{1});
    QCOMPARE(f.lists.list(1)->count(), 0);
    f.lists.fill(1, SectorLabels());
    if (!labelsClearedLast) f.lists.clearLabels();
    f.lists.setDefaultItem(1, 24);
    if (labelsClearedLast) f.lists.clearLabels();
    QCOMPARE(f.selection.first(1), int16_t{25});
    QCOMPARE(f.selection.last(1), int16_t{25});
    QCOMPARE(f.lists.list(1)->currentRow(), 24);
    QCOMPARE(f.lists.label2(1)->text(), label2);
    ClickItem(f.lists.list(1), 24);  // the user's first click, on the default itself
    QCOMPARE(f.lists.label2(1)->text(), QString(" 1 of 25"));
  }

  void countedListsShowTheMarkedItemsAndKeepTheirFlags() {
    Fixture f;
    f.lists.setLabelStyle(2, SelectionLabels::MarkedCount);
    ClickItem(f.lists.list(2), 1);
    ClickItem(f.lists.list(2), 8, Qt::ControlModifier);
    ClickItem(f.lists.list(2), 20, Qt::ControlModifier);
    QCOMPARE(f.lists.label2(2)->text(), QString(" 3 of 25"));
    QCOMPARE(f.selection.last(2), int16_t{21});
    QVERIFY(f.selection.IsMarked(2, 9));
    QVERIFY(!f.selection.IsMarked(2, 10));
  }

  void singleLabelStylesNameTheLastItemOrTheCount() {
    Fixture f;
    f.lists.setLabelStyle(0, SelectionLabels::LastItem);
    f.lists.setLabelStyle(1, SelectionLabels::MarkedOutOf);
    ClickItem(f.lists.list(0), 11);
    ClickItem(f.lists.list(1), 2);
    ClickItem(f.lists.list(1), 4, Qt::ControlModifier);
    QCOMPARE(f.lists.label1(0)->text(), QString(" 12 Sector number 12"));
    QCOMPARE(f.lists.label1(1)->text(), QString(" 2 out of 25"));
    QVERIFY(f.lists.label2(1)->isHidden());
  }

  void checkShowsTheMessageAndFocusesTheList() {
    Fixture f;
    ClickItem(f.lists.list(0), 0);
    ClickItem(f.lists.list(0), 9, Qt::ShiftModifier);
    ClickItem(f.lists.list(1), 5);
    ClickItem(f.lists.list(2), 20);
    corvane::testing::RecordingMessages messages;
    const std::vector<corvane::OrderRule> order{
        {0, 1, 0, "Overlapping, inconsistent selection of sectors and final demands."},
        {1, 2, 1, "never reached"}};
    QVERIFY(!f.lists.check({{0, "Select sectors."}}, order, messages, "Projections Error"));
    QCOMPARE(messages.Texts(), std::vector<std::string>{"Overlapping, inconsistent selection of "
                                                        "sectors and final demands."});
    QCOMPARE(f.lists.focusWidget(), f.lists.list(0));
    ClickItem(f.lists.list(1), 10);
    QVERIFY(f.lists.check({{0, "Select sectors."}}, order, messages, "Projections Error"));
    QCOMPARE(messages.shown.size(), size_t{1});
  }
};

QTEST_MAIN(SelectionListsTest)
#include "selection_lists_test.moc"
