// The program list's context-menu commands, driven through the real menu and dialogs: what
// the list and the counters show afterwards, what the tables hold, and that a file saved
// after deletes and moves is the one qvt-cli makes from the same operations.

#include "helpers/CommandAnswers.h"
#include "helpers/MainRoadFixture.h"
#include "helpers/TenPrograms.h"

#include "db/queries.h"

#include <QSignalSpy>
#include <QtTest>

using answers::chooseValue;
using answers::field;
using answers::type;

namespace {

// Each test builds its own database and main window, queues an answer for the dialog it may meet,
// then picks a command from the list's context menu. The order matters: menu and dialog run inside
// the simulated click, so their answers must be in place before chooseInList, and what the dialog
// showed can be read once it returns. The checks then go over names, counters, records and
// collected messages, and commands that must change nothing are compared with a snapshot of the
// tables. The last test also writes down its steps as text operations and compares the saved
// files.
const QStringList kAll = qsl({"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"});

// Right-clicks list row `row` (-1: the empty space below the last row) and picks the menu
// entry with this objectName.
void chooseInList(MainRoad &r, int row, const char *action)
{
    r.pickFromNextMenu(QString::fromLatin1(action));
    if (row >= 0) {
        r.clickList(row, Qt::RightButton);
        return;
    }
    QWidget *viewport = r.list()->viewport();
    // The point lies 20 pixels in and 4 pixels above the viewport's lower edge. It is empty space
    // only while the rows do not reach the bottom, so this needs a short list in a tall enough
    // window.
    const QPoint below(20, viewport->height() - 4);
    // A failed QVERIFY returns from this helper alone: no click is made, and the calling test goes
    // on to its own checks.
    QVERIFY(r.list()->rowAt(below.y()) < 0);
    QTest::mouseClick(viewport, Qt::RightButton, {}, below);
}

// The program keys of list rows, as "Program Num" shows them: "k,k,...".
QString keysOf(const MainRoad &r, const QList<int> &rows)
{
    // The rows are zero-based positions in the current view, the keys positions in the whole
    // program table, so they differ once a view leaves programs out. Each row must exist, as at()
    // does not accept an index past the end.
    const QStringList keys = r.column(int(ProgColumn::ProgramNum));
    QStringList picked;
    for (int row : rows)
        picked << keys.at(row);
    return picked.join(u',');
}

// Returns an empty string when each record's key equals its table row, else a text for the first
// one that differs, ready to be the failure message. Deletes and moves shift records, so keys must
// be renumbered: with p1 deleted, p2 sits in row 1 and needs key 1.
QString keysMismatch(const UserDb &db)
{
    for (int r = 0; r < db.numProgs(); ++r)
        if (db.progs[static_cast<std::size_t>(r)].u16ProgIndex != r)
            return QStringLiteral("program row %1 has key %2")
                .arg(r)
                .arg(db.progs[static_cast<std::size_t>(r)].u16ProgIndex);
    return {};
}

// Joins caption and text, so one comparison of the whole list checks the number of messages, their
// order and both parts of each.
QStringList messageTexts(const FakePrompts &p)
{
    QStringList texts;
    for (const auto &m : p.messages)
        texts << m.caption + u": "_qs + m.text;
    return texts;
}

// Shows the context menus as a user sees them: a real popup, which takes the focus from the
// list and gives it back when it closes, and a mouse click on the entry with this
// objectName.
void clickEntriesOfShownMenus(MainRoad &r, const QString &pick)
{
    // The runner stays installed for later menus, after this function has returned, so it holds
    // its own copy of pick.
    r.list()->setMenuRunner([pick](QMenu &menu, const QPoint &pos) {
        // exec() blocks until the menu closes, so the click is posted beforehand and runs in the
        // menu's own event loop, once the popup is up. With the menu as context object, the call
        // is dropped if the menu is destroyed first.
        QTimer::singleShot(0, &menu, [&menu, pick] {
            for (QAction *a : menu.actions()) {
                if (a->objectName() == pick) {
                    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(a).center());
                    return;
                }
            }
            // Without a matching entry nothing would end exec() and the test would hang; closing
            // the menu lets the checks that follow report the failure.
            menu.close();
        });
        menu.exec(pos);
    });
}

} // namespace

// Qt Test finds these slots by name. A slot ending in _data fills a table, and the test of the
// same name runs once for each row, fetching the columns by the names given to addColumn.
class TestProgCommands : public QObject
{
    Q_OBJECT

private slots:
    void addProgram_data();
    void addProgram();
    void addFromShownMenu_data();
    void addFromShownMenu();
    void addRefusedWhenTableFull();
    void typeLimitRefusesAddAndEdit_data();
    void typeLimitRefusesAddAndEdit();
    void editProgram_data();
    void editProgram();
    void deletePrograms_data();
    void deletePrograms();
    void movePrograms_data();
    void movePrograms();
    void moveThatDoesNotFitIsExplained();
    void moveCancelled();
    void nothingToActOn_data();
    void nothingToActOn();
    void savedFileMatchesQvtCli();
};

void TestProgCommands::addProgram_data()
{
    // clicked: the list row right-clicked, -1 below the last row; tp: the transponder
    // chosen in the dialog, -1 to keep what it shows.
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("progType");
    QTest::addColumn<int>("tp");
    // nameShown and tpShown are what the dialog holds on opening, before the test types into it.
    QTest::addColumn<QString>("nameShown");
    QTest::addColumn<int>("tpShown");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("satIndex");
    // The middle three counters are TV, radio and all programs. The ten programs start at 7, 3 and
    // 10, so a new TV program gives 8, 3 and 11, a new radio program 7, 4 and 11.
    QTest::addColumn<QStringList>("counters");

    QTest::newRow("all, from p3") << u"all"_qs << 3 << 1 << -1 << u"p3"_qs << 2
                                  << kAll + qsl({"new"}) << 1
                                  << qsl({"2", "8", "3", "11", "3"});
    QTest::newRow("transponder view, nothing under the click")
        << u"tp A"_qs << -1 << 2 << -1 << QString() << 0
        << qsl({"p0", "p1", "p4", "p7", "p9", "new"}) << 0 << qsl({"2", "7", "4", "11", "3"});
    QTest::newRow("transponder view, template from the view")
        << u"tp A"_qs << 1 << 2 << -1 << u"p1"_qs << 0
        << qsl({"p0", "p1", "p4", "p7", "p9", "new"}) << 0 << qsl({"2", "7", "4", "11", "3"});
    // p3 serves only as the template. With transponder 0 the new program falls under satellite 0,
    // so the Hotbird view still lists its three programs and the addition shows in the counters
    // alone.
    QTest::newRow("satellite view, another satellite's transponder chosen")
        << u"sat Hotbird"_qs << 0 << 1 << 0 << u"p3"_qs << 2 << qsl({"p3", "p5", "p8"}) << 0
        << qsl({"2", "8", "3", "11", "3"});
}

void TestProgCommands::addProgram()
{
    QFETCH(QString, view);
    QFETCH(int, clicked);
    QFETCH(int, progType);
    QFETCH(int, tp);
    QFETCH(QString, nameShown);
    QFETCH(int, tpShown);
    QFETCH(QStringList, listed);
    QFETCH(int, satIndex);
    QFETCH(QStringList, counters);
    MainRoad r;
    DbBuilder b = tenPrograms();
    QVERIFY(r.openBuilt(b));
    showView(r, view);
    QString name;
    int tpValue = -1;
    r.prompts.dialogHandlers.enqueue(answers::ok([&](QDialog &d) {
        // Both fields are read before the lines below overwrite them. The captured locals outlive
        // the dialog, which is finished when chooseInList returns.
        name = field<QLineEdit>(d, "nameEdit")->text();
        tpValue = field<QComboBox>(d, "tpCombo")->currentData().toInt();
        type(d, "nameEdit", u"new"_qs);
        chooseValue(d, "progTypeCombo", progType);
        if (tp >= 0)
            chooseValue(d, "tpCombo", tp);
    }));

    chooseInList(r, clicked, "actionAddProg");

    QCOMPARE(name, nameShown);
    QCOMPARE(tpValue, tpShown);
    QCOMPARE(r.names(), listed);
    QCOMPARE(r.counters(), counters);
    // The ten programs fill rows 0 to 9, so the added one is row 10 with key 10, whichever view or
    // row it was added from.
    const ProgRecord &p = r.db().progs[10];
    QCOMPARE(gbk::decodeField(p.acName), u"new"_qs);
    QCOMPARE(p.u8ProgType, uint8_t(progType));
    QCOMPARE(p.u16ProgIndex, uint16_t(10));
    // The program belongs to the satellite of the transponder it was given.
    QCOMPARE(p.u16SatIndex, uint16_t(satIndex));
    // The new program is selected where the view shows it.
    QCOMPARE(r.selectedKeys(),
             listed.contains(u"new"_qs) ? QList<uint32_t>{10} : QList<uint32_t>());
    QVERIFY(r.prompts.messages.isEmpty());
    QVERIFY(r.app->doc().isModified());
}

void TestProgCommands::addFromShownMenu_data()
{
    // edited: before, Edit Program on this row of the view of all programs gives it the
    // transponder H (-1: no edit); then a click on transponder H in the tree, and Add New
    // Program from a right click on this row of the list (-1: below the last row).
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("nameShown");
    QTest::addColumn<int>("typeShown");
    QTest::addColumn<int>("serviceIdShown");

    // H lists p3 p5 p8.
    QTest::newRow("on a row: a copy of it") << -1 << 1 << u"p5"_qs << 2 << 105;
    QTest::newRow("below the rows: an empty record") << -1 << -1 << QString() << 0 << 0;
    // The edited program is the list's current one when the tree is clicked; in the view
    // of H it is the first row.
    QTest::newRow("below the rows after an edit moved a program there")
        << 0 << -1 << QString() << 0 << 0;
    // The edit puts p0 on H as well, so the view lists p0 p3 p5 p8 and p5 is row 2; without the
    // edit it is row 1.
    QTest::newRow("on a row after an edit moved a program there") << 0 << 2 << u"p5"_qs << 2
                                                                   << 105;
}

void TestProgCommands::addFromShownMenu()
{
    QFETCH(int, edited);
    QFETCH(int, clicked);
    QFETCH(QString, nameShown);
    QFETCH(int, typeShown);
    QFETCH(int, serviceIdShown);
    MainRoad r;
    DbBuilder b = tenPrograms();
    QVERIFY(r.openBuilt(b));
    // Focus can leave the list and come back only in an active window, and that exchange is what
    // the shown menu is meant to bring about.
    r.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(r.frame.get()));
    if (edited >= 0) {
        r.prompts.dialogHandlers.enqueue(
            answers::ok([](QDialog &d) { chooseValue(d, "tpCombo", 2); }));
        // This edit has to come before clickEntriesOfShownMenus, whose runner clicks Add New
        // Program in whatever menu opens.
        chooseInList(r, edited, "actionEditProg");
        QCOMPARE(r.db().progs[static_cast<std::size_t>(edited)].u16TpIndex, uint16_t(2));
    }
    // The first transponder of the second satellite is H, number 2 in the transponder table: the
    // value chosen in the edit above and expected in the dialog below.
    r.clickTree(r.tpItem(1, 0));
    // Some cases expect an empty name, so the start value is a text no program has: if the dialog
    // never opens, the comparison fails instead of passing by chance.
    QString name = u"no dialog"_qs;
    int typeValue = -1;
    int tpValue = -1;
    QString serviceId;
    r.prompts.dialogHandlers.enqueue(answers::cancel([&](QDialog &d) {
        name = field<QLineEdit>(d, "nameEdit")->text();
        typeValue = field<QComboBox>(d, "progTypeCombo")->currentData().toInt();
        tpValue = field<QComboBox>(d, "tpCombo")->currentData().toInt();
        serviceId = field<QLineEdit>(d, "serviceIdEdit")->text();
    }));
    clickEntriesOfShownMenus(r, u"actionAddProg"_qs);

    chooseInList(r, clicked, "actionAddProg");

    QCOMPARE(name, nameShown);
    QCOMPARE(typeValue, typeShown);
    QCOMPARE(serviceId, QString::number(serviceIdShown));
    // The view's transponder is preset in every case.
    QCOMPARE(tpValue, 2);
}

void TestProgCommands::addRefusedWhenTableFull()
{
    MainRoad r;
    DbBuilder b;
    const int tp = b.tp(b.sat(u"Full"_qs), u"T"_qs, 11000);
    // Fills the table to its 7970 programs: rows 0 to 6499 are TV, the remaining 1470 radio.
    for (int i = 0; i < kMaxProg; ++i)
        b.prog(tp, QStringLiteral("P%1").arg(i), i < kMaxTvProg ? 1 : 2);
    QVERIFY(r.openBuilt(b));
    // This answer should stay unused. If the dialog did open, it would be accepted with a TV
    // program, and the dialog count would give it away.
    r.prompts.dialogHandlers.enqueue(answers::ok([](QDialog &d) {
        chooseValue(d, "progTypeCombo", 1);
    }));
    const QByteArray before = tablesOf(r);

    chooseInList(r, 0, "actionAddProg");

    // The entry is offered disabled, with the reason as its prompt: no dialog is typed in
    // vain.
    QAction *add = r.frame->action(u"actionAddProg"_qs);
    QVERIFY(!add->isEnabled());
    QVERIFY2(add->statusTip().contains(u"program table is full"_qs), qPrintable(add->statusTip()));
    QCOMPARE(r.prompts.dialogsShown, 0);
    QVERIFY(r.prompts.messages.isEmpty());
    QVERIFY(tablesOf(r) == before);
    QCOMPARE(r.counters().at(3), u"7970"_qs);
    QVERIFY(!r.app->doc().isModified());
}

void TestProgCommands::typeLimitRefusesAddAndEdit_data()
{
    // A list of 6500 TV and 1469 radio programs (TV first): one more TV program would make
    // a file that no loader opens; the TV type is chosen in the dialog.
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("row"); // the row right-clicked
    QTest::addColumn<QString>("fix");
    QTest::newRow("add as TV") << u"actionAddProg"_qs << 0
                               << u"Make the new program a radio program"_qs;
    // The edit adds no record, but would raise the TV programs from 6500 to 6501. Row 6500 is the
    // first radio program, because rows count from 0.
    QTest::newRow("edit radio into TV") << u"actionEditProg"_qs << 6500
                                        << u"Leave this program a radio program"_qs;
}

void TestProgCommands::typeLimitRefusesAddAndEdit()
{
    QFETCH(QString, command);
    QFETCH(int, row);
    QFETCH(QString, fix);
    MainRoad r;
    DbBuilder b;
    const int tp = b.tp(b.sat(u"Full"_qs), u"T"_qs, 11000);
    // One program short of the full table, so Add New Program is still offered and only the limit
    // on TV programs can refuse it.
    for (int i = 0; i < kMaxProg - 1; ++i)
        b.prog(tp, QStringLiteral("P%1").arg(i), i < kMaxTvProg ? 1 : 2);
    QVERIFY(r.openBuilt(b));
    r.prompts.dialogHandlers.enqueue(answers::ok([](QDialog &d) {
        chooseValue(d, "progTypeCombo", 1);
    }));
    const QByteArray before = tablesOf(r);
    const QStringList countersBefore = r.counters();

    // The temporary byte array lives until the end of this statement, and chooseInList copies the
    // name into a QString, so the pointer is not kept.
    chooseInList(r, row, command.toLatin1().constData());

    // The type is known only once the dialog is accepted, so here the dialog is shown and the
    // refusal follows as a single message, unlike with a full table.
    QCOMPARE(r.prompts.dialogsShown, 1);
    QCOMPARE(r.prompts.messages.size(), 1);
    const FakePrompts::Message &m = r.prompts.messages.first();
    QCOMPARE(m.caption, u"Notice"_qs);
    QVERIFY2(m.text.startsWith(u"A channel list file holds at most 6500 TV programs, and this "
                               u"list has 6500."_qs),
             qPrintable(m.text));
    QVERIFY2(m.text.contains(fix + u", or delete a TV program first."_qs), qPrintable(m.text));
    QVERIFY(tablesOf(r) == before);
    QCOMPARE(r.counters(), countersBefore);
    QVERIFY(!r.app->doc().isModified());
}

void TestProgCommands::editProgram_data()
{
    // tp: the transponder chosen, -1 to keep it.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("progType");
    QTest::addColumn<int>("tp");
    QTest::addColumn<QString>("typeShown");
    QTest::addColumn<QStringList>("counters");
    QTest::addColumn<int>("satIndex");
    QTest::newRow("name only") << 0 << 1 << -1 << u"TV"_qs << qsl({"2", "7", "3", "10", "3"})
                               << 0;
    QTest::newRow("TV to radio") << 2 << 2 << -1 << u"Radio"_qs
                                 << qsl({"2", "6", "4", "10", "3"}) << 0;
    QTest::newRow("radio to TV") << 5 << 1 << -1 << u"TV"_qs << qsl({"2", "8", "2", "10", "3"})
                                 << 1;
    // p3 starts on transponder 2 of satellite 1. Transponder 0 belongs to satellite 0, so the
    // satellite index has to follow from 1 to 0 while the counters stay as they were.
    QTest::newRow("another satellite's transponder")
        << 3 << 1 << 0 << u"TV"_qs << qsl({"2", "7", "3", "10", "3"}) << 0;
}

void TestProgCommands::editProgram()
{
    QFETCH(int, row);
    QFETCH(int, progType);
    QFETCH(int, tp);
    QFETCH(QString, typeShown);
    QFETCH(QStringList, counters);
    QFETCH(int, satIndex);
    MainRoad r;
    DbBuilder b = tenPrograms();
    // Starting from 1 shows that an edit keeps the value already there and sets its mark on top: 1
    // + 2097152 = 2097153. The second edit must leave that number alone; adding the mark again
    // would give 4194305.
    b.db().progs[row].u32ServiceType = 1;
    QVERIFY(r.openBuilt(b));
    QString nameShown;
    r.prompts.dialogHandlers.enqueue(answers::ok([&](QDialog &d) {
        nameShown = field<QLineEdit>(d, "nameEdit")->text();
        type(d, "nameEdit", u"edited"_qs);
        chooseValue(d, "progTypeCombo", progType);
        if (tp >= 0)
            chooseValue(d, "tpCombo", tp);
    }));

    chooseInList(r, row, "actionEditProg");

    QCOMPARE(nameShown, kAll.at(row));
    QStringList names = kAll;
    names[row] = u"edited"_qs;
    QCOMPARE(r.names(), names);
    QCOMPARE(r.column(int(ProgColumn::TvRadioType)).at(row), typeShown);
    QCOMPARE(r.column(int(ProgColumn::ServiceType)).at(row), u"2097153"_qs);
    QCOMPARE(r.counters(), counters);
    QCOMPARE(r.db().progs[row].u16SatIndex, uint16_t(satIndex));
    const QString keys = keysMismatch(r.db());
    QVERIFY2(keys.isEmpty(), qPrintable(keys));
    QVERIFY(r.app->doc().isModified());

    // A second edit without changes keeps the mark and the counts.
    r.prompts.dialogHandlers.enqueue(answers::ok());
    chooseInList(r, row, "actionEditProg");
    QCOMPARE(r.column(int(ProgColumn::ServiceType)).at(row), u"2097153"_qs);
    QCOMPARE(r.counters(), counters);
    QVERIFY(r.prompts.messages.isEmpty());
}

void TestProgCommands::deletePrograms_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QList<int>>("selected"); // left-clicked rows
    // The right-clicked row decides only when no row is selected. Otherwise the selection is
    // deleted, even if the click falls outside it.
    QTest::addColumn<int>("rightClicked");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("counters");

    // p1 and p5 are radio and p3 is TV, so 7 TV, 3 radio and 10 in all become 6, 1 and 7.
    QTest::newRow("three rows") << u"all"_qs << QList<int>{1, 3, 5} << 3
                                << qsl({"p0", "p2", "p4", "p6", "p7", "p8", "p9"})
                                << qsl({"2", "6", "1", "7", "3"});
    QTest::newRow("the right-clicked row alone")
        << u"all"_qs << QList<int>{} << 4
        << qsl({"p0", "p1", "p2", "p3", "p5", "p6", "p7", "p8", "p9"})
        << qsl({"2", "6", "3", "9", "3"});
    QTest::newRow("the left-clicked row, not the right-clicked one")
        << u"all"_qs << QList<int>{2} << 5
        << qsl({"p0", "p1", "p3", "p4", "p5", "p6", "p7", "p8", "p9"})
        << qsl({"2", "6", "3", "9", "3"});
    QTest::newRow("in a transponder view") << u"tp A"_qs << QList<int>{0, 2} << 2
                                           << qsl({"p1", "p7", "p9"})
                                           << qsl({"2", "5", "3", "8", "3"});
    // The TV view lists p0 p2 p3 p4 p6 p8 p9, so its rows 0 and 6 are p0 and p9.
    QTest::newRow("in the TV view") << u"TV"_qs << QList<int>{0, 6} << 0
                                    << qsl({"p2", "p3", "p4", "p6", "p8"})
                                    << qsl({"2", "5", "3", "8", "3"});
}

void TestProgCommands::deletePrograms()
{
    QFETCH(QString, view);
    QFETCH(QList<int>, selected);
    QFETCH(int, rightClicked);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, counters);
    MainRoad r;
    DbBuilder b = tenPrograms();
    QVERIFY(r.openBuilt(b));
    // The view comes first, because the row numbers in selected and rightClicked are positions in
    // that view.
    showView(r, view);
    selectRows(r, selected);

    chooseInList(r, rightClicked, "actionDeleteProg");

    QCOMPARE(r.names(), listed);
    QCOMPARE(r.counters(), counters);
    // The list keeps its place: the row that took the first deleted row's place is chosen.
    const QModelIndexList chosen = r.list()->selectionModel()->selectedRows();
    // The size is checked before first() is used below, which needs a list that is not empty.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(r.list()->currentIndex().row(), chosen.first().row());
    QCOMPARE(r.selectedKeys().size(), 1);
    const QString keys = keysMismatch(r.db());
    QVERIFY2(keys.isEmpty(), qPrintable(keys));
    QVERIFY(r.app->doc().isModified());
    QCOMPARE(r.prompts.dialogsShown, 0);
    QVERIFY(r.prompts.messages.isEmpty());
}

void TestProgCommands::movePrograms_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QList<int>>("selected");
    // The row typed counts from 1 within the current view and is where the first moved program
    // ends up. The hint gives all rows of the view whatever the block's size: for two of ten
    // programs it still says 1-10, though 9 is the last row that fits.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("one down") << u"all"_qs << QList<int>{1} << u"4"_qs << u"1-10"_qs
                              << qsl({"p0", "p2", "p3", "p1", "p4", "p5", "p6", "p7", "p8",
                                      "p9"});
    QTest::newRow("a block up") << u"all"_qs << QList<int>{5, 6, 7} << u"2"_qs << u"1-10"_qs
                                << qsl({"p0", "p5", "p6", "p7", "p1", "p2", "p3", "p4", "p8",
                                        "p9"});
    // The target row is counted with the moved programs taken out: p1 p3 p5 p6 fill rows 1 to 4,
    // then p0 p2 p4 follow from row 5 in their old order.
    QTest::newRow("scattered rows down")
        << u"all"_qs << QList<int>{0, 2, 4} << u"5"_qs << u"1-10"_qs
        << qsl({"p1", "p3", "p5", "p6", "p0", "p2", "p4", "p7", "p8", "p9"});
    QTest::newRow("to the last row that fits")
        << u"all"_qs << QList<int>{0, 1} << u"9"_qs << u"1-10"_qs
        << qsl({"p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p0", "p1"});
    QTest::newRow("in the TV view") << u"TV"_qs << QList<int>{5} << u"1"_qs << u"1-7"_qs
                                    << qsl({"p8", "p0", "p2", "p3", "p4", "p6", "p9"});
    // The view lists p0 p1 p4 p7 p9, so row 4 is p9, which lands second among the programs of this
    // transponder.
    QTest::newRow("in a transponder view") << u"tp A"_qs << QList<int>{4} << u"2"_qs
                                           << u"1-5"_qs
                                           << qsl({"p0", "p9", "p1", "p4", "p7"});
}

void TestProgCommands::movePrograms()
{
    QFETCH(QString, view);
    QFETCH(QList<int>, selected);
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    QFETCH(QStringList, listed);
    MainRoad r;
    DbBuilder b = tenPrograms();
    QVERIFY(r.openBuilt(b));
    showView(r, view);
    selectRows(r, selected);
    QString hintSeen;
    r.prompts.dialogHandlers.enqueue(answers::moveTo(typed, &hintSeen));

    chooseInList(r, selected.first(), "actionMoveProg");

    QCOMPARE(hintSeen, hint);
    QCOMPARE(r.names(), listed);
    // The moved block stays selected, its first program in the row typed.
    QCOMPARE(r.selectedKeys().size(), selected.size());
    // The dialog counts rows from 1 and the list from 0, so a typed 4 means current row 3.
    QCOMPARE(r.list()->currentIndex().row(), typed.toInt() - 1);
    const QString keys = keysMismatch(r.db());
    QVERIFY2(keys.isEmpty(), qPrintable(keys));
    // A move changes only the order, so the counters stay at the values of the ten programs, in
    // narrowed views too.
    QCOMPARE(r.counters(), qsl({"2", "7", "3", "10", "3"}));
    QVERIFY(r.app->doc().isModified());
    QVERIFY(r.prompts.messages.isEmpty());
}

void TestProgCommands::moveThatDoesNotFitIsExplained()
{
    MainRoad r;
    DbBuilder b = tenPrograms();
    QVERIFY(r.openBuilt(b));
    selectRows(r, {0, 1, 2});
    // Three programs starting in row 9 would need rows 9 to 11 of a list of ten. The last start
    // that fits is 10 - 3 + 1 = 8, the number in the message.
    r.prompts.dialogHandlers.enqueue(answers::moveTo(u"9"_qs));
    const QByteArray before = tablesOf(r);

    chooseInList(r, 0, "actionMoveProg");

    QCOMPARE(messageTexts(r.prompts),
             QStringList{u"Notice: The 3 selected programs fit from row 1 to row 8 of this "
                         "list.\nNothing was moved."_qs});
    QCOMPARE(r.names(), kAll);
    QVERIFY(tablesOf(r) == before);
    QVERIFY(!r.app->doc().isModified());
}

void TestProgCommands::moveCancelled()
{
    MainRoad r;
    DbBuilder b = tenPrograms();
    QVERIFY(r.openBuilt(b));
    selectRows(r, {3});
    // Row 1 is a valid target for p3, so only the cancelling keeps the list as it is.
    r.prompts.dialogHandlers.enqueue(
        answers::cancel([](QDialog &d) { type(d, "moveToEdit", u"1"_qs); }));
    const QByteArray before = tablesOf(r);
    // Created after the file is opened and the row selected, so it counts only resets caused by
    // the command. Comparing names could not reveal a refill with the same contents.
    QSignalSpy refills(&r.list()->model(), &QAbstractItemModel::modelReset);

    chooseInList(r, 3, "actionMoveProg");

    QCOMPARE(r.prompts.dialogsShown, 1);
    QCOMPARE(refills.size(), 0);
    QCOMPARE(r.names(), kAll);
    QVERIFY(tablesOf(r) == before);
    QVERIFY(!r.app->doc().isModified());
}

void TestProgCommands::nothingToActOn_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("edit") << u"actionEditProg"_qs;
    QTest::newRow("delete") << u"actionDeleteProg"_qs;
    QTest::newRow("move") << u"actionMoveProg"_qs;
}

void TestProgCommands::nothingToActOn()
{
    QFETCH(QString, action);
    MainRoad r;
    DbBuilder b = tenPrograms();
    QVERIFY(r.openBuilt(b));
    // If a dialog opened all the same, it would be accepted, and the count of dialogs shown would
    // no longer be 0.
    r.prompts.dialogHandlers.enqueue(answers::ok());
    const QByteArray before = tablesOf(r);

    // Nothing selected, and the right click below the last row names no program.
    chooseInList(r, -1, qPrintable(action));

    QCOMPARE(r.prompts.dialogsShown, 0);
    QVERIFY(r.prompts.messages.isEmpty());
    QCOMPARE(r.names(), kAll);
    QVERIFY(tablesOf(r) == before);
    QVERIFY(!r.app->doc().isModified());
}

void TestProgCommands::savedFileMatchesQvtCli()
{
    MainRoad r;
    DbBuilder b = tenPrograms();
    QVERIFY(r.openBuilt(b, u"in.bin"_qs));
    QStringList ops;

    // All programs: delete three rows, then move two to row 4.
    selectRows(r, {1, 4, 6});
    // Keys are read before each command, since the command renumbers them. Here row and key are
    // still the same: "prog-delete:1,4,6".
    ops << u"prog-delete:"_qs + keysOf(r, {1, 4, 6});
    chooseInList(r, 1, "actionDeleteProg");
    selectRows(r, {0, 2});
    // The list is now p0 p2 p3 p5 p7 p8 p9 with keys 0 to 6, so rows 0 and 2 are p0 and p3. Moving
    // them to row 4 gives p2 p5 p7 p0 p3 p8 p9.
    ops << u"prog-move:"_qs + keysOf(r, {0, 2}) + u":4"_qs;
    r.prompts.dialogHandlers.enqueue(answers::moveTo(u"4"_qs));
    chooseInList(r, 0, "actionMoveProg");

    // Astra's programs: move its second and third to the top of that view.
    r.clickTree(r.satItem(0));
    selectRows(r, {1, 2});
    // Astra's programs are now p2 p7 p0 p9 with keys 0, 2, 3 and 6, so view rows 1 and 2 become
    // "prog-move:2,3:1". The keys belong to the whole table but the target row to the view, so the
    // view operation must come first.
    ops << u"view:3:0:65535"_qs << u"prog-move:"_qs + keysOf(r, {1, 2}) + u":1"_qs;
    r.prompts.dialogHandlers.enqueue(answers::moveTo(u"1"_qs));
    chooseInList(r, 1, "actionMoveProg");

    // Astra's TV programs: delete the first.
    QTest::mouseClick(r.form()->tvButton(), Qt::LeftButton);
    // The view is stated again because the TV button has narrowed it: row 0 is now the first TV
    // program of Astra, not its first program.
    ops << u"view:1:0:65535"_qs << u"prog-delete:"_qs + keysOf(r, {0});
    chooseInList(r, 0, "actionDeleteProg");

    // Hotbird's transponder, TV only: move its last program to the top.
    r.clickTree(r.tpItem(1, 0));
    // p3 and p8 are the TV programs left on this transponder, so last is 1. With a single row the
    // move to the top would change nothing and prove nothing.
    const int last = r.list()->model().rowCount() - 1;
    QVERIFY(last > 0);
    selectRows(r, {last});
    ops << u"view:1:65535:2"_qs << u"prog-move:"_qs + keysOf(r, {last}) + u":1"_qs;
    r.prompts.dialogHandlers.enqueue(answers::moveTo(u"1"_qs));
    chooseInList(r, last, "actionMoveProg");
    QVERIFY(r.prompts.messages.isEmpty());

    const QByteArray gui = compareSaveWithCli(r, ops);
    // A check that fails inside a helper does not end this function, so the result is asked for
    // here before the returned bytes are used.
    if (QTest::currentTestFailed())
        return;
    // The edits are real: the file differs from the one opened.
    QVERIFY(gui != readAll(r.path(u"in.bin"_qs)));
}

QTEST_MAIN(TestProgCommands)
#include "tst_progcommands.moc"
