// Data in and out of the editor: transponders from public tables (the tables are written
// by the tests into a folder of their own), the order of a reference list, the DVBv5
// channel file, the CSV of the shown programs, the reference list and the playlists.
// Results are compared with what qvt-cli and the core commands give for the same input.

#include "helpers/MainRoadFixture.h"

#include "app/CommandCatalog.h"
#include "commands/DataCommands.h"
#include "commands/FileCommands.h"
#include "app/ToolbarCustomizer.h"
#include "db/reference_order.h"
#include "dialogs/ApplyOrderDialog.h"
#include "dialogs/PlaylistDialog.h"
#include "dialogs/TpImportDialog.h"
#include "program_csv.h"
#include "share_lists.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <QXmlStreamReader>
#include <QtTest>

#include <cstring>
#include <sstream>

#include <unistd.h>

namespace {

// Snapshots the raw bytes of the whole database. The byte array takes its own copy, so one taken
// before an edit stays as it was and can be compared afterwards; a single differing byte anywhere
// in the structure makes the comparison fail.
QByteArray tableBytes(const UserDb &db)
{
    return QByteArray(reinterpret_cast<const char *>(&db), sizeof(UserDb));
}

// Replaces whatever the file held. The file is closed when f goes out of scope, so the text is on
// disk before the caller opens a dialog or runs a command that reads it.
void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    // QVERIFY returns only from this helper: a failed open marks the test as failed, but the
    // calling test runs on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// One DVB-S entry of a table file.
QByteArray entry(const char *name, unsigned khz, const char *pol, unsigned rate,
                 const char *delsys = "DVBS2")
{
    // Frequency is written in kHz and symbol rate in symbols per second, a thousand times the
    // units of the records: 4000000 and 7200000 here become 4000 and 7200 after an import. The
    // two-text arg() fills %1 and %2 in one step; the later calls each fill the lowest place
    // marker left.
    return QStringLiteral("[%1]\n\tDELIVERY_SYSTEM = %2\n\tFREQUENCY = %3\n\tPOLARIZATION = %4\n"
                          "\tSYMBOL_RATE = %5\n\tMODULATION = PSK/8\n\tINNER_FEC = AUTO\n")
        .arg(QString::fromLatin1(name), QString::fromLatin1(delsys))
        .arg(khz)
        .arg(QString::fromLatin1(pol))
        .arg(rate)
        .toLatin1();
}

// The table the import tests preview against a satellite that has 3643 H and 12188 V.
QByteArray asiaSatTable()
{
    // The order of the entries is part of the tests: a to f become preview rows 0 to 5, and rows
    // are picked by that index. Entry g gets no row and is reported as entry 7. An entry added in
    // the middle shifts both the rows and the expected columns.
    return entry("a", 3642000, "HORIZONTAL", 27500000)      // 1 MHz off 3643 H: in the list
           + entry("b", 3700000, "VERTICAL", 30000000)      // new
           + entry("c", 3760500, "HORIZONTAL", 2400000)     // new
           + entry("d", 3761000, "HORIZONTAL", 2400000)     // repeats c
           + entry("e", 4000000, "LEFT", 7200000, "DVBS")   // new
           + entry("f", 4100000, "RIGHT", 7200000)          // new
           + QByteArray("[g]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 4200000\n"
                        "\tPOLARIZATION = VERTICAL\n");     // no symbol rate: skipped
}

// Looks a widget up by type and object name at any depth of the dialog. A renamed widget or a
// different class gives null, and the callers use the result without a check, so object names in
// the dialogs and here have to change together.
template<class D>
D *child(QDialog &dialog, const char *name)
{
    return dialog.findChild<D *>(QString::fromLatin1(name));
}

// Reads one column of the preview from top to bottom, so that a whole column can be compared with
// one list, order included.
QStringList previewColumn(QDialog &dialog, int column)
{
    QStringList texts;
    auto *tree = child<QTreeWidget>(dialog, "previewTree");
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(column);
    return texts;
}

// Tells for each preview row whether its box is ticked. The box sits in column 0, whichever column
// a test reads its texts from.
QList<bool> previewChecks(QDialog &dialog)
{
    QList<bool> checks;
    auto *tree = child<QTreeWidget>(dialog, "previewTree");
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        checks << (tree->topLevelItem(i)->checkState(0) == Qt::Checked);
    return checks;
}

// A list with one satellite at a position and two transponders on it.
DbBuilder satAt(uint32_t tenths, bool west)
{
    // The position is in tenths of a degree without a sign, and the side is a separate flag: 1055
    // with west false is 105.5E, 300 with west true is 30.0W.
    DbBuilder b;
    const int sat = b.sat(QStringLiteral("Sat"));
    b.db().sats[0].u32Longitude = tenths;
    b.db().sats[0].setWestEast(west ? 1 : 0);
    // The last argument is the polarization, 1 for horizontal and 0 for vertical. These two
    // transponders take indexes 0 and 1, so the first one an import adds is index 2.
    const int tp = b.tp(sat, QStringLiteral("C"), 3643, 27500, 1);
    b.tp(sat, QStringLiteral("Ku"), 12188, 27500, 0);
    b.prog(tp, QStringLiteral("One"), 1, 1);
    return b;
}

// A main window with its table folder pointed at a folder of the test.
struct ImportRoad
{
    MainRoad r;
    // Deletes the folder and the tables in it when the test ends, so no table of one test is seen
    // by another.
    QTemporaryDir tables;

    // Without this call the dialog would not look in the folder of the test, and the results would
    // depend on the tables of the machine.
    ImportRoad() { r.frame->dataCommands()->setTableFolder(tables.path()); }
    // Gives the full path of a table by its bare file name, for writing it, changing its
    // permissions or passing it to the command line.
    QString table(const QString &name) const { return tables.filePath(name); }
    void addTable(const char *name, const QByteArray &text = QByteArray())
    {
        // With no text given the table is an empty file, which is still a file the dialog can
        // list.
        writeText(table(QString::fromLatin1(name)), text);
    }
    // Right-clicks the satellite and chooses "Import Transponders..." from its menu; the
    // handler gets the dialog.
    void importVia(std::function<int(TpImportDialog &)> handler, int satRow = 0)
    {
        // Both the handler and the menu choice are queued before the right click, because the menu
        // and the dialog run inside that click. When importVia returns the dialog is over, which
        // is why handlers can fill variables of the test by reference.
        r.prompts.dialogHandlers.enqueue([handler](QDialog &d) {
            auto *dialog = qobject_cast<TpImportDialog *>(&d);
            // Rejecting an unexpected dialog lets the click return instead of leaving the test
            // waiting; the checks on the values the handler should have filled then fail.
            if (!dialog) {
                qWarning("not the import dialog");
                return int(QDialog::Rejected);
            }
            return handler(*dialog);
        });
        // The first click makes the satellite the current item; the right click at the end opens
        // its menu and so starts the whole chain.
        r.clickTree(r.satItem(satRow));
        r.pickFromNextMenu(QStringLiteral("actionImportTps"));
        r.clickTree(r.satItem(satRow), Qt::RightButton);
    }
};

// Returns the result the dialog ended up with, not a fixed Accepted. accept() is virtual and a
// dialog may refuse in it; the result then stays Rejected and the caller is told so.
int acceptDialog(QDialog &d)
{
    d.accept();
    return d.result();
}

// A list for the reference tests: programs with keys, one found by name only, two that
// match nothing, and a radio program.
DbBuilder orderList()
{
    // A program's key is original network, transport stream and service id, written in that order:
    // Alpha is 1-100-11. Against orderReference() three programs match by key, Delta by name, and
    // Beta, Lonely and Nobody not at all, which makes up the seven.
    DbBuilder b;
    const int sat = b.sat(QStringLiteral("Astra"));
    const int tp = b.tp(sat, QStringLiteral("T"), 11747, 27500, 1);
    const struct
    {
        const char *name;
        uint8_t type;
        uint16_t sid;
    } progs[] = {{"Alpha", 1, 11}, {"Beta", 1, 12}, {"Gamma", 2, 13}, {"Delta", 1, 14},
                 {"Lonely", 1, 15}, {"Omega", 1, 16}, {"Nobody", 2, 17}};
    for (const auto &p : progs) {
        // prog() returns the row of the new program, and the rest of its key is set there. Both
        // lists use stream 100 and network 1, so equal service ids mean equal keys.
        const int row = b.prog(tp, QString::fromLatin1(p.name), p.type, p.sid);
        b.db().progs[static_cast<std::size_t>(row)].u16TsId = 100;
        b.db().progs[static_cast<std::size_t>(row)].u16OrigNetId = 1;
    }
    return b;
}

// The reference: Omega, Gamma, Alpha by key; "Delta" by name (its key differs); Beta's
// key is absent; an entry no program has.
DbBuilder orderReference()
{
    DbBuilder b;
    const int sat = b.sat(QStringLiteral("Astra"));
    const int tp = b.tp(sat, QStringLiteral("T"), 11747, 27500, 1);
    const struct
    {
        const char *name;
        uint8_t type;
        uint16_t sid;
    } progs[] = {{"Omega", 1, 16}, {"Delta", 1, 99}, {"Gamma", 2, 13}, {"Stranger", 1, 50},
                 {"Alpha", 1, 11}};
    for (const auto &p : progs) {
        // Delta gets service id 99 here but 14 in orderList(), so its key 1-100-99 finds nothing
        // and only the name can link the two.
        const int row = b.prog(tp, QString::fromLatin1(p.name), p.type, p.sid);
        b.db().progs[static_cast<std::size_t>(row)].u16TsId = 100;
        b.db().progs[static_cast<std::size_t>(row)].u16OrigNetId = 1;
    }
    return b;
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows for one from the slot of the same
// name ending in _data. Each test builds its own window and list, so no list or undo history is
// carried from one to the next. The usual pattern is to queue answers for dialogs and file
// choosers first, trigger the action, then compare the database, the undo count and the messages
// with what was there before or with the command line's output.
class TestDataCommands : public QObject
{
    Q_OBJECT

private slots:
    void entriesInMenusAndCatalog();
    void tablesNearestFirstAndFilter_data();
    void tablesNearestFirstAndFilter();
    void previewMarksAndImportLikeCli();
    void importChosenEntriesAndUndo();
    void overflowRefused();
    void missingFolderNamesPackage();
    void unreadableTablesOfferNothing_data();
    void unreadableTablesOfferNothing();
    void installedTable();
    void applyOrderPreviewAndBothPlacements_data();
    void applyOrderPreviewAndBothPlacements();
    void badReferenceChangesNothing_data();
    void badReferenceChangesNothing();
    void exportShownProgramsWritesShownRows();
    void exportForLinuxDvbLikeCli();
    void exportReferenceListLikeCli();
    void exportPlaylistsLikeCli();
};

// Walks the visible File menu once to collect its mnemonics, then looks up each data command in
// the catalog, and last opens the two context menus and an empty list to see where the commands
// are offered and when they are off.
void TestDataCommands::entriesInMenusAndCatalog()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    // Later checks pick from this list by position: 0 is the import, 1 the order, 3 the export of
    // the shown programs. New names belong at the end.
    const QStringList names{QStringLiteral("actionImportTps"), QStringLiteral("actionApplyOrder"),
                            QStringLiteral("actionExportDvbv5"),
                            QStringLiteral("actionExportShown"),
                            QStringLiteral("actionExportReference"),
                            QStringLiteral("actionExportPlaylist")};
    // Each is a command of the toolbar customisation, listed under File, with a status tip
    // and its own mnemonic in the File menu.
    const CommandCatalog &catalog = r.frame->toolbarCustomizer()->commands();
    QMenu *file = r.frame->menuBar()->findChild<QMenu *>(QStringLiteral("menuFile"));
    QList<QChar> mnemonics;
    for (QAction *a : file->actions()) {
        const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
        // Hidden actions, separators and labels without a mnemonic are passed over; the length
        // test keeps at(amp + 1) inside the text when the ampersand is the last character.
        if (!a->isVisible() || amp < 0 || amp + 1 >= a->text().size())
            continue;
        // Lower case makes the comparison ignore case, as the keyboard does: "Apply Order
        // &From..." takes the letter f, so an "&File" in the same menu would clash with it.
        const QChar key = a->text().at(amp + 1).toLower();
        QVERIFY2(!mnemonics.contains(key), qPrintable(a->text()));
        mnemonics << key;
    }
    for (const QString &name : names) {
        QAction *a = catalog.find(name);
        QVERIFY2(a, qPrintable(name));
        QVERIFY(catalog.allCommands().contains(a));
        QVERIFY(catalog.label(a).startsWith(QStringLiteral("File > ")));
        QVERIFY(file->actions().contains(a));
        QVERIFY(!a->statusTip().isEmpty());
    }
    QCOMPARE(r.frame->action(names[1])->text(), QStringLiteral("Apply Order &From..."));

    // The satellite's menu and the program list's menu offer theirs.
    r.clickTree(r.satItem(0), Qt::RightButton);
    // lastMenu holds what the latest right click opened, so it has to be read before the click on
    // the list replaces it.
    QVERIFY(r.lastMenu && r.lastMenu->objectNames.contains(names[0]));
    QVERIFY(r.frame->action(names[0])->isEnabled());
    r.clickList(0, Qt::RightButton);
    QVERIFY(r.lastMenu && r.lastMenu->objectNames.contains(names[3]));

    // An empty list has nothing to order or export, and says so.
    r.frame->action(QStringLiteral("actionNew"))->trigger();
    // mid(1) leaves out the import, which neither orders nor exports programs. The other five must
    // be disabled and still carry a status tip in that state.
    for (const QString &name : names.mid(1)) {
        QVERIFY(!r.frame->action(name)->isEnabled());
        QVERIFY(!r.frame->action(name)->statusTip().isEmpty());
    }
}

// The expected order follows the distance along the arc. From 105.5E it is 0 to AsiaSat, 10 to
// ChinaSat, 86.3 to Astra, 110.5 to Eutelsat and 161 to Intelsat. A table without a position in
// its name goes last in each row.
void TestDataCommands::tablesNearestFirstAndFilter_data()
{
    QTest::addColumn<uint>("tenths");
    QTest::addColumn<bool>("west");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("previewed");

    const QStringList eastFirst = qsl({"AsiaSat-7-105.5E", "ChinaSat-6B-115.5E", "Astra-19.2E",
                                       "Eutelsat5_5.0W", "Intelsat-34-55.5W", "NoPosition"});
    // The u suffix is needed: Qt Test wants the value to have exactly the type of the column, and
    // that one is declared as uint.
    QTest::newRow("105.5E") << 1055u << false << eastFirst << QStringLiteral("AsiaSat-7-105.5E");
    // 105.3 is within the slot of 105.5: still previewed at once.
    QTest::newRow("105.3E") << 1053u << false << eastFirst << QStringLiteral("AsiaSat-7-105.5E");
    // West by the satellite's flag: the western tables come first, none of them in the slot.
    QTest::newRow("30.0W")
        << 300u << true
        << qsl({"Eutelsat5_5.0W", "Intelsat-34-55.5W", "Astra-19.2E", "AsiaSat-7-105.5E",
                "ChinaSat-6B-115.5E", "NoPosition"})
        << QString();
}

// One pass through the dialog records the list at opening, after typing a filter, after Enter and
// after clearing the filter. The comparisons follow once the dialog is closed.
void TestDataCommands::tablesNearestFirstAndFilter()
{
    QFETCH(uint, tenths);
    QFETCH(bool, west);
    QFETCH(QStringList, order);
    QFETCH(QString, previewed);

    ImportRoad road;
    // The tables are created in an order that matches none of the rows, so a list shown in order
    // of creation would fail.
    for (const char *name : {"Astra-19.2E", "NoPosition", "Intelsat-34-55.5W", "Eutelsat5_5.0W",
                             "AsiaSat-7-105.5E", "ChinaSat-6B-115.5E"})
        road.addTable(name, entry("x", 11000000, "VERTICAL", 27500000));
    // This name lies exactly at 105.5E and also fits the filter, yet it is in none of the expected
    // lists: files starting with a dot must not be offered.
    road.addTable(".hidden-105.5E", entry("x", 11000000, "VERTICAL", 27500000));
    DbBuilder b = satAt(tenths, west);
    QVERIFY(road.r.openBuilt(b));

    // The values live outside the handler because QVERIFY and QCOMPARE leave a function with a
    // plain return, which does not compile in a lambda that returns int. acceptedByEnter starts as
    // true so that a handler that never ran fails the test.
    QStringList shown;
    QString firstPreview;
    QStringList filtered;
    QStringList afterClear;
    QString afterEnter;
    bool acceptedByEnter = true;
    road.importVia([&](TpImportDialog &d) {
        shown = d.shownFiles();
        firstPreview = d.previewedFile();
        auto *filter = child<QLineEdit>(d, "filterEdit");
        // Typed as a user would, letter by letter, in any case: every word must appear.
        QTest::keyClicks(filter, QStringLiteral("SAT 5.5"));
        filtered = d.shownFiles();
        // Enter in the filter box goes on to the tables and previews one; it imports nothing.
        QTest::keyClick(filter, Qt::Key_Return);
        afterEnter = d.previewedFile();
        // Return in a line edit can press the default button of a dialog, which here would import;
        // the result shows whether that happened.
        acceptedByEnter = d.result() == QDialog::Accepted;
        filter->clear();
        afterClear = d.shownFiles();
        d.reject();
        return d.result();
    });
    QCOMPARE(shown, order);
    QCOMPARE(firstPreview, previewed);
    // The filter keeps the nearest-first order of what it lets through.
    QStringList expectFiltered;
    // The expected list is taken from the order of the row, so it changes with the position: from
    // 105.5E AsiaSat comes first after filtering, from 30.0W Intelsat does.
    for (const QString &name : order) {
        if (name.contains(QStringLiteral("sat"), Qt::CaseInsensitive)
            && name.contains(QStringLiteral("5.5")))
            expectFiltered << name;
    }
    QCOMPARE(filtered, expectFiltered);
    // Enter previews the first of the filtered tables. value(0) gives an empty string rather than
    // failing if nothing had passed the filter.
    QCOMPARE(afterEnter, expectFiltered.value(0));
    QVERIFY(!acceptedByEnter);
    QCOMPARE(afterClear, order);
    // Looking, filtering and cancelling must leave no undo step behind.
    QCOMPARE(road.r.app->doc().undoStack()->count(), 0);
}

// Accepts the preview as it opens, without touching a box, and then lets the command line do the
// same import on the same saved file. The preview texts, the saved bytes and the undo are all
// checked on this one import.
void TestDataCommands::previewMarksAndImportLikeCli()
{
    ImportRoad road;
    road.addTable("AsiaSat-7-105.5E", asiaSatTable());
    DbBuilder b = satAt(1055, false);
    QVERIFY(road.r.openBuilt(b, QStringLiteral("in.bin")));
    // Taken after opening and before the dialog, as the state that undo has to bring back.
    const QByteArray before = tableBytes(road.r.db());

    QStringList marks;
    QStringList freqs;
    QStringList pols;
    QList<bool> checks;
    QString summary;
    QString leftOut;
    road.importVia([&](TpImportDialog &d) {
        marks = previewColumn(d, TpImportDialog::MarkColumn);
        freqs = previewColumn(d, TpImportDialog::FreqColumn);
        pols = previewColumn(d, TpImportDialog::PolColumn);
        checks = previewChecks(d);
        summary = child<QLabel>(d, "summaryLabel")->text();
        leftOut = child<QLabel>(d, "leftOutLabel")->text();
        return acceptDialog(d);
    });
    // Entry a at 3642 H counts as the 3643 H already in the list, being 1 MHz away, and d at 3761
    // H repeats c at 3760.5 H. The polarization must agree as well as the frequency.
    QCOMPARE(marks, qsl({"already in the list", "new", "new", "repeated in the table", "new",
                         "new"}));
    QCOMPARE(freqs, qsl({"3642", "3700", "3760.5", "3761", "4000", "4100"}));
    QCOMPARE(pols, qsl({"Horizontal", "Vertical", "Horizontal", "Horizontal", "Left", "Right"}));
    // Only rows marked new start out ticked, which gives the four that the summary counts.
    QCOMPARE(checks, (QList<bool>{false, true, true, false, true, true}));
    QVERIFY2(summary.contains(QStringLiteral("4 new")) && summary.contains(QStringLiteral("4 checked")),
             qPrintable(summary));
    // The fields the record cannot hold, and the entry that could not be one.
    for (const char *word : {"DELIVERY_SYSTEM", "MODULATION", "entry 7"})
        QVERIFY2(leftOut.contains(QString::fromLatin1(word)), qPrintable(leftOut));
    // Two transponders from satAt() and the four ticked ones. The whole import is a single undo
    // step, however many transponders it adds.
    QCOMPARE(road.r.db().counts.iNumTp, 6);
    QCOMPARE(road.r.app->doc().undoStack()->count(), 1);

    // The same list through qvt-cli's op: the saved files are the same, byte for byte.
    const QString cliOut = road.r.path(QStringLiteral("cli.bin"));
    // The command line starts from in.bin, the file the window opened, and not from the edited
    // list. The 0 in the operation is the satellite's index.
    QCOMPARE(runCli({QStringLiteral("edit"), road.r.path(QStringLiteral("in.bin")), cliOut,
                     QStringLiteral("tp-import:0:") + road.table(QStringLiteral("AsiaSat-7-105.5E"))}),
             0);
    const QString guiOut = road.r.path(QStringLiteral("gui.bin"));
    QVERIFY(road.r.frame->fileCommands()->saveTo(guiOut));
    // Equal files show that order, names and fields of the new records agree, not just their
    // number.
    QCOMPARE(readAll(guiOut), readAll(cliOut));

    // One undo gives the tables back as they were.
    road.r.app->doc().undoStack()->undo();
    // Undo is compared on the raw database, so left-over data in the freed records would be
    // noticed too, not only a wrong count.
    QVERIFY(tableBytes(road.r.db()) == before);
    // Index 2 is the first of the imported transponders; the tree must have dropped it along with
    // the data.
    QVERIFY(!road.r.tpItem(0, 2).isValid());
}

// Shows that the marks only set the first state of the boxes: a user may take a repeated entry by
// hand, and the boxes at the time of accepting decide what is imported.
void TestDataCommands::importChosenEntriesAndUndo()
{
    ImportRoad road;
    road.addTable("AsiaSat-7-105.5E", asiaSatTable());
    DbBuilder b = satAt(1055, false);
    QVERIFY(road.r.openBuilt(b));
    const QByteArray before = tableBytes(road.r.db());

    // The user unchecks everything, then takes the new 4000 L and the repeated 3761 H.
    road.importVia([&](TpImportDialog &d) {
        QTest::mouseClick(child<QPushButton>(d, "uncheckAllButton"), Qt::LeftButton);
        auto *ok = child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok);
        // Rejecting here leaves the list at two transponders, so the count of four below fails;
        // that is how the handler reports the problem.
        if (ok->isEnabled())
            return int(QDialog::Rejected); // nothing checked must offer no import
        auto *tree = child<QTreeWidget>(d, "previewTree");
        // Row 4 is ticked before row 3, but 3761 still ends up at index 2 and 4000 at index 3:
        // transponders are added in the order of the table, not in the order of ticking.
        tree->topLevelItem(4)->setCheckState(0, Qt::Checked);
        tree->topLevelItem(3)->setCheckState(0, Qt::Checked);
        return acceptDialog(d);
    });
    QCOMPARE(road.r.db().counts.iNumTp, 4);
    QCOMPARE(road.r.db().tps[2].u16Freq, uint16_t(3761));
    QCOMPARE(road.r.db().tps[2].u8Pol, uint8_t(1));
    QCOMPARE(road.r.db().tps[3].u16Freq, uint16_t(4000));
    // Left circular is stored as 2, next to 0 for vertical and 1 for horizontal. The name is built
    // from frequency and polarization letter, "4000 L".
    QCOMPARE(road.r.db().tps[3].u8Pol, uint8_t(2));
    QCOMPARE(road.r.db().tps[3].u16SymbolRate, uint16_t(7200));
    QCOMPARE(QString::fromLatin1(road.r.db().tps[3].acName), QStringLiteral("4000 L"));
    // The tree's own count is checked beside the database, after the import and again after undo,
    // as the view has to follow both.
    QCOMPARE(road.r.tree()->treeModel().tpCount(0), 4);
    QVERIFY(road.r.app->doc().isModified());

    road.r.app->doc().undoStack()->undo();
    QVERIFY(tableBytes(road.r.db()) == before);
    QCOMPARE(road.r.tree()->treeModel().tpCount(0), 2);
    road.r.app->doc().undoStack()->redo();
    QCOMPARE(road.r.db().counts.iNumTp, 4);
}

// Checks that an import that does not fit is refused as a whole: no partial import of the one that
// would fit, one message with the numbers, and the dialog left for the user to change the choice.
void TestDataCommands::overflowRefused()
{
    ImportRoad road;
    road.addTable("AsiaSat-7-105.5E", asiaSatTable());
    DbBuilder b = satAt(1055, false);
    // Room for one more transponder; the table offers four new ones.
    for (int i = b.db().counts.iNumTp; i < kMaxTp - 1; ++i)
        b.tp(0, QStringLiteral("t%1").arg(i), static_cast<uint16_t>(5000 + i), 1000, 0);
    QVERIFY(road.r.openBuilt(b));
    const QByteArray before = tableBytes(road.r.db());

    bool stayedOpen = false;
    road.importVia([&](TpImportDialog &d) {
        // accept() is called directly because the handler needs to look at the result between the
        // refusal and the closing. A refused accept() leaves the result at Rejected; the reject()
        // that follows ends the dialog.
        d.accept();
        stayedOpen = d.result() == QDialog::Rejected;
        d.reject();
        return d.result();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(road.r.prompts.messages.size(), 1);
    const QString text = road.r.prompts.messages.front().text;
    // The message has to name the limit of 2500, the 2499 in use and that only 1 of the 4 chosen
    // would fit.
    for (const char *part : {"2500", "2499", "1 of the 4"})
        QVERIFY2(text.contains(QString::fromLatin1(part)), qPrintable(text));
    QVERIFY(tableBytes(road.r.db()) == before);
    QCOMPARE(road.r.app->doc().undoStack()->count(), 0);
}

// A table folder that does not exist is reported before a dialog opens. The message names both the
// folder and the package that brings the tables.
void TestDataCommands::missingFolderNamesPackage()
{
    MainRoad r;
    DbBuilder b = satAt(1055, false);
    QVERIFY(r.openBuilt(b));
    // Only the path is made up; nothing creates the folder.
    const QString missing = r.path(QStringLiteral("no-such-folder"));
    r.frame->dataCommands()->setTableFolder(missing);
    // The action works on the selected satellite, so one is selected before triggering it.
    r.clickTree(r.satItem(0));
    r.frame->action(QStringLiteral("actionImportTps"))->trigger();
    QCOMPARE(r.prompts.dialogsShown, 0);
    QCOMPARE(r.prompts.messages.size(), 1);
    const QString text = r.prompts.messages.front().text;
    QVERIFY2(text.contains(missing) && text.contains(QStringLiteral("dtv-scan-tables")),
             qPrintable(text));
    QCOMPARE(r.app->doc().undoStack()->count(), 0);
}

// Each row is a table that yields no transponder, for a different reason. The flag marks the one
// whose content is fine and whose permissions are the obstacle.
void TestDataCommands::unreadableTablesOfferNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("broken value")
        << QByteArray("[x]\n\tFREQUENCY = 11000000\n\tPOLARIZATION = DIAGONAL\n") << false;
    QTest::newRow("no usable entry")
        << QByteArray("[x]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11000000\n") << false;
    // The length is given because the text contains zero bytes: without it the array would end
    // after four bytes. Ten counts the nine written bytes and the closing zero. The literal is
    // split after \x7f because E is a hex digit and would be read as part of the escape.
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\0\0\xff\xfe[", 10) << false;
    // The same kind of entry that imports in other tests, so only the missing read permission can
    // be the cause.
    QTest::newRow("unreadable") << entry("x", 11000000, "VERTICAL", 27500000) << true;
}

void TestDataCommands::unreadableTablesOfferNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, unreadable);
    // Root reads a file whatever its permissions say, so the row would test nothing there.
    if (unreadable && ::geteuid() == 0)
        QSKIP("the file permissions do not stop root");

    ImportRoad road;
    road.addTable("Bad-105.5E", content);
    // Done after writing, and leaves the owner write access only. Opening the file for reading
    // then fails, while the folder can still be removed at the end.
    if (unreadable)
        QFile::setPermissions(road.table(QStringLiteral("Bad-105.5E")), QFileDevice::WriteOwner);
    DbBuilder b = satAt(1055, false);
    QVERIFY(road.r.openBuilt(b));
    const QByteArray before = tableBytes(road.r.db());

    QString summary;
    // The starting values are the opposite of what is expected, so a handler that is never called
    // cannot pass.
    int rows = -1;
    bool importOffered = true;
    road.importVia([&](TpImportDialog &d) {
        summary = child<QLabel>(d, "summaryLabel")->text();
        rows = child<QTreeWidget>(d, "previewTree")->topLevelItemCount();
        importOffered =
            child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled();
        // Accepts although OK is disabled, which goes past the button: even then the database and
        // the undo stack have to stay as they are.
        return acceptDialog(d);
    });
    // The summary names the file, so the user can tell which table had nothing to offer.
    QVERIFY2(summary.contains(QStringLiteral("Bad-105.5E"))
                 && summary.contains(QStringLiteral("nothing to import")),
             qPrintable(summary));
    QCOMPARE(rows, 0);
    QVERIFY(!importOffered);
    QVERIFY(tableBytes(road.r.db()) == before);
    QCOMPARE(road.r.app->doc().undoStack()->count(), 0);
}

void TestDataCommands::installedTable()
{
    // A satellite at 105.5°E gets its transponders in two steps: the menu entry, Import.
    const QString dir = QString::fromLatin1(kDvbSTableDir);
    const QString name = QStringLiteral("AsiaSat-7-105.5E");
    // The test depends on a package of the system and is skipped, not failed, where the table is
    // absent.
    if (!QFileInfo::exists(dir + QLatin1Char('/') + name))
        QSKIP("dtv-scan-tables is not installed");
    MainRoad r;
    DbBuilder b = satAt(1055, false);
    QVERIFY(r.openBuilt(b));
    r.frame->dataCommands()->setTableFolder(dir);
    int newCount = -1;
    QString previewed;
    r.prompts.dialogHandlers.enqueue([&](QDialog &d) {
        auto &dialog = static_cast<TpImportDialog &>(d);
        previewed = dialog.previewedFile();
        // The contents of an installed table may change, so the number of new transponders is
        // taken from the preview and the later counts are worked out from it.
        newCount = dialog.preview().newCount;
        return acceptDialog(d);
    });
    r.clickTree(r.satItem(0));
    r.frame->action(QStringLiteral("actionImportTps"))->trigger();
    QCOMPARE(previewed, name);
    // A lower bound only: enough to show that a real table was read, without tying the test to one
    // state of it.
    QVERIFY(newCount > 10);
    QCOMPARE(r.db().counts.iNumTp, 2 + newCount);
    QCOMPARE(r.tree()->treeModel().tpCount(0), 2 + newCount);
}

// In the result the matched programs come in the order of the reference and the unmatched ones
// keep their own order as a block, after or before them. The same reference is given as a channel
// list, a CSV and a text list.
void TestDataCommands::applyOrderPreviewAndBothPlacements_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("unused");
    const QStringList after{qsl({"Omega", "Delta", "Gamma", "Alpha", "Beta", "Lonely",
                                 "Nobody"})};
    // The reference's unused entry where the reference has it: its place among a channel
    // list's programs, or its line (after the header line) in a CSV or a reference list.
    QTest::newRow("list, after") << QStringLiteral("list") << false << after
                                 << QStringLiteral("program 4: Stranger (1-100-50)");
    QTest::newRow("csv, before") << QStringLiteral("csv") << true
                                 << qsl({"Beta", "Lonely", "Nobody", "Omega", "Delta", "Gamma",
                                         "Alpha"})
                                 << QStringLiteral("line 5: Stranger (1-100-50)");
    QTest::newRow("reference list, after") << QStringLiteral("text") << false << after
                                           << QStringLiteral("line 5: Stranger (1-100-50)");
}

// Works out the expected database with the core functions first, then drives the dialog with the
// same reference and placement and compares the two byte for byte. The preview's numbers, its
// lists and the status line are checked on the way.
void TestDataCommands::applyOrderPreviewAndBothPlacements()
{
    QFETCH(QString, kind);
    QFETCH(bool, before);
    QFETCH(QStringList, names);
    QFETCH(QString, unused);

    MainRoad r;
    DbBuilder list = orderList();
    QVERIFY(r.openBuilt(list));
    DbBuilder ref = orderReference();
    QString refPath = r.path(QStringLiteral("ref.bin"));
    ref.write(refPath);
    // The binary reference is written in each case; for the other two kinds refPath is moved to a
    // text or CSV file made from the same database.
    if (kind == QLatin1String("text")) {
        refPath = r.path(QStringLiteral("ref.txt"));
        share::Options options;
        options.listName = "ref.bin";
        options.date = "2026-01-01";
        writeText(refPath, QByteArray::fromStdString(
                               share::makeText(ref.db(), share::Format::Reference, options).text));
    }
    if (kind == QLatin1String("csv")) {
        refPath = r.path(QStringLiteral("ref.csv"));
        // Lists the rows 0, 1, 2 and so on, so the CSV has each program of the reference in its
        // own order.
        std::vector<int> rows(static_cast<std::size_t>(ref.db().numProgs()));
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = static_cast<int>(i);
        QVERIFY(cli::writeProgramCsvFile(refPath.toStdString(), ref.db(), rows));
    }
    const QByteArray original = tableBytes(r.db());
    // What the core gives for the same reference and placement.
    auto expected = std::make_unique<UserDb>(r.db());
    // A copy of the edit state, so that applying the order to the copied database leaves the
    // window's own state alone.
    EditState es = r.es();
    // The plan is made from the reference database itself, whatever the file kind. A CSV or text
    // list therefore passes only if reading it back gives the same keys, names and order.
    const OrderPlan direct = planOrder(*expected, referenceFromDb(ref.db()),
                                       before ? Placement::UnmatchedBefore
                                              : Placement::UnmatchedAfter);
    QVERIFY(cmd::applyOrder(*expected, es, direct).ok());

    QMap<QString, QString> counts;
    QStringList unmatched;
    QStringList unusedSeen;
    QString refText;
    bool changedWhileOpen = true;
    // Answers the file chooser that the action opens before the preview dialog.
    r.prompts.openFiles.enqueue(refPath);
    r.prompts.dialogHandlers.enqueue([&](QDialog &d) {
        for (const char *name : {"byKeyCount", "byNameCount", "unmatchedCount", "unusedCount"})
            counts[QString::fromLatin1(name)] = child<QLabel>(d, name)->text();
        auto *list = child<QListWidget>(d, "unmatchedList");
        // An item begins with the program's name, followed by more text; section() keeps what is
        // before the first space. That works as long as no name in orderList() contains one.
        for (int i = 0; i < list->count(); ++i)
            unmatched << list->item(i)->text().section(QLatin1Char(' '), 0, 0);
        auto *unusedList = child<QListWidget>(d, "unusedList");
        for (int i = 0; i < unusedList->count(); ++i)
            unusedSeen << unusedList->item(i)->text();
        refText = child<QLabel>(d, "referenceLabel")->text();
        // Unmatched programs go after the others unless the user says otherwise. If that default
        // changed, the dialog would be rejected and the checks on the result would fail.
        if (!child<QRadioButton>(d, "afterRadio")->isChecked())
            return int(QDialog::Rejected);
        if (before)
            QTest::mouseClick(child<QRadioButton>(d, "beforeRadio"), Qt::LeftButton);
        // Measured after the placement was clicked and before accepting: the preview may plan the
        // order but must not touch the list yet.
        changedWhileOpen = tableBytes(r.db()) != original;
        return acceptDialog(d);
    });
    r.frame->action(QStringLiteral("actionApplyOrder"))->trigger();
    QVERIFY(r.prompts.messages.isEmpty());
    // Three by key, one by name and three unmatched make the seven programs of the list; the four
    // matches and the one unused make the five entries of the reference.
    QCOMPARE(counts.value(QStringLiteral("byKeyCount")), QStringLiteral("3"));
    QCOMPARE(counts.value(QStringLiteral("byNameCount")), QStringLiteral("1"));
    QCOMPARE(counts.value(QStringLiteral("unmatchedCount")), QStringLiteral("3"));
    QCOMPARE(counts.value(QStringLiteral("unusedCount")), QStringLiteral("1"));
    QCOMPARE(unmatched, qsl({"Beta", "Lonely", "Nobody"}));
    QCOMPARE(unusedSeen, QStringList{unused});
    // The label says what kind of file the reference was taken for, which shows that the intended
    // reader was used.
    QVERIFY2(refText.contains(kind == QLatin1String("text")  ? QStringLiteral("reference list")
                              : kind == QLatin1String("csv") ? QStringLiteral("program CSV")
                                                             : QStringLiteral("channel list")),
             qPrintable(refText));
    // The status line after applying names what the order left out.
    QVERIFY2(r.frame->statusBar()->currentMessage().contains(
                 QStringLiteral("3 programs are not in the reference; 1 of its entries")),
             qPrintable(r.frame->statusBar()->currentMessage()));
    QVERIFY(!changedWhileOpen);

    // The list as the core command leaves it; the view shows the new order.
    QVERIFY(tableBytes(r.db()) == tableBytes(*expected));
    // The names come from the view, so this fails if the data was reordered but the display was
    // not refreshed.
    QCOMPARE(r.names(), names);
    QCOMPARE(r.app->doc().undoStack()->count(), 1);
    r.app->doc().undoStack()->undo();
    QVERIFY(tableBytes(r.db()) == original);
}

// Each row pairs a file with a piece of the message it must lead to. Empty content stands for a
// file that is never written.
void TestDataCommands::badReferenceChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("says");
    QTest::newRow("csv without key columns")
        << QStringLiteral("ref.csv") << QByteArray("acName,u16ServiceId\r\nZDF,101\r\n")
        << QStringLiteral("u16TsId");
    // The key columns are all there, so the file gets past the check of the header and fails on
    // x1, which is not a number.
    QTest::newRow("csv with a broken number")
        << QStringLiteral("ref.csv")
        << QByteArray("acName,u16ServiceId,u16TsId,u16OrigNetId\r\nZDF,x1,1,1\r\n")
        << QStringLiteral("header row");
    QTest::newRow("not a channel list") << QStringLiteral("notes.bin")
                                        << QByteArray("just some words\n")
                                        << QStringLiteral("Choose a saved channel list");
    QTest::newRow("missing") << QStringLiteral("gone.bin") << QByteArray()
                             << QStringLiteral("gone.bin");
}

// A reference that cannot be used ends in one message with the reason and the words "not changed";
// the preview dialog is never shown.
void TestDataCommands::badReferenceChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    MainRoad r;
    DbBuilder list = orderList();
    QVERIFY(r.openBuilt(list));
    const QByteArray original = tableBytes(r.db());
    // For the row with no content the path is chosen without a file behind it, as if the file had
    // been deleted.
    if (!content.isEmpty())
        writeText(r.path(name), content);

    r.prompts.openFiles.enqueue(r.path(name));
    r.frame->action(QStringLiteral("actionApplyOrder"))->trigger();
    QCOMPARE(r.prompts.dialogsShown, 0);
    QCOMPARE(r.prompts.messages.size(), 1);
    const QString text = r.prompts.messages.front().text;
    QVERIFY2(text.contains(says) && text.contains(QStringLiteral("not changed")),
             qPrintable(text));
    QVERIFY(tableBytes(r.db()) == original);
    QCOMPARE(r.app->doc().undoStack()->count(), 0);
}

// Narrows the list to one satellite's TV programs, exports through the list's context menu and
// compares with the command line's export of the same view.
void TestDataCommands::exportShownProgramsWritesShownRows()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b, QStringLiteral("small.bin")));
    // The second satellite's TV programs: the tree's filter and the type filter together.
    r.clickTree(r.satItem(1));
    QTest::mouseClick(r.form()->tvButton(), Qt::LeftButton);
    // Read before the export, as the reference for which rows, and in which order, the CSV must
    // hold.
    const QStringList shown = r.names();
    QCOMPARE(shown, qsl({"中央电视台", "CCTV-4"}));

    const QString out = r.path(QStringLiteral("shown.csv"));
    // An older file under the chosen name has to be replaced completely; left-over text would
    // break the comparison with the command line.
    writeText(out, "an older file");
    r.prompts.saveFiles.enqueue(out);
    // The choice in the menu, like the file name above, is queued first because the right click
    // runs the whole export before it returns.
    r.pickFromNextMenu(QStringLiteral("actionExportShown"));
    r.clickList(0, Qt::RightButton);
    QVERIFY(r.prompts.messages.isEmpty());
    // The proposed name is made from the opened file: small.bin gives small-programs.csv in the
    // same folder.
    QCOMPARE(r.prompts.saveInitialNames.value(0), r.path(QStringLiteral("small-programs.csv")));

    // Exactly the shown rows, in the CLI's columns: as qvt-cli writes that view.
    const QString cliOut = r.path(QStringLiteral("cli.csv"));
    QCOMPARE(runCli({QStringLiteral("export"), r.path(QStringLiteral("small.bin")), cliOut,
                     QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--view"),
                     QStringLiteral("1:1:65535")}),
             0);
    const QByteArray written = readAll(out);
    QCOMPARE(written, readAll(cliOut));
    // trimmed() takes off the last line break, which would otherwise give an empty extra line. Two
    // programs and the header make three lines.
    const QList<QByteArray> lines = written.trimmed().split('\n');
    QCOMPARE(lines.size(), shown.size() + 1);
    QVERIFY(lines.at(0).contains("acName"));
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY(QString::fromUtf8(lines.at(i + 1)).contains(shown.at(i)));
    QVERIFY(r.frame->statusBar()->currentMessage().contains(QStringLiteral("2 programs")));
}

// Exports once to a good place and once to a folder that does not exist, and compares the first
// result with the command line's default export.
void TestDataCommands::exportForLinuxDvbLikeCli()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b, QStringLiteral("small.bin")));

    const QString out = r.path(QStringLiteral("gui.conf"));
    // The name is typed without its extension.
    r.prompts.saveFiles.enqueue(r.path(QStringLiteral("gui")));
    r.frame->action(QStringLiteral("actionExportDvbv5"))->trigger();
    QCOMPARE(r.prompts.saveInitialNames.value(0), r.path(QStringLiteral("small.conf")));
    // Done: said in the status bar; a message only for what the user should know (these
    // satellites' oscillators match no LNB of the library).
    QVERIFY(r.frame->statusBar()->currentMessage().contains(QStringLiteral("6 programs")));
    // Notes are allowed here and their number is not fixed, but a message of another kind, such as
    // an error, fails the test.
    for (const FakePrompts::Message &m : r.prompts.messages)
        QVERIFY2(m.text.contains(QStringLiteral("Please note")), qPrintable(m.text));
    // The notes of the first export are still in the list, so the second export is judged by the
    // growth of the count, not by its total.
    const auto messagesBefore = r.prompts.messages.size();
    const QString cliOut = r.path(QStringLiteral("cli.conf"));
    QCOMPARE(runCli({QStringLiteral("export"), r.path(QStringLiteral("small.bin")), cliOut}), 0);
    // Reads gui.conf although only "gui" was typed, so this also shows that the extension was
    // added.
    const QByteArray written = readAll(out);
    QVERIFY(written.contains("[CCTV-4]"));
    QCOMPARE(written, readAll(cliOut));

    // A folder that does not exist: the reason in words, nothing written.
    const QString nowhere = r.path(QStringLiteral("no/such/folder/x.conf"));
    r.prompts.saveFiles.enqueue(nowhere);
    r.frame->action(QStringLiteral("actionExportDvbv5"))->trigger();
    QCOMPARE(r.prompts.messages.size(), messagesBefore + 1);
    QVERIFY2(r.prompts.messages.back().text.contains(QStringLiteral("x.conf")),
             qPrintable(r.prompts.messages.back().text));
    QVERIFY(!QFileInfo::exists(nowhere));
}

// Besides being the same as the command line's output, the list is checked for its heading and for
// one line of a program with a non-Latin name.
void TestDataCommands::exportReferenceListLikeCli()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b, QStringLiteral("small.bin")));
    // The name is typed without its extension.
    r.prompts.saveFiles.enqueue(r.path(QStringLiteral("gui")));
    r.frame->action(QStringLiteral("actionExportReference"))->trigger();
    QVERIFY(r.prompts.messages.isEmpty());
    QCOMPARE(r.prompts.saveInitialNames.value(0), r.path(QStringLiteral("small-reference.txt")));
    QVERIFY(r.frame->statusBar()->currentMessage().contains(QStringLiteral("6 programs")));

    const QString cliOut = r.path(QStringLiteral("cli.txt"));
    QCOMPARE(runCli({QStringLiteral("export"), r.path(QStringLiteral("small.bin")), cliOut,
                     QStringLiteral("--format"), QStringLiteral("reference")}),
             0);
    const QByteArray written = readAll(r.path(QStringLiteral("gui.txt")));
    QCOMPARE(written, readAll(cliOut));
    const QStringList lines = QString::fromUtf8(written).split(QLatin1Char('\n'));
    // Only the beginning is compared, because the line goes on after the comma.
    QVERIFY2(lines.value(0).startsWith(QStringLiteral("# Velorin reference list of small.bin, ")),
             qPrintable(lines.value(0)));
    QCOMPARE(lines.value(4), QStringLiteral("4;中央电视台;0-0-201"));
}

// Runs the export dialog twice on one window: first as XSPF with a changed server and system, then
// as M3U to see both settings offered again. At the end the two playlists are compared with each
// other.
void TestDataCommands::exportPlaylistsLikeCli()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b, QStringLiteral("small.bin")));

    // First an XSPF for another server and DVB-S; a server no address can name keeps OK
    // off with the reason.
    QString offeredHost;
    QString problem;
    bool okWhileBad = true;
    r.prompts.dialogHandlers.enqueue([&](QDialog &d) {
        offeredHost = child<QLineEdit>(d, "hostEdit")->text();
        // Index 1 is XSPF in the first box and DVB-S in the second. The choice is by position, so
        // reordering the entries of a box changes what is tested.
        child<QComboBox>(d, "formatCombo")->setCurrentIndex(1);
        child<QComboBox>(d, "systemCombo")->setCurrentIndex(1);
        child<QLineEdit>(d, "hostEdit")->setText(QStringLiteral("my box"));
        auto *buttons = child<QDialogButtonBox>(d, "buttonBox");
        // Has to be read while the bad server name is still in the field; with box:8554 entered
        // the dialog can be accepted.
        okWhileBad = buttons->button(QDialogButtonBox::Ok)->isEnabled();
        problem = child<QLabel>(d, "problemLabel")->text();
        child<QLineEdit>(d, "hostEdit")->setText(QStringLiteral("box:8554"));
        return acceptDialog(d);
    });
    r.prompts.saveFiles.enqueue(r.path(QStringLiteral("gui")));
    r.frame->action(QStringLiteral("actionExportPlaylist"))->trigger();
    QVERIFY(r.prompts.messages.isEmpty());
    QCOMPARE(offeredHost, QString::fromLatin1(share::kDefaultHost));
    QVERIFY(!okWhileBad);
    QVERIFY2(problem.contains(QStringLiteral("'my box' is not a server name")),
             qPrintable(problem));
    // The proposed ending follows the format chosen in the dialog, and the same ending is added to
    // the typed "gui".
    QCOMPARE(r.prompts.saveInitialNames.value(0), r.path(QStringLiteral("small.xspf")));

    const QString small = r.path(QStringLiteral("small.bin"));
    const QString cliXspf = r.path(QStringLiteral("cli.xspf"));
    // The options repeat the choices made in the dialog, with the system given by the value dvbs,
    // which the box holds as its data.
    QCOMPARE(runCli({QStringLiteral("export"), small, cliXspf, QStringLiteral("--format"),
                     QStringLiteral("xspf"), QStringLiteral("--host"), QStringLiteral("box:8554"),
                     QStringLiteral("--msys"), QStringLiteral("dvbs")}),
             0);
    const QByteArray xspf = readAll(r.path(QStringLiteral("gui.xspf")));
    QCOMPARE(xspf, readAll(cliXspf));

    // The server and system are remembered; this time an M3U, as qvt-cli writes it.
    r.prompts.dialogHandlers.enqueue([&](QDialog &d) {
        offeredHost = child<QLineEdit>(d, "hostEdit")->text();
        // The variable is used a second time, now for the system the dialog offers. Nothing is set
        // in this dialog, so both values come from the first export.
        problem = child<QComboBox>(d, "systemCombo")->currentData().toString();
        return acceptDialog(d);
    });
    r.prompts.saveFiles.enqueue(r.path(QStringLiteral("gui.m3u")));
    r.frame->action(QStringLiteral("actionExportPlaylist"))->trigger();
    QCOMPARE(offeredHost, QStringLiteral("box:8554"));
    QCOMPARE(problem, QStringLiteral("dvbs"));
    const QString cliM3u = r.path(QStringLiteral("cli.m3u"));
    QCOMPARE(runCli({QStringLiteral("export"), small, cliM3u, QStringLiteral("--format"),
                     QStringLiteral("m3u"), QStringLiteral("--host"), QStringLiteral("box:8554"),
                     QStringLiteral("--msys"), QStringLiteral("dvbs")}),
             0);
    const QByteArray m3u = readAll(r.path(QStringLiteral("gui.m3u")));
    QCOMPARE(m3u, readAll(cliM3u));

    // The XSPF is XML a player reads: a track per program with the M3U's address and title.
    QStringList m3uAddresses;
    QStringList m3uTitles;
    for (const QString &line : QString::fromUtf8(m3u).split(QLatin1Char('\n'))) {
        // Splits the M3U into addresses and titles. "#EXTINF:-1," is 11 characters long, so
        // mid(11) leaves just the title.
        if (line.startsWith(QStringLiteral("rtsp://")))
            m3uAddresses << line;
        else if (line.startsWith(QStringLiteral("#EXTINF:-1,")))
            m3uTitles << line.mid(11);
    }
    // One address for each of the six programs. Without this, two empty lists would pass the
    // comparisons below.
    QCOMPARE(m3uAddresses.size(), 6);
    QStringList locations;
    QStringList titles;
    QXmlStreamReader xml(xspf);
    // atEnd() is also true after a parse error, so the loop ends on broken XML; the hasError()
    // check after it tells the two cases apart.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The playlist's own title comes before the first track's location.
        if (xml.name() == QLatin1String("location"))
            locations << xml.readElementText();
        else if (xml.name() == QLatin1String("title") && !locations.isEmpty())
            titles << xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // The lists are compared as wholes, so the tracks must also be in the same order as in the
    // M3U.
    QCOMPARE(locations, m3uAddresses);
    QCOMPARE(titles, m3uTitles);
    // One address spelled out in full, as agreement between the two formats alone would not show
    // that the parameters are right.
    QVERIFY(m3uAddresses.contains(QStringLiteral(
        "rtsp://box:8554/?src=1&freq=3840&pol=h&msys=dvbs&sr=27500&pids=0")));
}

// Supplies main() with an application object and runs the slots. The class is declared in this
// source file, so its moc output has to be included after it.
QTEST_MAIN(TestDataCommands)
#include "tst_datacommands.moc"
