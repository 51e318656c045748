// Copying from another list in the editor: the source list shown read-only beside this one,
// and copies by its menu, its key and by drops onto the list and the tree, each compared with
// qvt-cli's copy-from on the same files byte for byte and undone back to the same tables.

#include "helpers/MainRoadFixture.h"

#include "commands/CompareCommands.h"
#include "commands/SourceCommands.h"
#include "views/ProgListModel.h"
#include "views/SatTreeModel.h"
#include "views/SourceListPanel.h"

#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTreeView>
#include <QUndoStack>
#include <QtTest>

namespace {

QByteArray tableBytes(const UserDb &db)
{
    return QByteArray(reinterpret_cast<const char *>(&db), sizeof(UserDb));
}

QByteArray satBytes(const UserDb &db, int row)
{
    return QByteArray(reinterpret_cast<const char *>(&db.sats[static_cast<std::size_t>(row)]),
                      sizeof(SatRecord));
}

void setAstra(SatRecord &s, unsigned diseqcPort, uint16_t lnbLow)
{
    s.u32Longitude = 192;
    s.setLnbType(1);
    s.setDiseqc10Port(diseqcPort);
    s.u16LnbLowFreq = lnbLow;
    s.u16LnbHighFreq = 10600;
}

// This list: Astra 19.2E on this dish (DiSEqC port 2, 9750 MHz): 11494 H with "Mine A"
// (service 1) and "Mine B".
DbBuilder myList()
{
    DbBuilder b;
    const int sat = b.sat(QStringLiteral("Astra"));
    setAstra(b.db().sats[0], 2, 9750);
    const int tp = b.tp(sat, QStringLiteral("T"), 11494, 22000, 1);
    b.prog(tp, QStringLiteral("Mine A"), 1, 1);
    b.prog(tp, QStringLiteral("Mine B"), 1, 2);
    return b;
}

// The source, another dish: Astra 19.2E (port 0, 9700 MHz) with 11495 H (the same
// transponder: within 2 MHz) holding key 0 "Das Erste" and key 1 "Mine A" (already here),
// and 12188 V holding key 2 "ZDF" and key 3 "DLF" (radio); Hotbird 13.0E with 10992 V
// holding key 4 "Rai 1".
DbBuilder sourceList()
{
    DbBuilder b;
    const int astra = b.sat(QStringLiteral("Astra 1"));
    setAstra(b.db().sats[0], 0, 9700);
    const int hotbird = b.sat(QStringLiteral("Hotbird"));
    b.db().sats[1].u32Longitude = 130;
    b.db().sats[1].setLnbType(1);
    const int t0 = b.tp(astra, QStringLiteral("A"), 11495, 22000, 1);
    const int t1 = b.tp(astra, QStringLiteral("B"), 12188, 27500, 0);
    const int t2 = b.tp(hotbird, QStringLiteral("H"), 10992, 27500, 0);
    b.prog(t0, QStringLiteral("Das Erste"), 1, 10301);
    b.prog(t0, QStringLiteral("Mine A"), 1, 1);
    b.prog(t1, QStringLiteral("ZDF"), 1, 28006);
    b.prog(t1, QStringLiteral("DLF"), 2, 28007);
    b.prog(t2, QStringLiteral("Rai 1"), 1, 3401);
    return b;
}

struct Source
{
    MainRoad &r;
    SourceListPanel *panel() const { return r.frame->sourceCommands()->panel(); }
    QDockWidget *dock() const { return r.frame->sourceDock(); }

    // Opens the file through "Open Source List..."; true when it shows.
    bool open(const QString &file)
    {
        r.prompts.openFiles.enqueue(file);
        r.frame->action(QStringLiteral("actionOpenSource"))->trigger();
        return panel()->hasList() && panel()->path() == file;
    }
    QStringList names() const
    {
        QStringList texts;
        const ProgListModel &m = panel()->listModel();
        for (int row = 0; row < m.rowCount(); ++row)
            texts << m.index(row, static_cast<int>(ProgColumn::ServiceName)).data().toString();
        return texts;
    }
    int listRow(const QString &name) const { return names().indexOf(name); }
    void select(const QStringList &programs)
    {
        QTableView *list = panel()->programs();
        list->clearSelection();
        for (const QString &name : programs)
            list->selectionModel()->select(
                panel()->listModel().index(listRow(name), 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

// Hands an event to a view's viewport handling, as the window does with a real drag's
// events (a drop sent outside a drag is not delivered).
struct ViewportAccess : QAbstractScrollArea
{
    using QAbstractScrollArea::viewportEvent;
};

// The drag's passage over the viewport of a view, at pos, as a drag delivers it before
// the release.
void dragOver(QAbstractItemView *view, QMimeData *data, const QPoint &pos)
{
    bool (QAbstractScrollArea::*viewportEvent)(QEvent *) = &ViewportAccess::viewportEvent;
    QDragEnterEvent enter(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    (view->*viewportEvent)(&enter);
    QDragMoveEvent move(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    (view->*viewportEvent)(&move);
}

// A drop of `data` on the viewport of a view, at pos, as the drag's end delivers it.
void dropAt(QAbstractItemView *view, QMimeData *data, const QPoint &pos)
{
    QDropEvent drop(QPointF(pos), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    bool (QAbstractScrollArea::*viewportEvent)(QEvent *) = &ViewportAccess::viewportEvent;
    (view->*viewportEvent)(&drop);
}

} // namespace

class TestSourceList : public QObject
{
    Q_OBJECT

private slots:
    void sourceShowsReadOnlyWithItsOwnView();
    void copyLikeCliAndUndo_data();
    void copyLikeCliAndUndo();
    void dropGoesBeforeTheProgramUnderTheLine_data();
    void dropGoesBeforeTheProgramUnderTheLine();
    void refusedCopiesChangeNothing_data();
    void refusedCopiesChangeNothing();
    void badSourceFileIsRefused();
};

void TestSourceList::sourceShowsReadOnlyWithItsOwnView()
{
    MainRoad r;
    DbBuilder mine = myList();
    QVERIFY(r.openBuilt(mine, QStringLiteral("in.bin")));
    DbBuilder src = sourceList();
    src.write(r.path(QStringLiteral("src.bin")));
    const EditState esBefore = r.es();
    const QStringList shownBefore = r.names();

    Source s{r};
    QVERIFY(!r.frame->action(QStringLiteral("actionCloseSource"))->isEnabled());
    QVERIFY(s.open(r.path(QStringLiteral("src.bin"))));
    QVERIFY(s.dock()->isVisible());
    QCOMPARE(s.dock()->windowTitle(), QStringLiteral("Source: src.bin"));
    QCOMPARE(s.panel()->titleLabel()->text(), QStringLiteral("Source: src.bin"));
    QCOMPARE(s.names(), qsl({"Das Erste", "Mine A", "ZDF", "DLF", "Rai 1"}));
    QCOMPARE(s.panel()->treeModel().satCount(), 2);

    // The source's own type buttons, find field and tree narrow only its own list.
    s.panel()->radioButton()->click();
    QCOMPARE(s.names(), qsl({"DLF"}));
    s.panel()->tvRadioButton()->click();
    s.panel()->findEdit()->setText(QStringLiteral("rai"));
    QCOMPARE(s.names(), qsl({"Rai 1"}));
    s.panel()->findEdit()->clear();
    s.panel()->showTreeItem(s.panel()->treeModel().tpItem(0, 1));
    QCOMPARE(s.names(), qsl({"ZDF", "DLF"}));
    QCOMPARE(r.names(), shownBefore);
    QCOMPARE(r.es().u8ProgTypeMask, esBefore.u8ProgTypeMask);
    QCOMPARE(r.es().u32FilterSatId, esBefore.u32FilterSatId);
    QVERIFY(!r.app->doc().isModified());
    QCOMPARE(r.app->doc().undoStack()->count(), 0);

    // Reached by the keyboard in reading order, each part named for screen readers.
    SourceListPanel *p = s.panel();
    const QList<QWidget *> order = {p->tree(),     p->tvButton(), p->radioButton(),
                                    p->tvRadioButton(), p->findEdit(), p->programs(),
                                    p->closeButton()};
    const auto nextTabStop = [](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(w->window()));
        return w;
    };
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QCOMPARE(nextTabStop(order[i]), order[i + 1]);
    for (QWidget *w : order)
        QVERIFY2(!w->accessibleName().isEmpty() || !w->property("text").toString().isEmpty(),
                 qPrintable(w->objectName()));
    // F6 from the list goes on to the source, a pane of its own.
    QApplication::setActiveWindow(r.frame.get());
    QVERIFY(QTest::qWaitForWindowActive(r.frame.get()));
    r.list()->setFocus(Qt::OtherFocusReason);
    r.frame->action(QStringLiteral("actionNextPane"))->trigger();
    QTRY_VERIFY(p->tree()->hasFocus());

    // Another file replaces it; the close button puts the source away.
    DbBuilder other = myList();
    other.write(r.path(QStringLiteral("other.bin")));
    QVERIFY(s.open(r.path(QStringLiteral("other.bin"))));
    QCOMPARE(s.dock()->windowTitle(), QStringLiteral("Source: other.bin"));
    QCOMPARE(s.names(), qsl({"Mine A", "Mine B"}));
    s.panel()->closeButton()->click();
    QVERIFY(!s.panel()->hasList());
    QVERIFY(!s.dock()->isVisible());
    QVERIFY(!r.frame->action(QStringLiteral("actionCloseSource"))->isEnabled());
    QVERIFY(!r.app->doc().isModified());
}

void TestSourceList::copyLikeCliAndUndo_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("keys");   // the same copy as qvt-cli's KEYS
    QTest::addColumn<QString>("status"); // a part of the status line afterwards

    QTest::newRow("programs by menu") << "list menu" << "ZDF,Das Erste" << "0,2"
                                      << "Copied 2 programs from src.bin (0 already";
    QTest::newRow("programs by key") << "key" << "Rai 1,DLF" << "3,4"
                                     << "transponders: 2 new, 0 found; satellites: 1 new";
    QTest::newRow("transponder by menu") << "tree menu" << "0/1" << "2,3"
                                         << "satellites: 0 new, 1 found";
    // Astra is this list's Astra (same position and band): it is used, not made again.
    QTest::newRow("satellite by menu") << "tree menu" << "0" << "0,1,2,3"
                                       << "(1 already in your list)";
    // A drag carries the programs in the source list's order, whatever the clicks' order.
    QTest::newRow("programs dropped at the end") << "list drop" << "Rai 1,Das Erste" << "0,4"
                                                 << "Copied 2 programs";
    QTest::newRow("satellite dropped on the tree") << "tree drop" << "1" << "4"
                                                   << "satellites: 1 new, 0 found";
}

void TestSourceList::copyLikeCliAndUndo()
{
    QFETCH(QString, how);
    QFETCH(QString, what);
    QFETCH(QString, keys);
    QFETCH(QString, status);

    MainRoad r;
    DbBuilder mine = myList();
    QVERIFY(r.openBuilt(mine, QStringLiteral("in.bin")));
    DbBuilder src = sourceList();
    const QString srcPath = r.path(QStringLiteral("src.bin"));
    src.write(srcPath);
    const QByteArray srcFile = readAll(srcPath);
    Source s{r};
    QVERIFY(s.open(srcPath));
    const QByteArray srcTables = tableBytes(*s.panel()->list());
    const QByteArray before = tableBytes(r.db());
    const QByteArray myAstra = satBytes(r.db(), 0);
    const QStringList sourceShown = s.names();

    // A tree row "S" (satellite S) or "S/P" (its transponder at place P).
    const auto treeItem = [&] {
        const QStringList parts = what.split(QLatin1Char('/'));
        const SatTreeModel &m = s.panel()->treeModel();
        return parts.size() == 1 ? m.satItem(parts[0].toInt())
                                 : m.tpItem(parts[0].toInt(), parts[1].toInt());
    };
    const auto pickCopy = [&](auto rightClick) {
        s.panel()->setMenuRunner([](QMenu &menu, const QPoint &) {
            for (QAction *a : menu.actions())
                if (a->objectName() == QLatin1String("actionCopyToMyList") && a->isEnabled())
                    a->trigger();
        });
        rightClick();
    };
    if (how == QLatin1String("list menu")) {
        s.select(what.split(QLatin1Char(',')));
        pickCopy([&] { s.panel()->rightClickList(s.listRow(what.section(u',', 0, 0)), {}); });
    } else if (how == QLatin1String("tree menu")) {
        pickCopy([&] { s.panel()->rightClickTree(treeItem(), {}); });
    } else if (how == QLatin1String("key")) {
        QApplication::setActiveWindow(r.frame.get());
        QVERIFY(QTest::qWaitForWindowActive(r.frame.get()));
        s.select(what.split(QLatin1Char(',')));
        s.panel()->programs()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(s.panel()->programs()->hasFocus());
        QCOMPARE(r.frame->action(QStringLiteral("actionCopyToMyList"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QTest::keyClick(s.panel()->programs(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
    } else if (how == QLatin1String("list drop")) {
        s.select(what.split(QLatin1Char(',')));
        // The drag's data as the source list makes it (in list order), dropped below the
        // last row of this list.
        QModelIndexList rows;
        for (const QString &name : what.split(QLatin1Char(',')))
            rows << s.panel()->listModel().index(s.listRow(name), 0);
        std::unique_ptr<QMimeData> data(s.panel()->listModel().mimeData(rows));
        QVERIFY(data);
        dropAt(r.list(), data.get(), QPoint(10, r.list()->viewport()->height() - 2));
    } else {
        std::unique_ptr<QMimeData> data(s.panel()->treeModel().mimeData({treeItem()}));
        QVERIFY(data);
        dropAt(r.tree(), data.get(), r.tree()->visualRect(r.tree()->rootItem()).center());
    }

    QCOMPARE(r.app->doc().undoStack()->count(), 1);
    QVERIFY2(r.frame->statusBar()->currentMessage().contains(status),
             qPrintable(r.frame->statusBar()->currentMessage()));
    // The Differences panel, once shown, compares with the list before the copy.
    QVERIFY(r.frame->statusBar()->currentMessage().contains(QStringLiteral("View > Differences")));
    r.frame->differencesDock()->show();
    const QLabel *header = r.frame->compareCommands()->headerLabel();
    QTRY_VERIFY2(header->text().contains(QStringLiteral("the list before copying from src.bin"))
                     && header->text().contains(QStringLiteral(" added,")),
                 qPrintable(header->text()));
    // A matched satellite keeps this dish's settings.
    QCOMPARE(satBytes(r.db(), 0), myAstra);
    compareSaveWithCli(r, {QStringLiteral("copy-from:%1:%2").arg(srcPath, keys)});
    if (QTest::currentTestFailed())
        return;

    // The source gave, and kept, everything.
    QCOMPARE(tableBytes(*s.panel()->list()), srcTables);
    s.panel()->showTreeItem(s.panel()->treeModel().rootItem());
    QCOMPARE(s.names(), sourceShown);
    QCOMPARE(readAll(srcPath), srcFile);

    r.app->doc().undoStack()->undo();
    QCOMPARE(tableBytes(r.db()), before);
    // A redo copies from the same source list, also after the panel was closed.
    s.panel()->closeButton()->click();
    r.app->doc().undoStack()->redo();
    r.prompts.saveFiles.enqueue(r.path(QStringLiteral("redo.bin")));
    QVERIFY(r.frame->saveDocument());
    QCOMPARE(readAll(r.path(QStringLiteral("redo.bin"))),
             readAll(r.path(QStringLiteral("gui.bin"))));
}

void TestSourceList::dropGoesBeforeTheProgramUnderTheLine_data()
{
    // Where the pointer is let go, as pixels from the border between "Mine A" and
    // "Mine B" (or from the middle of "Mine B"), and the list that results.
    QTest::addColumn<bool>("fromMiddleOfB");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QStringList>("names");
    const QStringList between = qsl({"Mine A", "Rai 1", "Mine B"});
    QTest::newRow("on the border") << false << 0 << between;
    QTest::newRow("one pixel above the border") << false << -1 << between;
    QTest::newRow("one pixel below the border") << false << 1 << between;
    QTest::newRow("lower half of B") << true << 2 << qsl({"Mine A", "Mine B", "Rai 1"});
    QTest::newRow("upper half of B") << true << -2 << between;
}

void TestSourceList::dropGoesBeforeTheProgramUnderTheLine()
{
    QFETCH(bool, fromMiddleOfB);
    QFETCH(int, dy);
    QFETCH(QStringList, names);
    MainRoad r;
    DbBuilder mine = myList();
    QVERIFY(r.openBuilt(mine, QStringLiteral("in.bin")));
    DbBuilder src = sourceList();
    src.write(r.path(QStringLiteral("src.bin")));
    Source s{r};
    QVERIFY(s.open(r.path(QStringLiteral("src.bin"))));

    std::unique_ptr<QMimeData> data(
        s.panel()->listModel().mimeData({s.panel()->listModel().index(s.listRow(
                                            QStringLiteral("Rai 1")), 0)}));
    CQVTListView *list = r.list();
    const int border = list->rowViewportPosition(1);
    const int middleOfB = border + list->rowHeight(1) / 2;
    const QPoint at(list->columnViewportPosition(1) + 4,
                    (fromMiddleOfB ? middleOfB : border) + dy);

    // While the drag passes, a line across the whole row marks the gap it goes into.
    dragOver(list, data.get(), at);
    const int gapY = names.indexOf(QStringLiteral("Rai 1")) == 1
                         ? border
                         : list->rowViewportPosition(1) + list->rowHeight(1);
    const QImage shot = list->viewport()->grab().toImage();
    const QColor line = list->palette().color(QPalette::Highlight);
    for (const int x : {2, list->viewport()->width() / 2, list->viewport()->width() - 3})
        QCOMPARE(shot.pixelColor(x * shot.width() / list->viewport()->width(),
                                 gapY * shot.height() / list->viewport()->height()),
                 line);

    dropAt(list, data.get(), at);
    QCOMPARE(r.names(), names);
    QCOMPARE(s.names(), qsl({"Das Erste", "Mine A", "ZDF", "DLF", "Rai 1"}));
}

void TestSourceList::refusedCopiesChangeNothing_data()
{
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("message"); // empty: the drop is not taken, no message

    QTest::newRow("key the source lacks") << "forged" << "no program with key 99";
    QTest::newRow("transponder table full") << "full" << "at most 2500";
    QTest::newRow("drag of a source list since replaced") << "stale" << "";
    QTest::newRow("not a drag of the source") << "text" << "";
}

void TestSourceList::refusedCopiesChangeNothing()
{
    QFETCH(QString, why);
    QFETCH(QString, message);

    MainRoad r;
    DbBuilder mine = myList();
    if (why == QLatin1String("full")) {
        for (int i = 1; i < kMaxTp; ++i)
            mine.tp(0, QString(), static_cast<uint16_t>(20000 + i), 27500, 1);
    }
    QVERIFY(r.openBuilt(mine, QStringLiteral("in.bin")));
    DbBuilder src = sourceList();
    src.write(r.path(QStringLiteral("src.bin")));
    Source s{r};
    QVERIFY(s.open(r.path(QStringLiteral("src.bin"))));

    CopyRequest request;
    request.progKeys = {why == QLatin1String("forged") ? 99u : 2u};
    quint64 listId = s.panel()->listId();
    if (why == QLatin1String("stale")) {
        QVERIFY(s.open(r.path(QStringLiteral("src.bin"))));
        QVERIFY(s.panel()->listId() != listId);
    }
    std::unique_ptr<QMimeData> data(sourcedrag::make(listId, request));
    if (why == QLatin1String("text")) {
        data = std::make_unique<QMimeData>();
        data->setText(QStringLiteral("2"));
    }
    const QByteArray before = tableBytes(r.db());
    const auto messages = r.prompts.messages.size();

    dropAt(r.list(), data.get(), QPoint(10, r.list()->viewport()->height() - 2));
    dropAt(r.tree(), data.get(), r.tree()->visualRect(r.tree()->rootItem()).center());

    QCOMPARE(tableBytes(r.db()), before);
    QCOMPARE(r.app->doc().undoStack()->count(), 0);
    if (message.isEmpty()) {
        QCOMPARE(r.prompts.messages.size(), messages);
    } else {
        QCOMPARE(r.prompts.messages.size(), messages + 2);
        QVERIFY2(r.prompts.messages.last().text.contains(message),
                 qPrintable(r.prompts.messages.last().text));
        QVERIFY(r.prompts.messages.last().text.contains(QStringLiteral("Nothing was copied.")));
    }
}

void TestSourceList::badSourceFileIsRefused()
{
    MainRoad r;
    DbBuilder mine = myList();
    QVERIFY(r.openBuilt(mine, QStringLiteral("in.bin")));
    DbBuilder src = sourceList();
    src.write(r.path(QStringLiteral("src.bin")));
    const QString bad = r.path(QStringLiteral("bad.bin"));
    {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100, '\x7f'));
    }
    Source s{r};
    QVERIFY(s.open(r.path(QStringLiteral("src.bin"))));
    const QByteArray before = tableBytes(r.db());
    const QByteArray shownSource = tableBytes(*s.panel()->list());

    QVERIFY(!s.open(bad));
    QCOMPARE(r.prompts.messages.size(), 1);
    QVERIFY(r.prompts.messages[0].text.contains(QStringLiteral("bad.bin")));
    QVERIFY(r.prompts.messages[0].text.contains(QStringLiteral("was not changed")));
    // The source shown and this list stay as they were.
    QCOMPARE(s.panel()->path(), r.path(QStringLiteral("src.bin")));
    QCOMPARE(tableBytes(*s.panel()->list()), shownSource);
    QCOMPARE(tableBytes(r.db()), before);
    QVERIFY(!r.app->doc().isModified());
}

QTEST_MAIN(TestSourceList)
#include "tst_sourcelist.moc"
