// Commands on many programs at once, as a user reaches them: Rename Programs..., Set
// Field..., Keep Only Shown and Delete Shown, and the filter bar's "Free to air only". The
// file each saves is compared with qvt-cli's op on the same list, byte for byte, and one
// undo gives the tables back byte for byte.

#include "helpers/MainRoadFixture.h"

#include "commands/FileCommands.h"
#include "commands/BulkCommands.h"
#include "dialogs/BulkScope.h"
#include "dialogs/RenameProgramsDialog.h"
#include "dialogs/SetFieldDialog.h"
#include "dialogs/ShownDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>

namespace {

// Runs the bulk commands on a six-program list and holds the saved results against qvt-cli's
// output for the same input. Each test works on the fresh MainRoad that init() builds, opens
// sampleList() in it and, where a dialog is involved, queues the handler that will answer it
// before triggering the action. A handler returns an int, so it can't use the test macros: it
// copies what it saw into locals for later checks, or returns Rejected, after which the undo stack
// lacks the one entry expected. runAndCompare() carries the rename and set-field tables;
// shownMatchesQvtCli() filters the list first and so does its own comparing.
QByteArray tableBytes(const UserDb &db)
{
    // The constructor copies the bytes, so the snapshot keeps the old state while the commands
    // change the tables in place. Padding and unused records are compared too, which makes the
    // undo check stricter than a comparison of fields.
    return QByteArray(reinterpret_cast<const char *>(&db), sizeof(UserDb));
}

// Two satellites; CA on "Pay HD" and "付费台".
DbBuilder sampleList()
{
    // The expected numbers in the data tables below rest on these six rows, 0 to 5 in the order
    // added. Changing a name, a transponder or a CA id here means working those numbers out again.
    DbBuilder b;
    const int s0 = b.sat(QStringLiteral("Asia"));
    const int s1 = b.sat(QStringLiteral("Euro"));
    const int t0 = b.tp(s0, QStringLiteral("A1"), 3760);
    const int t1 = b.tp(s0, QStringLiteral("A2"), 3840);
    const int t2 = b.tp(s1, QStringLiteral("E1"), 11778);
    // Rows 0, 1 and 2 end in " HD" and row 5 in " hd", so a case-sensitive " HD$" finds three
    // names and a case-insensitive one finds four.
    b.prog(t0, QStringLiteral("CCTV-1 HD"), 1, 101);
    b.prog(t0, QStringLiteral("Pay HD"), 1, 102);
    b.prog(t1, QString::fromUtf8("凤凰卫视 HD"), 1, 103);
    // The two spaces are deliberate input: the pattern for two words with one space between them
    // skips this name, and collapsing spaces changes it.
    b.prog(t1, QStringLiteral("Music  FM"), 2, 104);
    b.prog(t2, QString::fromUtf8("付费台"), 1, 105);
    b.prog(t2, QStringLiteral("news hd"), 1, 106);
    // The index is the order of the prog() calls. With CA on rows 1 and 4, four programs are free
    // to air: 0, 2, 3 and 5.
    b.db().progs[1].u16CaSystemId = 0x0b00;
    b.db().progs[4].u16CaSystemId = 0x0500;
    return b;
}

// The preview follows the rule once typing pauses; a test waits for that pause.
bool previewSettled(const RenameProgramsDialog &d)
{
    // Events keep running during the wait, which the dialog's pause needs in order to end. The
    // result is false if the preview is still pending at the timeout, so callers have to check it.
    return QTest::qWaitFor([&d] { return !d.previewPending(); });
}

} // namespace

// Slots are run by Qt Test in the order declared, and a slot with a matching _data() function runs
// once for each of its rows.
class TestBulkCommands : public QObject
{
    Q_OBJECT

private slots:
    // Called before each data row as well as each plain test, so the prompt counters and the undo
    // stack start from zero. The checks for exactly one dialog and one undo entry depend on that.
    void init() { m_road = std::make_unique<MainRoad>(); }
    void cleanup() { m_road.reset(); }

    void menusOfferTheCommands();
    void renameMatchesQvtCli_data();
    void renameMatchesQvtCli();
    void renamePreviewNamesRefusedRowsAndBadPatterns();
    void renamePreviewWaitsForTypingAndCostlyPatternsFinish();
    void setFieldMatchesQvtCli_data();
    void setFieldMatchesQvtCli();
    void shownMatchesQvtCli_data();
    void shownMatchesQvtCli();

private:
    // Opens the sample list, selects these list rows, runs the action with the handler
    // answering its dialog; compares the saved file with qvt-cli's ops on the same list and
    // checks that one undo puts every byte back.
    void runAndCompare(const QList<int> &rows, const char *action,
                       std::function<int(QDialog &)> handler, const QStringList &cliArgs);

    // Set only between init() and cleanup(). The test functions take a reference to it and must
    // not keep that reference longer.
    std::unique_ptr<MainRoad> m_road;
};

// Looks the commands up by object name in both the Edit menu and the list's context menu, then
// follows the enabled state of Keep Only Shown as the filter narrows and widens the list.
void TestBulkCommands::menusOfferTheCommands()
{
    MainRoad &r = *m_road;
    DbBuilder b = sampleList();
    QVERIFY(r.openBuilt(b));
    const auto *edit = r.frame->menuBar()->findChild<QMenu *>(QStringLiteral("menuEdit"));
    QVERIFY(edit);
    QStringList inEdit;
    for (const QAction *a : edit->actions())
        inEdit << a->objectName();
    QStringList inList;
    for (const QAction *a : r.list()->contextMenuActions())
        inList << a->objectName();
    for (const char *name : {"actionRenameProgs", "actionSetField", "actionKeepShown",
                             "actionDeleteShown"}) {
        // The name doubles as the failure message, so a failing loop pass tells which action is
        // absent.
        QVERIFY2(inEdit.contains(QLatin1String(name)), name);
        QVERIFY2(inList.contains(QLatin1String(name)), name);
    }
    // The whole list is shown: keeping it all would delete nothing.
    QVERIFY(!r.frame->bulkCommands()->keepShownAction()->isEnabled());
    // Deleting what is shown does change an unfiltered list, so this action stays available where
    // its counterpart doesn't.
    QVERIFY(r.frame->bulkCommands()->deleteShownAction()->isEnabled());
    // "Free to air only" narrows the list to the programs without a CA system.
    r.form()->freeToAirCheck()->setChecked(true);
    // Rows 1 and 4 carry a CA id and drop out, leaving 4 of 6. Now keeping the shown rows would
    // delete two, so the action becomes enabled.
    QCOMPARE(r.list()->model().rowCount(), 4);
    QVERIFY(r.frame->bulkCommands()->keepShownAction()->isEnabled());
    r.form()->freeToAirCheck()->setChecked(false);
    QCOMPARE(r.list()->model().rowCount(), 6);
}

// The macros in here return from this helper alone, not from the test that called it. Callers
// therefore make it their last statement, so that nothing runs on after a failure.
void TestBulkCommands::runAndCompare(const QList<int> &rows, const char *action,
                                     std::function<int(QDialog &)> handler,
                                     const QStringList &cliArgs)
{
    MainRoad &r = *m_road;
    DbBuilder b = sampleList();
    QVERIFY(r.openBuilt(b, QStringLiteral("in.bin")));
    // An empty list of rows leaves the selection alone; the handlers then choose the "shown" scope
    // instead of the "selected" one.
    for (int i = 0; i < rows.size(); ++i)
        r.clickList(rows[i], Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier);
    // Taken after opening and selecting but before the action, so it is exactly the state that one
    // undo has to bring back.
    const QByteArray before = tableBytes(r.db());
    // Has to be queued before the trigger, which opens the dialog and doesn't come back here until
    // it is answered. That also keeps the locals the handler refers to alive while it runs.
    r.prompts.dialogHandlers.enqueue(std::move(handler));
    r.frame->findChild<QAction *>(QString::fromLatin1(action))->trigger();
    QCOMPARE(r.prompts.dialogsShown, 1);
    // One entry however many programs were changed. A handler that returned Rejected because one
    // of its own checks failed shows up here as a count of 0.
    QCOMPARE(r.app->doc().undoStack()->count(), 1);

    // Saved under another name so that in.bin keeps the original list, which qvt-cli reads next.
    const QString guiOut = r.path(QStringLiteral("gui.bin"));
    QVERIFY(r.frame->fileCommands()->saveTo(guiOut));
    const QString cliOut = r.path(QStringLiteral("cli.bin"));
    QCOMPARE(runCli(QStringList{QStringLiteral("edit"), r.path(QStringLiteral("in.bin")), cliOut}
                    + cliArgs),
             0);
    QVERIFY2(readAll(guiOut) == readAll(cliOut), "the editor and qvt-cli disagree");

    // The undo is checked in memory, against the snapshot, and the redo through a second save over
    // gui.bin, which must again equal the unchanged cli.bin.
    r.app->doc().undoStack()->undo();
    QVERIFY(tableBytes(r.db()) == before);
    r.app->doc().undoStack()->redo();
    QVERIFY(r.frame->fileCommands()->saveTo(guiOut));
    QVERIFY2(readAll(guiOut) == readAll(cliOut), "the redo differs");
}

void TestBulkCommands::renameMatchesQvtCli_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<bool>("trimAndCollapse");
    // An index into the dialog's letter case box: 0 leaves the case alone, and 1 goes with the "u"
    // flag of the qvt-cli op.
    QTest::addColumn<int>("letterCase");
    // How many names really change, which can be fewer than the programs in scope.
    QTest::addColumn<int>("renamed");
    QTest::addColumn<QStringList>("cli");

    // The op's parts are separated by colons: find, replace, flags and optional rows. Here find is
    // " HD$", replace is empty and the flag is "r" for a regular expression.
    QTest::newRow("strip HD from the shown") << QList<int>{} << QStringLiteral(" HD$")
                                             << QString() << true << false << false << 0 << 3
                                             << QStringList{QStringLiteral("rename: HD$::r")};
    QTest::newRow("ignore case, selection")
        << QList<int>{0, 5} << QStringLiteral(" hd") << QString() << false << true << false << 0
        << 2 << QStringList{QStringLiteral("rename: hd::i:0,5")};
    // Matches rows 0, 1, 2 and 5, so "Pay HD" becomes "HD: Pay"; row 3 has two spaces and row 4
    // none. The replacement holds a colon, which the op must write as "\:" so that it doesn't end
    // the part.
    QTest::newRow("captures")
        << QList<int>{} << QStringLiteral("^(\\S+) (\\S+)$") << QStringLiteral("\\2: \\1")
        << true << false << false << 0 << 4
        << QStringList{QStringLiteral("rename:^(\\S+) (\\S+)$:\\2\\: \\1:r")};
    QTest::newRow("dollar captures, ignore case")
        << QList<int>{} << QStringLiteral("^(\\S+) (hd)$") << QStringLiteral("$2 $1") << true
        << true << false << 0 << 4
        << QStringList{QStringLiteral("rename:^(\\S+) (hd)$:$2 $1:ri")};
    // With nothing to find, only the clean-up and the case act. "Pay HD", "Music  FM" and "news
    // hd" change, giving 3; the other names are already upper case or have no case.
    QTest::newRow("collapse and upper case")
        << QList<int>{} << QString() << QString() << false << false << true << 1 << 3
        << QStringList{QStringLiteral("rename:::tcu")};
}

void TestBulkCommands::renameMatchesQvtCli()
{
    QFETCH(QList<int>, rows);
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(bool, regex);
    QFETCH(bool, ignoreCase);
    QFETCH(bool, trimAndCollapse);
    QFETCH(int, letterCase);
    QFETCH(int, renamed);
    QFETCH(QStringList, cli);
    runAndCompare(rows, "actionRenameProgs", [&](QDialog &dialog) {
        // The cast is unchecked and relies on the action name passed above opening this very
        // dialog.
        auto &d = static_cast<RenameProgramsDialog &>(dialog);
        (rows.isEmpty() ? d.scopeChoice()->shownButton() : d.scopeChoice()->selectedButton())
            ->setChecked(true);
        d.regexCheck()->setChecked(regex);
        d.ignoreCaseCheck()->setChecked(ignoreCase);
        d.trimCheck()->setChecked(trimAndCollapse);
        d.collapseCheck()->setChecked(trimAndCollapse);
        d.caseCombo()->setCurrentIndex(letterCase);
        d.findEdit()->setText(find);
        d.replaceEdit()->setText(replace);
        // The plan lags behind the text fields until the pause is over, so waiting has to come
        // before reading the count or the state of OK.
        if (!previewSettled(d) || d.plan().renamed != renamed || !d.okButton()->isEnabled())
            return int(QDialog::Rejected);
        // Every program in scope has its row in the preview.
        if (d.previewTable()->model()->rowCount()
            != (rows.isEmpty() ? 6 : static_cast<int>(rows.size())))
            return int(QDialog::Rejected);
        d.accept();
        return int(QDialog::Accepted);
    }, cli);
}

// Every handler path ends in Rejected, so the test reads only what the dialog displayed, and the
// undo stack must still be empty at the end.
void TestBulkCommands::renamePreviewNamesRefusedRowsAndBadPatterns()
{
    MainRoad &r = *m_road;
    DbBuilder b = sampleList();
    QVERIFY(r.openBuilt(b));
    QStringList errors;
    bool badOk = true;
    bool hintShown = false;
    QString refusedCount;
    QString refusedNote;
    r.prompts.dialogHandlers.enqueue([&](QDialog &dialog) {
        auto &d = static_cast<RenameProgramsDialog &>(dialog);
        d.regexCheck()->setChecked(true);
        // isVisibleTo() asks whether the label would show within the dialog, which gives an answer
        // even if the dialog itself isn't on screen.
        hintShown = d.syntaxLabel()->isVisibleTo(&d)
            && d.syntaxLabel()->text().contains(QStringLiteral("RE2"));
        // Patterns the engine refuses: each says why, and OK stays disabled.
        for (const QString &bad : {QStringLiteral("(HD"), QStringLiteral("(HD) \\1"),
                                   QStringLiteral("HD(?=$)")}) {
            d.findEdit()->setText(bad);
            if (!previewSettled(d))
                return int(QDialog::Rejected);
            // Appended in the order of the patterns, an unclosed group, a back reference and a
            // lookahead, which is the order the checks below index them in.
            errors << d.errorLabel()->text();
            badOk = badOk && d.okButton()->isEnabled();
        }
        // "Pay HD" would become empty; the others lose " HD" or have none.
        d.findEdit()->setText(QStringLiteral("^Pay HD$| HD$"));
        if (!previewSettled(d))
            return int(QDialog::Rejected);
        refusedCount = d.countLabel()->text();
        // Row 1 is "Pay HD", the name the first alternative matches whole; column 3 holds the note
        // that says why it is refused.
        refusedNote = d.previewTable()->model()->index(1, 3).data().toString();
        return int(QDialog::Rejected);
    });
    r.frame->bulkCommands()->renameAction()->trigger();
    QVERIFY(hintShown);
    // Comes before the indexing below, because a wait that timed out leaves fewer entries than
    // patterns.
    QCOMPARE(errors.size(), 3);
    QVERIFY2(errors[0].contains(QStringLiteral("\"(HD\" is not valid: missing )")),
             qPrintable(errors[0]));
    QVERIFY2(errors[1].contains(QStringLiteral("cannot refer back to a capture")),
             qPrintable(errors[1]));
    QVERIFY2(errors[2].contains(QStringLiteral("lookahead is not supported")),
             qPrintable(errors[2]));
    QVERIFY(!badOk);
    QVERIFY2(refusedCount.contains(QStringLiteral("1 name")), qPrintable(refusedCount));
    QVERIFY2(refusedNote.contains(QStringLiteral("empty")), qPrintable(refusedNote));
    QCOMPARE(r.app->doc().undoStack()->count(), 0);
}

// Typing a pattern leaves the preview as it was until the typing pauses, so no keystroke
// waits for it; a pattern that backtracking engines take hours over on a name of the
// longest length finishes; OK straight after a keystroke renames by the rule as typed.
void TestBulkCommands::renamePreviewWaitsForTypingAndCostlyPatternsFinish()
{
    MainRoad &r = *m_road;
    DbBuilder b = sampleList();
    // The seventh program, index 6, fills the whole name length with the letter a, the kind of
    // text on which nested repeats cost the most.
    b.prog(0, QString(kProgNameSize, QLatin1Char('a')), 1, 107);
    QVERIFY(r.openBuilt(b));
    bool waitedForThePause = false;
    bool settled = false;
    QString costly;
    r.prompts.dialogHandlers.enqueue([&](QDialog &dialog) {
        auto &d = static_cast<RenameProgramsDialog &>(dialog);
        d.regexCheck()->setChecked(true);
        d.ignoreCaseCheck()->setChecked(true);
        d.replaceEdit()->setText(QStringLiteral("X"));
        // Real key presses, one for each character, as each of them has to restart the wait.
        // Straight afterwards the plan still belongs to the empty pattern, so it renames nothing.
        QTest::keyClicks(d.findEdit(), QStringLiteral("(a+)+$"));
        waitedForThePause = d.previewPending() && d.plan().renamed == 0;
        settled = previewSettled(d);
        // The long name was added last, so its row is the last in the plan. The guard covers a
        // plan with no rows, where back() would be undefined.
        costly = d.plan().rows.empty() ? QString()
                                       : QString::fromStdString(d.plan().rows.back().newName);
        // OK before the pause: the rule as typed is what gets renamed.
        d.findEdit()->setText(QStringLiteral("^A+$"));
        d.accept();
        // Passes on what accept() really left as the result, so a dialog that refused to close
        // would count as rejected.
        return d.result();
    });
    r.frame->bulkCommands()->renameAction()->trigger();
    QVERIFY(waitedForThePause);
    QVERIFY(settled);
    QCOMPARE(costly, QStringLiteral("X"));
    QCOMPARE(r.app->doc().undoStack()->count(), 1);
    QCOMPARE(QString::fromLatin1(fieldText(r.db().progs[6].acName)), QStringLiteral("X"));
}

void TestBulkCommands::setFieldMatchesQvtCli_data()
{
    QTest::addColumn<QList<int>>("rows");
    // Index 0 is the program type, chosen from a box; the rows with 6 and 7 type a number for the
    // PMT PID and the CA id.
    QTest::addColumn<int>("fieldIndex");   // in the dialog's list
    QTest::addColumn<QString>("value");    // typed, or the type's entry
    QTest::addColumn<QStringList>("cli");

    QTest::newRow("selected to radio") << QList<int>{0, 2} << 0 << QStringLiteral("Radio")
                                       << QStringList{QStringLiteral("set:u8ProgType=Radio:0,2")};
    // Only rows 1 and 4 have a CA id to lose, though the op is given for all six shown programs.
    QTest::newRow("CA id of the shown") << QList<int>{} << 7 << QStringLiteral("0")
                                        << QStringList{QStringLiteral("set:u16CaSystemId=0")};
    QTest::newRow("PMT PID of the selection")
        << QList<int>{3, 4} << 6 << QStringLiteral("4096")
        << QStringList{QStringLiteral("set:u16PmtPid=4096:3,4")};
}

void TestBulkCommands::setFieldMatchesQvtCli()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, fieldIndex);
    QFETCH(QString, value);
    QFETCH(QStringList, cli);
    runAndCompare(rows, "actionSetField", [&](QDialog &dialog) {
        auto &d = static_cast<SetFieldDialog &>(dialog);
        (rows.isEmpty() ? d.scopeChoice()->shownButton() : d.scopeChoice()->selectedButton())
            ->setChecked(true);
        d.fieldCombo()->setCurrentIndex(fieldIndex);
        // The type has its own box and the other fields share one text field, so the value must go
        // to the control that fits the field.
        if (fieldIndex == 0)
            d.typeCombo()->setCurrentIndex(d.typeCombo()->findText(value));
        else
            d.valueEdit()->setText(value);
        // OK must accept the value and the sample must have at least one row; otherwise the dialog
        // is rejected and runAndCompare() fails on the undo count.
        if (!d.okButton()->isEnabled() || d.sampleTable()->rowCount() == 0)
            return int(QDialog::Rejected);
        d.accept();
        return int(QDialog::Accepted);
    }, cli);
}

void TestBulkCommands::shownMatchesQvtCli_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("freeOnly");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("clean");
    QTest::addColumn<QString>("counts");   // what the confirmation says
    QTest::addColumn<QStringList>("cli");

    // Rows 0, 2, 3 and 5 stay, which leaves each of the three transponders at least one program.
    QTest::newRow("keep free to air, clean up")
        << true << true << QString() << true << QStringLiteral("4 program")
        << QStringList{QStringLiteral("--free"), QStringLiteral("keep-view:clean")};
    QTest::newRow("keep free to air, no clean-up")
        << true << true << QString() << false << QStringLiteral("4 program")
        << QStringList{QStringLiteral("--free"), QStringLiteral("keep-view")};
    // The found rows: the two on the Euro satellite, which goes with its transponder.
    QTest::newRow("delete found, clean up")
        << false << false << QStringLiteral("11778") << true
        << QStringLiteral("4 program")
        << QStringList{QStringLiteral("--find"), QStringLiteral("11778"),
                       QStringLiteral("delete-view:clean")};
}

// The filters are set before the action is triggered, because what is shown at that moment decides
// which programs are kept or deleted.
void TestBulkCommands::shownMatchesQvtCli()
{
    QFETCH(bool, keep);
    QFETCH(bool, freeOnly);
    QFETCH(QString, find);
    QFETCH(bool, clean);
    QFETCH(QString, counts);
    QFETCH(QStringList, cli);
    MainRoad &r = *m_road;
    DbBuilder b = sampleList();
    QVERIFY(r.openBuilt(b, QStringLiteral("in.bin")));
    r.form()->freeToAirCheck()->setChecked(freeOnly);
    r.form()->findEdit()->setText(find);
    const QByteArray before = tableBytes(r.db());
    QString said;
    bool cleanOffAtFirst = false;
    r.prompts.dialogHandlers.enqueue([&](QDialog &dialog) {
        auto &d = static_cast<ShownDialog &>(dialog);
        said = d.textLabel()->text();
        // Read before the box is set, to record that cleaning up is off until the user asks for
        // it.
        cleanOffAtFirst = !d.cleanUpCheck()->isChecked();
        d.cleanUpCheck()->setChecked(clean);
        d.accept();
        return int(QDialog::Accepted);
    });
    (keep ? r.frame->bulkCommands()->keepShownAction()
          : r.frame->bulkCommands()->deleteShownAction())
        ->trigger();
    // Both numbers must be named: every case splits the six programs into 4 and 2, whichever of
    // them is the part deleted.
    QVERIFY2(said.contains(counts) && said.contains(QStringLiteral("2 program")),
             qPrintable(said));
    QVERIFY(cleanOffAtFirst);
    // The deletion and its clean-up share one entry, so the single undo below restores the
    // transponders and satellites too.
    QCOMPARE(r.app->doc().undoStack()->count(), 1);

    const QString guiOut = r.path(QStringLiteral("gui.bin"));
    QVERIFY(r.frame->fileCommands()->saveTo(guiOut));
    const QString cliOut = r.path(QStringLiteral("cli.bin"));
    QCOMPARE(runCli(QStringList{QStringLiteral("edit"), r.path(QStringLiteral("in.bin")), cliOut}
                    + cli),
             0);
    QVERIFY2(readAll(guiOut) == readAll(cliOut), "the editor and qvt-cli disagree");
    r.app->doc().undoStack()->undo();
    QVERIFY(tableBytes(r.db()) == before);
}

QTEST_MAIN(TestBulkCommands)
#include "tst_bulkcommands.moc"
