// Programs from elsewhere in the editor: Import Programs from a scan file and Carry Over My
// Work, each compared with qvt-cli's op on the same files byte for byte, each undone back
// to the same tables byte for byte.

#include "helpers/MainRoadFixture.h"

#include "commands/CompareCommands.h"
#include "commands/ImportCommands.h"
#include "commands/FileCommands.h"
#include "dialogs/CarryOverDialog.h"
#include "dialogs/ProgImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

namespace {

// The whole struct is viewed as raw memory, so a comparison of two results also covers unused
// record slots, counters and padding. An undo that only made the list look right again would still
// fail it.
QByteArray tableBytes(const UserDb &db)
{
    return QByteArray(reinterpret_cast<const char *>(&db), sizeof(UserDb));
}

// The file is closed when f goes out of scope, so its text is on disk before the caller triggers a
// command that reads it. QVERIFY returns only from this helper: when the open fails, the test is
// marked failed but the caller runs on.
void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    // Truncate matters where a loop writes the same name again, as the hostile files do: a shorter
    // text must not keep the tail of a longer one.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Astra 19.2E with 11494 H holding "Das Erste HD" (ids 10301/1019/1) and "Mine" (radio).
DbBuilder astraList()
{
    // The satellite is the first one added, so it sits at sats[0]. Longitude is in tenths of a
    // degree: 192 is 19.2E, the position most lines of kVdr name.
    DbBuilder b;
    const int sat = b.sat(QStringLiteral("Astra"));
    b.db().sats[0].u32Longitude = 192;
    const int tp = b.tp(sat, QStringLiteral("T"), 11494, 22000, 1);
    const int p = b.prog(tp, QStringLiteral("Das Erste HD"), 1, 10301);
    // Service id 10301, transport stream 1019 and network 1 repeat the ids of the first kVdr line,
    // which the import test expects to see marked as already in the list.
    b.db().progs[static_cast<std::size_t>(p)].u16TsId = 1019;
    b.db().progs[static_cast<std::size_t>(p)].u16OrigNetId = 1;
    b.prog(tp, QStringLiteral("Mine"), 2, 7);
    return b;
}

// In the list, pay TV, a radio, a repeated radio, a name GBK cannot hold, and a service at a
// position the list has no satellite for.
const QByteArray kVdr =
    "Das Erste HD;ARD:11494:H:S19.2E:22000:5101:5102:0:0:10301:1:1019:0\n"
    "Pay;Sky:12187:H:S19.2E:27500:163:104:0:1702:12003:1:1089:0\n"
    "Radio:11836:V:S19.2E:27500:0:1101:0:0:28385:1:1101:0\n"
    "Radio:11836:V:S19.2E:27500:0:1101:0:0:28385:1:1101:0\n"
    "\xe0\xb8\x8a\xe0\xb9\x88\xe0\xb8\xad\xe0\xb8\x87 3:11837:V:S19.2E:27500:33:34:0:0:3:1:1101:0\n"
    "Far:11000:V:S30W:27500:1:2:0:0:1:1:1:0\n";

// Texts come from top to bottom, so without shownOnly the position in the result is the table row,
// and the tests index it by the service's place in the scan file. With shownOnly the rows hidden
// by a filter are left out and positions no longer match rows.
QStringList column(QTableWidget *t, int c, bool shownOnly = false)
{
    QStringList texts;
    for (int r = 0; r < t->rowCount(); ++r)
        if (!shownOnly || !t->isRowHidden(r))
            texts << t->item(r, c)->text();
    return texts;
}

} // namespace

// Tests that go through the menu queue their answers in r.prompts first, the file to open and then
// a handler that plays the user in the dialog, because both are used up while trigger() runs. Two
// other tests build ProgImportDialog directly and look at its batch without importing anything.
// Each test makes its own list, so they can run alone or in any order.
class TestImportCommands : public QObject
{
    Q_OBJECT

private slots:
    void entriesInMenus();
    void importProgramsLikeCliAndUndo();
    void missingSatelliteIsOfferedAndMadeInOneStep();
    void limitKeepsImportOff();
    void unreadableScanFileChangesNothing();
    void defaultSatelliteIsOfTheFileBand_data();
    void defaultSatelliteIsOfTheFileBand();
    void repeatedRowCannotBeTickedNorStoredTwice();
    void hostileScanFilesAreRefusedWithTheLine();
    void carryOverLikeCliShowsDifferencesAndUndo();
};

void TestImportCommands::entriesInMenus()
{
    MainRoad r;
    DbBuilder b = astraList();
    QVERIFY(r.openBuilt(b));
    QMenu *file = r.frame->menuBar()->findChild<QMenu *>(QStringLiteral("menuFile"));
    QAction *import = r.frame->action(QStringLiteral("actionImportPrograms"));
    QAction *carry = r.frame->action(QStringLiteral("actionCarryOver"));
    // Checked before the menu tests below, which would otherwise look for a null action, and
    // before carry->text() uses the pointer.
    QVERIFY(import && carry);
    QVERIFY(file->actions().contains(import));
    QVERIFY(file->actions().contains(carry));
    QCOMPARE(carry->text(), QStringLiteral("Carry Over My Work..."));
    QVERIFY(r.tree()->contextMenuActions(CQVTTreeView::ItemKind::Satellite).contains(import));
    QVERIFY(r.list()->contextMenuActions().contains(import));
    QVERIFY(import->isEnabled());
}

void TestImportCommands::importProgramsLikeCliAndUndo()
{
    MainRoad r;
    DbBuilder b = astraList();
    QVERIFY(r.openBuilt(b, QStringLiteral("in.bin")));
    const QString scan = r.path(QStringLiteral("scan.conf"));
    writeText(scan, kVdr);
    // Taken after the list is opened, not from the builder, so the undo is compared with exactly
    // what the editor held before the import.
    const QByteArray before = tableBytes(r.db());

    r.prompts.openFiles.enqueue(scan);
    // The handler returns an int, so the QtTest macros, which leave a function with a plain
    // return, cannot be used in it. A mismatch prints a warning and rejects the dialog instead;
    // nothing is then imported, and the count of 5 programs after trigger() fails the test.
    r.prompts.dialogHandlers.enqueue([](QDialog &d) {
        auto *dialog = qobject_cast<ProgImportDialog *>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        QTableWidget *t = dialog->table();
        // Column 1 holds the mark of each service. Row n is line n of kVdr counted from 0: 1 is
        // the pay channel, 2 and 3 are the same radio, 4 is the name that needs changing and 5 is
        // the service at 30.0W.
        const QStringList marks = column(t, 1);
        if (marks.size() != 6 || marks[0] != QStringLiteral("already in the list")
            || marks[1] != QStringLiteral("new") || marks[3] != QStringLiteral("repeated in the file")
            || !marks[4].contains(QStringLiteral("becomes"))
            || marks[5] != QStringLiteral("no satellite at 30.0W")) {
            qWarning("marks: %s", qPrintable(marks.join(QLatin1Char('|'))));
            return int(QDialog::Rejected);
        }
        // Only the new ones are checked at first; two of them need one new transponder
        // each (12187 H, 11836 V; 11837 V is the same as 11836 V).
        const QList<bool> checks{dialog->isChecked(0), dialog->isChecked(1), dialog->isChecked(2),
                                 dialog->isChecked(3), dialog->isChecked(4)};
        // Row 0 is off because the list has it and row 3 because it repeats row 2. The summary
        // must count 2 new transponders for three checked services, as rows 2 and 4 share one
        // although their frequencies differ by 1 MHz.
        if (checks != QList<bool>{false, true, true, false, true}
            || !dialog->summaryLabel()->text().contains(QStringLiteral("2 transponders"))) {
            qWarning("checks or summary: %s", qPrintable(dialog->summaryLabel()->text()));
            return int(QDialog::Rejected);
        }
        // The filters narrow what is shown.
        dialog->typeBox()->setCurrentIndex(2);   // radio
        // Both radio rows must stay visible, the repeated one too: a filter goes by the kind of
        // service, not by whether it can be imported.
        const QStringList radios = column(t, 0, true);
        dialog->typeBox()->setCurrentIndex(0);
        dialog->freeToAirBox()->setChecked(true);
        // Row 1 is the only line of kVdr with a CA system, 1702, so the free-to-air filter has to
        // hide it. Each filter is taken back before the next is tried, so that every result comes
        // from one filter alone.
        const bool payHidden = t->isRowHidden(1);
        dialog->freeToAirBox()->setChecked(false);
        // 12003 is the service id of "Pay" and no part of its name, which shows that the search
        // field looks at numbers as well as names.
        dialog->findField()->setText(QStringLiteral("12003"));
        const QStringList found = column(t, 0, true);
        dialog->findField()->clear();
        if (radios != QStringList{QStringLiteral("Radio"), QStringLiteral("Radio")} || !payHidden
            || found != QStringList{QStringLiteral("Pay")}) {
            qWarning("filters: %s / %s", qPrintable(radios.join(QLatin1Char('|'))),
                     qPrintable(found.join(QLatin1Char('|'))));
            return int(QDialog::Rejected);
        }
        // accept() stores the result code that the next line hands back, so the command goes on as
        // if the user had pressed OK.
        d.accept();
        return d.result();
    });
    r.frame->action(QStringLiteral("actionImportPrograms"))->trigger();
    QVERIFY2(r.prompts.messages.isEmpty(),
             qPrintable(r.prompts.messages.isEmpty() ? QString() : r.prompts.messages.first().text));
    // The 2 programs of the list plus rows 1, 2 and 4 make 5. The 1 transponder there was plus the
    // 2 new ones make 3.
    QCOMPARE(r.db().numProgs(), 5);
    QCOMPARE(r.db().counts.iNumTp, 3);

    // qvt-cli's op imports every new service: the same file, byte for byte.
    const QString cliOut = r.path(QStringLiteral("cli.bin"));
    // The editor has changed only its copy in memory so far, so in.bin is still the list the
    // import started from and both programs work on equal input.
    QCOMPARE(runCli({QStringLiteral("edit"), r.path(QStringLiteral("in.bin")), cliOut,
                     QStringLiteral("prog-import:") + scan}),
             0);
    const QString guiOut = r.path(QStringLiteral("gui.bin"));
    // Saved under another name, so that neither in.bin nor the output of qvt-cli is overwritten
    // before the two results are compared.
    QVERIFY(r.frame->fileCommands()->saveTo(guiOut));
    QCOMPARE(readAll(guiOut), readAll(cliOut));

    // Undo comes after the save on purpose of the check: saving must leave the undo steps in
    // place. One undo has to take back the programs together with their new transponders.
    r.app->doc().undoStack()->undo();
    QVERIFY(tableBytes(r.db()) == before);
    r.app->doc().undoStack()->redo();
    QCOMPARE(r.db().numProgs(), 5);
}

// "Far" names 30.0W, where the list has no satellite: the dialog offers to create it; ticked,
// the service is new on it, and the import with the satellite is one step, as qvt-cli's
// prog-import with add-sats stores it. A list without any satellite can import such a file.
void TestImportCommands::missingSatelliteIsOfferedAndMadeInOneStep()
{
    MainRoad r;
    DbBuilder b = astraList();
    QVERIFY(r.openBuilt(b, QStringLiteral("in.bin")));
    const QString scan = r.path(QStringLiteral("scan.conf"));
    writeText(scan, kVdr);
    const QByteArray before = tableBytes(r.db());
    // The stack may already hold steps, so the test compares with this count rather than with a
    // fixed number.
    const int steps = r.app->doc().undoStack()->count();

    // What the dialog showed is collected here and checked after trigger(), where QCOMPARE can be
    // used. The handler holds references to this object, which lives until the end of the test.
    struct Seen
    {
        bool offered = false;
        QString offer, markLeft, markMade, summary, caId;
        bool farChecked = false;
    } seen;
    r.prompts.openFiles.enqueue(scan);
    r.prompts.dialogHandlers.enqueue([&](QDialog &d) {
        auto *dialog = qobject_cast<ProgImportDialog *>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        QCheckBox *create = dialog->createSatellitesBox();
        // isHidden() tells whether the box itself was hidden, whereas isVisible() would also be
        // false while the dialog around it is not on screen. The box has to start unticked, so a
        // satellite is never made without the user asking.
        seen.offered = !create->isHidden() && !create->isChecked();
        seen.offer = create->text() + QLatin1Char('|') + dialog->missingSatellitesLabel()->text();
        // Read before the click and again after it: the same row 5 must change from a service
        // without a satellite to a new one on the satellite to be made.
        seen.markLeft = column(dialog->table(), 1)[5];
        seen.caId = column(dialog->table(), 5)[1];   // "Pay": CA system 0x1702
        // click() acts like a user's click and sends the same signals, so the marks, the checks
        // and the summary are brought up to date before they are read below.
        create->click();
        seen.markMade = column(dialog->table(), 1)[5];
        seen.farChecked = dialog->isChecked(5);
        seen.summary = dialog->summaryLabel()->text();
        d.accept();
        return d.result();
    });
    r.frame->action(QStringLiteral("actionImportPrograms"))->trigger();
    QVERIFY(seen.offered);
    QVERIFY2(seen.offer.contains(QStringLiteral("30.0W (Ku-band, 1 service")),
             qPrintable(seen.offer));
    QCOMPARE(seen.markLeft, QStringLiteral("no satellite at 30.0W"));
    QCOMPARE(seen.markMade, QStringLiteral("new, on the new satellite 30.0W"));
    QVERIFY(seen.farChecked);
    QVERIFY2(seen.summary.contains(QStringLiteral("1 satellite")), qPrintable(seen.summary));
    // The VDR file writes the CA system in hexadecimal: 0x1702 is 4096 + 7 * 256 + 2 = 5890.
    QCOMPARE(seen.caId, QStringLiteral("5890"));   // decimal, as the list shows it

    // The new satellite follows Astra, so it is at index 1, and it takes its name from its
    // position. Besides the 2 old programs there are rows 1, 2, 4 and now 5, which makes 6.
    QCOMPARE(r.db().counts.iNumNet, 2);
    QCOMPARE(QString::fromLatin1(r.db().sats[1].acName), QStringLiteral("30.0W"));
    QCOMPARE(r.db().numProgs(), 6);
    // Satellite, transponders and programs must go onto the stack as one step. With a step for
    // each, the single undo further down would leave the satellite behind.
    QCOMPARE(r.app->doc().undoStack()->count(), steps + 1);
    const QString status = r.frame->statusBar()->currentMessage();
    QVERIFY2(status.contains(QStringLiteral("Created 1 satellite")), qPrintable(status));

    const QString cliOut = r.path(QStringLiteral("cli.bin"));
    // Without the add-sats part qvt-cli would not be asked to create the satellite, and the files
    // could not be equal.
    QCOMPARE(runCli({QStringLiteral("edit"), r.path(QStringLiteral("in.bin")), cliOut,
                     QStringLiteral("prog-import:") + scan + QStringLiteral(":add-sats")}),
             0);
    const QString guiOut = r.path(QStringLiteral("gui.bin"));
    QVERIFY(r.frame->fileCommands()->saveTo(guiOut));
    QCOMPARE(readAll(guiOut), readAll(cliOut));

    r.app->doc().undoStack()->undo();
    QVERIFY(tableBytes(r.db()) == before);

    DbBuilder empty;
    // After the save and the undo the list in memory differs from the file last written, so the
    // answer to a question about unsaved changes is queued before another list is opened.
    r.prompts.saveChoices.enqueue(UserPrompts::SaveChoice::Discard);
    QVERIFY(r.openBuilt(empty, QStringLiteral("empty.bin")));
    QVERIFY(r.frame->action(QStringLiteral("actionImportPrograms"))->isEnabled());
}

void TestImportCommands::limitKeepsImportOff()
{
    MainRoad r;
    DbBuilder b = astraList();
    // "Mine" is already a radio program, so 1469 more bring the list to exactly 1470. The service
    // ids run from 20001 to 21469 and meet none of those in kVdr, so no scanned service is taken
    // for one already there.
    for (int i = 1; i < 1470; ++i)
        b.prog(0, QStringLiteral("R%1").arg(i), 2, static_cast<uint16_t>(20000 + i));
    QVERIFY(r.openBuilt(b));
    const QString scan = r.path(QStringLiteral("scan.conf"));
    writeText(scan, kVdr);
    const QByteArray before = tableBytes(r.db());
    r.prompts.openFiles.enqueue(scan);
    QString limit;
    bool okWhileTooMany = true;
    bool okAfterUncheck = false;
    r.prompts.dialogHandlers.enqueue([&](QDialog &d) {
        auto *dialog = qobject_cast<ProgImportDialog *>(&d);
        auto *ok = d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        // Limit text and OK button are read before anything is touched: the dialog has to open
        // with the import blocked. The one new radio, row 2, makes 1470 + 1 = 1471; row 4 has a
        // video PID and does not count as radio.
        limit = dialog->limitLabel()->text();
        okWhileTooMany = ok->isEnabled();
        dialog->setChecked(2, false);   // one radio less: 1470 fit
        // Unchecking must both enable OK and empty the label, so the dialog has to count again at
        // each change of a check mark.
        okAfterUncheck = ok->isEnabled() && dialog->limitLabel()->text().isEmpty();
        // The dialog is left by rejecting it, although OK is enabled by now, so the comparison at
        // the end also shows that trying out checks changes nothing in the list.
        return int(QDialog::Rejected);
    });
    r.frame->action(QStringLiteral("actionImportPrograms"))->trigger();
    QVERIFY2(limit.contains(QStringLiteral("1471 radio programs (at most 1470)")), qPrintable(limit));
    QVERIFY(!okWhileTooMany);
    QVERIFY(okAfterUncheck);
    QVERIFY(tableBytes(r.db()) == before);
}

void TestImportCommands::unreadableScanFileChangesNothing()
{
    MainRoad r;
    DbBuilder b = astraList();
    QVERIFY(r.openBuilt(b));
    const QByteArray before = tableBytes(r.db());
    writeText(r.path(QStringLiteral("empty.conf")), QByteArray());
    // No dialog handler is queued for either path: the reading fails before there is anything to
    // show, and the user gets a message instead of the import dialog.
    for (const QString &file : {r.path(QStringLiteral("empty.conf")), r.path(QString())}) {
        // Cleared in each round, so that a size of 1 means one message for this file and not one
        // left from the round before.
        r.prompts.messages.clear();
        r.prompts.openFiles.enqueue(file);
        r.frame->action(QStringLiteral("actionImportPrograms"))->trigger();
        QCOMPARE(r.prompts.messages.size(), 1);
        QVERIFY(r.prompts.messages.first().text.contains(QStringLiteral("Could not read")));
    }
    QVERIFY(tableBytes(r.db()) == before);
}

namespace {

// 0 "Astra" at 19.2E (Ku-band transponder), 1 "Asia C" at 105.5E (a C-band LNB, no
// transponders yet), 2 "Asia Ku" at 105.5E (Ku-band transponder).
DbBuilder twoBandsList()
{
    DbBuilder b;
    const int astra = b.sat(QStringLiteral("Astra"));
    b.db().sats[static_cast<std::size_t>(astra)].u32Longitude = 192;
    b.tp(astra, QStringLiteral("T"), 11494, 22000, 1);
    const int asiaC = b.sat(QStringLiteral("Asia C"));
    b.db().sats[static_cast<std::size_t>(asiaC)].u32Longitude = 1055;
    // With no transponder to go by, the LNB type is the only sign that this satellite is C-band.
    // The dialog therefore has to look at the LNB as well as at the transponders.
    b.db().sats[static_cast<std::size_t>(asiaC)].setLnbType(0);
    const int asiaKu = b.sat(QStringLiteral("Asia Ku"));
    b.db().sats[static_cast<std::size_t>(asiaKu)].u32Longitude = 1055;
    b.db().sats[static_cast<std::size_t>(asiaKu)].setLnbType(1);
    b.tp(asiaKu, QStringLiteral("K"), 12500, 30000, 1);
    return b;
}

// Services differ only in id and name. Frequency, polarization and symbol rate are the same for
// each, so any number of them needs a single transponder. The position is not set, as in a file
// that does not say where its services come from.
ScanService cBandService(uint16_t sid)
{
    ScanService s;
    s.name = "C" + std::to_string(sid);
    // Scan values are finer than those of the list: 3760000 kHz is 3760 MHz, and 26000000 symbols
    // a second are 26000 in the thousands the list uses.
    s.freqKHz = 3760000;
    s.pol = 1;
    s.symbolRate = 26000000;
    s.serviceId = sid;
    s.videoPid = 11;
    return s;
}

} // namespace

void TestImportCommands::defaultSatelliteIsOfTheFileBand_data()
{
    QTest::addColumn<int>("pointedAt");   // the tree's satellite, -1 none
    QTest::addColumn<int>("offered");     // the dialog's satellite, -1 none
    QTest::addColumn<QString>("note");    // a part of the note, empty: no note

    // Satellite 2 stands at the same position as satellite 1, so pointing at it can lead to its
    // C-band twin. Satellite 0 has no twin at 19.2E, so nothing is offered and the note says why.
    QTest::newRow("none chosen: the first C-band one") << -1 << 1 << QString();
    QTest::newRow("the C-band one chosen") << 1 << 1 << QString();
    QTest::newRow("its Ku-band twin chosen") << 2 << 1 << QString();
    QTest::newRow("a Ku-band one elsewhere chosen")
        << 0 << -1 << QStringLiteral("are C-band, and the satellite chosen in the tree is not");
}

// A file without positions (dvbv5) of C-band services: the satellite offered is one of
// their band, never a Ku-band one; the user can still choose any, and is told.
void TestImportCommands::defaultSatelliteIsOfTheFileBand()
{
    QFETCH(int, pointedAt);
    QFETCH(int, offered);
    QFETCH(QString, note);
    DbBuilder b = twoBandsList();
    const std::vector<ScanService> services{cBandService(1), cBandService(2)};
    // The dialog is never shown or run. Its constructor alone has to choose the satellite and fill
    // the batch, which the checks below read straight away.
    ProgImportDialog dialog(b.db(), pointedAt, services, 0, QStringLiteral("c.conf"), -1);
    const int shown = dialog.satelliteBox()->currentIndex();
    // With nothing chosen, currentData() is an invalid value and toInt() turns it into 0, which is
    // the row of Astra. The index is tested first so that "none" stays apart from row 0.
    QCOMPARE(shown < 0 ? -1 : dialog.satelliteBox()->currentData().toInt(), offered);
    // contains() is true for an empty text, so the check after this one could not notice an
    // unwanted note. Comparing the two isEmpty() results does.
    QCOMPARE(dialog.bandNote()->text().isEmpty(), note.isEmpty());
    QVERIFY2(dialog.bandNote()->text().contains(note), qPrintable(dialog.bandNote()->text()));
    auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    // Without a satellite there is nowhere to put a transponder, so OK has to stay off until the
    // user chooses one.
    QCOMPARE(ok->isEnabled(), offered >= 0);
    if (offered >= 0) {
        // Two services on one frequency must give one transponder, on the satellite offered.
        QCOMPARE(dialog.batch().tps.size(), std::size_t(1));
        QCOMPARE(dialog.batch().tps[0].satRow, offered);
    }

    // Chosen by the user: a Ku-band satellite is taken, with a warning.
    dialog.satelliteBox()->setCurrentIndex(0);
    QVERIFY2(dialog.bandNote()->text().contains(QStringLiteral("Ku-band satellite")),
             qPrintable(dialog.bandNote()->text()));
    // In the case where none was offered OK was off until now, so the choice has to switch it on.
    // A wrong band is a warning, not a refusal.
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.batch().tps[0].satRow, 0);
    dialog.satelliteBox()->setCurrentIndex(1);
    // Back on the C-band satellite the warning must go away, not stay from the choice before.
    QVERIFY(dialog.bandNote()->text().isEmpty());
}

void TestImportCommands::repeatedRowCannotBeTickedNorStoredTwice()
{
    DbBuilder b = astraList();
    // "Radio" twice (rows 2 and 3), as in the VDR file the other tests read.
    std::vector<ScanService> services;
    // Ids 1, 2, 3, 3 on one transponder: rows 2 and 3 agree in every field, and only the later one
    // counts as a repeat.
    for (const uint16_t sid : {uint16_t(1), uint16_t(2), uint16_t(3), uint16_t(3)}) {
        ScanService s;
        s.name = "S" + std::to_string(sid);
        s.freqKHz = 11836000;
        s.pol = 0;
        s.symbolRate = 27500000;
        s.serviceId = sid;
        s.audioPid[0] = 33;
        s.position = 192;
        services.push_back(s);
    }
    ProgImportDialog dialog(b.db(), -1, services, 0, QStringLiteral("v.conf"), -1);
    // The items of the preview are in the order of the table rows, so index 3 is the second
    // service with id 3.
    QCOMPARE(dialog.preview().items[3].mark, ProgImportMark::Repeated);
    QVERIFY(dialog.table()->item(2, 0)->flags().testFlag(Qt::ItemIsUserCheckable));
    // Without the checkable flag the user cannot toggle the row. The flag does not stop a change
    // made from code, which the last part of the test tries.
    QVERIFY(!dialog.table()->item(3, 0)->flags().testFlag(Qt::ItemIsUserCheckable));
    QCOMPARE(dialog.batch().progs.size(), std::size_t(3));
    // Ticked anyway (by a test, or an accessibility tool acting on the item): still once.
    dialog.setChecked(3, true);
    // Four services, three different ones: the batch has to drop the repeat itself instead of
    // relying on the check marks.
    QCOMPARE(dialog.batch().progs.size(), std::size_t(3));
    QVERIFY(dialog.summaryLabel()->text().contains(QStringLiteral("3 programs")));
}

// Files that brought the editor down inside the DVB library, with the user's edits: each
// is refused with the line and the reason, and the list stays as it was.
void TestImportCommands::hostileScanFilesAreRefusedWithTheLine()
{
    MainRoad r;
    DbBuilder b = astraList();
    QVERIFY(r.openBuilt(b));
    const QByteArray before = tableBytes(r.db());
    const QByteArray channel = "[A]\n\tSERVICE_ID = 1\n\tVIDEO_PID = 11\n"
                               "\tFREQUENCY = 11494000\n\tPOLARIZATION = HORIZONTAL\n"
                               "\tSYMBOL_RATE = 22000000\n\tDELIVERY_SYSTEM = DVBS\n";
    const struct
    {
        QByteArray text;
        QString says;
    } cases[] = {
        {channel + "[B]\n\tPOLARIZATION = " + QByteArray(80, 'X') + "\n",
         QStringLiteral("line 9: POLARIZATION = XXXXXXXXXXXXXXXXXXXXXXXX... is not one of")},
        {channel + QByteArray("\tFREQUENCY = 11494000\n").repeated(200),
         QStringLiteral("line 53: the channel gives more than 48 tuning properties")},
        {"S 11494000 H 22000000 " + QByteArray(100, 'Y') + "\n",
         QStringLiteral("line 1: field 5 (")},
    };
    for (const auto &c : cases) {
        writeText(r.path(QStringLiteral("hostile.conf")), c.text);
        r.prompts.messages.clear();
        r.prompts.openFiles.enqueue(r.path(QStringLiteral("hostile.conf")));
        r.frame->action(QStringLiteral("actionImportPrograms"))->trigger();
        QCOMPARE(r.prompts.messages.size(), 1);
        const QString text = r.prompts.messages.first().text;
        // The message must carry both parts, that the file could not be read and the place with
        // its reason, so that the user can find the line.
        QVERIFY2(text.contains(QStringLiteral("Could not read")) && text.contains(c.says),
                 qPrintable(text));
    }
    // Compared once after all cases, so a change left by any of them would show here.
    QVERIFY(tableBytes(r.db()) == before);
}

void TestImportCommands::carryOverLikeCliShowsDifferencesAndUndo()
{
    MainRoad r;
    // The base scan, the user's list made from it (reordered, renamed, "C" deleted), and the
    // fresh scan that is open: "C" back, "N" new, "B" gone.
    auto list = [](std::initializer_list<std::pair<const char *, uint16_t>> progs) {
        // All programs share one satellite and one transponder and are TV, so the service id alone
        // tells them apart. That lets "My D" and "D", both 4, count as the same program under two
        // names.
        DbBuilder b;
        const int sat = b.sat(QStringLiteral("Astra"));
        b.db().sats[0].u32Longitude = 192;
        const int tp = b.tp(sat, QStringLiteral("T"), 11494, 22000, 1);
        for (const auto &[name, sid] : progs)
            b.prog(tp, QString::fromLatin1(name), 1, sid);
        return b;
    };
    // Against base, old shows the user's work: 4 renamed and moved to the front, 3 deleted. Of
    // these, 4 and 1 are also in fresh and keep the user's order, 3 stays deleted, 5 is in neither
    // earlier list and goes last, and 2 is not in fresh and cannot come back. The result is My D,
    // A, N.
    DbBuilder base = list({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}});
    DbBuilder old = list({{"My D", 4}, {"A", 1}, {"B", 2}});
    DbBuilder fresh = list({{"A", 1}, {"C", 3}, {"D", 4}, {"N", 5}});
    base.write(r.path(QStringLiteral("base.bin")));
    old.write(r.path(QStringLiteral("old.bin")));
    QVERIFY(r.openBuilt(fresh, QStringLiteral("in.bin")));
    const QByteArray before = tableBytes(r.db());

    // The queue is used in order: the action itself asks for the old list, and chooseBase() in the
    // handler then takes the base scan. Swapped, the base would be treated as the user's list.
    r.prompts.openFiles.enqueue(r.path(QStringLiteral("old.bin")));
    r.prompts.openFiles.enqueue(r.path(QStringLiteral("base.bin")));
    QStringList groups;
    QStringList renamed;
    r.prompts.dialogHandlers.enqueue([&](QDialog &d) {
        auto *dialog = qobject_cast<CarryOverDialog *>(&d);
        dialog->chooseBase();
        for (int i = 0; i < dialog->groups()->topLevelItemCount(); ++i)
            groups << dialog->groups()->topLevelItem(i)->text(0);
        // Group 1 is the one for names, second in the list of groups checked below; its children
        // are the single programs.
        const QTreeWidgetItem *names = dialog->groups()->topLevelItem(1);
        for (int i = 0; i < names->childCount(); ++i)
            renamed << names->child(i)->text(0);
        d.accept();
        return d.result();
    });
    r.frame->action(QStringLiteral("actionCarryOver"))->trigger();
    QCOMPARE(groups, (QStringList{QStringLiteral("2 programs in both lists take your order"),
                                  QStringLiteral("1 take your names back"),
                                  QStringLiteral("1 you had deleted stay deleted"),
                                  QStringLiteral("1 new in this scan go after yours"),
                                  QStringLiteral("1 of yours are gone from this scan")}));
    // The name the program will have, with the one it has in the scan to find it by.
    QCOMPARE(renamed, QStringList{QStringLiteral("My D (in this scan: D)")});
    // The list on screen must already show the carried-over result in the user's order, before
    // anything is saved.
    QCOMPARE(r.names(), (QStringList{QStringLiteral("My D"), QStringLiteral("A"),
                                     QStringLiteral("N")}));
    // The Differences panel compares with the old list.
    QVERIFY(r.frame->findChild<QDockWidget *>(QStringLiteral("differencesDock"))->isVisible());
    // The panel has to compare with the user's old list, not with the base scan, which was the
    // last file chosen.
    QCOMPARE(r.frame->compareCommands()->otherPath(), r.path(QStringLiteral("old.bin")));

    const QString cliOut = r.path(QStringLiteral("cli.bin"));
    // The operation names the old list first and the base second, the same order in which the
    // dialog was given them.
    QCOMPARE(runCli({QStringLiteral("edit"), r.path(QStringLiteral("in.bin")), cliOut,
                     QStringLiteral("carry-over:") + r.path(QStringLiteral("old.bin"))
                         + QLatin1Char(':') + r.path(QStringLiteral("base.bin"))}),
             0);
    const QString guiOut = r.path(QStringLiteral("gui.bin"));
    QVERIFY(r.frame->fileCommands()->saveTo(guiOut));
    QCOMPARE(readAll(guiOut), readAll(cliOut));

    // A single undo must bring back order, names and the deleted program together.
    r.app->doc().undoStack()->undo();
    QVERIFY(tableBytes(r.db()) == before);
}

// The test class with Q_OBJECT is defined in this source file and not in a header, so the
// generated moc code has to be included after it; without that line the program does not link.
QTEST_MAIN(TestImportCommands)
#include "tst_importcommands.moc"
