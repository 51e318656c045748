// Reordering by hand: programs dragged within the list, Alt+Up / Alt+Down, Cut and Paste;
// satellites and transponders dragged within the tree. Each result is checked against the
// same move made through the "Move to" dialogs (the tables byte for byte), and each undo
// against the tables before.

#include "helpers/CommandAnswers.h"
#include "helpers/MainRoadFixture.h"
#include "helpers/TenPrograms.h"

#include "commands/ProgCommands.h"
#include "commands/ReorderCommands.h"
#include "db/queries.h"
#include "doc/CQVTDoc.h"

#include <QMimeData>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

namespace {

// Three satellites S0 (3 transponders), S1 (2), S2 (1), a program on each transponder.
DbBuilder threeSatellites()
{
    DbBuilder b;
    const int s0 = b.sat(u"S0"_qs);
    const int s1 = b.sat(u"S1"_qs);
    const int s2 = b.sat(u"S2"_qs);
    const int tps[] = {b.tp(s0, u"a"_qs, 10700), b.tp(s0, u"b"_qs, 10800),
                       b.tp(s0, u"c"_qs, 10900), b.tp(s1, u"d"_qs, 11000),
                       b.tp(s1, u"e"_qs, 11100), b.tp(s2, u"f"_qs, 11200)};
    for (int i = 0; i < 6; ++i)
        b.prog(tps[i], QStringLiteral("on %1").arg(i));
    return b;
}

// Hands an event to a view's viewport handling, as the window does with the drag and drop
// events of a real drag (the application refuses drag events that a test sends itself).
struct ViewportAccess : QAbstractScrollArea
{
    using QAbstractScrollArea::viewportEvent;
};

bool deliverDrop(QAbstractScrollArea *view, const QPoint &at, QMimeData *data)
{
    QDropEvent drop(QPointF(at), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    bool (QAbstractScrollArea::*viewportEvent)(QEvent *) = &ViewportAccess::viewportEvent;
    (view->*viewportEvent)(&drop);
    return drop.isAccepted();
}

// Sends a drop as the drag-and-drop system does at the end of a drag: onto the top edge
// of list row `before`, or onto the empty space below the last row.
bool dropOnList(MainRoad &r, QMimeData *data, int before)
{
    CQVTListView *list = r.list();
    const int count = list->model().rowCount();
    QPoint at;
    if (before < count) {
        const QModelIndex index = list->model().index(before, 1);
        list->scrollTo(index);
        at = list->visualRect(index).topLeft() + QPoint(4, 1);
    } else {
        at = list->visualRect(list->model().index(count - 1, 1)).bottomLeft() + QPoint(4, 12);
    }
    return deliverDrop(list, at, data);
}

// A drag of these list rows, as the list starts it, dropped before row `before`.
bool dragRows(MainRoad &r, const QList<int> &rows, int before)
{
    QModelIndexList indexes;
    for (const int row : rows)
        indexes << r.list()->model().index(row, 0);
    std::unique_ptr<QMimeData> data(r.list()->model().mimeData(indexes));
    return dropOnList(r, data.get(), before);
}

void undo(MainRoad &r)
{
    r.frame->action(u"actionUndo"_qs)->trigger();
}

int steps(const MainRoad &r)
{
    return r.app->doc().undoStack()->count();
}

// Moves the selection with the "Move to" dialog, typing this row.
void moveTo(MainRoad &r, const QList<int> &rows, int row)
{
    selectRows(r, rows);
    r.prompts.dialogHandlers.enqueue(answers::moveTo(QString::number(row)));
    r.pickFromNextMenu(u"actionMoveProg"_qs);
    r.clickList(rows.first(), Qt::RightButton);
}

void pressInList(MainRoad &r, int key, Qt::KeyboardModifiers mods = {})
{
    r.list()->setFocus();
    QTest::keyClick(r.list(), Qt::Key(key), mods);
}

QString statusText(const MainRoad &r)
{
    return r.frame->statusBar()->currentMessage();
}

} // namespace

class TestReorder : public QObject
{
    Q_OBJECT

private slots:
    void dropInListIsMoveTo_data();
    void dropInListIsMoveTo();
    void dropsThatChangeNothing();
    void keysMoveOneRow_data();
    void keysMoveOneRow();
    void cutAndPaste();
    void dropInTreeIsMoveCommand_data();
    void dropInTreeIsMoveCommand();
    void treeDropRefusedOrInPlace_data();
    void treeDropRefusedOrInPlace();
    void sortedListRefusesReorder();
};

void TestReorder::dropInListIsMoveTo_data()
{
    // before: the list row the block is dropped on (the row count: below the last row);
    // moveTo: the row the "Move to" dialog takes for the same move.
    QTest::addColumn<QString>("view");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("moveTo");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("a block down")
        << u"all"_qs << QList<int>{1, 2} << 6 << 5
        << qsl({"p0", "p3", "p4", "p5", "p1", "p2", "p6", "p7", "p8", "p9"});
    QTest::newRow("a block to the top")
        << u"all"_qs << QList<int>{5, 6, 7} << 0 << 1
        << qsl({"p5", "p6", "p7", "p0", "p1", "p2", "p3", "p4", "p8", "p9"});
    QTest::newRow("scattered rows gathered inside their span")
        << u"all"_qs << QList<int>{0, 2, 4} << 3 << 2
        << qsl({"p1", "p0", "p2", "p4", "p3", "p5", "p6", "p7", "p8", "p9"});
    QTest::newRow("below the last row")
        << u"all"_qs << QList<int>{0} << 10 << 10
        << qsl({"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p0"});
    QTest::newRow("in the TV view")
        << u"TV"_qs << QList<int>{5} << 0 << 1 << qsl({"p8", "p0", "p2", "p3", "p4", "p6", "p9"});
    QTest::newRow("in a transponder view")
        << u"tp A"_qs << QList<int>{4} << 1 << 2 << qsl({"p0", "p9", "p1", "p4", "p7"});
}

void TestReorder::dropInListIsMoveTo()
{
    QFETCH(QString, view);
    QFETCH(QList<int>, rows);
    QFETCH(int, before);
    QFETCH(int, moveTo);
    QFETCH(QStringList, listed);
    MainRoad r;
    DbBuilder b = tenPrograms();
    QVERIFY(r.openBuilt(b));
    showView(r, view);
    const QByteArray original = tablesOf(r);

    QVERIFY(dragRows(r, rows, before));
    QCOMPARE(r.names(), listed);
    QCOMPARE(steps(r), 1);
    // The block stays selected where it landed.
    QCOMPARE(r.list()->selectedRowNumbers().size(), std::size_t(rows.size()));
    QCOMPARE(r.names().at(r.list()->selectedRowNumbers().front()), listed.at(moveTo - 1));
    const QByteArray dropped = tablesOf(r);

    undo(r);
    QCOMPARE(tablesOf(r), original);

    ::moveTo(r, rows, moveTo);
    QCOMPARE(r.names(), listed);
    QVERIFY(tablesOf(r) == dropped);
}

void TestReorder::dropsThatChangeNothing()
{
    MainRoad r;
    DbBuilder b = tenPrograms();
    QVERIFY(r.openBuilt(b));
    const QByteArray original = tablesOf(r);

    // A block dropped inside itself or at its own edges stays.
    for (const int before : {2, 3, 4, 5})
        QVERIFY(dragRows(r, {2, 3, 4}, before));
    QCOMPARE(steps(r), 0);

    // Not this list's rows: files from another program, text, rows of an earlier fill.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(r.path(u"userdb.bin"_qs))});
    QVERIFY(!dropOnList(r, &files, 0));
    QMimeData text;
    text.setText(u"p3"_qs);
    QVERIFY(!dropOnList(r, &text, 0));
    QModelIndexList first{r.list()->model().index(3, 0)};
    std::unique_ptr<QMimeData> stale(r.list()->model().mimeData(first));
    showView(r, u"all"_qs); // a refill: the rows name other programs now
    QVERIFY(!dropOnList(r, stale.get(), 0));
    // Bytes under the list's own type from anywhere else name nothing either.
    QMimeData forged;
    forged.setData(ProgRowsMimeData::mimeType(), stale->data(ProgRowsMimeData::mimeType()));
    QVERIFY(!dropOnList(r, &forged, 0));

    QCOMPARE(steps(r), 0);
    QCOMPARE(tablesOf(r), original);
}

void TestReorder::keysMoveOneRow_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("listed"); // empty: nothing moves

    QTest::newRow("up at the top") << QList<int>{0, 1} << int(Qt::Key_Up) << 1 << QStringList();
    QTest::newRow("down at the bottom")
        << QList<int>{4, 9} << int(Qt::Key_Down) << 1 << QStringList();
    QTest::newRow("a block down twice")
        << QList<int>{3, 4} << int(Qt::Key_Down) << 2
        << qsl({"p0", "p1", "p2", "p5", "p6", "p3", "p4", "p7", "p8", "p9"});
    QTest::newRow("a block up")
        << QList<int>{1, 2} << int(Qt::Key_Up) << 1
        << qsl({"p1", "p2", "p0", "p3", "p4", "p5", "p6", "p7", "p8", "p9"});
    QTest::newRow("scattered rows up: the first goes up one, the others follow")
        << QList<int>{2, 5} << int(Qt::Key_Up) << 1
        << qsl({"p0", "p2", "p5", "p1", "p3", "p4", "p6", "p7", "p8", "p9"});
    QTest::newRow("scattered rows down: the last goes down one, the others precede")
        << QList<int>{2, 5} << int(Qt::Key_Down) << 1
        << qsl({"p0", "p1", "p3", "p4", "p6", "p2", "p5", "p7", "p8", "p9"});
}

void TestReorder::keysMoveOneRow()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QStringList, listed);
    MainRoad r;
    DbBuilder b = tenPrograms();
    QVERIFY(r.openBuilt(b));
    const QStringList names = r.names();
    const QByteArray original = tablesOf(r);
    selectRows(r, rows);

    for (int i = 0; i < presses; ++i)
        pressInList(r, key, Qt::AltModifier);

    if (listed.isEmpty()) {
        QCOMPARE(r.names(), names);
        QCOMPARE(steps(r), 0);
        // The key did not walk the selection either.
        QCOMPARE(r.list()->selectedRowNumbers(),
                 std::vector<int>(rows.begin(), rows.end()));
        return;
    }
    QCOMPARE(r.names(), listed);
    QCOMPARE(steps(r), presses);
    QCOMPARE(int(r.list()->selectedRowNumbers().size()), rows.size());
    for (int i = 0; i < presses; ++i)
        undo(r);
    QCOMPARE(tablesOf(r), original);
}

void TestReorder::cutAndPaste()
{
    MainRoad r;
    DbBuilder b = tenPrograms();
    QVERIFY(r.openBuilt(b));
    const QByteArray original = tablesOf(r);
    QAction *cut = r.frame->action(u"actionCut"_qs);
    QAction *paste = r.frame->action(u"actionPaste"_qs);
    QVERIFY(cut->statusTip().contains(u"clipboard"));
    QVERIFY(paste->statusTip().contains(u"clipboard"));
    const auto greyed = [&r](int row) {
        return r.list()->model().index(row, 1).data(Qt::ForegroundRole).isValid();
    };

    // Ctrl+X marks: the rows are greyed, nothing moves yet.
    selectRows(r, {6, 8});
    QVERIFY(cut->isEnabled());
    pressInList(r, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(greyed(6) && greyed(8) && !greyed(7));
    QCOMPARE(steps(r), 0);
    // Escape cancels the mark; Paste has nothing to move then.
    pressInList(r, Qt::Key_Escape);
    QVERIFY(!greyed(6) && !greyed(8));
    QVERIFY(!paste->isEnabled());

    // Mark again, make row 1 current and paste: the block lands before it.
    selectRows(r, {6, 8});
    pressInList(r, Qt::Key_X, Qt::ControlModifier);
    r.clickList(1);
    QVERIFY(paste->isEnabled());
    pressInList(r, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(r.names(), qsl({"p0", "p6", "p8", "p1", "p2", "p3", "p4", "p5", "p7", "p9"}));
    QCOMPARE(steps(r), 1);
    QVERIFY(!greyed(1) && !greyed(2));
    QVERIFY(!paste->isEnabled());
    const QByteArray pasted = tablesOf(r);
    undo(r);
    QCOMPARE(tablesOf(r), original);
    moveTo(r, {6, 8}, 2);
    QVERIFY(tablesOf(r) == pasted);
    undo(r);

    // Another view drops the mark: its rows may not show the marked programs.
    selectRows(r, {3});
    pressInList(r, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(greyed(3));
    r.clickTree(r.tpItem(0, 0));
    r.clickTree(r.tree()->rootItem());
    QVERIFY(!greyed(3));
    QVERIFY(!paste->isEnabled());
}

void TestReorder::dropInTreeIsMoveCommand_data()
{
    // A drag of satellite `from` (kind "sat") or of the transponder at position `from` of
    // satellite 0 (kind "tp"), dropped on the upper or lower half of an item; moveTo is
    // what the move dialog takes for the same move.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("onto"); // "sat N" or "tp N" (satellite 0's position N)
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("moveTo");
    QTest::addColumn<QStringList>("order"); // satellite names or satellite 0's tp names

    QTest::newRow("first satellite below the last")
        << u"sat"_qs << 0 << u"sat 2"_qs << false << u"3"_qs << qsl({"S1", "S2", "S0"});
    QTest::newRow("last satellite above the first")
        << u"sat"_qs << 2 << u"sat 0"_qs << true << u"1"_qs << qsl({"S2", "S0", "S1"});
    QTest::newRow("satellite onto a transponder of another: after that satellite")
        << u"sat"_qs << 2 << u"tp 1"_qs << true << u"2"_qs << qsl({"S0", "S2", "S1"});
    QTest::newRow("transponder down")
        << u"tp"_qs << 0 << u"tp 2"_qs << false << u"2"_qs << qsl({"b", "c", "a"});
    QTest::newRow("transponder up")
        << u"tp"_qs << 2 << u"tp 1"_qs << true << u"1"_qs << qsl({"a", "c", "b"});
    QTest::newRow("transponder onto its satellite: first")
        << u"tp"_qs << 1 << u"sat 0"_qs << false << u"0"_qs << qsl({"b", "a", "c"});
}

namespace {

QModelIndex treeItem(MainRoad &r, const QString &what)
{
    const int n = what.section(u' ', 1).toInt();
    return what.startsWith(u"sat") ? r.satItem(n) : r.tpItem(0, n);
}

bool dropOnTree(MainRoad &r, QMimeData *data, QModelIndex onto, bool upper)
{
    r.tree()->scrollTo(onto);
    const QRect rect = r.tree()->visualRect(onto);
    const QPoint at(rect.center().x(), upper ? rect.top() + 2 : rect.bottom() - 2);
    return deliverDrop(r.tree(), at, data);
}

QStringList treeOrder(MainRoad &r, const QString &kind)
{
    QStringList names;
    if (kind == u"sat"_qs) {
        for (int s = 0; s < r.db().counts.iNumNet; ++s)
            names << gbk::decodeField(r.db().sats[std::size_t(s)].acName);
        return names;
    }
    for (int t = 0; t < r.db().counts.iNumTp; ++t) {
        const TpRecord &tp = r.db().tps[std::size_t(t)];
        if (tp.u16SatIndex == 0)
            names << gbk::decodeField(tp.acName);
    }
    return names;
}

} // namespace

void TestReorder::dropInTreeIsMoveCommand()
{
    QFETCH(QString, kind);
    QFETCH(int, from);
    QFETCH(QString, onto);
    QFETCH(bool, upper);
    QFETCH(QString, moveTo);
    QFETCH(QStringList, order);
    MainRoad r;
    DbBuilder b = threeSatellites();
    QVERIFY(r.openBuilt(b));
    r.tree()->setExpanded(r.satItem(0), true);
    const QByteArray original = tablesOf(r);
    QModelIndex dragged = kind == u"sat"_qs ? r.satItem(from) : r.tpItem(0, from);

    std::unique_ptr<QMimeData> data(r.tree()->dragData(dragged));
    QVERIFY(dropOnTree(r, data.get(), treeItem(r, onto), upper));
    QCOMPARE(treeOrder(r, kind), order);
    QCOMPARE(steps(r), 1);
    const QByteArray dropped = tablesOf(r);
    undo(r);
    QCOMPARE(tablesOf(r), original);

    // The same move through the context menu's dialog.
    QModelIndex item = kind == u"sat"_qs ? r.satItem(from) : r.tpItem(0, from);
    r.prompts.dialogHandlers.enqueue(answers::moveTo(moveTo));
    r.pickFromNextMenu(kind == u"sat"_qs ? u"actionMoveSat"_qs : u"actionMoveTp"_qs);
    r.clickTree(item, Qt::RightButton);
    QCOMPARE(treeOrder(r, kind), order);
    QVERIFY(tablesOf(r) == dropped);
}

void TestReorder::treeDropRefusedOrInPlace_data()
{
    QTest::addColumn<QString>("dragged"); // "sat N" or "tp N" of satellite 0
    QTest::addColumn<QString>("onto");    // "sat N", "tp N" of satellite 0, "tp1 N" of 1
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("refused"); // with a message in the status bar

    QTest::newRow("satellite onto its own upper edge")
        << u"sat 1"_qs << u"sat 1"_qs << true << false;
    QTest::newRow("satellite just below the one above it")
        << u"sat 1"_qs << u"sat 0"_qs << false << false;
    QTest::newRow("transponder onto its own lower edge")
        << u"tp 1"_qs << u"tp 1"_qs << false << false;
    QTest::newRow("transponder among another satellite's")
        << u"tp 1"_qs << u"tp1 0"_qs << true << true;
    QTest::newRow("transponder onto another satellite")
        << u"tp 0"_qs << u"sat 2"_qs << false << true;
}

void TestReorder::treeDropRefusedOrInPlace()
{
    QFETCH(QString, dragged);
    QFETCH(QString, onto);
    QFETCH(bool, upper);
    QFETCH(bool, refused);
    MainRoad r;
    DbBuilder b = threeSatellites();
    QVERIFY(r.openBuilt(b));
    r.tree()->setExpanded(r.satItem(0), true);
    r.tree()->setExpanded(r.satItem(1), true);
    const QByteArray original = tablesOf(r);
    r.frame->statusBar()->clearMessage();

    std::unique_ptr<QMimeData> data(r.tree()->dragData(treeItem(r, dragged)));
    QModelIndex target = onto.startsWith(u"tp1")
        ? r.tpItem(1, onto.section(u' ', 1).toInt())
        : treeItem(r, onto);
    QCOMPARE(dropOnTree(r, data.get(), target, upper), !refused);

    QCOMPARE(steps(r), 0);
    QCOMPARE(tablesOf(r), original);
    if (refused)
        QVERIFY2(statusText(r).contains(u"own satellite"), qPrintable(statusText(r)));
    else
        QVERIFY(statusText(r).isEmpty());
}

void TestReorder::sortedListRefusesReorder()
{
    CQVTDoc doc;
    FakePrompts prompts;
    CQVTListView list(doc);
    CQVTTreeView tree(doc);
    tree.setListView(&list);
    ProgCommands programs(doc, prompts, list);
    ReorderCommands reorder(doc, list, tree);
    DbBuilder b = tenPrograms();
    doc.db() = b.db();
    doc.resetHistory();
    list.resize(600, 400);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.model().rowCount(), 10);
    const QByteArray original(reinterpret_cast<const char *>(&doc.db()), sizeof(UserDb));

    list.selectionModel()->select(QItemSelection(list.model().index(3, 0),
                                                 list.model().index(4, 16)),
                                  QItemSelectionModel::ClearAndSelect);
    list.setCurrentIndex(list.model().index(3, 0));
    reorder.OnCut();
    list.setCurrentIndex(list.model().index(1, 0));
    QAction *const orderBound[] = {reorder.moveUpAction(), reorder.moveDownAction(),
                                   reorder.pasteAction(), programs.moveProgAction()};
    list.selectionModel()->select(QItemSelection(list.model().index(3, 0),
                                                 list.model().index(4, 16)),
                                  QItemSelectionModel::ClearAndSelect);
    for (QAction *a : orderBound)
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));

    list.sortByColumn(static_cast<int>(ProgColumn::ServiceName), Qt::AscendingOrder);
    QVERIFY(!list.isInChannelOrder());
    for (QAction *a : orderBound) {
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY2(a->statusTip().contains(u"sorted"), qPrintable(a->objectName()));
    }
    // No drag starts and no drop lands, and the keys leave the rows where they are.
    QVERIFY(!(list.model().flags(list.model().index(3, 0)) & Qt::ItemIsDragEnabled));
    std::unique_ptr<QMimeData> data(list.model().mimeData({list.model().index(3, 0)}));
    QVERIFY(!list.model().dropMimeData(data.get(), Qt::MoveAction, 0, 0, QModelIndex()));
    QSignalSpy said(&reorder, &ReorderCommands::statusMessage);
    QVERIFY(!reorder.moveRows({3, 4}, 0));
    QCOMPARE(said.size(), 1);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Up, Qt::AltModifier);
    reorder.OnPaste();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&doc.db()), sizeof(UserDb)), original);
    QCOMPARE(doc.undoStack()->count(), 0);

    // Back in channel order, the same keys work again.
    list.showChannelOrder();
    QVERIFY(list.isInChannelOrder());
    for (QAction *a : orderBound)
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
}

QTEST_MAIN(TestReorder)
#include "tst_reorder.moc"
