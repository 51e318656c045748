// The Tools menu's list tools: "Remove Duplicates..." with its groups and per-group keepers
// (the default being what "qvt-cli edit ... dedupe" writes, byte for byte), and "Compare
// With..." with its Differences panel, its navigation and a refused file.

#include "helpers/CommandAnswers.h"
#include "helpers/MainRoadFixture.h"

#include "commands/CompareCommands.h"
#include "db/check.h"
#include "db/commands.h"
#include "dialogs/DuplicatesDialog.h"
#include "views/DifferencesView.h"

#include <QDockWidget>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include <cstring>

namespace {

// smallList with a transponder entered twice and programs stored twice:
//   transponders 0 "Tp A" 11747 H, 1 "Tp B", 2 "Tp A copy" 11748 H (Astra), 3 "中央台"
//   programs 0 ZDF, 1 DLF (tp 0), 2 Arte (tp 1), 3 "ZDF copy" (same service as ZDF),
//            4 Sat1 (tp 2), 5 中央电视台, 6 中国之声, 7 CCTV-4, 8 "CCTV-4 HD" (same service)
DbBuilder duplicatedList()
{
    DbBuilder b;
    const int astra = b.sat(QStringLiteral("Astra"));
    const int chinaSat = b.sat(QStringLiteral("中星6B"));
    const int tpA = b.tp(astra, QStringLiteral("Tp A"), 11747, 27500, 1);
    const int tpB = b.tp(astra, QStringLiteral("Tp B"), 12188, 27500, 0);
    const int tpA2 = b.tp(astra, QStringLiteral("Tp A copy"), 11748, 27500, 1);
    const int tpC = b.tp(chinaSat, QStringLiteral("中央台"), 3840, 27500, 1);
    b.prog(tpA, QStringLiteral("ZDF"), 1, 101);
    b.prog(tpA, QStringLiteral("DLF"), 2, 102);
    b.prog(tpB, QStringLiteral("Arte"), 1, 103);
    b.prog(tpA2, QStringLiteral("ZDF copy"), 1, 101);
    b.prog(tpA2, QStringLiteral("Sat1"), 1, 104);
    b.prog(tpC, QStringLiteral("中央电视台"), 1, 201);
    b.prog(tpC, QStringLiteral("中国之声"), 2, 202);
    b.prog(tpC, QStringLiteral("CCTV-4"), 1, 203);
    b.prog(tpC, QStringLiteral("CCTV-4 HD"), 1, 203);
    return b;
}

QStringList childColumn(QTreeWidgetItem *group, int column)
{
    QStringList texts;
    for (int i = 0; i < group->childCount(); ++i)
        texts << group->child(i)->text(column);
    return texts;
}

template<typename Record>
QStringList namesOf(const Record *rows, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << gbk::decodeField(rows[i].acName);
    return names;
}

// The tables as bytes: what undo must restore exactly.
QByteArray tablesOf(const UserDb &db)
{
    QByteArray bytes(reinterpret_cast<const char *>(&db.counts), sizeof db.counts);
    bytes.append(reinterpret_cast<const char *>(db.sats.data()), sizeof db.sats);
    bytes.append(reinterpret_cast<const char *>(db.tps.data()), sizeof db.tps);
    bytes.append(reinterpret_cast<const char *>(db.progs.data()), sizeof db.progs);
    return bytes;
}

bool hasDuplicateProblems(const UserDb &db)
{
    for (const check::Problem &p : check::checkList(db).problems) {
        if (p.code == check::Code::DuplicateProgram || p.code == check::Code::DuplicateTransponder)
            return true;
    }
    return false;
}

int progRow(const UserDb &db, const char *name)
{
    for (int r = 0; r < db.numProgs(); ++r) {
        if (gbk::decodeField(db.progs[static_cast<std::size_t>(r)].acName)
            == QString::fromUtf8(name))
            return r;
    }
    return -1;
}

uint32_t keyOf(const UserDb &db, const char *name)
{
    const int row = progRow(db, name);
    return row < 0 ? 0xffffffffu : db.progs[static_cast<std::size_t>(row)].u16ProgIndex;
}

} // namespace

class TestListTools : public QObject
{
    Q_OBJECT

private slots:
    void duplicatesDialogShowsTheGroups();
    void defaultKeepersWriteWhatTheCliWrites();
    void chosenKeepersAreHonouredAndUndoRestores();
    void noDuplicatesNoDialog();
    void differencesFollowKnownEdits();
    void choosingADifferenceShowsItsRecord();
    void refusedFileChangesNothing();
};

void TestListTools::duplicatesDialogShowsTheGroups()
{
    MainRoad r;
    DbBuilder b = duplicatedList();
    QVERIFY(r.openBuilt(b));
    QStringList tpRows, tpNames, tpKeep, progNames, progKeep, groupTitles;
    QString summary;
    r.prompts.dialogHandlers.enqueue(answers::cancel([&](QDialog &d) {
        auto *dialog = qobject_cast<DuplicatesDialog *>(&d);
        QVERIFY(dialog);
        QTreeWidget *tps = dialog->transponderGroups();
        QTreeWidget *progs = dialog->programGroups();
        QCOMPARE(tps->topLevelItemCount(), 1);
        QCOMPARE(progs->topLevelItemCount(), 2);
        tpNames = childColumn(tps->topLevelItem(0), 1);
        tpRows = childColumn(tps->topLevelItem(0), tps->columnCount() - 1);
        tpKeep = childColumn(tps->topLevelItem(0), 0);
        for (int g = 0; g < 2; ++g) {
            progNames << childColumn(progs->topLevelItem(g), 1);
            progKeep << childColumn(progs->topLevelItem(g), 0);
            groupTitles << progs->topLevelItem(g)->text(0);
        }
        // The rows tell the records apart: frequencies, services, transponders.
        QCOMPARE(childColumn(tps->topLevelItem(0), 2), qsl({"11747 MHz", "11748 MHz"}));
        QCOMPARE(childColumn(progs->topLevelItem(0), 5),
                 qsl({"11747 MHz H (row 1)", "11748 MHz H (row 3)"}));
        QCOMPARE(tps->topLevelItem(0)->child(0)->checkState(0), Qt::Checked);
        QCOMPARE(tps->topLevelItem(0)->child(1)->checkState(0), Qt::Unchecked);
        summary = dialog->findChild<QLabel *>(u"summaryLabel"_qs)->text();
    }));

    r.frame->action(u"actionRemoveDuplicates"_qs)->trigger();

    QCOMPARE(r.prompts.dialogsShown, 1);
    QCOMPARE(tpNames, qsl({"Tp A", "Tp A copy"}));
    // Rows count from 1, as the program list's Index column.
    QCOMPARE(tpRows, qsl({"1", "3"}));
    QCOMPARE(tpKeep, qsl({"Keep", "Remove"}));
    QCOMPARE(progNames, qsl({"ZDF", "ZDF copy", "CCTV-4", "CCTV-4 HD"}));
    QCOMPARE(progKeep, qsl({"Keep", "Remove", "Keep", "Remove"}));
    QVERIFY2(groupTitles.first().startsWith(u"Service 101"_qs), qPrintable(groupTitles.first()));
    QCOMPARE(summary, u"2 programs and 1 transponder will be removed; their programs move to "
                      "the kept transponder"_qs);
    // Cancelled: nothing changed.
    QVERIFY(!r.app->doc().isModified());
}

void TestListTools::defaultKeepersWriteWhatTheCliWrites()
{
    MainRoad r;
    DbBuilder b = duplicatedList();
    QVERIFY(r.openBuilt(b, u"in.bin"_qs));
    r.prompts.dialogHandlers.enqueue(answers::ok());

    r.frame->action(u"actionRemoveDuplicates"_qs)->trigger();

    QVERIFY(r.prompts.messages.isEmpty());
    QVERIFY(!hasDuplicateProblems(r.db()));
    QCOMPARE(namesOf(r.db().tps.data(), r.db().counts.iNumTp), qsl({"Tp A", "Tp B", "中央台"}));
    // Every service is still there, the lone program of the removed transponder on its keeper.
    QCOMPARE(r.db().progs[static_cast<std::size_t>(progRow(r.db(), "Sat1"))].u16TpIndex,
             r.db().tps[0].u16TpIndex);
    QCOMPARE(r.db().numProgs(), 7);

    compareSaveWithCli(r, {u"dedupe"_qs});
}

void TestListTools::chosenKeepersAreHonouredAndUndoRestores()
{
    MainRoad r;
    DbBuilder b = duplicatedList();
    QVERIFY(r.openBuilt(b));
    const QByteArray before = tablesOf(r.db());
    QString summary;
    r.prompts.dialogHandlers.enqueue(answers::ok([&](QDialog &d) {
        auto *dialog = qobject_cast<DuplicatesDialog *>(&d);
        // The transponder copy, by its row and "Keep This One".
        QTreeWidget *tps = dialog->transponderGroups();
        tps->setFocus();
        tps->setCurrentItem(tps->topLevelItem(0)->child(1));
        auto *keep = dialog->findChild<QPushButton *>(u"keepButton"_qs);
        QVERIFY(keep->isEnabled());
        QTest::mouseClick(keep, Qt::LeftButton);
        QVERIFY(!keep->isEnabled());
        // "CCTV-4 HD", by Space on its row.
        QTreeWidget *progs = dialog->programGroups();
        progs->setFocus();
        progs->setCurrentItem(progs->topLevelItem(1)->child(1));
        QTest::keyClick(progs, Qt::Key_Space);
        QCOMPARE(progs->topLevelItem(1)->child(0)->checkState(0), Qt::Unchecked);
        QCOMPARE(progs->topLevelItem(1)->child(0)->text(0), u"Remove"_qs);
        // Unchecking the keeper keeps it: a group always keeps one.
        QTest::keyClick(progs, Qt::Key_Space);
        QCOMPARE(progs->topLevelItem(1)->child(1)->checkState(0), Qt::Checked);
        QCOMPARE(dialog->plan().transponders[0].keeper, 2);
        QCOMPARE(dialog->plan().programs[1].keeper, 8);
        QCOMPARE(dialog->plan().programs[0].keeper, 0);
        summary = dialog->summary();
    }));

    r.frame->action(u"actionRemoveDuplicates"_qs)->trigger();

    QVERIFY(r.prompts.messages.isEmpty());
    QVERIFY(summary.startsWith(u"2 programs and 1 transponder"_qs));
    const UserDb &db = r.db();
    QCOMPARE(namesOf(db.tps.data(), db.counts.iNumTp), qsl({"Tp B", "Tp A copy", "中央台"}));
    QCOMPARE(namesOf(db.progs.data(), db.numProgs()),
             qsl({"ZDF", "DLF", "Arte", "Sat1", "中央电视台", "中国之声", "CCTV-4 HD"}));
    // ZDF and DLF moved to the kept copy of their transponder.
    const uint16_t kept = db.tps[1].u16TpIndex;
    QCOMPARE(db.progs[0].u16TpIndex, kept);
    QCOMPARE(db.progs[1].u16TpIndex, kept);
    QVERIFY(!hasDuplicateProblems(db));

    // One step: one undo brings every table back, byte for byte.
    QCOMPARE(r.app->doc().undoStack()->count(), 1);
    QCOMPARE(r.app->doc().undoStack()->text(0), u"Remove Duplicates"_qs);
    r.frame->action(u"actionUndo"_qs)->trigger();
    QVERIFY(tablesOf(r.db()) == before);
    QCOMPARE(r.tree()->model()->rowCount(r.tree()->rootItem()) > 0, true);
}

void TestListTools::noDuplicatesNoDialog()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));

    r.frame->action(u"actionRemoveDuplicates"_qs)->trigger();

    QCOMPARE(r.prompts.dialogsShown, 0);
    QCOMPARE(r.prompts.messages.size(), 1);
    QVERIFY(r.prompts.messages.first().text.startsWith(
        u"The list has no duplicate programs or transponders"_qs));
    QVERIFY(!r.app->doc().isModified());
}

namespace {

// One satellite, TV programs P0 to P6 on "Tp A" and the radio program R1 on "Tp B".
DbBuilder compareList()
{
    DbBuilder b;
    const int astra = b.sat(QStringLiteral("Astra"));
    const int tpA = b.tp(astra, QStringLiteral("Tp A"), 11747, 27500, 1);
    const int tpB = b.tp(astra, QStringLiteral("Tp B"), 12188, 27500, 0);
    for (int i = 0; i < 7; ++i)
        b.prog(tpA, QStringLiteral("P%1").arg(i), 1, static_cast<uint16_t>(100 + i));
    b.prog(tpB, QStringLiteral("R1"), 2, 200);
    return b;
}

// The current list made from the compared copy by known edits: P1 deleted, P3's video PID
// and R1's audio PID changed, P5 and P6 moved to the top as a block.
void editCurrent(MainRoad &r)
{
    CQVTDoc &doc = r.app->doc();
    const uint32_t p1 = keyOf(r.db(), "P1");
    QVERIFY(doc.apply(u"Delete"_qs, [p1](UserDb &db, EditState &es) {
                  const uint32_t keys[] = {p1};
                  return cmd::deletePrograms(db, es, keys);
              }).ok());
    for (const char *name : {"P3", "R1"}) {
        const uint32_t key = keyOf(r.db(), name);
        ProgRecord rec = r.db().progs[static_cast<std::size_t>(progRow(r.db(), name))];
        (rec.u8ProgType == 1 ? rec.u16VideoPid : rec.u16Audio1Pid) = 0x200;
        QVERIFY(doc.apply(u"Edit"_qs, [key, rec](UserDb &db, EditState &es) {
                      return cmd::editProgram(db, es, key, rec);
                  }).ok());
    }
    const uint32_t block[] = {keyOf(r.db(), "P5"), keyOf(r.db(), "P6")};
    QVERIFY(doc.apply(u"Move"_qs, [block](UserDb &db, EditState &es) {
                  return cmd::movePrograms(db, es, block, 1);
              }).ok());
}

DifferencesView *diffView(MainRoad &r)
{
    return r.frame->compareCommands()->view();
}

QStringList groupTitles(MainRoad &r)
{
    QStringList titles;
    for (int k = 0; k < 4; ++k)
        titles << diffView(r)->groupItem(DifferencesView::Kind(k))->text(0);
    return titles;
}

bool compareWith(MainRoad &r, const QString &file)
{
    r.prompts.openFiles.enqueue(file);
    return r.frame->compareCommands()->OnCompareWith();
}

} // namespace

void TestListTools::differencesFollowKnownEdits()
{
    MainRoad r;
    DbBuilder b = compareList();
    QVERIFY(r.openBuilt(b));
    b.write(r.path(u"other.bin"_qs));
    QVERIFY(r.frame->differencesDock()->isHidden());

    r.prompts.openFiles.enqueue(r.path(u"other.bin"_qs));
    r.frame->action(u"actionCompareWith"_qs)->trigger();

    QVERIFY(r.frame->differencesDock()->isVisible());
    QCOMPARE(groupTitles(r), qsl({"Added (0)", "Removed (0)", "Changed (0)", "Moved (0)"}));
    QCOMPARE(diffView(r)->summary(), u"The lists hold the same records in the same order."_qs);

    // The panel follows the edits of the current list. P1, deleted here, is what the other
    // list has and this one has not: removed.
    editCurrent(r);
    QTRY_COMPARE(groupTitles(r), qsl({"Added (0)", "Removed (1)", "Changed (2)", "Moved (2)"}));
    QTreeWidgetItem *removed = diffView(r)->groupItem(DifferencesView::Removed);
    QCOMPARE(removed->child(0)->text(0), u"Program \u201CP1\u201D"_qs);
    QCOMPARE(removed->child(0)->text(1), u"\u2014"_qs);
    QCOMPARE(removed->child(0)->text(2), u"row 2"_qs);
    QTreeWidgetItem *changed = diffView(r)->groupItem(DifferencesView::Changed);
    QCOMPARE(childColumn(changed, 0), qsl({"Program \u201CP3\u201D", "Program \u201CR1\u201D"}));
    // A changed entry's fields: this list's value, then the other's.
    QTreeWidgetItem *p3 = changed->child(0);
    QStringList fields = childColumn(p3, 0);
    const int video = static_cast<int>(fields.indexOf(u"u16VideoPid"_qs));
    QVERIFY2(video >= 0, qPrintable(fields.join(u' ')));
    QCOMPARE(p3->child(video)->text(1), u"512"_qs);
    QCOMPARE(p3->child(video)->text(2), u"0"_qs);
    QTreeWidgetItem *moved = diffView(r)->groupItem(DifferencesView::Moved);
    QCOMPARE(childColumn(moved, 0), qsl({"Program \u201CP5\u201D", "Program \u201CP6\u201D"}));
    QCOMPARE(childColumn(moved, 1), qsl({"row 1", "row 2"}));
    QCOMPARE(childColumn(moved, 2), qsl({"row 6", "row 7"}));
    QVERIFY(r.frame->compareCommands()->headerLabel()->text().contains(u"other.bin"_qs));

    // Undoing every edit brings the lists together again.
    for (int i = 0; i < 4; ++i)
        r.frame->action(u"actionUndo"_qs)->trigger();
    QTRY_COMPARE(groupTitles(r), qsl({"Added (0)", "Removed (0)", "Changed (0)", "Moved (0)"}));
}

void TestListTools::choosingADifferenceShowsItsRecord()
{
    MainRoad r;
    DbBuilder b = compareList();
    QVERIFY(r.openBuilt(b));
    b.write(r.path(u"other.bin"_qs));
    editCurrent(r);
    QVERIFY(compareWith(r, r.path(u"other.bin"_qs)));
    DifferencesView *view = diffView(r);
    QTreeWidgetItem *changed = view->groupItem(DifferencesView::Changed);

    // A click on P3's entry selects it in the list, and the keyboard stays in the panel.
    view->scrollToItem(changed->child(0));
    // The scroll lays the items out later; click where the entry is then.
    QCoreApplication::processEvents();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualItemRect(changed->child(0)).center());
    QCOMPARE(r.selectedKeys(), QList<uint32_t>{keyOf(r.db(), "P3")});
    QVERIFY(view->hasFocus());

    // Return on a moved entry.
    view->setCurrentItem(view->groupItem(DifferencesView::Moved)->child(1));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(r.selectedKeys(), QList<uint32_t>{keyOf(r.db(), "P6")});

    // The radio program while TV is listed: the list switches to all programs.
    QTest::mouseClick(r.form()->tvButton(), Qt::LeftButton);
    emit view->itemDoubleClicked(changed->child(1), 0);
    QCOMPARE(r.es().u8ProgTypeMask, uint8_t(3));
    QCOMPARE(r.selectedKeys(), QList<uint32_t>{keyOf(r.db(), "R1")});

    // A field line shows its record too.
    // (The double click took the keyboard to the list, where Return edits the program: the
    // user comes back to the panel first.)
    view->setFocus();
    view->setCurrentItem(changed->child(0)->child(0));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(r.selectedKeys(), QList<uint32_t>{keyOf(r.db(), "P3")});

    // P1 is only in the other list: the status bar says so and the selection stays.
    const QList<uint32_t> before = r.selectedKeys();
    view->setFocus();
    view->setCurrentItem(view->groupItem(DifferencesView::Removed)->child(0));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(r.selectedKeys(), before);
    const QString status = r.frame->statusBar()->currentMessage();
    QVERIFY2(status.contains(u"\u201CP1\u201D"_qs) && status.contains(u"only in the other list"_qs),
             qPrintable(status));
}

void TestListTools::refusedFileChangesNothing()
{
    MainRoad r;
    DbBuilder b = compareList();
    QVERIFY(r.openBuilt(b));
    b.write(r.path(u"other.bin"_qs));
    editCurrent(r);
    QVERIFY(compareWith(r, r.path(u"other.bin"_qs)));
    const QStringList titles = groupTitles(r);
    const QByteArray tables = tablesOf(r.db());
    const int steps = r.app->doc().undoStack()->count();
    QFile broken(r.path(u"broken.bin"_qs));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a list");
    broken.close();

    QVERIFY(!compareWith(r, broken.fileName()));

    QCOMPARE(r.prompts.messages.size(), 1);
    const QString refused = r.prompts.messages.first().text;
    QVERIFY2(refused.startsWith(u"Could not open"_qs), qPrintable(refused));
    QCOMPARE(groupTitles(r), titles);
    QCOMPARE(r.frame->compareCommands()->otherPath(), r.path(u"other.bin"_qs));
    QVERIFY(tablesOf(r.db()) == tables);
    QCOMPARE(r.app->doc().undoStack()->count(), steps);
    QCOMPARE(r.app->doc().filePath(), r.path(u"userdb.bin"_qs));

    // Open refuses the same file in the same words.
    r.prompts.saveChoices.enqueue(UserPrompts::SaveChoice::Discard);
    QVERIFY(!r.openThroughMenu(broken.fileName()));
    QCOMPARE(r.prompts.messages.size(), 2);
    QCOMPARE(r.prompts.messages.last().text, refused);
}

QTEST_MAIN(TestListTools)
#include "tst_listtools.moc"
