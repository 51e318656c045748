// The main road: open a channel list, browse it, save it; and what the user sees when a
// file is refused or cannot be written.

#include "helpers/MainRoadFixture.h"

#include "text/FileNames.h"
#include "settings/Settings.h"
#include "special_files.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QUndoStack>
#include <QtTest>

#include <cstddef>

namespace {

// Replaces whatever the path holds, so a test can first write a valid list there and then
// overwrite it with a damaged one. QVERIFY and QCOMPARE return from the function they stand in, so
// a failed write marks the test as failed but leaves this helper alone; the calling test runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// What the views show, to compare before and after a refused open.
struct Shown
{
    QStringList treeTexts;
    QStringList names;
    QStringList counters;
    // The two filter ids come from the edit state, not from a widget, so a filter that was reset
    // shows up even where the visible list happens to be the same.
    uint32_t filterSat = 0;
    uint32_t filterTp = 0;
    DbCounts counts{};
    QString docPath;

    // Takes everything through the fixture's readers, the same ones the tests use for direct
    // checks. Call it once before the action and once after, and hand the second result to
    // compare().
    static Shown of(const MainRoad &r)
    {
        Shown s;
        s.treeTexts = r.treeTexts();
        s.names = r.names();
        s.counters = r.counters();
        s.filterSat = r.es().u32FilterSatId;
        s.filterTp = r.es().u32FilterTpId;
        s.counts = r.db().counts;
        s.docPath = r.app->doc().filePath();
        return s;
    }
    // Stops at the first difference, since QCOMPARE returns from this function; the order
    // therefore decides which mismatch is reported. The view texts come first because they are the
    // easiest to read in a failure report, the raw counts and the path after them.
    void compare(const Shown &o) const
    {
        QCOMPARE(treeTexts, o.treeTexts);
        QCOMPARE(names, o.names);
        QCOMPARE(counters, o.counters);
        QCOMPARE(filterSat, o.filterSat);
        QCOMPARE(filterTp, o.filterTp);
        QCOMPARE(counts.iNumNet, o.counts.iNumNet);
        QCOMPARE(counts.iNumTp, o.counts.iNumTp);
        QCOMPARE(counts.iNumTvProg, o.counts.iNumTvProg);
        QCOMPARE(counts.iNumRadioProg, o.counts.iNumRadioProg);
        QCOMPARE(docPath, o.docPath);
    }
};

} // namespace

// QtTest runs each private slot as a test, and a slot with the suffix _data fills the table whose
// rows the slot of the same name fetches with QFETCH, one run per row. The tests that need a
// window build their own MainRoad, so they share no document and don't depend on order.
// recentFiles() also relies on the settings holding no recent files when its fixture starts.
class TestMainRoad : public QObject
{
    Q_OBJECT

private slots:
    void openShowsTheList();
    void openKeepsTheTypeFilter();
    void openRefused_data();
    void openRefused();
    void cancelledDialogsChangeNothing();
    void saveWritesAndReports();
    void saveFails_data();
    void saveFails();
    void saveKeepsTheViewAfterRenumbering_data();
    void saveKeepsTheViewAfterRenumbering();
    void recentFiles();
    void listPastATypeLimitOpensButIsNotSaved();
    void namesInAnyEncoding();
    void commandLineWithoutDisplay_data();
    void commandLineWithoutDisplay();
    void diagnosticsOnlyWhenAsked();
};

void TestMainRoad::openShowsTheList()
{
    MainRoad r;
    DbBuilder b = smallList();
    // Opening only reads: a read-only file opens.
    const QString file = r.path(QStringLiteral("readonly.bin"));
    b.write(file);
    // The permissions change after b.write(), which needs the file writable. From here on an open
    // that asked for write access would be refused for an ordinary user.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup));
    QVERIFY(r.openThroughMenu(file));

    // Comparing the whole list, not just its last entry, also shows that a single file dialog was
    // asked for.
    QCOMPARE(r.prompts.fileFilters, QStringList{QStringLiteral("bin Files (*.bin)")});
    QModelIndex root = r.tree()->model()->index(0, 0);
    QCOMPARE(r.tree()->model()->rowCount(), 1);
    QCOMPARE(root.data().toString(), QStringLiteral("All Service"));
    QVERIFY(r.tree()->isExpanded(root));
    QCOMPARE(r.tree()->model()->rowCount(root), 2);
    QCOMPARE(r.tree()->model()->index(1, 0, root).data().toString(), QStringLiteral("中星6B"));
    // Satellites start collapsed while the root starts expanded; a test that wants to see
    // expansion kept has to expand the satellites first.
    QVERIFY(!r.tree()->isExpanded(r.tree()->model()->index(0, 0, root)));
    QVERIFY(r.tree()->selectionModel()->selectedIndexes().isEmpty());

    QCOMPARE(r.names(), qsl({"ZDF", "DLF", "Arte", "中央电视台", "中国之声", "CCTV-4"}));
    // The second and third numbers are the TV and radio programs: ZDF, Arte, 中央电视台 and CCTV-4 make
    // 4, DLF and 中国之声 make 2, and together they give the 6 names listed above.
    QCOMPARE(r.counters(), qsl({"2", "4", "2", "6", "3"}));
    QCOMPARE(r.es().u32FilterSatId, kFilterAll);
    QCOMPARE(r.es().u32FilterTpId, kFilterAll);
    QCOMPARE(r.frame->windowTitle(), QStringLiteral("Velorin"));
    QVERIFY(!r.app->doc().isModified());
}

// Two filters are set before the second open and just one may survive it. The satellite filter
// names an id from the tables being replaced, while the program type means the same in any list.
void TestMainRoad::openKeepsTheTypeFilter()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b, QStringLiteral("a.bin")));
    // The satellite click comes first and narrows the list to three programs; the TV button then
    // drops 中国之声 and leaves two. With both filters active, the four names after the second open
    // can be explained solely by the satellite filter having gone.
    r.clickTree(r.satItem(1));
    QTest::mouseClick(r.form()->tvButton(), Qt::LeftButton, {});
    QCOMPARE(r.names(), qsl({"中央电视台", "CCTV-4"}));

    QVERIFY(r.openBuilt(b, QStringLiteral("b.bin")));
    // All programs of the chosen type: the satellite filter went with the old tree.
    QCOMPARE(r.names(), qsl({"ZDF", "Arte", "中央电视台", "CCTV-4"}));
    QVERIFY(r.form()->tvButton()->isChecked());
    // The mask value 1 stands for TV alone, so the checked button and the state behind the list
    // agree.
    QCOMPARE(r.es().u8ProgTypeMask, uint8_t(1));
    QCOMPARE(r.es().u32FilterSatId, kFilterAll);
}

// Each row names a kind, which openRefused() turns into a file or path, and the words that tell
// this refusal from the others. An empty third column means there is no forbidden word.
void TestMainRoad::openRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // a word the message must contain
    QTest::addColumn<QString>("absent"); // words it must not contain

    QTest::newRow("empty file")
        << QStringLiteral("empty") << QStringLiteral("The file is empty")
        << QStringLiteral("copied");
    QTest::newRow("shorter than its header")
        << QStringLiteral("tiny") << QStringLiteral("short") << QString();
    QTest::newRow("truncated tables")
        << QStringLiteral("truncated") << QStringLiteral("short") << QString();
    QTest::newRow("satellite count 101")
        << QStringLiteral("satcount") << QStringLiteral("101 satellites") << QString();
    QTest::newRow("negative program count")
        << QStringLiteral("negcount") << QStringLiteral("-1 TV programs") << QString();
    // Text and noise give absurd numbers when their first bytes are read as header counts. The
    // forbidden word makes sure that the user is told the file is no channel list, and not that it
    // has some huge number of satellites.
    QTest::newRow("a text file")
        << QStringLiteral("text") << QStringLiteral("not a channel list")
        << QStringLiteral("satellites");
    QTest::newRow("random bytes")
        << QStringLiteral("random") << QStringLiteral("not a channel list")
        << QStringLiteral("satellites");
    QTest::newRow("missing file")
        << QStringLiteral("missing") << QStringLiteral("not exist") << QString();
    QTest::newRow("a folder")
        << QStringLiteral("folder") << QStringLiteral("is a folder") << QString();
    // Opening a FIFO for reading normally blocks until something writes to it, and an endless
    // device has no end to read up to. Both have to be recognised by their type before any read,
    // or the window would hang instead of showing a message.
    QTest::newRow("a FIFO") << QStringLiteral("fifo") << QStringLiteral("FIFO") << QString();
    QTest::newRow("an endless device")
        << QStringLiteral("device") << QStringLiteral("character device") << QString();
}

// Opens a good list, selects a satellite, then tries the bad path and expects one warning and an
// untouched view. The good list matters: with nothing open there would be no document, filter or
// selection for the refusal to disturb.
void TestMainRoad::openRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(QString, absent);

    MainRoad r;
    DbBuilder good = smallList();
    QVERIFY(r.openBuilt(good));
    r.clickTree(r.satItem(1));
    const Shown before = Shown::of(r);
    const QList<uint32_t> keysBefore = r.selectedKeys();

    // A valid file is written first in every case, and its bytes are the base for the damaged
    // ones. That way the truncated and wrong-count files differ from a good list in a single
    // respect, and the reason given must be about that.
    QString bad = r.path(QStringLiteral("bad.bin"));
    good.write(bad);
    QByteArray bytes = readAll(bad);
    if (kind == QLatin1String("empty")) {
        writeBytes(bad, {});
    } else if (kind == QLatin1String("tiny")) {
        writeBytes(bad, bytes.left(10));
    } else if (kind == QLatin1String("truncated")) {
        // The header still promises all 6 programs. A program record is 92 bytes, so taking 50
        // bytes off the end cuts into the last one without removing it whole.
        writeBytes(bad, bytes.left(bytes.size() - 50));
    } else if (kind == QLatin1String("satcount")) {
        // Byte 20 is the low byte of the satellite count. The list has 2 satellites, so the higher
        // bytes are zero and the count becomes exactly 101, the number the message must quote.
        bytes[20] = char(101);
        writeBytes(bad, bytes);
    } else if (kind == QLatin1String("negcount")) {
        // Four 0xff bytes are -1 as a signed 32-bit number, whatever the byte order. The message
        // has to say -1, so the count must be read and printed as signed; unsigned it would appear
        // as 4294967295.
        bytes[12] = char(0xff);
        bytes[13] = char(0xff);
        bytes[14] = char(0xff);
        bytes[15] = char(0xff);
        writeBytes(bad, bytes);
    } else if (kind == QLatin1String("text")) {
        writeBytes(bad, QByteArrayLiteral("ZDF;11953;H;27500\nArte;10743;H;22000\n"));
    } else if (kind == QLatin1String("random")) {
        QByteArray noise(2048, Qt::Uninitialized);
        // A xorshift generator with a fixed start value gives the same 2048 bytes in every run, so
        // a failure can be repeated. The start must not be zero, because xorshift then yields
        // nothing but zeros.
        quint32 x = 2463534242u;
        for (char &c : noise) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = char(x >> 24);
        }
        writeBytes(bad, noise);
    } else if (kind == QLatin1String("missing")) {
        // The folder is absent as well as the file, so nothing of this path exists.
        bad = r.path(QStringLiteral("nowhere/userdb.bin"));
    } else if (kind == QLatin1String("folder")) {
        bad = r.path(QString());
    } else if (kind == QLatin1String("fifo")) {
        bad = QFile::decodeName(
            specialfiles::makeFifo(QFile::encodeName(r.path(QString())).toStdString()).c_str());
        QVERIFY(!bad.isEmpty());
    } else if (kind == QLatin1String("device")) {
        bad = QFile::decodeName(
            specialfiles::makeEndlessDevice(QFile::encodeName(r.path(QString())).toStdString())
                .c_str());
        // An empty name from the helper means that the node could not be made, which usually takes
        // special rights. The case is skipped then, not failed, because it says nothing about the
        // editor.
        if (bad.isEmpty())
            QSKIP("this system does not let the test make device nodes");
    }

    QVERIFY(!r.openThroughMenu(bad));
    // Exactly one message also proves that opening the good list earlier was silent, since the
    // fixture's prompts collect messages from the start of the test.
    QCOMPARE(r.prompts.messages.size(), 1);
    const FakePrompts::Message &m = r.prompts.messages.first();
    QCOMPARE(m.caption, QStringLiteral("Notice"));
    // A file that did not open is a failure: the warning icon, not the information one.
    QVERIFY(m.warning);
    QVERIFY2(m.text.contains(QDir::toNativeSeparators(bad)), qPrintable(m.text));
    QVERIFY2(m.text.contains(reason, Qt::CaseInsensitive), qPrintable(m.text));
    // The guard is needed because contains() is true for an empty string, so a row without a
    // forbidden word would fail here each time.
    if (!absent.isEmpty())
        QVERIFY2(!m.text.contains(absent, Qt::CaseInsensitive), qPrintable(m.text));
    QVERIFY2(m.text.contains(QStringLiteral("was not changed")), qPrintable(m.text));
    before.compare(Shown::of(r));
    // Checked apart from the snapshot: the same rows could be listed while the selection or the
    // current tree item was lost in a rebuild.
    QCOMPARE(r.selectedKeys(), keysBefore);
    QCOMPARE(r.tree()->currentIndex(), r.satItem(1));
}

// No file name is queued for either dialog, which the fake prompts treat as the user pressing
// Cancel. Cancelling is not an error, so no message may appear, yet saveDocument() still returns
// false because nothing was saved.
void TestMainRoad::cancelledDialogsChangeNothing()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    const Shown before = Shown::of(r);

    r.frame->action(QStringLiteral("actionOpen"))->trigger();
    QVERIFY(!r.frame->saveDocument());
    // Two and not one: openBuilt() went through the open dialog for the first list, and the action
    // triggered above asked again.
    QCOMPARE(r.prompts.openAsked, 2);
    QCOMPARE(r.prompts.saveAsked, 1);
    QVERIFY(r.prompts.messages.isEmpty());
    before.compare(Shown::of(r));
}

void TestMainRoad::saveWritesAndReports()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b, QStringLiteral("in.bin")));
    const QString out = r.path(QStringLiteral("out.bin"));
    r.prompts.saveFiles.enqueue(out);
    // Unsaved as far as the history knows, with the tables as the file holds them.
    r.app->doc().undoStack()->resetClean();

    // The shortcut is used instead of saveDocument() so that the key, the action and the save are
    // tested as one chain.
    QTest::keyClick(r.frame.get(), Qt::Key_S, Qt::ControlModifier);

    // The receiver's name for its list, in the folder of the open file.
    QCOMPARE(r.prompts.saveInitialNames,
             QStringList{QFileInfo(r.path(QStringLiteral("userdb.bin"))).absoluteFilePath()});
    QCOMPARE(r.prompts.fileFilters.last(), QStringLiteral("bin Files (*.bin)"));
    QCOMPARE(r.prompts.messages.size(), 1);
    QCOMPARE(r.prompts.messages.first().caption, QStringLiteral("Notice"));
    QCOMPARE(r.prompts.messages.first().text,
             QStringLiteral("Successfully to generate userdb\uFF01"));
    // The writer's own file came back unchanged through open and save.
    QCOMPARE(readAll(out), readAll(r.path(QStringLiteral("in.bin"))));
    QCOMPARE(r.app->doc().filePath(), out);
    QVERIFY(!r.app->doc().isModified());
    QCOMPARE(r.frame->windowTitle(), QStringLiteral("Velorin"));
}

// The rows fail at different points: the parent is no folder, the parent is absent, the target is
// itself a folder, or the folder permits no new entries.
void TestMainRoad::saveFails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder is a regular file") << QStringLiteral("parentfile");
    QTest::newRow("folder does not exist") << QStringLiteral("nofolder");
    QTest::newRow("target is a folder") << QStringLiteral("targetfolder");
    QTest::newRow("read-only folder with an existing file") << QStringLiteral("readonly");
}

// Each case prepares a target that can't be written, then checks three things: the user is told, a
// file already on disk keeps its content, and the editor still shows the same list under its old
// path.
void TestMainRoad::saveFails()
{
    QFETCH(QString, kind);
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    r.clickTree(r.satItem(0));

    QString target;
    QString existing; // a file that must stay as it was
    if (kind == QLatin1String("parentfile")) {
        existing = r.path(QStringLiteral("plain"));
        writeBytes(existing, "keep me");
        // The path runs through a regular file, as in plain/userdb.bin where plain is a file, so
        // the system refuses it before any writing starts.
        target = existing + QStringLiteral("/userdb.bin");
    } else if (kind == QLatin1String("nofolder")) {
        target = r.path(QStringLiteral("missing/userdb.bin"));
    } else if (kind == QLatin1String("targetfolder")) {
        target = r.path(QStringLiteral("dir.bin"));
        QVERIFY(QDir().mkpath(target));
    } else {
        // Permission bits do not hold root back, so under that user the save would succeed and the
        // case would prove nothing.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        const QString folder = r.path(QStringLiteral("ro"));
        QVERIFY(QDir().mkpath(folder));
        existing = folder + QStringLiteral("/userdb.bin");
        writeBytes(existing, "keep me");
        // The file inside remains writable; just the folder is closed to new entries. Expecting a
        // failure here means that a save needs to create something next to its target and does not
        // overwrite the old file in place.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        target = existing;
    }
    const QStringList namesBefore = r.names();

    r.prompts.saveFiles.enqueue(target);
    QVERIFY(!r.frame->saveDocument());

    QCOMPARE(r.prompts.messages.size(), 1);
    QCOMPARE(r.prompts.messages.first().caption, QStringLiteral("Notice"));
    // Compares the first line alone, because the reason that follows differs between the cases and
    // may carry the system's own wording.
    QCOMPARE(r.prompts.messages.first().text.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Failed to generate userdb\uFF01"));
    if (!existing.isEmpty())
        QCOMPARE(readAll(existing), QByteArray("keep me"));
    if (kind == QLatin1String("targetfolder"))
        QVERIFY(QFileInfo(target).isDir());
    QCOMPARE(r.names(), namesBefore);
    QCOMPARE(r.tree()->currentIndex(), r.satItem(0));
    // The document must not take over a path it was not written to, or the next save and the
    // recent files would point at a list that does not exist.
    QVERIFY(r.app->doc().filePath() != target);
    // Deleting the file inside needs write permission on its folder, so the rights are given back
    // for the clean-up of the test's temporary files.
    if (kind == QLatin1String("readonly"))
        QFile::setPermissions(r.path(QStringLiteral("ro")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The names are what each choice lists after the first transponder, with ZDF and DLF, is gone.
// Hence Arte is the sole program left on the first satellite.
void TestMainRoad::saveKeepsTheViewAfterRenumbering_data()
{
    // After the first transponder is deleted in the tables, the later ones keep their old
    // indexes until the writer renumbers them.
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("transponder Tp B") << QStringLiteral("tpB") << qsl({"Arte"});
    QTest::newRow("transponder 中央台")
        << QStringLiteral("tpC") << qsl({"中央电视台", "中国之声", "CCTV-4"});
    QTest::newRow("satellite 中星6B")
        << QStringLiteral("satC") << qsl({"中央电视台", "中国之声", "CCTV-4"});
    QTest::newRow("all")
        << QStringLiteral("root") << qsl({"Arte", "中央电视台", "中国之声", "CCTV-4"});
}

// Guards the link between tree items and tables across a save. The tree finds a transponder by the
// id it stores, and a save that renumbered the live tables would leave those ids pointing at the
// wrong rows or at none.
void TestMainRoad::saveKeepsTheViewAfterRenumbering()
{
    QFETCH(QString, view);
    QFETCH(QStringList, names);

    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    r.clickTree(r.satItem(0));
    r.clickTree(r.satItem(1)); // expanded below, to see that it stays so
    r.tree()->setExpanded(r.satItem(1), true);
    r.tree()->setExpanded(r.satItem(0), true);
    QModelIndex chosen = view == QLatin1String("tpB")   ? r.tpItem(0, 1)
                              : view == QLatin1String("tpC") ? r.tpItem(1, 0)
                              : view == QLatin1String("satC") ? r.satItem(1)
                                                              : r.tree()->rootItem();
    // Keeps what follows the second "-[" of a label. Transponder labels are built from the place
    // under the satellite, and Tp B moves from place 1 to 0 here, so the start of the text may
    // change while the rest must not. A text without that separator gives an empty string on both
    // sides, and the names then decide the case.
    const QString chosenText = chosen.data().toString().section(QStringLiteral("-["), 2);
    r.clickTree(chosen);

    // The first transponder and its programs go; the later ones keep their indexes.
    QVERIFY(r.app->doc()
                .apply(QStringLiteral("test"),
                       [](UserDb &db, EditState &es) { return cmd::deleteTransponder(db, es, 0); })
                .ok());
    // Checked before the save too, so that a wrong list afterwards can be blamed on the save and
    // not on the deletion.
    QCOMPARE(r.names(), names);

    r.prompts.saveFiles.enqueue(r.path(QStringLiteral("out.bin")));
    QVERIFY(r.frame->saveDocument());

    // The view is the same, and the tree's ids still name the transponders of the tables
    // (the file was written from a renumbered copy).
    QCOMPARE(r.names(), names);
    QModelIndex current = r.tree()->currentIndex();
    QVERIFY(current.isValid());
    QCOMPARE(current.data().toString().section(QStringLiteral("-["), 2), chosenText);
    QVERIFY(r.tree()->isExpanded(r.satItem(0)));
    QVERIFY(r.tree()->isExpanded(r.satItem(1)));
    // Goes through both satellites and every transponder item left under them, resolving each id
    // to a table row and rebuilding the label from that row. If an id named a neighbour instead,
    // the text would differ.
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < r.tree()->treeModel().tpCount(i); ++k) {
            QModelIndex item = r.tree()->tpItem(i, k);
            const int row = findTpRow(r.db(), r.tree()->treeModel().tpId(item));
            // findTpRow() gives a negative row for an unknown id, and the row is used as an index
            // into the table right below.
            QVERIFY(row >= 0);
            QCOMPARE(item.data().toString(), gbk::decode(formatTpLabel(unsigned(k), r.db().tps[row])));
        }
    }
    // A click on the other transponder lists its own programs.
    r.clickTree(r.tpItem(1, 0));
    QCOMPARE(r.names(), qsl({"中央电视台", "中国之声", "CCTV-4"}));
    // Place 0 of the first satellite is now Tp B, which was place 1 before the deletion.
    r.clickTree(r.tpItem(0, 0));
    QCOMPARE(r.names(), qsl({"Arte"}));
}

// Follows the order of the list from the first open to its limit. Each step is checked in the
// menu, and the stored settings are read after processEvents(), because the write is left to the
// event loop.
void TestMainRoad::recentFiles()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.frame->action(QStringLiteral("actionRecentNone"))->isVisible());
    QVERIFY(r.openBuilt(b, QStringLiteral("one.bin")));
    // The open itself writes no settings: the menu has the file at once, the settings get
    // it once the window has caught up.
    QVERIFY(r.frame->action(QStringLiteral("actionRecentFile1"))->isVisible());
    QVERIFY(!QSettings().contains(QStringLiteral("RecentFiles")));
    QCoreApplication::processEvents();
    QCOMPARE(QSettings().value(QStringLiteral("RecentFiles")).toStringList(),
             QStringList{QFileInfo(r.path(QStringLiteral("one.bin"))).absoluteFilePath()});
    // One satellite and no programs make this list easy to tell from the first: the 2 satellites
    // and 6 programs found after the menu choice can come only from one.bin.
    DbBuilder other;
    other.sat(QStringLiteral("Solo"));
    QVERIFY(r.openBuilt(other, QStringLiteral("two.bin")));

    QAction *first = r.frame->action(QStringLiteral("actionRecentFile1"));
    QAction *second = r.frame->action(QStringLiteral("actionRecentFile2"));
    QVERIFY(first->isVisible() && second->isVisible());
    QVERIFY(!r.frame->action(QStringLiteral("actionRecentFile3"))->isVisible());
    QVERIFY(!r.frame->action(QStringLiteral("actionRecentNone"))->isVisible());
    QVERIFY(first->text().endsWith(QStringLiteral("two.bin")));
    QVERIFY(second->text().endsWith(QStringLiteral("one.bin")));
    QCOMPARE(second->statusTip(), QStringLiteral("打开此文档"));
    QCoreApplication::processEvents();
    QCOMPARE(QSettings().value(QStringLiteral("RecentFiles")).toStringList(),
             (QStringList{QFileInfo(r.path(QStringLiteral("two.bin"))).absoluteFilePath(),
                          QFileInfo(r.path(QStringLiteral("one.bin"))).absoluteFilePath()}));

    // Choosing an entry opens that file, as Open does.
    second->trigger();
    QCOMPARE(r.db().counts.iNumNet, 2);
    QCOMPARE(r.names().size(), 6);
    // Reopening moves the file to the front instead of listing it twice, so the order is now
    // one.bin, two.bin.
    QVERIFY(r.frame->action(QStringLiteral("actionRecentFile1"))->text().endsWith(
        QStringLiteral("one.bin")));

    // Saving adds the saved file; the list keeps four.
    for (const char *name : {"s1.bin", "s2.bin", "s3.bin"}) {
        r.prompts.saveFiles.enqueue(r.path(QString::fromLatin1(name)));
        QVERIFY(r.frame->saveDocument());
    }
    QCoreApplication::processEvents();
    const QStringList stored = QSettings().value(QStringLiteral("RecentFiles")).toStringList();
    QCOMPARE(stored.size(), 4);
    QVERIFY(stored.first().endsWith(QStringLiteral("s3.bin")));
    QVERIFY(stored.last().endsWith(QStringLiteral("one.bin")));
}

// The header says 6500 TV and 1470 radio programs, but the first radio slot holds a TV
// program: the file opens (it did open before), the user is told at once what must change,
// and a save is refused with the same words, leaving the file it would replace as it was.
void TestMainRoad::listPastATypeLimitOpensButIsNotSaved()
{
    MainRoad r;
    DbBuilder b;
    const int tp = b.tp(b.sat(QStringLiteral("Full")), QStringLiteral("T"), 11000);
    // Fills every slot, 6500 + 1470 = 7970 programs, with the TV type 1 first and the radio type 2
    // after it. The builder thus writes a list exactly at both limits, and one changed byte is
    // enough to pass one of them.
    for (int i = 0; i < kMaxProg; ++i)
        b.prog(tp, QStringLiteral("P%1").arg(i), i < kMaxTvProg ? 1 : 2);
    const QString file = r.path(QStringLiteral("past.bin"));
    b.write(file);
    QByteArray bytes = readAll(file);
    // The programs follow the header and the records of the one satellite and the one transponder.
    // Slot 6500, counted from zero, is the first radio program: 24 + 72 + 6500 * 92 = 598096.
    const qsizetype firstRadio = 24 + 2 * 36 + qsizetype(kMaxTvProg) * 92;
    // Only the type byte changes; the header counts stay. The tables then hold 6501 TV and 1469
    // radio programs while the header still claims 6500 and 1470.
    bytes[firstRadio + qsizetype(offsetof(ProgRecord, u8ProgType))] = char(1);
    writeBytes(file, bytes);

    r.prompts.openFiles.enqueue(file);
    r.frame->action(QStringLiteral("actionOpen"))->trigger();
    QCOMPARE(r.app->doc().filePath(), file);
    // 6501 and not 6500 shows that the counter follows the types of the programs and not the
    // header.
    QCOMPARE(r.counters().at(1), QStringLiteral("6501"));
    QCOMPARE(r.prompts.messages.size(), 1);
    const QString problem = QStringLiteral(
        "The channel list has 6501 TV programs, but a channel list file holds at most 6500: "
        "delete 1 TV program or make it a radio program before saving.");
    QCOMPARE(r.prompts.messages.first().text,
             QStringLiteral("\"%1\" was opened, but it cannot be saved as it is.\n%2")
                 .arg(QDir::toNativeSeparators(file), problem));

    // The target is the open file itself, the case in which a save that began writing before
    // checking would destroy the user's list.
    r.prompts.saveFiles.enqueue(file);
    QVERIFY(!r.frame->saveDocument());
    QCOMPARE(r.prompts.messages.size(), 2);
    QCOMPARE(r.prompts.messages.last().text,
             QStringLiteral("Failed to generate userdb\uFF01\n") + problem);
    // Compared with the bytes after the type was changed, since that is the file that was opened.
    QCOMPARE(readAll(file), bytes);
}

// A name that is not UTF-8 (here Latin-1 and a stray byte) opens from the file dialog and
// from the recent files, also once the settings were written and read again, and a save
// writes to exactly that name.
void TestMainRoad::namesInAnyEncoding()
{
    MainRoad r;
    DbBuilder b = smallList();
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(r.path(QStringLiteral("."))));
    // A hex escape takes in all hex digits that follow it, so the characters after \xe9 and \xff
    // must not be hex digits; here they are a dash and a dot. Neither byte is valid UTF-8 at its
    // place.
    const QByteArray rawName = folder + "/caf\xe9-\xff.bin";
    const QString name = FileNames::fromLocal(rawName);
    b.write(name);

    QVERIFY(r.openThroughMenu(name));
    QCOMPARE(r.names().size(), 6);
    QAction *recent = r.frame->action(QStringLiteral("actionRecentFile1"));
    // The menu shows U+FFFD for each byte that can't be decoded. That text is for reading alone:
    // the name can't be rebuilt from it, so the entry must keep the real name elsewhere for the
    // choice below to work.
    QVERIFY2(recent->text().endsWith(QStringLiteral("caf\ufffd-\ufffd.bin")),
             qPrintable(recent->text()));

    // The settings file keeps the name's bytes: read afresh from a copy, as the next run
    // reads it.
    QCoreApplication::processEvents();
    // sync() puts pending changes on disk before the copy. A copy under another name is needed
    // because QSettings objects for the same file share their data within a process, so reading
    // the original again might not show what was written.
    QSettings().sync();
    const QString copy = r.path(QStringLiteral("copy.ini"));
    QVERIFY(QFile::copy(QSettings().fileName(), copy));
    const QVariantList stored = QSettings(copy, QSettings::IniFormat)
                                    .value(Settings::Key::recentFiles)
                                    .toList();
    QCOMPARE(stored.size(), 1);
    // The entry is stored as a byte array, so the stray bytes survive without passing through any
    // text encoding.
    QCOMPARE(stored.first().toByteArray(), rawName);

    DbBuilder other;
    other.sat(QStringLiteral("Solo"));
    // A second list moves the odd name to place 2 and replaces the document, so the choice that
    // follows has to load the file again from its stored name.
    QVERIFY(r.openBuilt(other, QStringLiteral("plain.bin")));
    r.frame->action(QStringLiteral("actionRecentFile2"))->trigger();
    QCOMPARE(r.app->doc().filePath(), name);
    QCOMPARE(r.names().size(), 6);

    // Saved under a name in GBK, byte for byte.
    const QByteArray rawSaved = folder + "/\xb2\xe2\xca\xd4.bin";
    r.prompts.saveFiles.enqueue(FileNames::fromLocal(rawSaved));
    QVERIFY(r.frame->saveDocument());
    auto saved = std::make_unique<UserDb>();
    EditState es;
    // Reads through the core loader with the raw bytes as path, bypassing Qt's name conversion. It
    // succeeds only if the save created a file with exactly these bytes in its name.
    QVERIFY(loadDbFile(*saved, es, rawSaved.toStdString()).ok());
    QCOMPARE(saved->numProgs(), 6);
}

void TestMainRoad::commandLineWithoutDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("Usage: qvt");
    QTest::newRow("--version") << QStringLiteral("--version") << QStringLiteral(QVT_VERSION);
}

// Runs the built program as a separate process, because the test already has its own application
// object and a platform plugin. Both options have to answer and exit with 0 where no window can be
// opened.
void TestMainRoad::commandLineWithoutDisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    const QString qvt = QCoreApplication::applicationDirPath() + QStringLiteral("/../qvt");
    if (!QFileInfo(qvt).isExecutable())
        QSKIP("qvt is not built next to the tests");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The tests themselves may run with a platform such as offscreen set here. If the child
    // inherited it, it could start a full GUI without a display and the case would pass for the
    // wrong reason.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(qvt, {option});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(QString::fromLocal8Bit(p.readAllStandardOutput()).contains(expected));
}

// The editor started on a list writes nothing to the terminal; the core's lines (the
// loader's counts) come on standard error through Qt's logging when --verbose or
// QT_LOGGING_RULES asks for them.
void TestMainRoad::diagnosticsOnlyWhenAsked()
{
    const QString qvt = QCoreApplication::applicationDirPath() + QStringLiteral("/../qvt");
    if (!QFileInfo(qvt).isExecutable())
        QSKIP("qvt is not built next to the tests");
    MainRoad r;
    DbBuilder b = smallList();
    const QString file = r.path(QStringLiteral("list.bin"));
    b.write(file);
    // Gives the child a home of its own, so that it neither reads nor changes the settings of
    // whoever runs the tests. mkpath() creates home along with run.
    QDir(r.path(QString())).mkpath(QStringLiteral("home/run"));
    // Qt complains on standard error about a runtime folder that others can access, and such a
    // line would break the check for a silent start.
    QFile::setPermissions(r.path(QStringLiteral("home/run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    struct Case
    {
        // Passed to the checks as their message, so a failure says which start it was.
        const char *name;
        QStringList options;
        // An empty value leaves QT_LOGGING_RULES out of the environment altogether.
        QString rules;
        bool verbose;
    };
    // The quiet start comes last: it waits as long as a verbose start took to load.
    const Case cases[] = {
        {"--verbose", {QStringLiteral("--verbose")}, QString(), true},
        {"QT_LOGGING_RULES", {}, QStringLiteral("velorin.core.debug=true"), true},
        {"plain start", {}, QString(), false},
    };
    // The longest time a verbose start needed until its counts appeared. It stays 0 until a
    // verbose case has run, which is why the order of the cases matters.
    qint64 loadTime = 0;
    for (const Case &c : cases) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), r.path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), r.path(QStringLiteral("home/config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), r.path(QStringLiteral("home/run")));
        // Removed first, since rules inherited from the test's environment could make the plain
        // start talk.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (!c.rules.isEmpty())
            env.insert(QStringLiteral("QT_LOGGING_RULES"), c.rules);
        p.setProcessEnvironment(env);
        QElapsedTimer started;
        started.start();
        p.start(qvt, c.options + QStringList{file});
        QVERIFY2(p.waitForStarted(20000), c.name);
        QByteArray err;
        if (c.verbose) {
            // The macro evaluates its expression repeatedly while events are processed. Each read
            // empties the process's buffer, so the pieces are gathered in err; the word looked for
            // may arrive split over two reads.
            QTRY_VERIFY2_WITH_TIMEOUT((err += p.readAllStandardError()).contains("iNumRadioProg"),
                                      c.name, 30000);
            loadTime = std::max(loadTime, started.elapsed());
        } else {
            // Silence can't be waited for, so the plain start gets twice the measured load time
            // and at least two seconds: 700 ms gives 2000, 1500 ms gives 3000. By then a talking
            // editor would have written its lines.
            QTest::qWait(int(std::max<qint64>(2 * loadTime, 2000)));
        }
        // An editor that had already ended would be silent too, so the silence counts only while
        // it is still running with the list.
        QVERIFY2(p.state() == QProcess::Running, c.name);
        p.kill();
        p.waitForFinished(10000);
        // Whatever arrived after the last read is added once the process has ended, so the checks
        // below see the full output. For the plain start this is the first and only read.
        err += p.readAllStandardError();
        // The offscreen platform plugin says that it cannot pass size hints to a window
        // system it does not have; that line is the test platform's, not the editor's.
        QByteArrayList lines = err.split('\n');
        lines.removeIf([](const QByteArray &line) {
            // Empty pieces go as well: splitting text that ends with a newline leaves one at the
            // end, and the silent case needs err to be truly empty.
            return line.isEmpty() || line.contains("This plugin does not support");
        });
        err = lines.join('\n');
        const QByteArray out = p.readAllStandardOutput();
        if (c.verbose) {
            // The wait above ended at a different word, so this confirms the value as well: the 2
            // satellites of the list given on the command line.
            QVERIFY2(err.contains("iNumNet 2"), err.constData());
            QVERIFY2(out.isEmpty(), out.constData());
        } else {
            QVERIFY2(err.isEmpty(), err.constData());
            QVERIFY2(out.isEmpty(), out.constData());
        }
    }
}

// Supplies main() with an application object fit for widgets and runs the slots. The moc include
// after it is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestMainRoad)
#include "tst_mainroad.moc"
