// The program list and the type filter bar above it: columns, cell texts, filters, the
// selection the program commands act on, right clicks and the counters.

#include "helpers/MainRoadFixture.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QAccessible>
#include <QtTest>

namespace {

// selectedRows() promises no order, for example after Ctrl clicks from bottom to top, so the rows
// are sorted before they are compared. These are rows of the view; r.selectedKeys() gives program
// keys, and the two agree only while all programs are shown in table order.
QList<int> viewSelectedRows(const CQVTListView *list)
{
    QList<int> rows;
    for (const QModelIndex &i : list->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Lets a test write the expected keys inside QCOMPARE: a bare brace list has commas the macro
// would split at, while those inside the parentheses of a call are left alone.
QList<uint32_t> keys(std::initializer_list<uint32_t> k)
{
    return QList<uint32_t>(k);
}

} // namespace

// Most tests use smallList(): six programs with keys 0 to 5, where 0 to 2 belong to satellite 0
// and 3 to 5 to satellite 1, and keys 1 and 4 are radio. Clicks go to the real widgets, and the
// tests then compare what the view shows with what the document and the editor state hold.
class TestList : public QObject
{
    Q_OBJECT

private slots:
    void columnsAndLooks();
    void cellTexts();
    void oddTypesAndSignedServiceType();
    void treeAndTypeFilters_data();
    void treeAndTypeFilters();
    void checkedButtonRefills();
    void filterBarAtStart();
    void selectionFollowsTheView();
    void selectionHoldsEveryRow();
    void rightClicks_data();
    void rightClicks();
    void keyboardMenu();
    void modelKeepsItsContract();
};

void TestList::columnsAndLooks()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    CQVTListView *list = r.list();

    QStringList titles;
    QList<int> widths;
    // Titles and widths are gathered over all columns the model reports, so a column added or lost
    // changes the length of both lists and fails the comparisons.
    for (int c = 0; c < list->model().columnCount(); ++c) {
        titles << list->model().headerData(c, Qt::Horizontal).toString();
        widths << list->columnWidth(c);
    }
    QCOMPARE(titles, qsl({"Index", "Service Name", "TvRadioType", "Tp Index", "Service ID",
                          "TS ID", "Original Net ID", "Service Type", "Video PID", "Audio1 PID",
                          "Audio1 PID Track", "Audio2 PID", "PCR PID", "PMT PID",
                          "CA System ID", "Program Num", "Service Reserved"}));
    QCOMPARE(widths, (QList<int>{42, 91, 84, 63, 77, 42, 112, 91, 70, 77, 119, 77, 56, 56, 91,
                                 126, 119}));
    QCOMPARE(list->rowHeight(0), 20);
    QVERIFY(list->verticalHeader()->isHidden());
    QVERIFY(list->showGrid());
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(list->palette().color(QPalette::Base), QColor(128, 128, 64));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    QCOMPARE(list->model().index(0, 4).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), left);
    QVERIFY(!list->isSortingEnabled());

    // A click on a column title sorts the view, not the table, and selects nothing.
    QHeaderView *header = list->horizontalHeader();
    // Names and table bytes are copied before the click. QByteArray makes a copy of its own here,
    // so it stays a picture of the old order even if the records were moved.
    QStringList names = r.names();
    const QByteArray table(reinterpret_cast<const char *>(r.db().progs.data()),
                           sizeof(ProgRecord) * std::size_t(r.db().numProgs()));
    // 20 pixels into the section is well inside a title 91 pixels wide. A press at its edge would
    // take hold of the border to resize the column instead of sorting.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 20, header->height() / 2));
    // The expected order ignores upper and lower case, as the sorted view has to.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(r.names(), names);
    // Only the view may change its order. The records decide the order that is stored, so sorting
    // by a title must not touch them.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.db().progs.data()), table.size()), table);
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
}

void TestList::cellTexts()
{
    MainRoad r;
    DbBuilder b = smallList();
    // The values are set in the builder before the list is opened, so they also pass through
    // writing and loading the file.
    b.db().progs[3].u16VideoPid = 512;
    b.db().progs[3].u32ServiceType = 1;
    b.db().progs[3].u16CaSystemId = 2600;
    QVERIFY(r.openBuilt(b));

    QStringList row;
    for (int c = 0; c < 17; ++c)
        row << r.list()->model().index(3, c).data().toString();
    // Row 3 shows why two columns look alike: "Index" is the row plus one, 4, while "Program Num"
    // is the key, 3. The transponder cell is put together from its name, frequency, symbol rate
    // and polarization.
    QCOMPARE(row, qsl({"4", "中央电视台", "TV", "中央台-3840-27500-Horizontal", "201", "0", "0",
                       "1", "512", "0", "Stereo", "0", "0", "0", "2600", "3", ""}));
    QCOMPARE(r.list()->model().index(3, 1).data(Qt::ToolTipRole).toString(),
             QStringLiteral("中央电视台"));

    // "Index" counts the rows of this fill; "Program Num" is the program's key.
    r.clickTree(r.satItem(1));
    QCOMPARE(r.column(0), qsl({"1", "2", "3"}));
    // Satellite 1 owns keys 3 to 5. These stay as they are in a narrowed view, whereas the index
    // starts again at 1.
    QCOMPARE(r.column(15), qsl({"3", "4", "5"}));
    QCOMPARE(r.column(2), qsl({"TV", "Radio", "TV"}));
}

void TestList::oddTypesAndSignedServiceType()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    // States the tables can reach through edits, not through loading.
    r.db().progs[0].u8ProgType = 3;
    r.db().progs[1].u8ProgType = 0;
    r.db().progs[2].u32ServiceType = 0x80000001u;
    r.db().tps[0].u16TpIndex = 77; // the first two programs lose their transponder

    QTest::mouseClick(r.form()->radioButton(), Qt::LeftButton, {});
    // The type is matched by bits, 1 for TV and 2 for radio. ZDF now has 3 and passes both
    // filters; DLF has 0 and passes neither, so it is missing here although it was a radio
    // program.
    QCOMPARE(r.names(), qsl({"ZDF", "中国之声"}));
    QTest::mouseClick(r.form()->tvButton(), Qt::LeftButton, {});
    QCOMPARE(r.names(), qsl({"ZDF", "Arte", "中央电视台", "CCTV-4"}));
    // A type other than plain TV or radio has its own text, and the spelling is part of what is
    // checked.
    QCOMPARE(r.column(2).first(), QStringLiteral("Unknow"));
    // No transponder has the index ZDF refers to any more, so the cell must stay empty instead of
    // showing another transponder.
    QCOMPARE(r.column(3).first(), QString());
    // The second row is Arte. Its service type is shown as a signed number: 0x80000001 is
    // 2147483649, and less 4294967296 that is -2147483647.
    QCOMPARE(r.column(7).at(1), QStringLiteral("-2147483647"));
}

void TestList::treeAndTypeFilters_data()
{
    // The digits are the satellite and then the transponder within it, so "tp10" is the first
    // transponder of the second satellite.
    QTest::addColumn<QString>("target"); // root, sat<s>, tp<s><k>
    QTest::addColumn<QString>("type");   // TV, Radio, TV/Radio
    QTest::addColumn<QStringList>("names");

    QTest::newRow("all, TV") << QStringLiteral("root") << QStringLiteral("TV")
                             << qsl({"ZDF", "Arte", "中央电视台", "CCTV-4"});
    QTest::newRow("all, radio") << QStringLiteral("root") << QStringLiteral("Radio")
                                << qsl({"DLF", "中国之声"});
    QTest::newRow("Astra, radio") << QStringLiteral("sat0") << QStringLiteral("Radio")
                                  << qsl({"DLF"});
    QTest::newRow("中央台, TV") << QStringLiteral("tp10") << QStringLiteral("TV")
                                << qsl({"中央电视台", "CCTV-4"});
    QTest::newRow("中央台, both") << QStringLiteral("tp10") << QStringLiteral("TV/Radio")
                                  << qsl({"中央电视台", "中国之声", "CCTV-4"});
    // A transponder without radio programs must give an empty list, not fall back to the programs
    // of its satellite.
    QTest::newRow("Tp B, radio: empty") << QStringLiteral("tp01") << QStringLiteral("Radio")
                                        << QStringList();
}

void TestList::treeAndTypeFilters()
{
    QFETCH(QString, target);
    QFETCH(QString, type);
    QFETCH(QStringList, names);

    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    QModelIndex item = r.tree()->rootItem();
    if (target.startsWith(QLatin1String("sat"))) {
        item = r.satItem(target.mid(3).toInt());
    } else if (target.startsWith(QLatin1String("tp"))) {
        const int s = target.mid(2, 1).toInt();
        // A transponder has no place on screen while its satellite is collapsed, so the branch is
        // opened before the item is clicked.
        r.tree()->expand(r.satItem(s));
        item = r.tpItem(s, target.mid(3, 1).toInt());
    }
    r.clickTree(item);
    QRadioButton *button = type == QLatin1String("TV")      ? r.form()->tvButton()
                           : type == QLatin1String("Radio") ? r.form()->radioButton()
                                                            : r.form()->tvRadioButton();
    // Checking the text first makes sure the button picked above is the one the data row means.
    QCOMPARE(button->text(), type);
    QTest::mouseClick(button, Qt::LeftButton, {});

    QCOMPARE(r.names(), names);
    QVERIFY(button->isChecked());
    // The mask has one bit for each type: TV is 1, radio is 2, and both together are 3.
    QCOMPARE(r.es().u8ProgTypeMask,
             uint8_t(type == QLatin1String("TV") ? 1 : type == QLatin1String("Radio") ? 2 : 3));
    // The counters are the database's totals, whatever the view.
    QCOMPARE(r.counters(), qsl({"2", "4", "2", "6", "3"}));
    // The tree's choice is kept: the other buttons refill the same satellite or transponder.
    QTest::mouseClick(r.form()->tvRadioButton(), Qt::LeftButton, {});
    // A refill of the list must not rebuild the tree or move its current item, otherwise the next
    // filter click would show other programs.
    QCOMPARE(r.tree()->currentIndex(), item);
}

void TestList::checkedButtonRefills()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    // A copy of ZDF under a new name, so a TV program on the same transponder.
    ProgRecord extra = r.db().progs[0];
    gbk::storeField(extra.acName, QStringLiteral("Extra"));
    QCOMPARE(appendProgram(r.db(), extra, 6), 1);
    // The record went into the tables behind the back of the view, which therefore still shows six
    // rows. This makes sure the seventh comes from the click and not from the append.
    QCOMPARE(r.names().size(), 6);

    QVERIFY(r.form()->tvRadioButton()->isChecked());
    // The button is checked already, so this click sends clicked but no toggled signal. A refill
    // tied to toggled would never happen here.
    QTest::mouseClick(r.form()->tvRadioButton(), Qt::LeftButton, {});
    QCOMPARE(r.names().size(), 7);
    QCOMPARE(r.names().last(), QStringLiteral("Extra"));
    // The new record is TV: that counter goes from 4 to 5 and the total from 6 to 7, while radio
    // stays at 2.
    QCOMPARE(r.counters(), qsl({"2", "5", "2", "7", "3"}));
}

void TestList::filterBarAtStart()
{
    // No list is opened yet, so this is the state the editor starts in: all counters at zero and
    // both types shown.
    MainRoad r;
    QCOMPARE(r.counters(), qsl({"0", "0", "0", "0", "0"}));
    QVERIFY(r.form()->tvRadioButton()->isChecked());
    QVERIFY(!r.form()->tvButton()->isChecked());
    QVERIFY(!r.form()->radioButton()->isChecked());
    QCOMPARE(r.es().u8ProgTypeMask, uint8_t(3));

    // Each counter is announced with what it counts and its value, as a screen reader
    // reads it through the accessibility interface.
    auto announced = [](QLabel *label) {
        // A label without an accessibility interface gives an empty name, so the comparison fails
        // with a readable message instead of a crash.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(label);
        return a ? a->text(QAccessible::Name) : QString();
    };
    QCOMPARE(announced(r.form()->satCounter()), u"Satellites: 0"_qs);
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    // The same labels are asked again after a list is opened, since a name set once at the start
    // would go on announcing 0.
    const QList<QPair<QLabel *, const char *>> counters = {
        {r.form()->satCounter(), "Satellites: 2"},
        {r.form()->tvCounter(), "TV programs: 4"},
        {r.form()->radioCounter(), "Radio programs: 2"},
        {r.form()->tvRadioCounter(), "TV and radio programs: 6"},
        {r.form()->tpCounter(), "Transponders: 3"}};
    for (const auto &[label, name] : counters)
        QCOMPARE(announced(label), QString::fromUtf8(name));
    // The type buttons are announced by the text they show.
    QCOMPARE(QAccessible::queryAccessibleInterface(r.form()->tvButton())->text(QAccessible::Name),
             u"TV"_qs);
    QCOMPARE(QAccessible::queryAccessibleInterface(r.frame->documentLabel())
                 ->text(QAccessible::Name),
             u"Current file: userdb.bin"_qs);
}

void TestList::selectionFollowsTheView()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));

    r.clickList(1);
    r.clickList(4, Qt::LeftButton, Qt::ControlModifier);
    r.clickList(0, Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(r.selectedKeys(), keys({0, 1, 4})); // list order, not click order
    // The keyboard selects too.
    QTest::keyClick(r.list(), Qt::Key_Down);
    // The last click was on row 0, so Down moves to row 1 and replaces the three selected rows.
    // With Shift the next Down extends from there to row 2.
    QCOMPARE(r.selectedKeys(), keys({1}));
    QTest::keyClick(r.list(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(r.selectedKeys(), keys({1, 2}));

    // Keys, not rows: in a satellite view the first row is program 3.
    r.clickTree(r.satItem(1));
    // Both places are checked, the keys the document holds and the rows marked in the view. If
    // only one were emptied, a command could act on programs the user does not see selected.
    QVERIFY(r.selectedKeys().isEmpty());
    QVERIFY(viewSelectedRows(r.list()).isEmpty());
    r.clickList(2);
    r.clickList(0, Qt::LeftButton, Qt::ControlModifier);
    // In this view rows 0 and 2 are programs 3 and 5. Passing on row numbers would make a command
    // act on programs 0 and 2 of the other satellite.
    QCOMPARE(r.selectedKeys(), keys({3, 5}));

    // Every refill empties the selection: a filter button too.
    QTest::mouseClick(r.form()->tvButton(), Qt::LeftButton, {});
    QVERIFY(r.selectedKeys().isEmpty());
    QVERIFY(viewSelectedRows(r.list()).isEmpty());
}

void TestList::selectionHoldsEveryRow()
{
    MainRoad r;
    DbBuilder b;
    b.tp(b.sat(QStringLiteral("Big")), QStringLiteral("Tp"), 11000);
    // A long list, so that a selection kept in a buffer of limited size, or only for the rows on
    // screen, would come out short.
    for (int i = 0; i < 2100; ++i)
        b.prog(0, QStringLiteral("P%1").arg(i));
    QVERIFY(r.openBuilt(b));
    // Key presses act on the widget with the focus, and Ctrl+A has to reach the list.
    r.list()->setFocus();
    QTest::keyClick(r.list(), Qt::Key_A, Qt::ControlModifier);

    QCOMPARE(viewSelectedRows(r.list()).size(), 2100);
    const std::vector<uint32_t> &keys = r.app->doc().view().selection();
    QCOMPARE(keys.size(), std::size_t(2100));
    // The first and last key together with the count show that the keys run in list order from 0
    // to 2099.
    QCOMPARE(keys.front(), 0u);
    QCOMPARE(keys.back(), 2099u);
}

void TestList::rightClicks_data()
{
    QTest::addColumn<QList<int>>("selected"); // rows left-clicked first
    QTest::addColumn<int>("row");             // right-clicked row, -1 below the last
    QTest::addColumn<uint>("curIndex");
    QTest::addColumn<QList<int>>("after"); // rows selected in the view and as keys

    QTest::newRow("no selection: the row becomes it")
        << QList<int>() << 2 << 2u << QList<int>{2};
    QTest::newRow("a selection stays") << QList<int>{1} << 4 << 4u << QList<int>{1};
    QTest::newRow("on a selected row") << QList<int>{0, 3} << 3 << 3u << QList<int>{0, 3};
    // A click below the last row has no program under it, so the current index becomes 0xffffffff,
    // the 32-bit form of -1. An existing selection is still kept.
    QTest::newRow("below the last row, no selection")
        << QList<int>() << -1 << 0xffffffffu << QList<int>();
    QTest::newRow("below the last row, a selection stays")
        << QList<int>{1} << -1 << 0xffffffffu << QList<int>{1};
}

void TestList::rightClicks()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, row);
    QFETCH(uint, curIndex);
    QFETCH(QList<int>, after);

    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    // The selection the command acts on is the one in force when its menu opens.
    QStringList commands;
    QList<uint32_t> keysAtCommand;
    uint32_t curAtCommand = 0;
    // Taken at the moment the menu is about to open. Afterwards the delete has changed both the
    // selection and the rows, so looking at the end would come too late.
    QObject::connect(r.list(), &CQVTListView::menuAboutToOpen, [&] {
        keysAtCommand = r.selectedKeys();
        curAtCommand = r.es().u32CurIndex;
    });
    for (const char *name : {"actionAddProg", "actionDeleteProg", "actionEditProg",
                             "actionMoveProg"}) {
        const QString objectName = QString::fromLatin1(name);
        // objectName is captured by value because it is gone after each round of the loop, while
        // commands is shared by all four connections and collects the actions in the order they
        // run.
        QObject::connect(r.frame->action(objectName), &QAction::triggered,
                         [&commands, objectName] { commands << objectName; });
    }
    // The first click is a plain one and starts a new selection; the others hold Ctrl and add to
    // it.
    for (int i = 0; i < selected.size(); ++i)
        r.clickList(selected.at(i), Qt::LeftButton,
                    i == 0 ? Qt::NoModifier : Qt::ControlModifier);

    QPoint pos;
    if (row >= 0) {
        pos = r.list()->visualRect(r.list()->model().index(row, 2)).center();
    } else {
        // Row 5 is the last of the six programs, so 30 pixels below its bottom edge lies empty
        // space of the list.
        const QRect last = r.list()->visualRect(r.list()->model().index(5, 2));
        pos = QPoint(last.center().x(), last.bottom() + 30);
    }
    // The choice has to be set before the right click, because the menu opens and is answered
    // while that click is being handled.
    r.pickFromNextMenu(QStringLiteral("actionDeleteProg"));
    QTest::mouseClick(r.list()->viewport(), Qt::RightButton, {}, pos);

    QCOMPARE(curAtCommand, uint32_t(curIndex));
    QList<uint32_t> expectedKeys;
    for (int k : after)
        expectedKeys << uint32_t(k);
    // The rows of the data table can serve as keys here, since the whole list is shown in table
    // order.
    QCOMPARE(keysAtCommand, expectedKeys);
    QCOMPARE(r.menusShown, 1);
    QCOMPARE(r.lastMenu->texts,
             qsl({"Add New Program", "Delete Program", "Edit Program", "Move Program",
                  "Sort Programs...", "", "Import &Programs...", "Export S&hown Programs...", "",
                  "Rena&me Programs...", "&Set Field...", "&Keep Only Shown", "Delete S&hown"}));
    QCOMPARE(r.lastMenu->objectNames,
             qsl({"actionAddProg", "actionDeleteProg", "actionEditProg", "actionMoveProg",
                  "actionSortProgs", "", "actionImportPrograms", "actionExportShown", "",
                  "actionRenameProgs", "actionSetField", "actionKeepShown",
                  "actionDeleteShown"}));
    // The menu opens 40 pixels to the right of the pointer, measured from the viewport where the
    // click took place.
    QCOMPARE(r.lastMenu->pos, r.list()->viewport()->mapToGlobal(pos) + QPoint(40, 0));
    // "Delete Program" is offered only when there is a selection to delete.
    QCOMPARE(commands, after.isEmpty() ? QStringList() : QStringList{u"actionDeleteProg"_qs});
    // After a delete the row that took the first deleted row's place is chosen.
    const QList<int> chosen = after.isEmpty() ? QList<int>() : QList<int>{after.first()};
    // With rows 0 and 3 deleted, for example, row 0 is selected again, now holding what was
    // program 1. When nothing was deleted there is nothing to choose.
    QCOMPARE(viewSelectedRows(r.list()), chosen);
}

void TestList::keyboardMenu()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    r.clickList(2);
    r.list()->setFocus();
    // The arrow key moves from row 2 to row 3, so the menu below has to take its row from the
    // keyboard position and not from the last click.
    QTest::keyClick(r.list(), Qt::Key_Down);
    QCOMPARE(r.selectedKeys(), keys({3}));

    QTest::keyClick(r.list(), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(r.menusShown, 1);
    QCOMPARE(r.es().u32CurIndex, 3u);

    // Stands for the event the platform sends for the Menu key, in addition to the key press
    // itself. The list has to take the two as one wish.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(r.list(), &menuKey);
    QCOMPARE(r.menusShown, 2);
    QCOMPARE(r.lastMenu->objectNames.first(), u"actionAddProg"_qs);
    // The press right after the event opens nothing, but it is passed over only once: the next
    // press comes without an event of its own and opens the third menu.
    QTest::keyClick(r.list(), Qt::Key_Menu); // the same key press: nothing more
    QCOMPARE(r.menusShown, 2);
    QTest::keyClick(r.list(), Qt::Key_Menu);
    QCOMPARE(r.menusShown, 3);
}

void TestList::modelKeepsItsContract()
{
    MainRoad r;
    // Attached before a list is opened, so it watches every later change of the model: the first
    // fill, the refills by tree and filter, and the change to an empty list. In QtTest mode a
    // broken rule fails this test, although most steps check nothing themselves.
    QAbstractItemModelTester tester(&r.list()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    r.clickTree(r.satItem(1));
    QTest::mouseClick(r.form()->radioButton(), Qt::LeftButton, {});
    r.clickTree(r.tree()->rootItem());
    DbBuilder empty;
    // An empty list after a full one makes the model remove all its rows, a step where row counts
    // and signals easily disagree.
    QVERIFY(r.openBuilt(empty, QStringLiteral("empty.bin")));
    QCOMPARE(r.list()->model().rowCount(), 0);
}

// As the test class is defined in this source file, its moc code is included below it; QTEST_MAIN
// supplies the main function that runs the slots.
QTEST_MAIN(TestList)
#include "tst_list.moc"
