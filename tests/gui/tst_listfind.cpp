// The program list worked by hand: the find field, the column sort and Sort Programs, the
// keys, the place the list keeps and the columns it remembers.

#include "helpers/CommandAnswers.h"
#include "helpers/MainRoadFixture.h"

#include "db/progsort.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QUndoStack>
#include <QCheckBox>
#include <QtTest>

namespace {

// smallList with a TS id, a PID and a second Latin name to find:
//   ZDF (sid 101, TS 7), DLF (102), Arte (103, video PID 600), 中央电视台 (201),
//   中国之声 (202), CCTV-4 (203); transponder frequencies 11747 (ZDF, DLF), 12188, 3840.
DbBuilder findList()
{
    DbBuilder b = smallList();
    b.db().progs[0].u16TsId = 7;
    b.db().progs[2].u16VideoPid = 600;
    return b;
}

QByteArray progTable(const UserDb &db)
{
    return QByteArray(reinterpret_cast<const char *>(db.progs.data()),
                      static_cast<qsizetype>(sizeof(ProgRecord) * kMaxProg));
}

void typeFind(MainRoad &r, const QString &text)
{
    QLineEdit *find = r.form()->findEdit();
    find->clear();
    // Key by key as typed; Chinese arrives from an input method as committed text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(find, c.toLatin1());
        else
            find->insert(QString(c));
    }
}

QAction *action(MainRoad &r, const char *name)
{
    return r.frame->action(QString::fromLatin1(name));
}

} // namespace

class TestListFind : public QObject
{
    Q_OBJECT

private slots:
    void findCombinations_data();
    void findCombinations();
    void findFieldKeys();
    void editsOnAFoundListAreTheCoresOnItsRows();
    void sortCycleAndReorderOff();
    void sortProgramsIsTheCliOpAndUndoes();
    void listKeys();
    void keysReachTheCommands();
    void placeOnRefillAndAfterCommands();
    void columnsAreRemembered();
};

void TestListFind::findCombinations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("view"); // all, sat 0, TV
    QTest::addColumn<QStringList>("names");

    QTest::newRow("latin, any case") << u"aRT"_qs << u"all"_qs << qsl({"Arte"});
    QTest::newRow("latin and a number in a name") << u"cctv-4"_qs << u"all"_qs
                                                  << qsl({"CCTV-4"});
    QTest::newRow("chinese part") << QString::fromUtf8("中") << u"all"_qs
                                  << qsl({"中央电视台", "中国之声"});
    QTest::newRow("chinese middle") << QString::fromUtf8("之声") << u"all"_qs
                                    << qsl({"中国之声"});
    QTest::newRow("service id") << u"202"_qs << u"all"_qs << qsl({"中国之声"});
    QTest::newRow("TS id") << u"7"_qs << u"all"_qs << qsl({"ZDF"});
    QTest::newRow("PID") << u"600"_qs << u"all"_qs << qsl({"Arte"});
    QTest::newRow("frequency") << u"11747"_qs << u"all"_qs << qsl({"ZDF", "DLF"});
    QTest::newRow("frequency, TV only") << u"11747"_qs << u"TV"_qs << qsl({"ZDF"});
    QTest::newRow("text within a satellite") << u"c"_qs << u"sat 0"_qs << qsl({});
    QTest::newRow("text, other satellite") << u"C"_qs << u"sat 1"_qs << qsl({"CCTV-4"});
    QTest::newRow("nothing") << u"zzz"_qs << u"all"_qs << qsl({});
}

void TestListFind::findCombinations()
{
    QFETCH(QString, text);
    QFETCH(QString, view);
    QFETCH(QStringList, names);
    MainRoad r;
    DbBuilder b = findList();
    QVERIFY(r.openBuilt(b));
    if (view == u"TV"_qs)
        QTest::mouseClick(r.form()->tvButton(), Qt::LeftButton);
    else if (view == u"sat 0"_qs)
        r.clickTree(r.satItem(0));
    else if (view == u"sat 1"_qs)
        r.clickTree(r.satItem(1));
    const QStringList counters = r.counters();

    typeFind(r, text);
    QCOMPARE(r.names(), names);
    // The counters count what the tree and the type select; "Shown" what the list shows.
    QCOMPARE(r.counters(), counters);
    QLabel *shown = r.form()->shownCounter();
    QCOMPARE(shown->text(), QString::number(names.size()));
    QCOMPARE(shown->accessibleName(), u"Shown: %1"_qs.arg(names.size()));
    // The commands count the same rows.
    QCOMPARE(countViewPrograms(r.db(), r.es()), int(names.size()));

    // The search stays while the tree changes; clearing it shows the whole view again.
    r.clickTree(r.tree()->rootItem());
    r.form()->findEdit()->clear();
    QCOMPARE(r.list()->model().rowCount(), view == u"TV"_qs ? 4 : 6);
}

void TestListFind::findFieldKeys()
{
    MainRoad r;
    DbBuilder b = findList();
    QVERIFY(r.openBuilt(b));
    QApplication::setActiveWindow(r.frame.get());
    QVERIFY(QTest::qWaitForWindowActive(r.frame.get()));
    QLineEdit *find = r.form()->findEdit();
    QVERIFY(!find->placeholderText().isEmpty());
    QVERIFY(!find->accessibleName().isEmpty());

    // Ctrl+F from the list goes to the field; Escape clears it and goes back.
    r.list()->setFocus();
    QTest::keyClick(r.list(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), find);
    QTest::keyClicks(find, u"dlf"_qs);
    QCOMPARE(r.names(), qsl({"DLF"}));
    QTest::keyClick(find, Qt::Key_Escape);
    QVERIFY(find->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), r.list());
    QCOMPARE(r.list()->model().rowCount(), 6);

    // Down goes to the list with what was found, its first row current.
    QTest::keyClick(r.list(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(find, u"a"_qs);
    QTest::keyClick(find, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), r.list());
    QCOMPARE(r.list()->currentIndex().row(), 0);
    QCOMPARE(r.es().u32CurIndex, r.list()->model().progKey(0));
}

void TestListFind::editsOnAFoundListAreTheCoresOnItsRows()
{
    MainRoad r;
    DbBuilder b = findList();
    QVERIFY(r.openBuilt(b));
    auto expected = std::make_unique<UserDb>(r.db());

    // Delete the second row the search leaves, by its key.
    typeFind(r, u"f"_qs);
    QCOMPARE(r.names(), qsl({"ZDF", "DLF"}));
    r.clickList(1);
    r.list()->setFocus();
    QTest::keyClick(r.list(), Qt::Key_Delete);
    {
        EditState es;
        es.search.text = "f";
        const uint32_t key = 1;
        QVERIFY(cmd::deletePrograms(*expected, es, {&key, 1}).ok());
    }
    QCOMPARE(progTable(r.db()), progTable(*expected));

    // Move: row numbers count the rows the search leaves: CCTV-4 to row 1 goes right
    // before Arte, not to the top of the table.
    typeFind(r, u"t"_qs);
    QCOMPARE(r.names(), qsl({"Arte", "CCTV-4"}));
    r.clickList(1);
    const uint32_t cctv = r.list()->model().progKey(1);
    r.prompts.dialogHandlers.enqueue(answers::moveTo(u"1"_qs));
    r.pickFromNextMenu(u"actionMoveProg"_qs);
    r.clickList(1, Qt::RightButton);
    {
        EditState es;
        es.search.text = "t";
        QVERIFY(cmd::movePrograms(*expected, es, {&cctv, 1}, 1).ok());
    }
    QCOMPARE(progTable(r.db()), progTable(*expected));
    QCOMPARE(r.names(), qsl({"CCTV-4", "Arte"}));
    // The moved program stays selected and current.
    QCOMPARE(r.selectedKeys(), QList<uint32_t>{r.list()->model().progKey(0)});

    // Undo brings the search the step was made in back with the rows.
    r.form()->findEdit()->clear();
    action(r, "actionUndo")->trigger();
    QCOMPARE(r.form()->findEdit()->text(), u"t"_qs);
    QCOMPARE(r.names(), qsl({"Arte", "CCTV-4"}));
}

void TestListFind::sortCycleAndReorderOff()
{
    MainRoad r;
    DbBuilder b = findList();
    QVERIFY(r.openBuilt(b));
    CQVTListView *list = r.list();
    QHeaderView *header = list->horizontalHeader();
    const QByteArray table = progTable(r.db());
    const QStringList channel = r.names();
    QSignalSpy orders(list, &CQVTListView::orderChanged);
    const auto clickTitle = [&](ProgColumn c) {
        const int section = static_cast<int>(c);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 10,
                                 header->height() / 2));
    };
    QLabel *status = r.frame->statusBar()->findChild<QLabel *>(u"statusOrder"_qs);
    QVERIFY(status);

    r.clickList(0);  // ZDF
    clickTitle(ProgColumn::ServiceId);
    QVERIFY(!list->isInChannelOrder());
    QCOMPARE(header->sortIndicatorSection(), int(ProgColumn::ServiceId));
    QVERIFY(header->isSortIndicatorShown());
    // Service ids 101..203 are in channel order already: take the name to see the order.
    clickTitle(ProgColumn::ServiceName);
    QCOMPARE(r.names(), qsl({"Arte", "CCTV-4", "DLF", "ZDF", "中国之声", "中央电视台"}));
    // The Index column still tells the place in channel order.
    QCOMPARE(r.column(int(ProgColumn::Index)), qsl({"3", "6", "2", "1", "5", "4"}));
    // The selected program stays selected.
    QCOMPARE(r.selectedKeys(), QList<uint32_t>{0});
    QVERIFY(!action(r, "actionMoveProg")->isEnabled());
    QVERIFY(!action(r, "actionMoveProg")->statusTip().isEmpty());
    QVERIFY(status->isVisible());
    QVERIFY(status->text().contains(u"Service Name"_qs));

    clickTitle(ProgColumn::ServiceName);
    QCOMPARE(r.names(), qsl({"中央电视台", "中国之声", "ZDF", "DLF", "CCTV-4", "Arte"}));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    clickTitle(ProgColumn::ServiceName);
    QVERIFY(list->isInChannelOrder());
    QVERIFY(!header->isSortIndicatorShown());
    QCOMPARE(r.names(), channel);
    QVERIFY(action(r, "actionMoveProg")->isEnabled());
    QVERIFY(!status->isVisible());
    QCOMPARE(orders.count(), 4);
    // Only the view was sorted.
    QCOMPARE(progTable(r.db()), table);

    // A sort lasts through refills: a type button keeps the order.
    clickTitle(ProgColumn::ServiceName);
    QTest::mouseClick(r.form()->tvButton(), Qt::LeftButton);
    QCOMPARE(r.names(), qsl({"Arte", "CCTV-4", "ZDF", "中央电视台"}));
}

void TestListFind::sortProgramsIsTheCliOpAndUndoes()
{
    MainRoad r;
    DbBuilder b = findList();
    QVERIFY(r.openBuilt(b, u"in.bin"_qs));
    const QByteArray before = progTable(r.db());
    // Astra's programs, sorted by the view first: the dialog offers that order.
    r.clickTree(r.satItem(0));
    r.list()->sortByColumn(int(ProgColumn::ServiceName), Qt::DescendingOrder);
    bool offered = false;
    r.prompts.dialogHandlers.enqueue(answers::ok([&](QDialog &d) {
        offered = answers::field<QComboBox>(d, "sortKey")->currentData().toInt()
                      == int(ProgSortKey::Name)
            && answers::field<QRadioButton>(d, "sortDescending")->isChecked();
        answers::field<QRadioButton>(d, "sortAscending")->setChecked(true);
    }));
    QVERIFY(action(r, "actionSortProgs")->isEnabled());
    action(r, "actionSortProgs")->trigger();
    QVERIFY(offered);
    QVERIFY(r.prompts.messages.isEmpty());
    // The new order is the channel order, and the list shows it so.
    QVERIFY(r.list()->isInChannelOrder());
    QCOMPARE(r.names(), qsl({"Arte", "DLF", "ZDF"}));

    compareSaveWithCli(r, {u"view:3:0:65535"_qs, u"sort:name"_qs});
    if (QTest::currentTestFailed())
        return;

    action(r, "actionUndo")->trigger();
    QCOMPARE(progTable(r.db()), before);

    // Sorting again what is sorted changes nothing, and says so.
    action(r, "actionRedo")->trigger();
    r.prompts.dialogHandlers.enqueue(answers::ok());
    const int steps = r.app->doc().undoStack()->count();
    const auto messages = r.prompts.messages.size();
    action(r, "actionSortProgs")->trigger();
    QCOMPARE(r.app->doc().undoStack()->count(), steps);
    QCOMPARE(r.prompts.messages.size(), messages + 1);
}

void TestListFind::listKeys()
{
    MainRoad r;
    DbBuilder b = findList();
    QVERIFY(r.openBuilt(b));
    QApplication::setActiveWindow(r.frame.get());
    QVERIFY(QTest::qWaitForWindowActive(r.frame.get()));
    CQVTListView *list = r.list();
    r.clickList(2);
    r.clickList(4, Qt::LeftButton, Qt::ControlModifier);
    const QList<uint32_t> chosen = r.selectedKeys();

    // Tab and Shift+Tab leave the list for the next and previous pane; the selection stays.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), r.tree());
    QCOMPARE(r.selectedKeys(), chosen);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), r.form()->freeToAirCheck());
    QCOMPARE(r.selectedKeys(), chosen);

    // Home and End (with or without Ctrl) go to the first and last row.
    struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int row;
    } const moves[] = {{Qt::Key_End, Qt::NoModifier, 5},
                       {Qt::Key_Home, Qt::NoModifier, 0},
                       {Qt::Key_End, Qt::ControlModifier, 5},
                       {Qt::Key_Home, Qt::ControlModifier, 0}};
    list->setFocus();
    for (const auto &m : moves) {
        QTest::keyClick(list, m.key, m.mods);
        QCOMPARE(list->currentIndex().row(), m.row);
        QCOMPARE(r.selectedKeys(), QList<uint32_t>{list->model().progKey(m.row)});
    }
}

void TestListFind::keysReachTheCommands()
{
    MainRoad r;
    DbBuilder b = findList();
    QVERIFY(r.openBuilt(b));
    QApplication::setActiveWindow(r.frame.get());
    QVERIFY(QTest::qWaitForWindowActive(r.frame.get()));
    CQVTListView *list = r.list();
    QStringList seen;
    for (const char *name : {"actionAddProg", "actionEditProg", "actionDeleteProg"})
        QObject::connect(action(r, name), &QAction::triggered,
                         [&seen, name] { seen << QString::fromLatin1(name); });
    // The edit dialog shows the current program; each dialog is cancelled.
    QStringList edited;
    const auto seeEdit = [&] {
        r.prompts.dialogHandlers.enqueue(answers::cancel([&](QDialog &d) {
            edited << answers::field<QLineEdit>(d, "nameEdit")->text();
        }));
    };

    r.clickList(1);
    list->setFocus();
    seeEdit();
    QTest::keyClick(list, Qt::Key_F2);
    QTest::keyClick(list, Qt::Key_Down);
    seeEdit();
    QTest::keyClick(list, Qt::Key_Return);
    seeEdit();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualRect(list->model().index(3, 1)).center());
    QCOMPARE(edited, qsl({"DLF", "Arte", "中央电视台"}));
    r.prompts.dialogHandlers.enqueue(answers::cancel());
    QTest::keyClick(list, Qt::Key_Insert);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(seen, qsl({"actionEditProg", "actionEditProg", "actionEditProg", "actionAddProg",
                        "actionDeleteProg"}));
    QCOMPARE(r.names(), qsl({"ZDF", "DLF", "Arte", "中国之声", "CCTV-4"}));
    // The row after the deleted one takes its place, chosen.
    QCOMPARE(list->currentIndex().row(), 3);

    // Delete in the find field deletes text, not programs.
    r.form()->findEdit()->setFocus();
    QTest::keyClicks(r.form()->findEdit(), u"zz"_qs);
    QTest::keyClick(r.form()->findEdit(), Qt::Key_Home);
    QTest::keyClick(r.form()->findEdit(), Qt::Key_Delete);
    QCOMPARE(r.form()->findEdit()->text(), u"z"_qs);
    QCOMPARE(r.db().numProgs(), 5);
}

void TestListFind::placeOnRefillAndAfterCommands()
{
    MainRoad r;
    r.frame->resize(700, 400);
    DbBuilder b;
    makeDemoDb(b.db(), true);
    QVERIFY(r.openBuilt(b));
    CQVTListView *list = r.list();
    QCoreApplication::processEvents();
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    QVERIFY(list->verticalScrollBar()->value() > 0);
    QVERIFY(list->horizontalScrollBar()->value() > 0);
    r.clickTree(r.satItem(1));
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    QCOMPARE(list->horizontalScrollBar()->value(), 0);

    // After a move the block is selected and in sight, far down the list.
    r.clickTree(r.tree()->rootItem());
    r.clickList(0);
    r.prompts.dialogHandlers.enqueue(answers::moveTo(u"7000"_qs));
    r.pickFromNextMenu(u"actionMoveProg"_qs);
    r.clickList(0, Qt::RightButton);
    QCOMPARE(list->currentIndex().row(), 6999);
    QCOMPARE(r.selectedKeys(), QList<uint32_t>{6999});
    QVERIFY(list->viewport()->rect().intersects(list->visualRect(list->currentIndex())));
}

void TestListFind::columnsAreRemembered()
{
    MainRoad r;
    CQVTListView *list = r.list();
    QHeaderView *header = list->horizontalHeader();
    // Hide TS ID through the header's menu.
    std::unique_ptr<QMenu> menu = list->buildColumnMenu();
    const int ts = int(ProgColumn::TsId);
    menu->findChild<QAction *>(u"showColumn%1"_qs.arg(ts))->trigger();
    QVERIFY(list->isColumnHidden(ts));
    header->moveSection(header->visualIndex(int(ProgColumn::ServiceName)), 0);
    list->setColumnWidth(int(ProgColumn::TpIndex), 321);

    // The last column shown cannot be hidden.
    for (int c = 0; c < kProgColumnCount; ++c)
        list->setColumnHidden(c, c != int(ProgColumn::ServiceName));
    menu = list->buildColumnMenu();
    QVERIFY(!menu->findChild<QAction *>(u"showColumn%1"_qs.arg(int(ProgColumn::ServiceName)))
                 ->isEnabled());
    for (int c = 0; c < kProgColumnCount; ++c)
        list->setColumnHidden(c, c == ts);
    menu.reset();

    r.frame->close();
    CMainFrame again(*r.app);
    CQVTListView *list2 = again.listView();
    QVERIFY(list2->isColumnHidden(ts));
    QCOMPARE(list2->horizontalHeader()->logicalIndex(0), int(ProgColumn::ServiceName));
    QCOMPARE(list2->columnWidth(int(ProgColumn::TpIndex)), 321);

    // Reset Columns puts every column back; a stored state that hides all is refused.
    menu = list2->buildColumnMenu();
    menu->findChild<QAction *>(u"actionResetColumns"_qs)->trigger();
    menu.reset();
    QVERIFY(!list2->isColumnHidden(ts));
    QCOMPARE(list2->horizontalHeader()->logicalIndex(0), 0);
    QVERIFY(!list2->restoreColumnState(QByteArray("not a header state")));
    QVERIFY(!list2->isColumnHidden(0));
}

QTEST_MAIN(TestListFind)
#include "tst_listfind.moc"
