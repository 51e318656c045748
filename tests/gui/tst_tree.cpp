// The satellite and transponder tree: what it shows, and what clicks, right clicks and
// keys on it do to the program list filter and the context menu.

#include "helpers/MainRoadFixture.h"

#include "commands/TreeCommands.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>


// Drives the tree through simulated clicks, keys and direct calls, then compares the tree's rows,
// the program names in the list and the filter ids in the edit state. Each test function, and each
// data row of a data-driven one, builds its own MainRoad and database, so no selection, expansion
// or filter carries over and the tests can run in any order. Inside one function the steps do
// build on each other: a later check often relies on the row chosen before it.
class TestTree : public QObject
{
    Q_OBJECT

private slots:
    void labelsAndNodeArray();
    // QTest pairs this slot with clicks() by its name: it runs first and clicks() then runs once
    // per row. Renaming one without the other breaks the pairing.
    void clicks_data();
    void clicks();
    void clickOnEmptySpace();
    void rightClicks_data();
    void rightClicks();
    void keyboard();
    void moreThan500Transponders();
    void rebuildRefusesTooMany();
    void emptyDatabase();
    void findSelectedTpAndRelabel();
    void followsTheViewWrittenElsewhere();
};

// Checks the label format and the mapping between model rows and transponder ids. The two
// satellites' transponders are interleaved in the table on purpose, so that a position within a
// satellite and an index in the table differ.
void TestTree::labelsAndNodeArray()
{
    MainRoad r;
    DbBuilder b;
    const int full = b.sat(QStringLiteral("ABCDEFGHIJKLMNOPQ")); // 17 bytes, no terminator
    const int other = b.sat(QStringLiteral("Other"));
    // Sixteen characters fill the name column of the label exactly, while shorter names are padded
    // to the same width. The last argument, 4, comes out as "Unknow", where 0 gives "Vertical" and
    // 1 gives "Horizontal".
    b.tp(full, QStringLiteral("SIXTEEN-CHARS-XY"), 12000, 27500, 4);
    b.tp(other, QStringLiteral("Elsewhere"), 10000, 22000, 0);
    b.tp(full, QStringLiteral("Tp two"), 11000, 27500, 1);
    // QVERIFY leaves the test function when it fails, so nothing below runs on a database that did
    // not open.
    QVERIFY(r.openBuilt(b));

    QCOMPARE(r.satItem(0).data().toString(), QStringLiteral("ABCDEFGHIJKLMNOPQ"));
    // Table order, not frequency order; positions count from 0 per satellite.
    QCOMPARE(r.childTexts(r.satItem(0)),
             qsl({"[position:0   ]-[index:0   ]-[SIXTEEN-CHARS-XY]-[12000]-[27500]-[Unknow    ]",
                  "[position:1   ]-[index:2   ]-[Tp two          ]-[11000]-[27500]-[Horizontal]"}));
    // Position restarts at 0 here while the index continues from the table: "Elsewhere" was added
    // second, so it has index 1.
    QCOMPARE(r.childTexts(r.satItem(1)),
             qsl({"[position:0   ]-[index:1   ]-[Elsewhere       ]-[10000]-[22000]-[Vertical  ]"}));

    for (int i = 0; i < 2; ++i) {
        QModelIndex sat = r.tree()->satItem(i);
        QCOMPARE(r.tree()->treeModel().satRow(sat), i);
        QCOMPARE(sat.parent(), r.tree()->rootItem());
        QCOMPARE(r.tree()->treeModel().tpCount(i), r.tree()->model()->rowCount(sat));
        for (int k = 0; k < r.tree()->treeModel().tpCount(i); ++k)
            QCOMPARE(r.tree()->tpItem(i, k), r.tree()->model()->index(k, 0, sat));
    }
    // Second row of the first satellite, yet id 2, because the transponder with id 1 belongs to
    // the other satellite.
    QCOMPARE(r.tree()->treeModel().tpId(r.tree()->tpItem(0, 1)), 2);
}

// Each row names a target, the spot within its row to click, and the expected list and filter ids.
// The two filters exclude each other: choosing a satellite leaves the transponder filter at
// 0xffff, which stands for no filter, and choosing a transponder does the same to the satellite
// filter. The root leaves both at 0xffff.
void TestTree::clicks_data()
{
    QTest::addColumn<QString>("target"); // root, sat<s>, tp<s><k>
    QTest::addColumn<QString>("where");  // label, arrow, right, indent
    QTest::addColumn<QStringList>("names");
    // The column type is uint, so the values in the rows need their u suffix; QTest stops the run
    // when a value's type differs from its column's.
    QTest::addColumn<uint>("filterSat");
    QTest::addColumn<uint>("filterTp");

    const QStringList all = qsl({"ZDF", "DLF", "Arte", "中央电视台", "中国之声", "CCTV-4"});
    const QStringList china = qsl({"中央电视台", "中国之声", "CCTV-4"});
    QTest::newRow("root") << QStringLiteral("root") << QStringLiteral("label") << all
                          << 0xffffu << 0xffffu;
    QTest::newRow("satellite label") << QStringLiteral("sat0") << QStringLiteral("label")
                                     << qsl({"ZDF", "DLF", "Arte"}) << 0u << 0xffffu;
    QTest::newRow("satellite expand arrow") << QStringLiteral("sat1") << QStringLiteral("arrow")
                                            << china << 1u << 0xffffu;
    QTest::newRow("right of a satellite") << QStringLiteral("sat0") << QStringLiteral("right")
                                          << qsl({"ZDF", "DLF", "Arte"}) << 0u << 0xffffu;
    QTest::newRow("transponder label") << QStringLiteral("tp01") << QStringLiteral("label")
                                       << qsl({"Arte"}) << 0xffffu << 1u;
    // "tp10" is satellite 1, position 0. Its id is 2, since ids 0 and 1 belong to the first
    // satellite.
    QTest::newRow("transponder indent") << QStringLiteral("tp10") << QStringLiteral("indent")
                                        << china << 0xffffu << 2u;
}

void TestTree::clicks()
{
    QFETCH(QString, target);
    QFETCH(QString, where);
    QFETCH(QStringList, names);
    QFETCH(uint, filterSat);
    QFETCH(uint, filterTp);

    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    QModelIndex item = r.tree()->rootItem();
    // The digits in the target are decoded here: "sat1" gives satellite 1, and "tp01" gives
    // satellite 0, position 1. Any other target keeps the root chosen above.
    if (target.startsWith(QLatin1String("sat"))) {
        item = r.satItem(target.mid(3).toInt());
    } else if (target.startsWith(QLatin1String("tp"))) {
        const int s = target.mid(2, 1).toInt();
        // A row under a collapsed parent has an empty visual rectangle, so the satellite must be
        // open before the click position is worked out.
        r.tree()->setExpanded(r.satItem(s), true);
        item = r.tpItem(s, target.mid(3, 1).toInt());
    }
    // Has to be read before the click, because a click on the arrow changes it.
    const bool wasExpanded = r.tree()->isExpanded(item);
    const QRect rect = r.tree()->visualRect(item);
    const int indent = r.tree()->indentation();
    // The rectangle of an item starts to the right of its indentation. Half an indent left of it
    // is therefore on the arrow, and x = 2 is at the far left of the row, outside the label.
    QPoint pos = rect.center();
    if (where == QLatin1String("arrow"))
        pos.setX(rect.left() - indent / 2);
    else if (where == QLatin1String("right"))
        pos.setX(r.tree()->viewport()->width() - 3);
    else if (where == QLatin1String("indent"))
        pos.setX(2);
    r.clickTreeAt(pos);

    // Qt keeps the current row and the selection separately, so both are checked.
    QCOMPARE(r.tree()->currentIndex(), item);
    QVERIFY(r.tree()->selectionModel()->isSelected(item));
    QCOMPARE(r.names(), names);
    QCOMPARE(r.es().u32FilterSatId, uint32_t(filterSat));
    QCOMPARE(r.es().u32FilterTpId, uint32_t(filterTp));
    // The arrow also expands or collapses, as the tree always does.
    QCOMPARE(r.tree()->isExpanded(item), where == QLatin1String("arrow") ? !wasExpanded : wasExpanded);
}

// A click below the last row clears the selection but leaves the list and both filters as they
// were, so the filter may name a satellite while no row is selected.
void TestTree::clickOnEmptySpace()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    r.clickTree(r.satItem(1));
    const QStringList names = r.names();

    const QRect last = r.tree()->visualRect(r.satItem(1));
    // Makes sure that the click 15 pixels below the last row still lands inside the viewport.
    QVERIFY(last.bottom() + 20 < r.tree()->viewport()->height());
    r.clickTreeAt(QPoint(last.center().x(), last.bottom() + 15));

    QVERIFY(r.tree()->selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(r.names(), names);
    QCOMPARE(r.es().u32FilterSatId, 1u);
    QCOMPARE(r.es().u32FilterTpId, kFilterAll);
}

// Entries are the menu's texts and actions the object names, in the same order. The satellite menu
// has an empty string at place 5 in both lists, which keeps the two aligned.
void TestTree::rightClicks_data()
{
    QTest::addColumn<QString>("target"); // root, sat, tp, empty
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("names");

    const QStringList china = qsl({"中央电视台", "中国之声", "CCTV-4"});
    QTest::newRow("root: list all, only adding a satellite")
        << QStringLiteral("root") << qsl({"Add New Satallite"}) << qsl({"actionAddSat"})
        << qsl({"ZDF", "DLF", "Arte", "中央电视台", "中国之声", "CCTV-4"});
    QTest::newRow("satellite")
        << QStringLiteral("sat")
        << qsl({"Add New Satallite", "Delete Satallite", "Edit Satellite", "Move Satellite",
                "Add New Tp to the satellite", "", "&Import Transponders...",
                "Re&fresh Transponders...", "Import &Programs..."})
        << qsl({"actionAddSat", "actionDeleteSat", "actionEditSat", "actionMoveSat",
                "actionAddTpToSat", "", "actionImportTps", "actionRefreshTps",
                "actionImportPrograms"})
        << china;
    QTest::newRow("transponder")
        << QStringLiteral("tp") << qsl({"Add New Tp", "Delete Tp", "Edit Tp", "Move Tp"})
        << qsl({"actionAddTp", "actionDeleteTp", "actionEditTp", "actionMoveTp"})
        << qsl({"ZDF", "DLF"});
    QTest::newRow("empty space: nothing changes, no menu")
        << QStringLiteral("empty") << QStringList() << QStringList() << qsl({"Arte"});
}

// A right click first chooses the row as a left click would, then opens the menu for that kind of
// row. On empty space it only clears the selection.
void TestTree::rightClicks()
{
    QFETCH(QString, target);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, names);

    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    QStringList commands;
    // Records the name of each command that is triggered, so the end of the test can tell that the
    // picked entry ran its own command and no other.
    for (QAction *a : r.frame->treeCommands()->findChildren<QAction *>()) {
        const QString name = a->objectName();
        QObject::connect(a, &QAction::triggered, [&commands, name] { commands << name; });
    }
    r.tree()->setExpanded(r.satItem(0), true);
    // Shows only "Arte", so the rows that expect another list prove that the right click refilled
    // it, and the empty space row proves that it did not.
    r.clickTree(r.tpItem(0, 1)); // something else is shown first

    QPoint pos;
    QModelIndex item;
    if (target == QLatin1String("root"))
        item = r.tree()->rootItem();
    else if (target == QLatin1String("sat"))
        item = r.satItem(1);
    else if (target == QLatin1String("tp"))
        item = r.tpItem(0, 0);
    if (item.isValid()) {
        pos = r.tree()->visualRect(item).center();
    } else {
        const QRect last = r.tree()->visualRect(r.satItem(1));
        pos = QPoint(last.center().x(), last.bottom() + 15);
    }
    // The entry picked: the third, or the last of a shorter menu.
    const int picked = std::min(2, int(actions.size()) - 1);
    if (!actions.isEmpty())
        r.pickFromNextMenu(actions.at(picked));
    r.clickTreeAt(pos, Qt::RightButton);

    QCOMPARE(r.names(), names);
    if (item.isValid()) {
        QCOMPARE(r.tree()->currentIndex(), item);
        QVERIFY(r.tree()->selectionModel()->isSelected(item));
    } else {
        QVERIFY(r.tree()->selectionModel()->selectedIndexes().isEmpty());
    }
    QCOMPARE(r.menusShown, entries.isEmpty() ? 0 : 1);
    // With no menu shown there is nothing in lastMenu to compare.
    if (entries.isEmpty())
        return;
    QCOMPARE(r.lastMenu->texts, entries);
    QCOMPARE(r.lastMenu->objectNames, actions);
    // The menu opens 40 pixels to the right of the click, in screen coordinates.
    QCOMPARE(r.lastMenu->pos, r.tree()->viewport()->mapToGlobal(pos) + QPoint(40, 0));
    // The chosen entry runs its command.
    QCOMPARE(commands, QStringList{actions.at(picked)});
}

// Moving the current row and showing it are separate steps with the keyboard: the arrow keys only
// move, Return or Enter applies the filter, and opening the menu applies it as well.
void TestTree::keyboard()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    r.tree()->setFocus();
    r.tree()->setCurrentIndex(r.satItem(1));

    // Moving with the keys selects without refilling.
    QCOMPARE(r.names().size(), 6);
    QTest::keyClick(r.tree(), Qt::Key_Return);
    QCOMPARE(r.es().u32FilterSatId, 1u);
    QCOMPARE(r.names(), qsl({"中央电视台", "中国之声", "CCTV-4"}));
    QTest::keyClick(r.tree(), Qt::Key_Up);
    QCOMPARE(r.tree()->currentIndex(), r.satItem(0));
    // Both satellites have three programs, so the count alone could not reveal a refill; the
    // filter id on the next line, still 1, does.
    QCOMPARE(r.names().size(), 3);
    QCOMPARE(r.es().u32FilterSatId, 1u);
    QTest::keyClick(r.tree(), Qt::Key_Enter);
    QCOMPARE(r.names(), qsl({"ZDF", "DLF", "Arte"}));

    QTest::keyClick(r.tree(), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(r.menusShown, 1);
    QCOMPARE(r.lastMenu->objectNames.first(), QStringLiteral("actionAddSat"));

    // The platform turns the Menu key into a keyboard context-menu event.
    r.tree()->setExpanded(r.satItem(0), true);
    r.tree()->setCurrentIndex(r.tpItem(0, 1));
    // The event carries the position (0, 0), yet the menu expected is that of the current
    // transponder: a keyboard event goes by the current row, not by its coordinates.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(r.tree(), &menuKey);
    QCOMPARE(r.menusShown, 2);
    QCOMPARE(r.lastMenu->objectNames.first(), QStringLiteral("actionAddTp"));
    QCOMPARE(r.lastMenu->texts.first(), QStringLiteral("Add New Tp"));
    // The row was made current from code, which does not refill the list, so it is the menu event
    // that brought up "Arte".
    QCOMPARE(r.names(), qsl({"Arte"}));
    // The key press that follows such an event opens nothing more; a Menu key that arrives
    // only as a key opens the menu.
    QTest::keyClick(r.tree(), Qt::Key_Menu);
    QCOMPARE(r.menusShown, 2);
    QTest::keyClick(r.tree(), Qt::Key_Menu);
    QCOMPARE(r.menusShown, 3);
}

// Ids follow the order of adding, so the 600th transponder has position, index and id 599. The
// only program hangs on it, which shows that a click on the very last row still filters correctly.
void TestTree::moreThan500Transponders()
{
    MainRoad r;
    DbBuilder b;
    const int s = b.sat(QStringLiteral("Crowded"));
    for (int i = 0; i < 600; ++i)
        b.tp(s, QStringLiteral("T%1").arg(i), static_cast<uint16_t>(10000 + i));
    b.prog(599, QStringLiteral("Last"));
    QVERIFY(r.openBuilt(b));

    QCOMPARE(r.tree()->model()->rowCount(r.satItem(0)), 600);
    QCOMPARE(r.tree()->treeModel().tpCount(0), 600);
    QModelIndex last = r.tpItem(0, 599);
    QVERIFY(last.data().toString().startsWith(QStringLiteral("[position:599 ]-[index:599 ]-[T599")));
    r.tree()->setExpanded(r.satItem(0), true);
    r.clickTree(last);
    QCOMPARE(r.es().u32FilterTpId, 599u);
    QCOMPARE(r.names(), qsl({"Last"}));
}

// rebuildTree takes the satellite count and then the transponder count, and returns 0 when it
// refuses or 1 when it has rebuilt. A refusal must happen before anything is touched: rows, root
// index and filter all stay as they were.
void TestTree::rebuildRefusesTooMany()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    r.clickTree(r.satItem(1));
    const QStringList before = r.treeTexts();
    QModelIndex root = r.tree()->rootItem();

    QCOMPARE(r.tree()->rebuildTree(101, 3), 0);
    QCOMPARE(r.tree()->rebuildTree(2, 2501), 0);
    QCOMPARE(r.treeTexts(), before);
    QCOMPARE(r.tree()->rootItem(), root);
    QCOMPARE(r.es().u32FilterSatId, 1u);

    // The true counts of the small list are accepted. The labels come out the same, but a rebuild
    // drops the selection and resets the filter, so the root index taken earlier is not used again
    // after this.
    QCOMPARE(r.tree()->rebuildTree(2, 3), 1);
    QCOMPARE(r.treeTexts(), before);
    QVERIFY(r.tree()->selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(r.es().u32FilterSatId, kFilterAll);
}

// Without satellites the tree still has its one root row, expanded and childless, and all five
// counters read 0.
void TestTree::emptyDatabase()
{
    MainRoad r;
    DbBuilder empty;
    QVERIFY(r.openBuilt(empty));
    QCOMPARE(r.tree()->model()->rowCount(), 1);
    QModelIndex root = r.tree()->rootItem();
    QCOMPARE(root.data().toString(), QStringLiteral("All Service"));
    QCOMPARE(r.tree()->model()->rowCount(root), 0);
    QVERIFY(r.tree()->isExpanded(root));
    QCOMPARE(r.counters(), qsl({"0", "0", "0", "0", "0"}));

    // The root's menu is the way to the first satellite of an empty list.
    r.clickTree(root, Qt::RightButton);
    QCOMPARE(r.menusShown, 1);
    QCOMPARE(r.lastMenu->texts, qsl({"Add New Satallite"}));
    QCOMPARE(r.tree()->currentIndex(), root);
    QVERIFY(r.names().isEmpty());
}

void TestTree::findSelectedTpAndRelabel()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    CQVTTreeView *tree = r.tree();
    r.tree()->setExpanded(r.satItem(0), true);

    r.clickTree(r.satItem(0));
    // A satellite row is selected, so there is no transponder to report and the result is -1.
    QCOMPARE(tree->selectedTp(), -1);
    r.clickTree(r.tpItem(0, 1));
    int sat = -1;
    // The satellite's position comes back through the optional pointer; starting sat at -1 shows
    // that the call really wrote it.
    QCOMPARE(tree->selectedTp(&sat), 1);
    QCOMPARE(sat, 0);

    // A change in the document reaches the labels: the transponders swap places and one
    // is renamed.
    r.app->doc().apply(u"test"_qs, [](UserDb &db, EditState &es) {
        // Renames table entry 0 before the move. The move changes the order within the satellite
        // but not the table index, so the new name is expected at position 1, still with index 0.
        gbk::storeField(db.tps[0].acName, QStringLiteral("Renamed"));
        return cmd::moveTransponder(db, es, 0, 1);
    });
    QVERIFY(tree->tpItem(0, 0).data().toString().startsWith(
        QStringLiteral("[position:0   ]-[index:1   ]-[Tp B ")));
    QVERIFY(tree->tpItem(0, 1).data().toString().startsWith(
        QStringLiteral("[position:1   ]-[index:0   ]-[Renamed ")));
}

// Writes to the view state directly, with no click or key, and expects the tree, the list and the
// filter bar to follow at once, without a refresh call.
void TestTree::followsTheViewWrittenElsewhere()
{
    // Whoever writes the view, the tree chooses its row, the list shows its programs and the
    // filter bar shows its type, find text and count.
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    ViewState &view = r.app->doc().view();

    view.showTransponder(static_cast<uint32_t>(r.tree()->treeModel().tpId(r.tpItem(0, 1))));
    QCOMPARE(r.tree()->currentIndex(), r.tpItem(0, 1));
    QCOMPARE(r.names(), qsl({"Arte"}));

    view.showSatellite(1);
    // The type narrows the satellite's three programs to one; the satellite filter set just before
    // stays in force.
    view.setTypeMask(2);
    QCOMPARE(r.tree()->currentIndex(), r.satItem(1));
    QVERIFY(r.form()->radioButton()->isChecked());
    QCOMPARE(r.names(), qsl({"中国之声"}));

    view.setTypeMask(3);
    // Type and find text apply together within satellite 1, which leaves "CCTV-4" alone, hence the
    // count of 1.
    view.setFindText("CCTV", false);
    QVERIFY(r.form()->tvRadioButton()->isChecked());
    QCOMPARE(r.form()->findEdit()->text(), QStringLiteral("CCTV"));
    QCOMPARE(r.names(), qsl({"CCTV-4"}));
    QCOMPARE(r.form()->shownCounter()->text(), QStringLiteral("1"));
}

// Supplies main() and the application object that widgets need. The moc include has to follow
// because a Q_OBJECT class declared in a .cpp file gets its meta-object code from there.
QTEST_MAIN(TestTree)
#include "tst_tree.moc"
