// "Refresh Transponders..." in the editor: the source chooser (the tables at the satellite's
// position, a satellites.xml picked through the file dialog), the three groups of the
// preview with their default checks, the second question before gone transponders go with
// their programs, one undo step that gives the bytes back, and the same bytes as qvt-cli's
// tp-refresh.

#include "helpers/MainRoadFixture.h"

#include "commands/DataCommands.h"
#include "dialogs/TpRefreshDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <cstring>

namespace {

// Takes a copy of the whole list as raw bytes. QByteArray copies the data, so a snapshot taken
// before a refresh stays as it was while the list changes, and a later comparison covers every
// field, not just the counts.
QByteArray tableBytes(const UserDb &db)
{
    return QByteArray(reinterpret_cast<const char *>(&db), sizeof(UserDb));
}

// A failed QVERIFY here marks the test failed but returns only from this helper, so the caller
// goes on. The file is flushed and closed when f goes out of scope, so a dialog opened afterwards
// reads all of it.
void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// One transponder block in the DVBv5 channel file format. The frequency is in kHz and the rate in
// symbols per second, so 11494000 and 27500000 show in the preview as 11494 MHz and 27500 kS/s.
// The empty line at the end lets blocks be joined with +.
QByteArray entry(unsigned khz, const char *pol, unsigned rate, const char *fec = "AUTO")
{
    return QStringLiteral("[e]\n\tDELIVERY_SYSTEM = DVBS2\n\tFREQUENCY = %1\n"
                          "\tPOLARIZATION = %2\n\tSYMBOL_RATE = %3\n\tINNER_FEC = %4\n\n")
        .arg(khz)
        .arg(QString::fromLatin1(pol))
        .arg(rate)
        .arg(QString::fromLatin1(fec))
        .toLatin1();
}

// Looks a widget up by type and object name at any depth below the dialog; the result is null if
// either does not match.
template<class W>
W *child(QDialog &dialog, const char *name)
{
    return dialog.findChild<W *>(QString::fromLatin1(name));
}

// The rows under each group: "Changed (1)|11494 MHz H|H 22000 kS/s FEC auto|...|x".
QStringList previewRows(QDialog &d)
{
    QStringList rows;
    // A group without rows adds nothing to the result, so an expected list also proves which
    // groups are empty.
    auto *tree = child<QTreeWidget>(d, "previewTree");
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *top = tree->topLevelItem(g);
        for (int c = 0; c < top->childCount(); ++c) {
            const QTreeWidgetItem *row = top->child(c);
            QStringList cells{top->text(0)};
            for (int col = 0; col < TpRefreshDialog::ColumnCount; ++col)
                cells << row->text(col);
            // The check mark comes last: an unchecked row ends in a bare "|", as the Gone rows do.
            cells << (row->checkState(0) == Qt::Checked ? QStringLiteral("x") : QString());
            rows << cells.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// Astra at 19.2E: 11494 H at 22000 kS/s (the table says 27500, FEC 3/4), 11836 H with two
// programs (gone from the table), 11953 H as the table has it. The table adds 12188 V.
struct RefreshRoad
{
    MainRoad r;
    QTemporaryDir tables;

    RefreshRoad()
    {
        // The command must know the folder before a dialog opens, because the chooser's entries
        // come from the files in it.
        r.frame->dataCommands()->setTableFolder(tables.path());
        writeText(tables.filePath(QStringLiteral("Astra-19.2E")),
                  entry(11494000, "HORIZONTAL", 27500000, "3/4")
                      + entry(11953000, "HORIZONTAL", 27500000)
                      + entry(12188000, "VERTICAL", 27500000));
        // A table for another position: it must not be offered for Astra, and it is the one
        // otherBandOffersNothing meets at 30.0W.
        writeText(tables.filePath(QStringLiteral("Hispasat-30.0W")),
                  entry(11000000, "VERTICAL", 27500000));
    }
    bool open()
    {
        DbBuilder b;
        const int sat = b.sat(QStringLiteral("Astra"));
        // The longitude is in tenths of a degree, so 192 is 19.2E and matches the table
        // Astra-19.2E.
        b.db().sats[0].u32Longitude = 192;
        b.db().sats[0].setDiseqc10Port(2);
        // The last argument is the polarization code; 1 shows as H in the preview.
        const int changed = b.tp(sat, QStringLiteral("A"), 11494, 22000, 1);
        const int gone = b.tp(sat, QStringLiteral("B"), 11836, 27500, 1);
        const int same = b.tp(sat, QStringLiteral("C"), 11953, 27500, 1);
        b.prog(changed, QStringLiteral("One"));
        b.prog(gone, QStringLiteral("Two"));
        b.prog(gone, QStringLiteral("Three"));
        b.prog(same, QStringLiteral("Four"));
        return r.openBuilt(b, QStringLiteral("in.bin"));
    }
    // Right-clicks satellite 0 and chooses "Refresh Transponders..."; handler gets the dialog.
    void refreshVia(std::function<int(TpRefreshDialog &)> handler)
    {
        // The handler and the menu choice are queued before the right click that uses them.
        // Handlers capture the test's locals by reference, and the tests read these as soon as
        // refreshVia returns.
        r.prompts.dialogHandlers.enqueue([handler](QDialog &d) {
            auto *dialog = qobject_cast<TpRefreshDialog *>(&d);
            // If another kind of dialog opens, the handler is not called and the captured values
            // keep their initial state, which the tests' checks then reject.
            return dialog ? handler(*dialog) : int(QDialog::Rejected);
        });
        r.clickTree(r.satItem(0));
        r.pickFromNextMenu(QStringLiteral("actionRefreshTps"));
        r.clickTree(r.satItem(0), Qt::RightButton);
    }
};

} // namespace

// Each test builds its own RefreshRoad, so no list, table folder or queued answer carries over
// from one to the next.
class TestTpRefresh : public QObject
{
    Q_OBJECT

private slots:
    void entryNeedsASatellite();
    void previewAndApplyLikeCli();
    void goneAsksAgainAndUndoRestores();
    void satellitesXmlThroughTheFileDialog();
    void otherBandOffersNothing();
};

void TestTpRefresh::entryNeedsASatellite()
{
    RefreshRoad road;
    QAction *action = road.r.frame->action(QStringLiteral("actionRefreshTps"));
    QVERIFY(action);
    QVERIFY(!action->isEnabled());   // no list open
    auto *tools = road.r.frame->menuBar()->findChild<QMenu *>(QStringLiteral("menuTools"));
    QVERIFY(tools && tools->actions().contains(action));
    QVERIFY(road.open());
    road.r.clickTree(road.r.satItem(0));
    QVERIFY(action->isEnabled());
}

void TestTpRefresh::previewAndApplyLikeCli()
{
    RefreshRoad road;
    QVERIFY(road.open());
    // A copy, not a reference, since the refresh changes the list in place. It is compared below
    // to show that the satellite's own settings survive.
    const SatRecord satBefore = road.r.db().sats[0];
    QStringList rows;
    QStringList sources;
    road.refreshVia([&](TpRefreshDialog &d) {
        sources = d.sourceNames();
        rows = previewRows(d);
        d.accept();
        return d.result();
    });
    QCOMPARE(sources, QStringList({QStringLiteral("Astra-19.2E"),
                                   QStringLiteral("satellites.xml file...")}));
    QCOMPARE(rows,
             QStringList({QStringLiteral("Changed (1)|11494 MHz H|H 22000 kS/s FEC auto|"
                                         "H 27500 kS/s FEC 3/4|1|x"),
                          QStringLiteral("New (1)|12188 MHz V||V 27500 kS/s FEC auto||x"),
                          QStringLiteral("Gone (1)|11836 MHz H|H 27500 kS/s FEC auto||2|")}));
    // Three transponders plus the new one; the gone one is unchecked by default, so it stays with
    // its two programs.
    QCOMPARE(road.r.db().counts.iNumTp, 4);
    QCOMPARE(road.r.db().tps[0].u16SymbolRate, uint16_t(27500));
    QCOMPARE(road.r.db().numProgs(), 4);
    QVERIFY(std::memcmp(&road.r.db().sats[0], &satBefore, sizeof satBefore) == 0);
    // The update and the addition together make a single undo step.
    QCOMPARE(road.r.app->doc().undoStack()->count(), 1);
    QVERIFY2(road.r.frame->statusBar()->currentMessage().contains(
                 QStringLiteral("1 updated, 1 added, 0 deleted")),
             qPrintable(road.r.frame->statusBar()->currentMessage()));
    // The 0 in the command is the satellite's index, followed by the table that the dialog had
    // preselected.
    compareSaveWithCli(road.r, {QStringLiteral("tp-refresh:0:")
                                + road.tables.filePath(QStringLiteral("Astra-19.2E"))});
}

void TestTpRefresh::goneAsksAgainAndUndoRestores()
{
    RefreshRoad road;
    QVERIFY(road.open());
    const QByteArray before = tableBytes(road.r.db());
    // One answer for each accept() below: the first refuses the deletion, the second agrees to it.
    road.r.prompts.deleteChoices.enqueue(false);
    road.r.prompts.deleteChoices.enqueue(true);
    bool stayedOpen = false;
    road.refreshVia([&](TpRefreshDialog &d) {
        auto *tree = child<QTreeWidget>(d, "previewTree");
        // The groups stand in the order Changed, New, Gone, so index 2 is Gone and its only row is
        // 11836 H.
        tree->topLevelItem(2)->child(0)->setCheckState(0, Qt::Checked);
        d.accept();                       // "Cancel" to the question: still open
        stayedOpen = d.result() == QDialog::Rejected;
        d.accept();
        return d.result();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(road.r.prompts.deleteQuestions.size(), 2);
    QVERIFY2(road.r.prompts.deleteQuestions.front().contains(QStringLiteral("2 programs")),
             qPrintable(road.r.prompts.deleteQuestions.front()));
    // 3 + 1 new - 1 gone = 3 transponders, and 4 - 2 = 2 programs, as "Two" and "Three" go with
    // theirs.
    QCOMPARE(road.r.db().counts.iNumTp, 3);
    QCOMPARE(road.r.db().numProgs(), 2);

    road.r.app->doc().undoStack()->undo();
    QVERIFY(tableBytes(road.r.db()) == before);
    // The tree must follow the undo as well, not only the list behind it.
    QCOMPARE(road.r.tree()->treeModel().tpCount(0), 3);
}

void TestTpRefresh::satellitesXmlThroughTheFileDialog()
{
    RefreshRoad road;
    QVERIFY(road.open());
    const QString xml = road.r.path(QStringLiteral("sats.xml"));
    // In satellites.xml the position is in tenths of a degree; polarization 1 shows as V and
    // fec_inner 2 as 2/3.
    writeText(xml, "<satellites><sat name=\"Astra 1\" position=\"192\">"
                   "<transponder frequency=\"11836000\" symbol_rate=\"27500000\" "
                   "polarization=\"1\" fec_inner=\"2\"/></sat></satellites>");
    QStringList cancelled;
    QStringList rows;
    QString summary;
    road.refreshVia([&](TpRefreshDialog &d) {
        // Entry 1 is "satellites.xml file...", after the one matching table. No file name is
        // queued yet, which stands for cancelling.
        d.chooseSource(1);                // the file dialog is cancelled: nothing changes
        cancelled = previewRows(d);
        road.r.prompts.openFiles.enqueue(xml);
        d.chooseSource(1);
        rows = previewRows(d);
        summary = child<QLabel>(d, "summaryLabel")->text();
        return int(QDialog::Rejected);
    });
    QCOMPARE(road.r.prompts.openAsked, 3);   // the list's own Open, then the two here
    // Still the table's preview: one row each for Changed, New and Gone.
    QCOMPARE(cancelled.size(), 3);
    // The file's only entry has the frequency of 11836 H but the other polarization. That counts
    // as a change to the existing transponder, not as one gone and one new; the two that the file
    // does not list are Gone.
    QCOMPARE(rows,
             QStringList({QStringLiteral("Changed (1)|11836 MHz H|H 27500 kS/s FEC auto|"
                                         "V 27500 kS/s FEC 2/3|2|x"),
                          QStringLiteral("Gone (2)|11494 MHz H|H 22000 kS/s FEC auto||1|"),
                          QStringLiteral("Gone (2)|11953 MHz H|H 27500 kS/s FEC auto||1|")}));
    QVERIFY2(summary.contains(QStringLiteral("sats.xml: Astra 1 (19.2E)")), qPrintable(summary));
    QCOMPARE(road.r.app->doc().undoStack()->count(), 0);
}

void TestTpRefresh::otherBandOffersNothing()
{
    RefreshRoad road;
    DbBuilder b;
    const int sat = b.sat(QStringLiteral("Intelsat"));
    // 300 with the west flag set is 30.0W, so the Hispasat table is found; it holds only 11000
    // MHz, while the list's transponder is at 3700 MHz in the C band.
    b.db().sats[0].u32Longitude = 300;
    b.db().sats[0].setWestEast(1);
    b.tp(sat, QStringLiteral("C"), 3700, 27500, 1);
    QVERIFY(road.r.openBuilt(b));
    QString summary;
    // Starts as true so that the check below fails if the dialog never opened.
    bool okEnabled = true;
    road.refreshVia([&](TpRefreshDialog &d) {
        summary = child<QLabel>(d, "summaryLabel")->text();
        okEnabled = child<QDialogButtonBox>(d, "buttonBox")
                        ->button(QDialogButtonBox::Ok)
                        ->isEnabled();
        // Calls accept() directly, past the disabled OK button: even then no undo step may appear.
        d.accept();
        return d.result();
    });
    QVERIFY2(summary.contains(QStringLiteral("lists no C-band transponders")), qPrintable(summary));
    QVERIFY(!okEnabled);
    QCOMPARE(road.r.app->doc().undoStack()->count(), 0);
}

// The test class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestTpRefresh)
#include "tst_tprefresh.moc"
