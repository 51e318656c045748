// Commands hold what they edit across their dialog: the list may not change under an open
// dialog without the OK noticing. A reload of the file changed on disk waits until the
// dialog has closed; any other change (an undo from the history panel, say) makes the OK
// refuse with one sentence and change nothing.

#include "helpers/CommandAnswers.h"
#include "helpers/MainRoadFixture.h"

#include "commands/FileWatch.h"
#include "commands/VersionCommands.h"
#include "db/loader.h"
#include "dialogs/ProgImportDialog.h"
#include "dialogs/RenameProgramsDialog.h"
#include "dialogs/SetFieldDialog.h"
#include "dialogs/BulkScope.h"

#include <QAction>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kChanged =
    QStringLiteral("The channel list changed while this dialog was open. Nothing was changed.");

QByteArray tableBytes(const UserDb &db)
{
    return QByteArray(reinterpret_cast<const char *>(&db), sizeof(UserDb));
}

void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Eight TV programs P0..P7 on one transponder, and a second transponder on the satellite.
DbBuilder eightPrograms()
{
    DbBuilder b;
    const int sat = b.sat(QStringLiteral("Astra"));
    const int tp = b.tp(sat, QStringLiteral("Tp A"), 11747, 27500, 1);
    b.tp(sat, QStringLiteral("Tp B"), 12188, 27500, 0);
    for (int i = 0; i < 8; ++i)
        b.prog(tp, QStringLiteral("P%1").arg(i), 1, static_cast<uint16_t>(100 + i));
    // P7 again, same service on the same transponder: a duplicate to remove.
    b.prog(tp, QStringLiteral("P7"), 1, 107);
    return b;
}

QString progName(const UserDb &db, int row)
{
    return gbk::decodeField(db.progs[static_cast<std::size_t>(row)].acName);
}

// An edit made before the command, for the dialog's undo to take back: a satellite added.
void addSatellite(MainRoad &r)
{
    r.app->doc().apply(QStringLiteral("Add"), [](UserDb &db, EditState &es) {
        return cmd::addSat(db, es, defaultSatRecord());
    });
}

void chooseInList(MainRoad &r, int row, const char *action)
{
    r.pickFromNextMenu(QString::fromLatin1(action));
    r.clickList(row, Qt::RightButton);
}

void chooseInTree(MainRoad &r, const QModelIndex &item, const char *action)
{
    r.pickFromNextMenu(QString::fromLatin1(action));
    r.clickTree(item, Qt::RightButton);
}

void trigger(MainRoad &r, const char *action)
{
    QAction *a = r.frame->findChild<QAction *>(QString::fromLatin1(action));
    if (!a)
        qFatal("no action %s", action);
    a->trigger();
}

// One command of the table: how it starts and how its dialog is filled before OK.
struct HeldCase
{
    const char *name;
    std::function<void(MainRoad &)> run;
    std::function<void(QDialog &)> fill;
};

const std::vector<HeldCase> &heldCases()
{
    using namespace answers;
    static const std::vector<HeldCase> cases{
        {"edit program", [](MainRoad &r) { chooseInList(r, 5, "actionEditProg"); },
         [](QDialog &d) { type(d, "nameEdit", QStringLiteral("Edited")); }},
        {"add program", [](MainRoad &r) { chooseInList(r, 5, "actionAddProg"); },
         [](QDialog &d) { type(d, "nameEdit", QStringLiteral("New")); }},
        {"move program", [](MainRoad &r) {
             r.clickList(5);
             chooseInList(r, 5, "actionMoveProg");
         },
         [](QDialog &d) { type(d, "moveToEdit", QStringLiteral("2")); }},
        {"sort programs", [](MainRoad &r) { trigger(r, "actionSortProgs"); }, {}},
        {"edit satellite", [](MainRoad &r) { chooseInTree(r, r.satItem(0), "actionEditSat"); },
         {}},
        {"move transponder",
         [](MainRoad &r) { chooseInTree(r, r.tpItem(0, 0), "actionMoveTp"); },
         [](QDialog &d) { type(d, "moveToEdit", QStringLiteral("1")); }},
        {"rename programs", [](MainRoad &r) { trigger(r, "actionRenameProgs"); },
         [](QDialog &dialog) {
             auto &d = static_cast<RenameProgramsDialog &>(dialog);
             d.findEdit()->setText(QStringLiteral("P"));
             d.replaceEdit()->setText(QStringLiteral("Q"));
         }},
        {"set field", [](MainRoad &r) { trigger(r, "actionSetField"); },
         [](QDialog &dialog) {
             auto &d = static_cast<SetFieldDialog &>(dialog);
             d.scopeChoice()->shownButton()->setChecked(true);
             d.fieldCombo()->setCurrentIndex(6);
             d.valueEdit()->setText(QStringLiteral("4096"));
         }},
        {"delete shown", [](MainRoad &r) { trigger(r, "actionDeleteShown"); }, {}},
        {"remove duplicates", [](MainRoad &r) { trigger(r, "actionRemoveDuplicates"); }, {}},
    };
    return cases;
}

} // namespace

class TestHeldCommands : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // qvt-cli keeps versions too: in the test's own folder, not the user's.
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    }

    void aReloadWaitsForTheOpenDialog_data();
    void aReloadWaitsForTheOpenDialog();
    void anUndoUnderTheDialogRefusesItsOk_data();
    void anUndoUnderTheDialogRefusesItsOk();
    void anImportWhoseTransponderMovedIsRefused();

private:
    QTemporaryDir m_data;
};

void TestHeldCommands::aReloadWaitsForTheOpenDialog_data()
{
    QTest::addColumn<int>("answer"); // UserPrompts::ChangedFileChoice
    QTest::newRow("reload") << int(UserPrompts::ChangedFileChoice::Reload);
    QTest::newRow("keep mine") << int(UserPrompts::ChangedFileChoice::KeepMine);
}

// An unsaved edit; Edit Program on row 5, the name changed; meanwhile another program deletes
// the program with key 4 from the file. The question about the file waits for the dialog:
// its OK edits P5, the program it was opened on; then the question comes, once.
void TestHeldCommands::aReloadWaitsForTheOpenDialog()
{
    QFETCH(int, answer);
    MainRoad r;
    QTemporaryDir versions;
    QSettings().setValue(QStringLiteral("versions/folder"), versions.path());
    DbBuilder b = eightPrograms();
    QVERIFY(r.openBuilt(b));
    const QString file = r.app->doc().filePath();
    auto *watch = r.frame->findChild<FileWatch *>();
    QVERIFY(watch);
    addSatellite(r);
    r.prompts.changedChoices.enqueue(UserPrompts::ChangedFileChoice(answer));

    int cliExit = -1;
    qsizetype askedWhileOpen = -1;
    bool checkedWhileOpen = true;
    r.prompts.dialogHandlers.enqueue(answers::ok([&](QDialog &d) {
        answers::type(d, "nameEdit", QStringLiteral("Edited"));
        cliExit = runCli({QStringLiteral("edit"), file, file, QStringLiteral("prog-delete:4")});
        // The watcher's events and a look by hand, both while the dialog is open.
        QTest::qWait(600);
        checkedWhileOpen = watch->check();
        askedWhileOpen = r.prompts.changedQuestions.size();
    }));
    chooseInList(r, 5, "actionEditProg");
    QCOMPARE(cliExit, 0);
    QCOMPARE(askedWhileOpen, 0);
    QVERIFY(!checkedWhileOpen);
    // The OK edited the program the dialog showed, in the list it showed.
    QCOMPARE(progName(r.db(), 5), QStringLiteral("Edited"));
    QCOMPARE(progName(r.db(), 4), QStringLiteral("P4"));
    QVERIFY(r.prompts.messages.isEmpty());

    QTRY_COMPARE(r.prompts.changedQuestions.size(), 1);
    QTest::qWait(400);
    QCOMPARE(r.prompts.changedQuestions.size(), 1);
    QVERIFY(!watch->checkPending());
    if (answer == int(UserPrompts::ChangedFileChoice::KeepMine)) {
        QCOMPARE(progName(r.db(), 5), QStringLiteral("Edited"));
        return;
    }
    // Reloaded: the file's list, P4 gone and nothing renamed; the edits given up are a
    // version, with the new name on P5.
    QCOMPARE(r.db().numProgs(), 8);
    QCOMPARE(progName(r.db(), 4), QStringLiteral("P5"));
    QVERIFY(!r.app->doc().isModified());
    bool editKept = false;
    for (const VersionCommands::Row &row : r.frame->findChild<VersionCommands *>()->rows()) {
        auto version = std::make_unique<UserDb>();
        EditState es;
        if (loadDbFile(*version, es, FileNames::toLocal(row.path).toStdString()).ok()
            && version->numProgs() == 9)
            editKept = progName(*version, 4) == QStringLiteral("P4")
                && progName(*version, 5) == QStringLiteral("Edited");
    }
    QVERIFY(editKept);
}

void TestHeldCommands::anUndoUnderTheDialogRefusesItsOk_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < heldCases().size(); ++i)
        QTest::newRow(heldCases()[i].name) << static_cast<int>(i);
}

// An edit, then a command whose dialog sees the edit undone (the history panel, Ctrl+Z in
// another window): its OK is refused with one sentence, and no step is made.
void TestHeldCommands::anUndoUnderTheDialogRefusesItsOk()
{
    QFETCH(int, index);
    const HeldCase &c = heldCases()[static_cast<std::size_t>(index)];
    MainRoad r;
    DbBuilder b = eightPrograms();
    QVERIFY(r.openBuilt(b));
    addSatellite(r);
    QUndoStack *stack = r.app->doc().undoStack();
    QCOMPARE(stack->count(), 1);

    QByteArray afterUndo;
    bool dialogShown = false;
    r.prompts.dialogHandlers.enqueue(answers::ok([&](QDialog &d) {
        dialogShown = true;
        if (c.fill)
            c.fill(d);
        stack->undo();
        afterUndo = tableBytes(r.db());
    }));
    c.run(r);
    QVERIFY(dialogShown);
    QCOMPARE(r.prompts.messages.size(), 1);
    QCOMPARE(r.prompts.messages.first().text, kChanged);
    QVERIFY(tableBytes(r.db()) == afterUndo);
    // No step was made: the undone one can still be redone.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->index(), 0);
    QVERIFY(stack->canRedo());
}

// The import plans its services onto the transponders of the list as the dialog opened: one
// goes to 11836 V, added just before. When that transponder is gone by the OK (undone), the
// import is refused instead of landing on whatever transponder now has that index.
void TestHeldCommands::anImportWhoseTransponderMovedIsRefused()
{
    MainRoad r;
    DbBuilder b;
    const int sat = b.sat(QStringLiteral("Astra"));
    b.db().sats[0].u32Longitude = 192;
    const int tp = b.tp(sat, QStringLiteral("T"), 11494, 22000, 1);
    b.prog(tp, QStringLiteral("Mine"), 2, 7);
    QVERIFY(r.openBuilt(b));
    TpRecord added{};
    added.u16SatIndex = 0;
    added.u16TpIndex = 1;
    added.u16Freq = 11836;
    added.u16SymbolRate = 27500;
    added.u8Pol = 0; // vertical
    added.u8Valid = 1;
    const cmd::Result res = r.app->doc().apply(
        QStringLiteral("Add"),
        [added](UserDb &db, EditState &es) { return cmd::addTp(db, es, added); });
    QVERIFY2(res.ok(), res.verdict.why.c_str());
    QCOMPARE(r.db().counts.iNumTp, 2);

    const QString scan = r.path(QStringLiteral("scan.conf"));
    writeText(scan, "Radio:11836:V:S19.2E:27500:0:1101:0:0:28385:1:1101:0\n");
    r.prompts.openFiles.enqueue(scan);
    QByteArray afterUndo;
    int newTps = -1;
    r.prompts.dialogHandlers.enqueue([&](QDialog &d) {
        auto *dialog = qobject_cast<ProgImportDialog *>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        newTps = static_cast<int>(dialog->batch().tps.size());
        r.app->doc().undoStack()->undo();
        afterUndo = tableBytes(r.db());
        d.accept();
        return d.result();
    });
    r.frame->action(QStringLiteral("actionImportPrograms"))->trigger();
    QCOMPARE(newTps, 0); // the service was planned onto the added transponder
    QCOMPARE(r.prompts.messages.size(), 1);
    QCOMPARE(r.prompts.messages.first().text, kChanged);
    QVERIFY(tableBytes(r.db()) == afterUndo);
    QCOMPARE(r.db().numProgs(), 1);
    QCOMPARE(r.db().counts.iNumTp, 1);
}

QTEST_MAIN(TestHeldCommands)
#include "tst_heldcommands.moc"
