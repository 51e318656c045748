// The Help menu and what a command tells the user afterwards: F1 opens the user guide in
// the interface's language, the key list is read from the window's actions, Ctrl+Q asks
// about unsaved edits as closing does; every table command reports what it did with its
// counts, says when programs it stored are outside the list's view, and names programs by
// the list's own Index.

#include "helpers/MainRoadFixture.h"

#include "commands/BulkCommands.h"
#include "commands/CommandRunner.h"
#include "commands/HelpCommands.h"
#include "dialogs/BulkScope.h"
#include "dialogs/GuideWindow.h"
#include "dialogs/RenameProgramsDialog.h"
#include "dialogs/SetFieldDialog.h"
#include "dialogs/ShortcutsDialog.h"
#include "dialogs/ShownDialog.h"
#include "settings/Translations.h"
#include "text/MenuText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// The window in a language: the translation goes in before the widgets take their texts.
struct InLanguage
{
    // Make this object before the window under test: locals are destroyed in reverse order, so the
    // window is gone before the translation is taken out again.
    explicit InLanguage(const QString &language)
    {
        // An empty name installs nothing, and the destructor still calls remove().
        if (!language.isEmpty())
            Translations::install(language);
    }
    // A failed QCOMPARE returns from the test function early. Removing the translation here covers
    // that path too, so a failed Chinese row does not leave its language to the tests after it.
    ~InLanguage() { Translations::remove(); }
};

// Two satellites; CA on "Pay HD" and "付费台" (rows as the list numbers them, from 1):
//   Asia: A1 (1 "CCTV-1 HD", 2 "Pay HD"), A2 (3 "凤凰卫视 HD", 4 radio "Music  FM")
//   Euro: E1 (5 "付费台", 6 "news hd")
DbBuilder sampleList()
{
    // The counts in the expected messages rest on this list. Adding or renaming a program here, or
    // giving one a CA value, changes what several rows below must expect.
    DbBuilder b;
    const int s0 = b.sat(QStringLiteral("Asia"));
    const int s1 = b.sat(QStringLiteral("Euro"));
    const int t0 = b.tp(s0, QStringLiteral("A1"), 3760);
    const int t1 = b.tp(s0, QStringLiteral("A2"), 3840);
    const int t2 = b.tp(s1, QStringLiteral("E1"), 11778);
    // Four names end in "HD" when case is ignored: the first three and "news hd". The rename rows
    // count on exactly these.
    b.prog(t0, QStringLiteral("CCTV-1 HD"), 1, 101);
    b.prog(t0, QStringLiteral("Pay HD"), 1, 102);
    b.prog(t1, QString::fromUtf8("凤凰卫视 HD"), 1, 103);
    b.prog(t1, QStringLiteral("Music  FM"), 2, 104);
    b.prog(t2, QString::fromUtf8("付费台"), 1, 105);
    b.prog(t2, QStringLiteral("news hd"), 1, 106);
    // These are table positions counted from 0, so 1 is "Pay HD" and 4 is "付费台". They are the two
    // programs that the free-to-air filter hides and that setting the CA field to 0 changes.
    b.db().progs[1].u16CaSystemId = 0x0b00;
    b.db().progs[4].u16CaSystemId = 0x0500;
    return b;
}

// The rows of the key list: command -> keys.
QMap<QString, QString> shortcutRows(const ShortcutsDialog &d)
{
    // The map keeps one entry per command text, so if two rows had the same text the later one
    // would win. Each cell of both columns must hold an item, because item() gives null for a cell
    // without one.
    QMap<QString, QString> rows;
    for (int r = 0; r < d.table()->rowCount(); ++r)
        rows.insert(d.table()->item(r, 0)->text(), d.table()->item(r, 1)->text());
    return rows;
}

// Builds the text the dialog must show for an action: its keys in the platform's own notation, in
// the action's order, joined by a comma and a space. An action without keys gives an empty string.
QString keysOf(const QAction *action)
{
    QStringList texts;
    for (const QKeySequence &k : action->shortcuts())
        texts << k.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}

} // namespace

using Setup = std::function<void(MainRoad &)>;
using Answer = std::function<int(QDialog &)>;
// Qt Test keeps column values in its metatype system, so both function types are declared to it,
// at global scope as the macro requires. Then a row can carry code as well as data.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Answer)

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void f1OpensTheGuideInTheInterfaceLanguage_data();
    void f1OpensTheGuideInTheInterfaceLanguage();
    void everyGuidePictureIsThere();
    void shortcutListIsReadFromTheActions();
    void ctrlQAsksAboutUnsavedEditsAsClosingDoes();
    void commandsReportWhatTheyDid_data();
    void commandsReportWhatTheyDid();
    void hiddenNoteSaysWhatToChange_data();
    void hiddenNoteSaysWhatToChange();
    void programsMovedOutOfTheViewAreReported();
    void dialogsNumberProgramsAsTheList();
};

// The entry is compared with its ampersand, so each translation must keep its mnemonic. In Chinese
// the letter stands in brackets after the text.
void TestHelp::f1OpensTheGuideInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");  // the Help menu's entry
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");

    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Velorin &Help")
                             << QStringLiteral("qrc:/guide/en/index.html")
                             << QStringLiteral("Velorin user guide");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN")
                             << QString::fromUtf8("Velorin 帮助(&H)")
                             << QStringLiteral("qrc:/guide/zh_CN/index.html")
                             << QString::fromUtf8("Velorin 用户指南");
}

void TestHelp::f1OpensTheGuideInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, page);
    QFETCH(QString, title);

    // The order of these two lines matters: the window takes its menu texts while it is built, and
    // the first row's language must not reach the second.
    InLanguage inLanguage(language);
    MainRoad r;
    const auto *help = r.frame->menuBar()->findChild<QMenu *>(QStringLiteral("menuHelp"));
    QVERIFY(help);
    QAction *helpAction = r.frame->action(QStringLiteral("actionHelp"));
    QVERIFY(help->actions().contains(helpAction));
    QCOMPARE(helpAction->text(), entry);
    QVERIFY(help->actions().contains(r.frame->action(QStringLiteral("actionShortcuts"))));

    // The key goes to the window instead of calling trigger(), so the test also fails when F1 is
    // no longer bound to the action.
    QTest::keyClick(r.frame.get(), Qt::Key_F1);
    GuideWindow *guide = r.frame->helpCommands()->guideWindow();
    QVERIFY(guide);
    // Showing a window can take a few turns of the event loop, so this polls instead of checking
    // once.
    QTRY_VERIFY(guide->isVisible());
    QCOMPARE(guide->browser()->source().toString(), page);
    QCOMPARE(guide->browser()->documentTitle(), title);
    // A page with the right address and title could still have a nearly blank body; the length
    // rules that out.
    QVERIFY(guide->browser()->toPlainText().size() > 2000);

    // F1 again brings the same window forward rather than a second one.
    QTest::keyClick(r.frame.get(), Qt::Key_F1);
    QCOMPARE(r.frame->helpCommands()->guideWindow(), guide);
    // The search covers the frame's descendants, so a second guide window made as a child of the
    // frame would be counted even if helpCommands() still gave the first.
    QCOMPARE(r.frame->findChildren<GuideWindow *>().size(), 1);
}

void TestHelp::everyGuidePictureIsThere()
{
    // A picture the page names but the program lacks would show as a broken box.
    GuideWindow::guidePage(QStringLiteral("en"));
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh_CN")}) {
        // QFile wants the ":/" form of a resource path, while the browser's address for the same
        // page starts with "qrc:/".
        QFile page(QStringLiteral(":/guide/%1/index.html").arg(language));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        const QString html = QString::fromUtf8(page.readAll());
        // The page lies one folder below the pictures, so "../" is cut off and the rest is joined
        // to ":/guide/". For example, src="../a.png" in the English page is looked up as
        // ":/guide/a.png".
        static const QRegularExpression img(QStringLiteral("<img src=\"\\.\\./([^\"]+)\""));
        int pictures = 0;
        for (auto it = img.globalMatch(html); it.hasNext(); ++pictures) {
            const QString file = QStringLiteral(":/guide/") + it.next().captured(1);
            // Loading the image, not just looking for the file, also catches data that cannot be
            // decoded. The size in the failure message tells the cases apart: 0 means absent or
            // empty.
            QImage image(file);
            QVERIFY2(!image.isNull(), qPrintable(file + QLatin1Char(' ')
                                                 + QString::number(QFile(file).size())));
        }
        // Without a minimum the loop above would pass on a page where the expression matches
        // nothing, for instance after the form of the img tags changes.
        QVERIFY2(pictures >= 4, qPrintable(language));
        // Each part of the guide is there, in each language.
        for (const char *part : {"window", "files", "editing", "import", "carry", "bulk",
                                 "versions", "check", "keys"})
            QVERIFY2(html.contains(QStringLiteral("<h2 id=\"%1\">").arg(QLatin1String(part))),
                     part);
    }
    // A language without a guide of its own gets the English one.
    QCOMPARE(GuideWindow::guidePage(QStringLiteral("de")).toString(),
             QStringLiteral("qrc:/guide/en/index.html"));
}

void TestHelp::shortcutListIsReadFromTheActions()
{
    // No list is opened here: the keys come from the window's actions and need no document.
    MainRoad r;
    r.frame->action(QStringLiteral("actionShortcuts"))->trigger();
    ShortcutsDialog *keys = r.frame->helpCommands()->shortcutsDialog();
    QVERIFY(keys);
    QTRY_VERIFY(keys->isVisible());
    // This is a copy of the table as it stands now, so it has to be read again after the dialog is
    // reopened.
    QMap<QString, QString> rows = shortcutRows(*keys);
    // Undo is listed by its name, not by the step it would undo, with both of its keys.
    for (const char *name : {"actionUndo", "actionRedo", "actionSaveAs", "actionOpen",
                             "actionExit", "actionHelp", "actionCut", "actionNextPane"}) {
        const QAction *action = r.frame->action(QString::fromLatin1(name));
        QVERIFY2(action, name);
        // The expected name is worked out from the action: the commandName property when it is
        // set, otherwise the menu text, in both cases without the mnemonic mark. "Velorin &Help"
        // becomes "Velorin Help".
        const QString command = plainMenuText(
            action->property("commandName").toString().isEmpty()
                ? action->text()
                : action->property("commandName").toString());
        QVERIFY2(rows.contains(command), qPrintable(command));
        QCOMPARE(rows.value(command), keysOf(action));
    }
    // The loop compares the dialog with the actions, so a key lost from an action would go
    // unnoticed there. These fixed texts pin the keys themselves.
    QCOMPARE(rows.value(QStringLiteral("Undo")), QStringLiteral("Ctrl+Z, Alt+Backspace"));
    QCOMPARE(rows.value(QStringLiteral("Save As...")), QStringLiteral("Ctrl+S"));
    QCOMPARE(rows.value(QStringLiteral("Exit")), QStringLiteral("Ctrl+Q"));
    QCOMPARE(rows.value(QStringLiteral("Velorin Help")), QStringLiteral("F1"));
    // A command without a key has no row at all. Set Field gets one further down, once it is given
    // a key.
    QVERIFY(!rows.contains(QStringLiteral("Set Field...")));

    // A key given to a command shows the next time the list opens.
    r.frame->action(QStringLiteral("actionSetField"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    r.frame->action(QStringLiteral("actionShortcuts"))->trigger();
    // The dialog is asked for again because the test does not count on the second opening using
    // the same object.
    keys = r.frame->helpCommands()->shortcutsDialog();
    QVERIFY(keys);
    rows = shortcutRows(*keys);
    QCOMPARE(rows.value(QStringLiteral("Set Field...")), QStringLiteral("Ctrl+Shift+E"));
    QCOMPARE(keys->table()->accessibleName(), QStringLiteral("Keys of the commands"));
}

void TestHelp::ctrlQAsksAboutUnsavedEditsAsClosingDoes()
{
    MainRoad r;
    DbBuilder b = sampleList();
    QVERIFY(r.openBuilt(b));
    // Nothing to lose yet: Ctrl+Q would close without a question; make an edit first.
    r.clickList(0);
    // The deletion is what marks the document as modified, and the question on closing depends on
    // that mark.
    r.frame->action(QStringLiteral("actionDeleteProg"))->trigger();
    QVERIFY(r.app->doc().isModified());

    // Cancel keeps the window and the edit.
    QTest::keyClick(r.frame.get(), Qt::Key_Q, Qt::ControlModifier);
    // No answer was queued for this first question, and the window stays as it does on Cancel. The
    // counter is cumulative, so it must read 2 after the second Ctrl+Q.
    QCOMPARE(r.prompts.saveChangesAsked, 1);
    QVERIFY(r.frame->isVisible());
    QVERIFY(r.app->doc().isModified());

    // Discard closes it.
    r.prompts.saveChoices.enqueue(UserPrompts::SaveChoice::Discard);
    QTest::keyClick(r.frame.get(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(r.prompts.saveChangesAsked, 2);
    QVERIFY(!r.frame->isVisible());
}

// Each row gives the state before the command, the command, how its dialog is answered and the
// exact status text. The answers cast the dialog without a check, so each must be paired with the
// command that opens that dialog.
void TestHelp::commandsReportWhatTheyDid_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("status");

    const Setup none = [](MainRoad &) {};
    // Hides the two programs with a CA value. Four of the six stay shown, which gives "kept 4,
    // deleted 2" for the keep-shown row.
    const Setup freeOnly = [](MainRoad &r) { r.form()->freeToAirCheck()->setChecked(true); };
    // With nothing typed as the replacement, the match is cut off: "news hd" becomes "news".
    // "Music  FM" and "付费台" do not match, so 4 of 6 programs are renamed.
    const Answer renameHd = [](QDialog &dialog) {
        auto &d = static_cast<RenameProgramsDialog &>(dialog);
        d.scopeChoice()->shownButton()->setChecked(true);
        d.regexCheck()->setChecked(true);
        d.ignoreCaseCheck()->setChecked(true);
        d.findEdit()->setText(QStringLiteral(" HD$"));
        d.accept();
        return int(QDialog::Accepted);
    };
    // A plain search that leaves the regex and case boxes alone. Only "news hd" contains the text,
    // which gives the singular form of the message.
    const Answer renameOne = [](QDialog &dialog) {
        auto &d = static_cast<RenameProgramsDialog &>(dialog);
        d.scopeChoice()->shownButton()->setChecked(true);
        d.findEdit()->setText(QStringLiteral("news"));
        d.replaceEdit()->setText(QStringLiteral("News"));
        d.accept();
        return int(QDialog::Accepted);
    };
    // Entry 7 of the field list is CA System ID, as the expected status shows. All six programs
    // are in scope, but the message counts the two whose value changes.
    const Answer caToZero = [](QDialog &dialog) {
        auto &d = static_cast<SetFieldDialog &>(dialog);
        d.scopeChoice()->shownButton()->setChecked(true);
        d.fieldCombo()->setCurrentIndex(7);
        d.valueEdit()->setText(QStringLiteral("0"));
        d.accept();
        return int(QDialog::Accepted);
    };
    const Answer accept = [](QDialog &dialog) {
        dialog.accept();
        return int(QDialog::Accepted);
    };
    // Ticks the first check box found in the dialog, which here asks for the clean-up. If there
    // were none, the dialog would still be accepted and the row would fail on the missing second
    // sentence of its status.
    const Answer acceptAndClean = [](QDialog &dialog) {
        if (auto *clean = dialog.findChild<QCheckBox *>())
            clean->setChecked(true);
        dialog.accept();
        return int(QDialog::Accepted);
    };
    const Setup selectFirst = [](MainRoad &r) { r.clickList(0); };
    // Choosing Euro narrows the list to its two programs. Deleting those empties E1 and then Euro
    // itself, hence 1 transponder and 1 satellite in the clean-up row.
    const Setup euroChosen = [](MainRoad &r) { r.clickTree(r.satItem(1)); };

    const QString en = QStringLiteral("en");
    QTest::newRow("rename") << en << none << u"actionRenameProgs"_qs << renameHd
                            << u"Renamed 4 programs."_qs;
    QTest::newRow("rename one") << en << none << u"actionRenameProgs"_qs << renameOne
                                << u"Renamed 1 program."_qs;
    QTest::newRow("rename, Chinese") << u"zh_CN"_qs << none << u"actionRenameProgs"_qs
                                     << renameHd << u"已为 4 个节目改名。"_qs;
    QTest::newRow("set field") << en << none << u"actionSetField"_qs << caToZero
                               << u"Set CA System ID to 0 on 2 programs."_qs;
    QTest::newRow("keep shown") << en << freeOnly << u"actionKeepShown"_qs << accept
                                << u"Kept the 4 shown programs and deleted the 2 others."_qs;
    QTest::newRow("delete shown, clean up")
        << en << euroChosen << u"actionDeleteShown"_qs << acceptAndClean
        << u"Deleted the 2 shown programs; 4 others stay. Removed what they left empty: "
           "1 transponder and 1 satellite."_qs;
    // Commands without a message of their own say the step with the counts that moved.
    QTest::newRow("delete program") << en << selectFirst << u"actionDeleteProg"_qs << Answer()
                                    << u"Done: Delete program CCTV-1 HD (1 program removed)."_qs;
    // The satellite takes its contents with it, and the status counts every level. The empty
    // Answer() says that no dialog is expected.
    QTest::newRow("delete satellite")
        << en << euroChosen << u"actionDeleteSat"_qs << Answer()
        << u"Done: Delete satellite Euro (1 satellite removed, 1 transponder removed, "
           "2 programs removed)."_qs;
}

void TestHelp::commandsReportWhatTheyDid()
{
    QFETCH(QString, language);
    QFETCH(Setup, setup);
    QFETCH(QString, action);
    QFETCH(Answer, answer);
    QFETCH(QString, status);

    InLanguage inLanguage(language);
    MainRoad r;
    DbBuilder b = sampleList();
    QVERIFY(r.openBuilt(b));
    // The setup clicks rows and tree items, so it can run only after the list is open.
    setup(r);
    // The dialog runs inside trigger(), so its answer must be queued beforehand. An empty function
    // tests as false and queues nothing.
    if (answer)
        r.prompts.dialogHandlers.enqueue(answer);
    QAction *a = r.frame->action(action);
    // Triggering a disabled action does nothing, and the checks below would then fail without
    // naming the cause.
    QVERIFY(a && a->isEnabled());
    a->trigger();
    // A refusal would arrive as a message, and its text becomes the failure text. value(0) gives a
    // default entry when the list is empty, where first() would not be allowed.
    QVERIFY2(r.prompts.messages.isEmpty(),
             qPrintable(r.prompts.messages.value(0).text));
    // A fresh document starts with no steps, so each command must make exactly one, even when it
    // removes a satellite, a transponder and programs together.
    QCOMPARE(r.app->doc().undoStack()->count(), 1);
    QCOMPARE(r.frame->statusBar()->currentMessage(), status);
}

// The numbers are cast to the columns' types because Qt Test checks each value against its column
// at run time, and a plain int would not match.
void TestHelp::hiddenNoteSaysWhatToChange_data()
{
    QTest::addColumn<uint32_t>("filterSat");
    QTest::addColumn<uint8_t>("typeMask");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QList<uint32_t>>("keys");
    QTest::addColumn<QString>("note");

    // Keys count from 0 here, so 4 and 5 are "付费台" and "news hd", both TV programs on Euro, the
    // satellite with number 1.
    const QList<uint32_t> euro{4, 5};
    QTest::newRow("all shown") << kFilterAll << uint8_t(3) << QString() << euro << QString();
    QTest::newRow("in the satellite shown") << uint32_t(1) << uint8_t(3) << QString() << euro
                                            << QString();
    QTest::newRow("other satellite")
        << uint32_t(0) << uint8_t(3) << QString() << euro
        << QString::fromUtf8("The list does not show 2 of these programs; to see them, click "
                             "“All Service” in the tree.");
    QTest::newRow("one, other satellite")
        << uint32_t(0) << uint8_t(3) << QString() << QList<uint32_t>{5}
        << QString::fromUtf8("The list does not show the program; to see it, click "
                             "“All Service” in the tree.");
    // Each of the three is hidden for a different reason. Program 3 is radio but lacks "news",
    // program 4 is TV and lacks it too, and program 5 has the text but is TV. So the note has to
    // name both the type choice and the find field.
    QTest::newRow("radio only, find text")
        << kFilterAll << uint8_t(2) << QStringLiteral("news") << QList<uint32_t>{3, 4, 5}
        << QStringLiteral("The list does not show 3 of these programs; to see them, choose "
                          "TV/Radio above the list, clear the find field.");
}

void TestHelp::hiddenNoteSaysWhatToChange()
{
    QFETCH(uint32_t, filterSat);
    QFETCH(uint8_t, typeMask);
    QFETCH(QString, find);
    QFETCH(QList<uint32_t>, keys);
    QFETCH(QString, note);

    DbBuilder b = sampleList();
    // No window is needed: the note depends on the table, these three view settings and the keys
    // passed in.
    EditState es;
    es.u32FilterSatId = filterSat;
    es.u8ProgTypeMask = typeMask;
    es.search.text = find.toStdString();
    QCOMPARE(CommandRunner::hiddenNote(b.db(), es,
                                       std::vector<uint32_t>(keys.begin(), keys.end())),
             note);
}

void TestHelp::programsMovedOutOfTheViewAreReported()
{
    MainRoad r;
    DbBuilder b = sampleList();
    QVERIFY(r.openBuilt(b));
    // The list shows TV only; two TV programs become radio and leave it.
    r.form()->tvButton()->click();
    r.clickList(0);
    // The Ctrl+click adds to the selection made by the plain click, so both TV programs are
    // selected. A second plain click would leave just one.
    r.clickList(1, Qt::LeftButton, Qt::ControlModifier);
    r.prompts.dialogHandlers.enqueue([](QDialog &dialog) {
        auto &d = static_cast<SetFieldDialog &>(dialog);
        d.scopeChoice()->selectedButton()->setChecked(true);
        d.fieldCombo()->setCurrentIndex(0);
        // The entry is found by its text, so the order of the type list does not matter. The field
        // itself is chosen by position, 0 being TvRadioType.
        d.typeCombo()->setCurrentIndex(d.typeCombo()->findText(QStringLiteral("Radio")));
        d.accept();
        return int(QDialog::Accepted);
    });
    r.frame->action(QStringLiteral("actionSetField"))->trigger();
    QCOMPARE(r.app->doc().undoStack()->count(), 1);
    // The report and the note about hidden programs share one status text, since a second message
    // would replace the first.
    QCOMPARE(r.frame->statusBar()->currentMessage(),
             QStringLiteral("Set TvRadioType to Radio on 2 programs. The list does not show 2 of "
                            "these programs; to see them, choose TV/Radio above the list."));
}

void TestHelp::dialogsNumberProgramsAsTheList()
{
    MainRoad r;
    DbBuilder b = sampleList();
    QVERIFY(r.openBuilt(b));
    // Euro's programs are rows 5 and 6 of the table and rows 1 and 2 of the list.
    r.clickTree(r.satItem(1));
    // Checked first in the list itself, so that the dialogs below are compared with numbering
    // known to restart at 1 under the filter.
    QCOMPARE(r.column(static_cast<int>(ProgColumn::Index)), qsl({"1", "2"}));
    QStringList renameRows;
    QStringList setFieldRows;
    // The handler runs inside trigger() and fills the outer list by reference. It ends by
    // rejecting the dialog, so nothing is renamed and the second dialog opens on the same list.
    r.prompts.dialogHandlers.enqueue([&](QDialog &dialog) {
        auto &d = static_cast<RenameProgramsDialog &>(dialog);
        d.scopeChoice()->shownButton()->setChecked(true);
        d.findEdit()->setText(QStringLiteral("x"));
        // The preview is worked out after the text changes, so reading it at once could find old
        // rows. On a timeout the handler leaves with no rows collected and the comparison below
        // fails.
        if (!QTest::qWaitFor([&d] { return !d.previewPending(); }))
            return int(QDialog::Rejected);
        const QAbstractItemModel *m = d.previewTable()->model();
        // Neither Euro name contains "x", yet two rows are expected: the preview lists the
        // programs in scope, changed or not.
        for (int row = 0; row < m->rowCount(); ++row)
            renameRows << m->index(row, 0).data().toString();
        // The column's heading goes in after the rows, so one comparison covers the numbers and
        // the name they stand under.
        renameRows << m->headerData(0, Qt::Horizontal).toString();
        return int(QDialog::Rejected);
    });
    r.frame->action(QStringLiteral("actionRenameProgs"))->trigger();
    QCOMPARE(renameRows, qsl({"1", "2", "Index"}));
    r.prompts.dialogHandlers.enqueue([&](QDialog &dialog) {
        auto &d = static_cast<SetFieldDialog &>(dialog);
        d.scopeChoice()->shownButton()->setChecked(true);
        d.fieldCombo()->setCurrentIndex(7);
        d.valueEdit()->setText(QStringLiteral("7"));
        // Unlike the rename preview, the sample table is read without waiting, so it has to be
        // filled by the time setText() returns.
        for (int row = 0; row < d.sampleTable()->rowCount(); ++row)
            setFieldRows << d.sampleTable()->item(row, 0)->text();
        return int(QDialog::Rejected);
    });
    r.frame->action(QStringLiteral("actionSetField"))->trigger();
    QCOMPARE(setFieldRows, qsl({"1", "2"}));
}

// Supplies main() with an application object, which the widgets need. The moc file is included
// below because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
