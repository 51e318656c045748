// The Differences panel tells every comparison the same way round, whichever way it was
// reached (Compare With, a copy from a source list, Carry Over My Work, an earlier version,
// the file on disk): "added" is what the open list has and the other has not, "removed"
// what the other has and the open list has not. And it never shows a comparison that no
// longer holds: it follows undo and redo, drops what belonged to a list no longer open, and
// reads the file again after a save replaced it.

#include "helpers/MainRoadFixture.h"

#include "commands/CompareCommands.h"
#include "commands/FileWatch.h"
#include "commands/VersionCommands.h"
#include "dialogs/CarryOverDialog.h"
#include "views/DifferencesView.h"
#include "views/SourceListPanel.h"
#include "commands/SourceCommands.h"

#include <QDockWidget>
#include <QLabel>
#include <QTableView>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

namespace {

int progRow(const UserDb &db, const QString &name)
{
    for (int r = 0; r < db.numProgs(); ++r) {
        if (gbk::decodeField(db.progs[static_cast<std::size_t>(r)].acName) == name)
            return r;
    }
    return -1;
}

// Deletes the program named name from the open list as one undoable step.
void deleteProgram(MainRoad &r, const QString &name)
{
    const int row = progRow(r.db(), name);
    QVERIFY2(row >= 0, qPrintable(name));
    const uint32_t key = r.db().progs[static_cast<std::size_t>(row)].u16ProgIndex;
    QVERIFY(r.app->doc().apply(QStringLiteral("Delete"), [key](UserDb &db, EditState &es) {
        const uint32_t keys[] = {key};
        return cmd::deletePrograms(db, es, keys);
    }).ok());
}

// smallList without the program named name.
DbBuilder smallListWithout(const QString &name)
{
    DbBuilder b = smallList();
    UserDb &db = b.db();
    const int row = progRow(db, name);
    [&] { QVERIFY2(row >= 0, qPrintable(name)); }();
    const uint32_t keys[] = {db.progs[static_cast<std::size_t>(row)].u16ProgIndex};
    EditState es;
    [&] { QVERIFY(cmd::deletePrograms(db, es, keys).ok()); }();
    return b;
}

CompareCommands *compare(MainRoad &r)
{
    return r.frame->compareCommands();
}

// The entries of one group of the panel, as their first column reads.
QStringList entries(MainRoad &r, DifferencesView::Kind kind)
{
    QStringList texts;
    QTreeWidgetItem *group = compare(r)->view()->groupItem(kind);
    for (int i = 0; group && i < group->childCount(); ++i)
        texts << group->child(i)->text(0);
    return texts;
}

QString program(const char *name)
{
    return QStringLiteral("Program \u201C%1\u201D").arg(QString::fromUtf8(name));
}

QString header(MainRoad &r)
{
    return compare(r)->headerLabel()->text();
}

const QString kSame = QStringLiteral("The lists hold the same records in the same order.");
const QString kNoComparison = QStringLiteral("Choose Compare With...");

// The panel, shown, has exactly these added and removed entries, and its header counts
// them the same way.
void expectDirection(MainRoad &r, const QStringList &added, const QStringList &removed)
{
    r.frame->differencesDock()->show();
    QTRY_COMPARE(entries(r, DifferencesView::Added), added);
    QCOMPARE(entries(r, DifferencesView::Removed), removed);
    const QString counts = QStringLiteral("%1 added, %2 removed").arg(added.size()).arg(
        removed.size());
    QVERIFY2(header(r).contains(counts), qPrintable(header(r)));
}

struct Source
{
    MainRoad &r;
    SourceListPanel *panel() const { return r.frame->sourceCommands()->panel(); }
    bool open(const QString &file)
    {
        r.prompts.openFiles.enqueue(file);
        r.frame->action(QStringLiteral("actionOpenSource"))->trigger();
        return panel()->hasList() && panel()->path() == file;
    }
    // Chooses the program named name in the source's list and copies it.
    void copy(const QString &name)
    {
        QTableView *list = panel()->programs();
        const ProgListModel &m = panel()->listModel();
        list->clearSelection();
        for (int row = 0; row < m.rowCount(); ++row) {
            if (m.index(row, static_cast<int>(ProgColumn::ServiceName)).data() == name) {
                list->selectionModel()->select(m.index(row, 0), QItemSelectionModel::Select
                                                                    | QItemSelectionModel::Rows);
            }
        }
        const int steps = r.app->doc().undoStack()->count();
        r.frame->action(QStringLiteral("actionCopyToMyList"))->trigger();
        QCOMPARE(r.app->doc().undoStack()->count(), steps + 1);
    }
};

// smallList with Hotbird 13.0E and its programs "Rai 1" and "Rai 2": a list to copy from.
DbBuilder sourceList()
{
    DbBuilder b = smallList();
    const int hotbird = b.sat(QStringLiteral("Hotbird"));
    b.db().sats[static_cast<std::size_t>(hotbird)].u32Longitude = 130;
    const int tp = b.tp(hotbird, QStringLiteral("H"), 10992, 27500, 0);
    b.prog(tp, QStringLiteral("Rai 1"), 1, 3401);
    b.prog(tp, QStringLiteral("Rai 2"), 1, 3402);
    return b;
}

// The open list smallList, the source list opened beside it.
struct CopyRoad
{
    MainRoad r;
    Source s{r};
    CopyRoad()
    {
        DbBuilder mine = smallList();
        [&] { QVERIFY(r.openBuilt(mine)); }();
        DbBuilder src = sourceList();
        src.write(r.path(QStringLiteral("src.bin")));
        [&] { QVERIFY(s.open(r.path(QStringLiteral("src.bin")))); }();
    }
};

struct VersionRoad : MainRoad
{
    VersionRoad()
    {
        QSettings().setValue(QStringLiteral("versions/folder"), versionsDir.path());
    }
    bool save()
    {
        prompts.saveFiles.enqueue(app->doc().filePath());
        frame->action(QStringLiteral("actionSaveAs"))->trigger();
        return !app->doc().isModified();
    }
    VersionCommands *versions() const { return frame->findChild<VersionCommands *>(); }
    FileWatch *watch() const { return frame->findChild<FileWatch *>(); }
    QTemporaryDir versionsDir;
};

// Another program writes the open file: b's list, in the same file.
void rewriteOutside(MainRoad &r, DbBuilder &b)
{
    const QString other = r.path(QStringLiteral("outside.bin"));
    b.write(other);
    QFile f(r.app->doc().filePath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(readAll(other));
}

} // namespace

class TestDifferences : public QObject
{
    Q_OBJECT

private slots:
    // One test per way into the panel, each stating the direction.
    void compareWithAFile();
    void copyFromASourceList();
    void carryOver();
    void versionDialogAndCompareAgree();
    void fileOnDisk();
    // What follows a comparison.
    void undoAndRedoRecountCopies();
    void openOrNewDropsTheOldListsComparisons_data();
    void openOrNewDropsTheOldListsComparisons();
    void saveReadsTheComparedFileAgain_data();
    void saveReadsTheComparedFileAgain();
};

void TestDifferences::compareWithAFile()
{
    MainRoad r;
    DbBuilder mine = smallList();
    QVERIFY(r.openBuilt(mine));
    deleteProgram(r, QStringLiteral("Arte"));
    DbBuilder other = smallListWithout(QStringLiteral("ZDF"));
    other.write(r.path(QStringLiteral("other.bin")));

    r.prompts.openFiles.enqueue(r.path(QStringLiteral("other.bin")));
    QVERIFY(compare(r)->OnCompareWith());

    expectDirection(r, {program("ZDF")}, {program("Arte")});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(header(r).startsWith(QStringLiteral("This list compared with ")));
    // ZDF's entry gives its row in this list; Arte's its row in the other.
    QTreeWidgetItem *zdf = compare(r)->view()->groupItem(DifferencesView::Added)->child(0);
    QCOMPARE(zdf->text(1), QStringLiteral("row 1"));
    QCOMPARE(zdf->text(2), QStringLiteral("\u2014"));
    QTreeWidgetItem *arte = compare(r)->view()->groupItem(DifferencesView::Removed)->child(0);
    QCOMPARE(arte->text(1), QStringLiteral("\u2014"));
    QCOMPARE(arte->text(2), QStringLiteral("row 2"));
}

void TestDifferences::copyFromASourceList()
{
    CopyRoad c;
    QVERIFY(c.r.frame->differencesDock()->isHidden());
    c.s.copy(QStringLiteral("Rai 1"));
    // The copy did not fill the hidden panel: it fills when shown.
    QCOMPARE(compare(c.r)->view()->topLevelItemCount(), 0);
    expectDirection(c.r,
                    {QStringLiteral("Satellite \u201CHotbird\u201D"),
                     QStringLiteral("Transponder 10992 MHz V \u201CH\u201D"), program("Rai 1")},
                    {});
}

void TestDifferences::carryOver()
{
    MainRoad r;
    // The scan the user started from, the user's old list made from it (reordered,
    // renamed, "C" deleted) and the fresh scan that is open: "N" new in it, "B" gone.
    auto list = [](std::initializer_list<std::pair<const char *, uint16_t>> progs) {
        DbBuilder b;
        const int sat = b.sat(QStringLiteral("Astra"));
        b.db().sats[0].u32Longitude = 192;
        const int tp = b.tp(sat, QStringLiteral("T"), 11494, 22000, 1);
        for (const auto &[name, sid] : progs)
            b.prog(tp, QString::fromLatin1(name), 1, sid);
        return b;
    };
    DbBuilder base = list({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}});
    DbBuilder old = list({{"My D", 4}, {"A", 1}, {"B", 2}});
    DbBuilder fresh = list({{"A", 1}, {"C", 3}, {"D", 4}, {"N", 5}});
    base.write(r.path(QStringLiteral("base.bin")));
    old.write(r.path(QStringLiteral("old.bin")));
    QVERIFY(r.openBuilt(fresh));
    r.prompts.openFiles.enqueue(r.path(QStringLiteral("old.bin")));
    r.prompts.openFiles.enqueue(r.path(QStringLiteral("base.bin")));
    r.prompts.dialogHandlers.enqueue([](QDialog &d) {
        qobject_cast<CarryOverDialog *>(&d)->chooseBase();
        d.accept();
        return d.result();
    });
    r.frame->action(QStringLiteral("actionCarryOver"))->trigger();
    QCOMPARE(r.names(), qsl({"My D", "A", "N"}));

    expectDirection(r, {program("N")}, {program("B")});
}

void TestDifferences::versionDialogAndCompareAgree()
{
    VersionRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    // A version without ZDF: kept when a save replaced it.
    deleteProgram(r, QStringLiteral("ZDF"));
    QVERIFY(r.save());
    r.app->doc().undoStack()->undo();
    QVERIFY(r.save());
    deleteProgram(r, QStringLiteral("Arte"));

    const QList<VersionCommands::Row> rows = r.versions()->rows();
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows[0].summary, QStringLiteral("1 added, 1 removed, 0 changed, 0 moved"));
    QVERIFY(r.versions()->compareVersion(rows[0].path));
    expectDirection(r, {program("ZDF")}, {program("Arte")});
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(header(r).contains(rows[0].summary), qPrintable(header(r)));
}

void TestDifferences::fileOnDisk()
{
    VersionRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    deleteProgram(r, QStringLiteral("Arte"));
    DbBuilder outside = smallListWithout(QStringLiteral("ZDF"));
    r.prompts.changedChoices.enqueue(UserPrompts::ChangedFileChoice::Compare);
    rewriteOutside(r, outside);
    r.watch()->check();
    QCOMPARE(r.prompts.changedQuestions.size(), 1);

    expectDirection(r, {program("ZDF")}, {program("Arte")});
}

void TestDifferences::undoAndRedoRecountCopies()
{
    CopyRoad c;
    MainRoad &r = c.r;
    QUndoStack *stack = r.app->doc().undoStack();
    // Two copies, one after the other: the panel shows what both added.
    c.s.copy(QStringLiteral("Rai 1"));
    c.s.copy(QStringLiteral("Rai 2"));
    r.frame->differencesDock()->show();
    QTRY_VERIFY2(header(r).contains(QStringLiteral("4 added, 0 removed")), qPrintable(header(r)));

    // Undone while hidden: counted when shown again.
    r.frame->differencesDock()->hide();
    stack->undo();
    r.frame->differencesDock()->show();
    QTRY_VERIFY2(header(r).contains(QStringLiteral("3 added, 0 removed")), qPrintable(header(r)));
    // Undone while shown: counted at once.
    stack->undo();
    QTRY_VERIFY2(header(r).endsWith(kSame), qPrintable(header(r)));
    QCOMPARE(entries(r, DifferencesView::Added), QStringList());

    stack->redo();
    QTRY_COMPARE(entries(r, DifferencesView::Added).size(), 3);
    QCOMPARE(entries(r, DifferencesView::Added).last(), program("Rai 1"));
}

void TestDifferences::openOrNewDropsTheOldListsComparisons_data()
{
    QTest::addColumn<QString>("way");     // how the comparison was made
    QTest::addColumn<QString>("replace"); // open or new
    QTest::addColumn<bool>("kept");       // the comparison goes on with the new list
    QTest::newRow("copy, open") << "copy" << "open" << false;
    QTest::newRow("copy, new") << "copy" << "new" << false;
    QTest::newRow("version, open") << "version" << "open" << false;
    QTest::newRow("on disk, open") << "disk" << "open" << false;
    QTest::newRow("chosen file, open") << "file" << "open" << true;
}

void TestDifferences::openOrNewDropsTheOldListsComparisons()
{
    QFETCH(QString, way);
    QFETCH(QString, replace);
    QFETCH(bool, kept);
    CopyRoad c;
    MainRoad &m = c.r;
    QSettings().setValue(QStringLiteral("versions/folder"), m.path(QStringLiteral("versions")));
    DbBuilder other = smallListWithout(QStringLiteral("ZDF"));
    other.write(m.path(QStringLiteral("other.bin")));

    if (way == QLatin1String("copy")) {
        c.s.copy(QStringLiteral("Rai 1"));
        m.frame->differencesDock()->show();
    } else if (way == QLatin1String("version")) {
        m.prompts.saveFiles.enqueue(m.app->doc().filePath());
        QVERIFY(m.frame->saveDocument());
        VersionCommands *versions = m.frame->findChild<VersionCommands *>();
        QCOMPARE(versions->rows().size(), 1);
        QVERIFY(versions->compareVersion(versions->rows()[0].path));
    } else if (way == QLatin1String("disk")) {
        m.prompts.changedChoices.enqueue(UserPrompts::ChangedFileChoice::Compare);
        deleteProgram(m, QStringLiteral("Arte"));
        rewriteOutside(m, other);
        m.frame->findChild<FileWatch *>()->check();
    } else {
        m.prompts.openFiles.enqueue(m.path(QStringLiteral("other.bin")));
        QVERIFY(compare(m)->OnCompareWith());
    }
    QTRY_VERIFY(!compare(m)->otherPath().isEmpty()
                && compare(m)->view()->topLevelItemCount() == 4);

    // Another list: sourceList, with ZDF and Hotbird's programs that other.bin lacks.
    if (replace == QLatin1String("open")) {
        DbBuilder next = sourceList();
        m.prompts.saveChoices.enqueue(UserPrompts::SaveChoice::Discard);
        QVERIFY(m.openBuilt(next, QStringLiteral("next.bin")));
    } else {
        m.prompts.saveChoices.enqueue(UserPrompts::SaveChoice::Discard);
        m.frame->action(QStringLiteral("actionNew"))->trigger();
        QCOMPARE(m.db().numProgs(), 0);
    }

    if (kept) {
        QCOMPARE(compare(m)->otherPath(), m.path(QStringLiteral("other.bin")));
        expectDirection(m,
                        {QStringLiteral("Satellite \u201CHotbird\u201D"),
                         QStringLiteral("Transponder 10992 MHz V \u201CH\u201D"),
                         program("ZDF"), program("Rai 1"), program("Rai 2")},
                        {});
    } else {
        QVERIFY(compare(m)->otherPath().isEmpty());
        QTRY_COMPARE(compare(m)->view()->topLevelItemCount(), 0);
        QVERIFY2(header(m).startsWith(kNoComparison), qPrintable(header(m)));
        // Nothing comes back with the next edit either.
        if (m.db().numProgs() > 0)
            deleteProgram(m, QStringLiteral("Arte"));
        QTest::qWait(20);
        QCOMPARE(compare(m)->view()->topLevelItemCount(), 0);
    }
}

void TestDifferences::saveReadsTheComparedFileAgain_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("the file on disk") << "disk";
    QTest::newRow("a chosen file, saved over") << "file";
}

void TestDifferences::saveReadsTheComparedFileAgain()
{
    QFETCH(QString, way);
    VersionRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    deleteProgram(r, QStringLiteral("Arte"));
    DbBuilder other = smallListWithout(QStringLiteral("ZDF"));
    QString target = r.app->doc().filePath();
    if (way == QLatin1String("disk")) {
        r.prompts.changedChoices.enqueue(UserPrompts::ChangedFileChoice::Compare);
        rewriteOutside(r, other);
        r.watch()->check();
    } else {
        target = r.path(QStringLiteral("other.bin"));
        other.write(target);
        r.prompts.openFiles.enqueue(target);
        QVERIFY(compare(r)->OnCompareWith());
    }
    expectDirection(r, {program("ZDF")}, {program("Arte")});
    if (QTest::currentTestFailed())
        return;

    r.prompts.saveOverChoices.enqueue(true);
    r.prompts.saveFiles.enqueue(target);
    QVERIFY(r.frame->saveDocument());
    QTRY_VERIFY2(header(r).endsWith(kSame), qPrintable(header(r)));
}

QTEST_MAIN(TestDifferences)
#include "tst_differences.moc"
