// Undo and redo in the editor: after every kind of command they bring back what the user
// saw (tree, list, counters, modified mark) and what the file would hold; the question
// before closing follows the saved state; on the largest list a session undone to the start
// saves the original file again.

#include "helpers/CommandAnswers.h"
#include "helpers/MainRoadFixture.h"

#include "db/queries.h"

#include <QDockWidget>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>

#include <functional>

using answers::chooseValue;
using answers::type;

namespace {

// Two satellites, three transponders, six programs (see smallList), plus an empty third
// satellite so that satellite moves and deletes leave programs around.
DbBuilder threeSatList()
{
    DbBuilder b = smallList();
    b.sat(QStringLiteral("Empty"));
    return b;
}

// What the user sees and what the file would hold.
struct Seen
{
    QByteArray tables;
    QStringList tree;
    QStringList names;
    QStringList counters;
    bool modified = false;
    QString docLabel;

    static Seen of(const MainRoad &r)
    {
        Seen s;
        const UserDb &db = r.db();
        // The tables as the file holds them: rows in use and counts.
        s.tables.append(reinterpret_cast<const char *>(&db.counts), sizeof db.counts);
        s.tables.append(reinterpret_cast<const char *>(db.sats.data()),
                        qsizetype(sizeof(SatRecord)) * db.counts.iNumNet);
        s.tables.append(reinterpret_cast<const char *>(db.tps.data()),
                        qsizetype(sizeof(TpRecord)) * db.counts.iNumTp);
        s.tables.append(reinterpret_cast<const char *>(db.progs.data()),
                        qsizetype(sizeof(ProgRecord)) * db.numProgs());
        s.tree = r.treeTexts();
        s.names = r.names();
        s.counters = r.counters();
        s.modified = r.app->doc().isModified();
        s.docLabel = r.frame->documentLabel()->text();
        return s;
    }
};

void compareSeen(const Seen &actual, const Seen &expected)
{
    QCOMPARE(actual.tree, expected.tree);
    QCOMPARE(actual.names, expected.names);
    QCOMPARE(actual.counters, expected.counters);
    QCOMPARE(actual.modified, expected.modified);
    QCOMPARE(actual.docLabel, expected.docLabel);
    QVERIFY2(actual.tables == expected.tables, "the tables differ");
}

void choose(MainRoad &r, QModelIndex item, const char *action)
{
    r.pickFromNextMenu(QString::fromLatin1(action));
    r.clickTree(item, Qt::RightButton);
}

void chooseInList(MainRoad &r, int row, const char *action)
{
    r.pickFromNextMenu(QString::fromLatin1(action));
    r.clickList(row, Qt::RightButton);
}

void trigger(MainRoad &r, const char *action)
{
    QAction *a = r.frame->action(QString::fromLatin1(action));
    QVERIFY(a);
    QVERIFY2(a->isEnabled(), action);
    a->trigger();
}

// An edit as a user makes it: it first shows what it works on (which changes the list), then
// calls mark() right before the command, where an undo must come back to.
using Edit = std::function<void(MainRoad &, const std::function<void()> &mark)>;

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void undoRedoEveryCommand_data();
    void undoRedoEveryCommand();
    void undoNamesTheStepAndKeepsItsPlace();
    void modifiedFollowsTheSavedState();
    void closeAsksOnlyWhenChanged_data();
    void closeAsksOnlyWhenChanged();
    void openClearsTheHistory();
    void historyKeepsToItsBudget();
    void largestListBackToTheOriginalFile();
};

void TestUndo::undoRedoEveryCommand_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("text"); // the Undo entry's text afterwards

    QTest::newRow("add satellite") << Edit([](MainRoad &r, const std::function<void()> &mark) {
        r.prompts.dialogHandlers.enqueue(
            answers::ok([](QDialog &d) { type(d, "nameEdit", u"Hotbird"_qs); }));
        r.clickTree(r.satItem(0));
        mark();
        choose(r, r.satItem(0), "actionAddSat");
    }) << u"Undo Add satellite Hotbird"_qs;
    QTest::newRow("edit satellite") << Edit([](MainRoad &r, const std::function<void()> &mark) {
        r.prompts.dialogHandlers.enqueue(
            answers::ok([](QDialog &d) { type(d, "nameEdit", u"Astra 1"_qs); }));
        r.clickTree(r.satItem(0));
        mark();
        choose(r, r.satItem(0), "actionEditSat");
    }) << u"Undo Edit satellite Astra 1"_qs;
    QTest::newRow("delete satellite") << Edit([](MainRoad &r, const std::function<void()> &mark) {
        r.clickTree(r.satItem(0));
        mark();
        choose(r, r.satItem(0), "actionDeleteSat");
    }) << u"Undo Delete satellite Astra"_qs;
    QTest::newRow("move satellite") << Edit([](MainRoad &r, const std::function<void()> &mark) {
        r.prompts.dialogHandlers.enqueue(answers::moveTo(u"3"_qs));
        r.clickTree(r.satItem(0));
        mark();
        choose(r, r.satItem(0), "actionMoveSat");
    }) << u"Undo Move satellite Astra to 3"_qs;
    QTest::newRow("add transponder") << Edit([](MainRoad &r, const std::function<void()> &mark) {
        r.prompts.dialogHandlers.enqueue(answers::ok([](QDialog &d) {
            type(d, "freqEdit", u"12500"_qs);
            type(d, "symbolRateEdit", u"27500"_qs);
        }));
        r.clickTree(r.satItem(1));
        mark();
        choose(r, r.satItem(1), "actionAddTpToSat");
    }) << u"Undo Add transponder 12500 Vertical 27500"_qs;
    QTest::newRow("edit transponder onto another satellite") << Edit([](MainRoad &r, const std::function<void()> &mark) {
        r.prompts.dialogHandlers.enqueue(answers::ok([](QDialog &d) {
            type(d, "nameEdit", u"Moved"_qs);
            chooseValue(d, "satCombo", 1);
        }));
        r.tree()->setExpanded(r.satItem(0), true);
        r.clickTree(r.tpItem(0, 0));
        mark();
        choose(r, r.tpItem(0, 0), "actionEditTp");
    }) << u"Undo Edit transponder 11747 Horizontal 27500"_qs;
    QTest::newRow("delete transponder") << Edit([](MainRoad &r, const std::function<void()> &mark) {
        r.tree()->setExpanded(r.satItem(0), true);
        r.clickTree(r.tpItem(0, 0));
        mark();
        choose(r, r.tpItem(0, 0), "actionDeleteTp");
    }) << u"Undo Delete transponder 11747 Horizontal 27500"_qs;
    QTest::newRow("move transponder") << Edit([](MainRoad &r, const std::function<void()> &mark) {
        r.tree()->setExpanded(r.satItem(0), true);
        r.prompts.dialogHandlers.enqueue(answers::moveTo(u"1"_qs));
        r.clickTree(r.tpItem(0, 0));
        mark();
        choose(r, r.tpItem(0, 0), "actionMoveTp");
    }) << u"Undo Move transponder 11747 Horizontal 27500 to 1"_qs;
    QTest::newRow("add program") << Edit([](MainRoad &r, const std::function<void()> &mark) {
        r.prompts.dialogHandlers.enqueue(
            answers::ok([](QDialog &d) { type(d, "nameEdit", u"新台"_qs); }));
        mark();
        chooseInList(r, 0, "actionAddProg");
    }) << u"Undo Add program 新台"_qs;
    QTest::newRow("edit program into radio") << Edit([](MainRoad &r, const std::function<void()> &mark) {
        r.prompts.dialogHandlers.enqueue(
            answers::ok([](QDialog &d) { chooseValue(d, "progTypeCombo", 2); }));
        mark();
        chooseInList(r, 0, "actionEditProg");
    }) << u"Undo Edit program ZDF"_qs;
    QTest::newRow("delete programs") << Edit([](MainRoad &r, const std::function<void()> &mark) {
        r.clickList(1);
        r.clickList(3, Qt::LeftButton, Qt::ControlModifier);
        mark();
        chooseInList(r, 3, "actionDeleteProg");
    }) << u"Undo Delete 2 programs"_qs;
    QTest::newRow("move programs") << Edit([](MainRoad &r, const std::function<void()> &mark) {
        r.clickList(4);
        r.prompts.dialogHandlers.enqueue(answers::moveTo(u"1"_qs));
        mark();
        chooseInList(r, 4, "actionMoveProg");
    }) << u"Undo Move program 中国之声 to row 1"_qs;
}

void TestUndo::undoRedoEveryCommand()
{
    QFETCH(Edit, edit);
    QFETCH(QString, text);
    MainRoad r;
    DbBuilder b = threeSatList();
    QVERIFY(r.openBuilt(b));
    Seen before;
    edit(r, [&] { before = Seen::of(r); });
    QVERIFY2(r.prompts.messages.isEmpty(),
             qPrintable(r.prompts.messages.isEmpty() ? QString()
                                                     : r.prompts.messages.first().text));
    const Seen after = Seen::of(r);
    QVERIFY(after.modified);
    QVERIFY(after.tables != before.tables);
    QCOMPARE(r.frame->action(u"actionUndo"_qs)->text(), text);

    QTest::keyClick(r.frame.get(), Qt::Key_Z, Qt::ControlModifier);
    compareSeen(Seen::of(r), before);
    QVERIFY(!r.frame->action(u"actionUndo"_qs)->isEnabled());

    QTest::keyClick(r.frame.get(), Qt::Key_Y, Qt::ControlModifier);
    compareSeen(Seen::of(r), after);

    // The other keys do the same.
    QTest::keyClick(r.frame.get(), Qt::Key_Backspace, Qt::AltModifier);
    compareSeen(Seen::of(r), before);
    QTest::keyClick(r.frame.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    compareSeen(Seen::of(r), after);
}

void TestUndo::undoNamesTheStepAndKeepsItsPlace()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    // The list shows 中星6B; two of its programs are deleted.
    r.clickTree(r.satItem(1));
    r.clickList(0);
    r.clickList(2, Qt::LeftButton, Qt::ControlModifier);
    chooseInList(r, 2, "actionDeleteProg");
    QCOMPARE(r.names(), qsl({"中国之声"}));

    // The user goes elsewhere, then undoes: the list returns to where the edit was made,
    // with the programs it brought back selected.
    r.clickTree(r.tree()->rootItem());
    QTest::mouseClick(r.form()->tvButton(), Qt::LeftButton);
    trigger(r, "actionUndo");
    QCOMPARE(r.es().u32FilterSatId, 1u);
    QCOMPARE(r.es().u8ProgTypeMask, uint8_t(3));
    QVERIFY(r.form()->tvRadioButton()->isChecked());
    QCOMPARE(r.tree()->currentIndex(), r.satItem(1));
    QCOMPARE(r.names(), qsl({"中央电视台", "中国之声", "CCTV-4"}));
    QCOMPARE(r.selectedKeys(), (QList<uint32_t>{3, 5}));
    QCOMPARE(r.frame->action(u"actionRedo"_qs)->text(), u"Redo Delete 2 programs"_qs);

    // The history panel lists the step and moves with the stack.
    QDockWidget *dock = r.frame->historyDock();
    QVERIFY(dock->isHidden());
    r.frame->action(u"actionEditHistory"_qs)->trigger();
    QVERIFY(dock->isVisible());
    auto *view = dock->findChild<QUndoView *>();
    QVERIFY(view);
    QCOMPARE(view->model()->rowCount(), 2); // the opened state and the step
    QCOMPARE(view->model()->index(1, 0).data().toString(), u"Delete 2 programs"_qs);
    view->setCurrentIndex(view->model()->index(1, 0));
    QCOMPARE(r.names(), qsl({"中国之声"}));
}

void TestUndo::modifiedFollowsTheSavedState()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    QCOMPARE(r.frame->documentLabel()->text(), u"userdb.bin"_qs);
    QVERIFY(!r.app->doc().isModified());

    r.clickList(0);
    chooseInList(r, 0, "actionDeleteProg");
    QCOMPARE(r.frame->documentLabel()->text(), u"userdb.bin *"_qs);
    r.prompts.saveFiles.enqueue(r.path(u"saved.bin"_qs));
    QVERIFY(r.frame->saveDocument());
    QCOMPARE(r.frame->documentLabel()->text(), u"saved.bin"_qs);

    // Undoing past the save differs from the file; redoing comes back to it.
    trigger(r, "actionUndo");
    QVERIFY(r.app->doc().isModified());
    QCOMPARE(r.frame->documentLabel()->text(), u"saved.bin *"_qs);
    trigger(r, "actionRedo");
    QVERIFY(!r.app->doc().isModified());
    QCOMPARE(r.frame->documentLabel()->text(), u"saved.bin"_qs);
}

void TestUndo::closeAsksOnlyWhenChanged_data()
{
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("undos");
    QTest::addColumn<bool>("asked");
    QTest::newRow("nothing done") << 0 << 0 << false;
    QTest::newRow("one edit") << 1 << 0 << true;
    QTest::newRow("one edit undone") << 1 << 1 << false;
    QTest::newRow("two edits, one undone") << 2 << 1 << true;
}

void TestUndo::closeAsksOnlyWhenChanged()
{
    QFETCH(int, edits);
    QFETCH(int, undos);
    QFETCH(bool, asked);
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    for (int i = 0; i < edits; ++i) {
        r.clickList(0);
        chooseInList(r, 0, "actionDeleteProg");
    }
    for (int i = 0; i < undos; ++i)
        trigger(r, "actionUndo");

    r.prompts.saveChoices.enqueue(UserPrompts::SaveChoice::Cancel);
    r.frame->close();
    QCOMPARE(r.prompts.saveChangesAsked, asked ? 1 : 0);
    QCOMPARE(r.frame->isVisible(), asked);
}

void TestUndo::openClearsTheHistory()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    r.clickList(0);
    chooseInList(r, 0, "actionDeleteProg");
    QVERIFY(r.frame->action(u"actionUndo"_qs)->isEnabled());

    r.prompts.saveChoices.enqueue(UserPrompts::SaveChoice::Discard);
    QVERIFY(r.openThroughMenu(r.path(u"userdb.bin"_qs)));
    QVERIFY(!r.frame->action(u"actionUndo"_qs)->isEnabled());
    QCOMPARE(r.app->doc().undoStack()->count(), 0);
    QCOMPARE(r.names().size(), 6);
}

void TestUndo::historyKeepsToItsBudget()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    CQVTDoc &doc = r.app->doc();
    auto rename = [&](int i) {
        doc.apply(QStringLiteral("rename %1").arg(i), [i](UserDb &db, EditState &es) {
            SatRecord rec = db.sats[0];
            gbk::storeField(rec.acName, QStringLiteral("Name %1").arg(i));
            return cmd::editSat(db, es, 0, rec);
        });
    };
    rename(0);
    const std::size_t step = doc.historyBytes();
    QVERIFY(step > 0);
    // Room for three such steps: the oldest give up their data as new ones come.
    doc.setHistoryBudget(3 * step);
    for (int i = 1; i < 5; ++i)
        rename(i);
    QVERIFY(doc.historyBytes() <= 3 * step);
    QCOMPARE(doc.undoFloor(), 2);
    QCOMPARE(doc.undoStack()->text(0), u"rename 0 (no longer undoable)"_qs);

    // Undo reaches back as far as the kept steps: "Name 1" stays.
    for (int i = 0; i < 5; ++i)
        r.frame->action(u"actionUndo"_qs)->trigger();
    QCOMPARE(gbk::decodeField(r.db().sats[0].acName), u"Name 1"_qs);
    QVERIFY(!r.frame->action(u"actionUndo"_qs)->isEnabled());
    // The opened state is gone from the history, so the list stays modified.
    QVERIFY(doc.isModified());
    // The history view cannot take the tables further back either.
    doc.undoStack()->setIndex(0);
    QCOMPARE(doc.undoStack()->index(), 2);
    QCOMPARE(gbk::decodeField(r.db().sats[0].acName), u"Name 1"_qs);
    for (int i = 0; i < 3; ++i)
        r.frame->action(u"actionRedo"_qs)->trigger();
    QCOMPARE(gbk::decodeField(r.db().sats[0].acName), u"Name 4"_qs);
}

void TestUndo::largestListBackToTheOriginalFile()
{
    MainRoad r;
    DbBuilder b;
    makeDemoDb(b.db(), true);
    QVERIFY(r.openBuilt(b, u"max.bin"_qs));
    auto readAll = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto save = [&](const QString &name) {
        r.prompts.saveFiles.enqueue(r.path(name));
        return r.frame->saveDocument() ? readAll(r.path(name)) : QByteArray();
    };
    // A file as this editor writes it: the demo list through one save.
    const QByteArray original = save(u"original.bin"_qs);
    QVERIFY(!original.isEmpty());

    // Delete 2000 programs spread over the list.
    constexpr int kSpread = 2000;
    QItemSelection rows;
    const ProgListModel &m = r.list()->model();
    for (int i = 0; i < kSpread; ++i)
        rows.select(m.index(3 * i, 0), m.index(3 * i, kProgColumnCount - 1));
    r.list()->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    chooseInList(r, 1, "actionDeleteProg");
    QCOMPARE(r.db().numProgs(), kMaxProg - kSpread);
    // Move a block of ten to the top.
    r.clickList(100);
    r.clickList(109, Qt::LeftButton, Qt::ShiftModifier);
    r.prompts.dialogHandlers.enqueue(answers::moveTo(u"1"_qs));
    chooseInList(r, 100, "actionMoveProg");
    // Delete a satellite, edit a transponder.
    choose(r, r.satItem(3), "actionDeleteSat");
    r.tree()->setExpanded(r.satItem(0), true);
    r.prompts.dialogHandlers.enqueue(
        answers::ok([](QDialog &d) { type(d, "nameEdit", u"Edited"_qs); }));
    choose(r, r.tpItem(0, 2), "actionEditTp");
    QVERIFY(r.prompts.messages.size() == 1); // the save's report
    QCOMPARE(r.app->doc().undoStack()->count(), 4);
    const QByteArray edited = save(u"edited.bin"_qs);
    QVERIFY(edited != original);

    for (int i = 0; i < 4; ++i)
        trigger(r, "actionUndo");
    QVERIFY(save(u"undone.bin"_qs) == original);
    for (int i = 0; i < 4; ++i)
        trigger(r, "actionRedo");
    QVERIFY(save(u"redone.bin"_qs) == edited);
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
