// The application shell around the main window: the look and the bar layout carried from one
// run to the next, the question about unsaved changes on every way out of a channel list,
// the new, empty channel list, the status bar's file field and prompts, and what the editor
// leaves in the settings store.
//
// A "run" is one lifetime of CQVTApp and CMainFrame; the runs of a test share one settings
// folder, as the runs of a user share the per-user settings.

#include "helpers/MainRoadFixture.h"
#include "helpers/TestSettings.h"

#include "commands/AppLooks.h"
#include "app/CustomizeDialog.h"
#include "commands/FileCommands.h"
#include "settings/Settings.h"
#include "app/ToolbarCustomizer.h"

#include <QApplication>
#include <QDirIterator>
#include <QHeaderView>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

using SaveChoice = UserPrompts::SaveChoice;

// One run of the editor, shown and active, with its questions answered by FakePrompts.
struct Run
{
    // The prompts go in before the frame is built, so a question asked from then on reaches the
    // fake and not a real dialog that would block the test. The wait matters because key presses
    // such as Ctrl+N are sent to the active window. A window that does not become active in time
    // gives a warning, and the test goes on.
    Run()
    {
        app = std::make_unique<CQVTApp>();
        app->setPrompts(&prompts);
        frame = std::make_unique<CMainFrame>(*app);
        frame->show();
        QApplication::setActiveWindow(frame.get());
        if (!QTest::qWaitForWindowActive(frame.get()))
            qWarning("main window not active");
    }

    // A misspelt or removed name ends the whole test program through qFatal, so callers use the
    // returned pointer without a check.
    QAction *action(const char *objectName) const
    {
        QAction *a = frame->action(QString::fromLatin1(objectName));
        if (!a)
            qFatal("no action %s", objectName);
        return a;
    }
    ToolbarCustomizer &bars() const { return *frame->toolbarCustomizer(); }
    QString documentField() const { return frame->documentLabel()->text(); }

    // Opens through "Open(&O)..." as a user would; true when the file became the document.
    bool open(const QString &path)
    {
        // The answer is queued before the trigger, because the action asks for the file while it
        // runs. If the question about unsaved changes stops the action first, the queued path
        // stays unused and the document keeps its old path, which makes the result false. The
        // comparison tells something only when path differs from the file already open.
        prompts.openFiles.enqueue(path);
        action("actionOpen")->trigger();
        return app->doc().filePath() == path;
    }

    // A real edit: deletes the list's first program through its context menu.
    void deleteFirstProgram()
    {
        CQVTListView *list = frame->listView();
        // The runner takes the place of showing the menu, so it must be set before rightClickRow
        // opens one. It stays set on the list afterwards. The list needs at least one row for this
        // helper.
        list->setMenuRunner([](QMenu &menu, const QPoint &) {
            for (QAction *a : menu.actions()) {
                if (a->objectName() == QLatin1StringView("actionDeleteProg"))
                    a->trigger();
            }
        });
        list->selectRow(0);
        list->rightClickRow(0, list->viewport()->mapToGlobal(QPoint(4, 4)));
    }

    // The order of these three members matters. They are destroyed from the last to the first: the
    // frame, which was built on the app, goes before it, and the app, which holds a pointer to the
    // prompts, goes before them.
    FakePrompts prompts;
    std::unique_ptr<CQVTApp> app;
    std::unique_ptr<CMainFrame> frame;
};

// Returns the whole set of marked looks and not the first one found, so that a test can tell no
// mark, one mark and two marks at once apart.
QList<QAction *> checkedLooks(const CMainFrame &frame)
{
    QList<QAction *> checked;
    for (QAction *a : frame.lookActions()) {
        if (a->isChecked())
            checked << a;
    }
    return checked;
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    // This is the relative luminance of the WCAG contrast formula: each channel from 0 to 1 is
    // made linear, then weighted. The weights add up to 1, so black gives 0 and white 1. Mid grey
    // (128, 128, 128) gives about 0.216.
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF())
            + 0.0722 * linear(c.blueF());
    };
    // Taking the larger value over the smaller makes the order of the arguments irrelevant, and
    // the 0.05 keeps the divisor above zero for black. Mid grey on white gives 1.05 / 0.266, about
    // 3.9, which would miss the 4.5 that lookAtStart asks for.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Separators are kept as "-" because they hold positions of their own: the index that removeButton
// takes counts them too.
QStringList buttonNames(const ToolbarCustomizer &bars, const QToolBar *bar)
{
    QStringList names;
    for (const QAction *a : bars.buttons(bar))
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return names;
}

// Returns -1 for a file that is missing or does not load, which keeps that case apart from 0, a
// readable list without programs. unsavedChanges relies on this to show that no file was written.
int programsIn(const QString &path)
{
    // The tables sit inside UserDb itself, which makes it large, so it is put on the heap and not
    // on the stack.
    auto db = std::make_unique<UserDb>();
    EditState es;
    if (!loadDbFile(*db, es, QFile::encodeName(path).toStdString()).ok())
        return -1;
    return db->numProgs();
}

// Walks submenus to any depth and appends to out without clearing it, so one list can gather
// several menus. An entry that opens a submenu is not added itself, only the entries below it.
void collectMenuActions(const QMenu *menu, QList<QAction *> &out)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            collectMenuActions(a->menu(), out);
        else
            out << a;
    }
}

} // namespace

// Each test builds its Run objects inside its own body and lets them go there, while the settings
// and the files folder belong to the class and outlast them. That is what lets a second Run in the
// same test find what the first one stored.
class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void lookAtStart_data();
    void lookAtStart();
    void chosenLookIsNextRunsLook();
    void barsAndWindowSurviveRestart();
    void unsavedChanges_data();
    void unsavedChanges();
    void newChannelList();
    void documentFieldAndCaption();
    void everyCommandHasPrompt();
    void settingsHoldOnlyLookLayoutAndRecentFiles();

private:
    QString path(const QString &name) const { return m_files->filePath(name); }

    // The plain QSettings() objects in the tests read the same store as the editor, and the last
    // test looks for its file under this object's folder.
    TestSettings m_settings;
    // Held by pointer so that init can swap in a new folder; the old one is deleted with its files
    // when it is replaced.
    std::unique_ptr<QTemporaryDir> m_files;
};

// Qt Test calls this before each test function and again before each data row. Without the
// clearing, the look stored by one row of lookAtStart would still be there for the "first run"
// row.
void TestShell::init()
{
    m_settings.clear();
    m_files = std::make_unique<QTemporaryDir>();
}

void TestShell::lookAtStart_data()
{
    // The stored number and the expected look differ in the first row only, where 210 is the
    // default. The last two rows pin down that a number without a menu entry is kept as it is and
    // marks nothing, rather than falling back to 210.
    QTest::addColumn<int>("stored"); // -1: nothing stored, a first run
    QTest::addColumn<int>("look");
    QTest::addColumn<QString>("marked"); // the radio-marked entry; empty: none
    QTest::newRow("first run") << -1 << 210 << QStringLiteral("actionLook210");
    QTest::newRow("Office XP") << 206 << 206 << QStringLiteral("actionLook206");
    QTest::newRow("black") << 216 << 216 << QStringLiteral("actionLook216");
    QTest::newRow("aqua") << 218 << 218 << QStringLiteral("actionLook218");
    QTest::newRow("Windows 7, no entry") << 219 << 219 << QString();
    QTest::newRow("unknown 300") << 300 << 300 << QString();
}

void TestShell::lookAtStart()
{
    QFETCH(int, stored);
    QFETCH(int, look);
    QFETCH(QString, marked);

    if (stored >= 0)
        Settings::setApplicationLook(stored);
    // Checks the starting point: for -1 the key must be truly absent, or the row would test a
    // stored value and not the default.
    QVERIFY(QSettings().contains(Settings::Key::applicationLook) == (stored >= 0));

    Run run;
    // Written back during start-up, unknown values unchanged.
    QCOMPARE(QSettings().value(Settings::Key::applicationLook).toInt(), look);
    QCOMPARE(run.frame->lookCommands()->currentLook(), look);
    // Compares with what AppLooks::colours returns for the same number. For the unknown 300 this
    // only says that palette and table agree, not which colour is used.
    QCOMPARE(QApplication::palette().color(QPalette::Window), AppLooks::colours(look).window);

    // The tree's branch arrows (drawn in its window text colour) stand out from its
    // background, also where the look's window text is light.
    const QPalette tree = run.frame->treeView()->palette();
    // 4.5 is the least contrast WCAG asks for normal text at level AA. On failure the message
    // names the text colour.
    QVERIFY2(contrast(tree.color(QPalette::WindowText), tree.color(QPalette::Base)) >= 4.5,
             qPrintable(tree.color(QPalette::WindowText).name()));

    const QList<QAction *> checked = checkedLooks(*run.frame);
    if (marked.isEmpty()) {
        QVERIFY(checked.isEmpty());
    } else {
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked.first()->objectName(), marked);
    }
}

void TestShell::chosenLookIsNextRunsLook()
{
    {
        // The inner block ends the first run: its frame and app are gone before the next Run is
        // made, so only the settings can carry the look over.
        Run run;
        CQVTListView *list = run.frame->listView();
        // Read before the look changes, so that the later check against it proves the selection
        // colour really moved. Two looks with the same highlight would otherwise let a list that
        // ignored the change pass.
        const QColor before = list->palette().color(QPalette::Inactive, QPalette::Highlight);
        run.action("actionLook217")->trigger();

        QCOMPARE(QSettings().value(Settings::Key::applicationLook).toInt(), 217);
        QCOMPARE(checkedLooks(*run.frame), QList<QAction *>{run.action("actionLook217")});
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 AppLooks::colours(217).window);
        // The list keeps its olive background and black text, and its selection follows the
        // new look also while another pane has the focus.
        const QPalette pal = list->palette();
        QCOMPARE(pal.color(QPalette::Base), QColor(128, 128, 64));
        QCOMPARE(pal.color(QPalette::Text), QColor(Qt::black));
        const QColor highlight = AppLooks::colours(217).highlight;
        QVERIFY(highlight != before);
        QCOMPARE(pal.color(QPalette::Active, QPalette::Highlight), highlight);
        QCOMPARE(pal.color(QPalette::Inactive, QPalette::Highlight), highlight);
        QCOMPARE(pal.color(QPalette::Inactive, QPalette::HighlightedText),
                 AppLooks::colours(217).highlightedText);
        QVERIFY(run.frame->close());
    }
    Run next;
    QCOMPARE(checkedLooks(*next.frame), QList<QAction *>{next.action("actionLook217")});
    QCOMPARE(QApplication::palette().color(QPalette::Window), AppLooks::colours(217).window);
}

void TestShell::barsAndWindowSurviveRestart()
{
    {
        Run run;
        ToolbarCustomizer &bars = run.bars();
        QToolBar *standard = bars.standardToolBar();
        // Every command of the menus is offered, by menu; the recent files are not commands.
        QStringList offered;
        // The comparison below covers names and order, so a command added to a menu, removed or
        // moved needs the same change in the expected text.
        for (const ToolbarCustomizer::Category &c : bars.commandCategories()) {
            QStringList names;
            for (const QAction *a : c.commands)
                names << a->objectName();
            offered << c.title + QStringLiteral(": ") + names.join(QLatin1Char(' '));
        }
        QCOMPARE(offered,
                 qsl({"File: actionNew actionOpen actionOpenSource actionCloseSource "
                      "actionSaveAs actionVersions actionImportTps "
                      "actionImportPrograms actionApplyOrder actionCarryOver "
                      "actionExportDvbv5 actionExportShown actionExportReference "
                      "actionExportPlaylist actionPrintGuide actionExit",
                      "Edit: actionUndo actionRedo actionCut actionCopy actionPaste actionMoveProgUp "
                      "actionMoveProgDown actionFind actionSortProgs actionRenameProgs "
                      "actionSetField actionKeepShown actionDeleteShown",
                      "View: actionStatusBar actionEditHistory actionProblems actionDifferences "
                      "actionLook205 actionLook206 actionLook207 "
                      "actionLook208 actionLook209 actionLook210 actionLook215 actionLook216 "
                      "actionLook217 actionLook218",
                      "Tools: actionCheckList actionRemoveDuplicates actionCompareWith "
                      "actionRefreshTps",
                      "Help: actionHelp actionShortcuts actionAbout"}));

        QToolBar *mine = bars.createUserToolBar(QStringLiteral("Mine"));
        QVERIFY(mine);
        // Position -1 appends: after the two inserts the bar holds actionNew and then
        // actionLook216, as the second run expects.
        QVERIFY(bars.insertButton(mine, -1, run.action("actionNew")));
        QVERIFY(bars.insertButton(mine, -1, run.action("actionLook216")));
        // Positions count from 0 and include separators: open 0, save 1, separator 2, undo 3, redo
        // 4, separator 5, check list 6, separator 7, about 8. The separator at 7 stays, which is
        // why the expected buttons of the next run end with "-".
        QVERIFY(bars.removeButton(standard, 8)); // about
        run.frame->addToolBar(Qt::LeftToolBarArea, mine);
        run.frame->addToolBar(Qt::RightToolBarArea, standard);
        // Turns the status bar off, so its entry in the menu below has no mark and the next run
        // has to start without it.
        run.action("actionStatusBar")->trigger();
        run.frame->resize(900, 640);

        // The bars' context menu: each bar and the status bar with its mark, then customise.
        std::unique_ptr<QMenu> menu(run.frame->createPopupMenu());
        QStringList entries;
        for (QAction *a : menu->actions()) {
            if (!a->isSeparator())
                entries << a->text() + (a->isChecked() ? QStringLiteral(" [x]") : QString());
        }
        QCOMPARE(entries, qsl({"标准 [x]", "Mine [x]", "Status Bar(&S)", "自定义..."}));

        // An open customisation dialog goes with the window instead of keeping the
        // application alive.
        CustomizeDialog *dialog = bars.showCustomizeDialog();
        // The dialog must be visible first, or the check after the close would prove nothing. The
        // pointer is used again once the window has closed, so closing may hide the dialog but
        // must not destroy it on the spot.
        QVERIFY(dialog->isVisible());
        QVERIFY(run.frame->close());
        QVERIFY(!dialog->isVisible());
    }

    Run next;
    ToolbarCustomizer &bars = next.bars();
    QToolBar *standard = bars.standardToolBar();
    const QList<QToolBar *> users = bars.userToolBars();
    QCOMPARE(users.size(), 1);
    QToolBar *mine = users.first();
    QCOMPARE(mine->windowTitle(), QStringLiteral("Mine"));
    QCOMPARE(buttonNames(bars, mine), qsl({"actionNew", "actionLook216"}));
    QCOMPARE(buttonNames(bars, standard),
             qsl({"actionOpen", "actionSaveAs", "-", "actionUndo", "actionRedo", "-",
                  "actionCheckList", "-"}));
    // The customise button is the last action of the bar, yet buttons() leaves it out, as the two
    // names found for this bar above show.
    QCOMPARE(mine->actions().last(), next.action("actionCustomize"));
    QCOMPARE(next.frame->toolBarArea(mine), Qt::LeftToolBarArea);
    QCOMPARE(next.frame->toolBarArea(standard), Qt::RightToolBarArea);
    // isHidden tells whether the bar itself was hidden, whatever the state of its window;
    // isVisible would also be false if the window were not shown.
    QVERIFY(next.frame->statusBar()->isHidden());
    QVERIFY(!next.action("actionStatusBar")->isChecked());
    QCOMPARE(next.frame->size(), QSize(900, 640));

    // The status bar comes back through its entry, and the panes give the room back.
    const int listHeight = next.frame->listView()->height();
    next.action("actionStatusBar")->trigger();
    QVERIFY(!next.frame->statusBar()->isHidden());
    // The layout gives out the room again in the event loop, not inside trigger(), so the check is
    // retried until the list has shrunk.
    QTRY_VERIFY(next.frame->listView()->height() < listHeight);
}

void TestShell::unsavedChanges_data()
{
    QTest::addColumn<QString>("way"); // close, exit, open, recent, new
    QTest::addColumn<QString>("answer"); // clean (nothing to ask), discard, cancel, save ...
    QTest::addColumn<bool>("goesOn");

    struct Answer
    {
        const char *name;
        bool goesOn;
    };
    // Whether the action goes on depends on the answer alone, not on the way out. Five ways times
    // six answers give 30 rows, with names such as "close, save fails".
    const Answer answers[] = {
        {"clean", true},       {"discard", true},       {"cancel", false},
        {"save", true},        {"save fails", false},   {"save cancelled", false},
    };
    for (const char *way : {"close", "exit", "open", "recent", "new"}) {
        for (const Answer &a : answers) {
            QTest::addRow("%s, %s", way, a.name)
                << QString::fromLatin1(way) << QString::fromLatin1(a.name) << a.goesOn;
        }
    }
}

void TestShell::unsavedChanges()
{
    QFETCH(QString, way);
    QFETCH(QString, answer);
    QFETCH(bool, goesOn);

    // b.bin holds one other program; a.bin the small list, opened last, so the recent
    // files are a.bin, b.bin.
    DbBuilder other;
    other.prog(other.tp(other.sat(QStringLiteral("Hotbird")), QStringLiteral("Tp H"), 10992),
               QStringLiteral("Rai 1"));
    other.write(path(QStringLiteral("b.bin")));
    DbBuilder small = smallList();
    small.write(path(QStringLiteral("a.bin")));
    const QString a = path(QStringLiteral("a.bin"));
    const QString b = path(QStringLiteral("b.bin"));
    const QString saved = path(QStringLiteral("saved.bin"));

    Run run;
    QVERIFY(run.open(b));
    QVERIFY(run.open(a));
    // Makes sure the second recent entry is b.bin, since the "recent" rows trigger it later and
    // count on leaving a.bin for another file.
    QCOMPARE(run.action("actionRecentFile2")->data().toString(), b);
    if (answer != QLatin1StringView("clean")) {
        run.deleteFirstProgram();
        QVERIFY(run.app->doc().isModified());
    }
    // Counted after the edit, so these are the numbers a saved file must hold and a refused exit
    // must leave in place.
    const int programs = run.app->db().numProgs();
    const int rows = run.frame->listView()->model().rowCount();

    if (answer == QLatin1StringView("discard"))
        run.prompts.saveChoices.enqueue(SaveChoice::Discard);
    else if (answer == QLatin1StringView("cancel"))
        run.prompts.saveChoices.enqueue(SaveChoice::Cancel);
    else if (answer.startsWith(QLatin1StringView("save")))
        run.prompts.saveChoices.enqueue(SaveChoice::Save);
    // Only two of the three save answers queue a file. "save fails" names a folder that does not
    // exist, so the write cannot succeed. "save cancelled" queues nothing, and the save prompt
    // then ends without a file.
    if (answer == QLatin1StringView("save"))
        run.prompts.saveFiles.enqueue(saved);
    else if (answer == QLatin1StringView("save fails"))
        run.prompts.saveFiles.enqueue(path(QStringLiteral("no such folder/saved.bin")));

    // Opening b.bin and a.bin above has already counted two open prompts, so only the difference
    // from here on belongs to the way under test.
    const int openAskedBefore = run.prompts.openAsked;
    bool wentOn = false;
    if (way == QLatin1StringView("close")) {
        wentOn = run.frame->close();
    } else if (way == QLatin1StringView("exit")) {
        run.action("actionExit")->trigger();
        // trigger() returns nothing, so a window that is gone stands for the exit having happened.
        wentOn = !run.frame->isVisible();
    } else if (way == QLatin1StringView("open")) {
        wentOn = run.open(b);
    } else if (way == QLatin1StringView("recent")) {
        run.action("actionRecentFile2")->trigger();
        wentOn = run.app->doc().filePath() == b;
    } else {
        QTest::keyClick(run.frame.get(), Qt::Key_N, Qt::ControlModifier);
        // Both parts are needed: the path alone could be cleared while the old programs stayed in
        // the tables.
        wentOn = run.app->doc().filePath().isEmpty() && run.app->db().numProgs() == 0;
    }

    QCOMPARE(wentOn, goesOn);
    QCOMPARE(run.prompts.saveChangesAsked, answer == QLatin1StringView("clean") ? 0 : 1);
    // Open asks about the changes before it shows the file dialog: a list the user keeps
    // (cancel, or a save that did not happen) shows none.
    QCOMPARE(run.prompts.openAsked - openAskedBefore,
             way == QLatin1StringView("open") && goesOn ? 1 : 0);
    // All three save answers reach the file prompt once, also the ones that end without a file.
    QCOMPARE(run.prompts.saveAsked, answer.startsWith(QLatin1StringView("save")) ? 1 : 0);
    // Only a save that was asked for and succeeded writes a file, with the edited list.
    QCOMPARE(programsIn(saved), answer == QLatin1StringView("save") ? programs : -1);
    if (answer == QLatin1StringView("save fails")) {
        QCOMPARE(run.prompts.messages.size(), 1);
        QVERIFY(run.prompts.messages.first().text.startsWith(
            QStringLiteral("Failed to generate userdb")));
    }
    // The layout is stored only by a window that really closes.
    if (way == QLatin1StringView("close") || way == QLatin1StringView("exit"))
        QCOMPARE(QSettings().contains(Settings::Key::windowState), goesOn);

    // A way out that was stopped must leave no trace. The star in the file field and isModified()
    // are both checked, because the user must still be asked the next time.
    if (!goesOn) {
        // Everything as it was: the window, the file, the edit, the tables and the list.
        QVERIFY(run.frame->isVisible());
        QCOMPARE(run.app->doc().filePath(), a);
        QVERIFY(run.app->doc().isModified());
        QCOMPARE(run.documentField(), QStringLiteral("a.bin *"));
        QCOMPARE(run.app->db().numProgs(), programs);
        QCOMPARE(run.frame->listView()->model().rowCount(), rows);
    }
}

void TestShell::newChannelList()
{
    DbBuilder b = smallList();
    b.write(path(QStringLiteral("a.bin")));
    Run run;
    QVERIFY(run.open(path(QStringLiteral("a.bin"))));

    // Leave every piece of state away from its start: a satellite filter, the TV type, a
    // selection, a next transponder id and an edit mode.
    CQVTTreeView *tree = run.frame->treeView();
    CQVTFormView *form = run.frame->formView();
    CQVTListView *list = run.frame->listView();
    tree->clickItem(tree->satItem(1));
    form->tvButton()->click();
    list->selectRow(0);
    // A reference into the app, read again after Ctrl+N. The new list therefore has to reset this
    // object in place.
    EditState &es = run.app->editState();
    es.u8EditMode = EditMode::MoveTp;
    es.u32CurIndex = 2;
    // These checks prove that the state really left its starting values; without them the checks
    // after Ctrl+N could pass although nothing had been reset. A mask of 1 is the TV type alone,
    // and 3 is TV and radio together.
    QCOMPARE(es.u32FilterSatId, 1u);
    QCOMPARE(es.u8ProgTypeMask, uint8_t(1));
    QCOMPARE(es.u32SelProgKeys.size(), std::size_t(1));
    QVERIFY(es.u32NextTpId != 0);

    QTest::keyClick(run.frame.get(), Qt::Key_N, Qt::ControlModifier);

    // Nothing was modified, so nothing was asked.
    QCOMPARE(run.prompts.saveChangesAsked, 0);
    auto empty = std::make_unique<UserDb>();
    // Compares the whole structure with a freshly made one, so an old record left behind beyond a
    // count of zero would fail too.
    QVERIFY(std::memcmp(&run.app->db(), empty.get(), sizeof(UserDb)) == 0);
    QCOMPARE(es.u8EditMode, uint8_t(0));
    QCOMPARE(es.u32CurIndex, 0u);
    QCOMPARE(es.u32CurTpCount, 0u);
    QCOMPARE(es.u32NextTpId, 0u);
    QCOMPARE(es.u32FilterSatId, kFilterAll);
    QCOMPARE(es.u32FilterTpId, kFilterAll);
    QCOMPARE(es.u8ProgTypeMask, uint8_t(3));
    QVERIFY(es.u32SelProgKeys.empty());

    QCOMPARE(tree->model()->rowCount(), 1);
    QCOMPARE(tree->rootItem().data().toString(), QStringLiteral("All Service"));
    QCOMPARE(tree->model()->rowCount(tree->rootItem()), 0);
    QCOMPARE(list->model().rowCount(), 0);
    // The columns do not depend on the rows: an empty list keeps its 17, in the model and in the
    // header.
    QCOMPARE(list->model().columnCount(), 17);
    QCOMPARE(list->horizontalHeader()->count(), 17);
    QVERIFY(form->tvRadioButton()->isChecked());
    for (QLabel *counter : {form->satCounter(), form->tvCounter(), form->radioCounter(),
                            form->tvRadioCounter(), form->tpCounter()})
        QCOMPARE(counter->text(), QStringLiteral("0"));
    QCOMPARE(run.app->doc().filePath(), QString());
    QVERIFY(!run.app->doc().isModified());
    QCOMPARE(run.documentField(), QStringLiteral("Untitled"));

    // The empty list is a working one: the radio filter lists nothing, and a file opens.
    form->radioButton()->click();
    // The list was empty before the click as well, so what this shows is that filtering without
    // programs works. Opening the file next must bring its two rows back in spite of the radio
    // filter just chosen.
    QCOMPARE(list->model().rowCount(), 0);
    QVERIFY(run.open(path(QStringLiteral("a.bin"))));
    QCOMPARE(list->model().rowCount(), 2);
}

void TestShell::documentFieldAndCaption()
{
    DbBuilder b = smallList();
    b.write(path(QStringLiteral("userdb.bin")));
    Run run;
    // The texts are gathered step by step and compared once, so a failure is judged against the
    // whole sequence: the star comes with the edit and goes with the save, which also takes over
    // the new file name.
    QStringList seen{run.documentField()};
    QVERIFY(run.open(path(QStringLiteral("userdb.bin"))));
    seen << run.documentField();
    run.deleteFirstProgram();
    seen << run.documentField();
    run.prompts.saveFiles.enqueue(path(QStringLiteral("copy.bin")));
    QVERIFY(run.frame->saveDocument());
    seen << run.documentField();
    QCOMPARE(seen, qsl({"Untitled", "userdb.bin", "userdb.bin *", "copy.bin"}));
    QCOMPARE(run.frame->documentLabel()->toolTip(),
             QDir::toNativeSeparators(path(QStringLiteral("copy.bin"))));
    QVERIFY(run.frame->documentLabel()->isVisible());
    // The caption does not name the file, even with one open; that is left to the status bar's
    // field.
    QCOMPARE(run.frame->windowTitle(), QStringLiteral("Velorin"));
}

void TestShell::everyCommandHasPrompt()
{
    Run run;
    // A user bar adds its own entry to the bars' context menu, which is then checked with the
    // rest.
    run.bars().createUserToolBar(QStringLiteral("Mine"));
    QList<QAction *> commands;
    for (QAction *top : run.frame->menuBar()->actions())
        collectMenuActions(top->menu(), commands);
    // Many commands come in a second time here, after the menus. That does no harm, as the list is
    // only searched for entries without a prompt.
    for (QToolBar *bar : run.bars().toolBars())
        commands << run.bars().buttons(bar) << run.bars().customizeAction();
    std::unique_ptr<QMenu> barsMenu(run.frame->createPopupMenu());
    collectMenuActions(barsMenu.get(), commands);

    QStringList missing;
    for (QAction *a : std::as_const(commands)) {
        if (!a->isSeparator() && a->statusTip().isEmpty())
            missing << a->text();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    QCOMPARE(run.action("actionLook209")->statusTip(),
             QStringLiteral("将应用程序外观设为“Visual Studio 2005”"));
}

void TestShell::settingsHoldOnlyLookLayoutAndRecentFiles()
{
    DbBuilder b = smallList();
    b.write(path(QStringLiteral("a.bin")));
    {
        Run run;
        QVERIFY(run.open(path(QStringLiteral("a.bin"))));
        // From here on the run touches state that must not be stored, such as the edit, the TV
        // filter and the chosen satellite, along with state that may be, such as the look and the
        // bars.
        run.deleteFirstProgram();
        run.frame->formView()->tvButton()->click();
        run.frame->treeView()->clickItem(run.frame->treeView()->satItem(0));
        run.action("actionLook206")->trigger();
        run.bars().createUserToolBar();
        run.prompts.saveFiles.enqueue(path(QStringLiteral("saved.bin")));
        // Saving clears the modified mark, so the close below has nothing to ask and no answer is
        // queued for it.
        run.action("actionSaveAs")->trigger();
        QVERIFY(run.frame->close());
    }

    // These keys are allowed, not required; the three that must be present are checked after the
    // loop.
    const QStringList exact = {Settings::Key::applicationLook, Settings::Key::windowGeometry,
                               Settings::Key::windowState, Settings::Key::statusBarVisible,
                               Settings::Key::standardToolBarButtons,
                               Settings::Key::recentFiles, Settings::Key::listColumns,
                               Settings::Key::language};
    const QStringList groups = {Settings::Key::userToolBars, Settings::Key::buttonImages};
    const QStringList keys = QSettings().allKeys();
    for (const QString &key : keys) {
        const bool known = exact.contains(key)
            || std::any_of(groups.begin(), groups.end(), [&](const QString &g) {
                   // The slash ties the match to the group itself: a key that merely begins with
                   // the same letters is reported as unknown.
                   return key.startsWith(g + QLatin1Char('/'));
               });
        QVERIFY2(known, qPrintable(key));
    }
    for (QLatin1StringView key : {Settings::Key::applicationLook, Settings::Key::windowState,
                               Settings::Key::recentFiles})
        QVERIFY2(keys.contains(key), qPrintable(key));

    // One settings file, the editor's own.
    QStringList files;
    // Searches the folder with its subfolders and compares relative paths, so the result does not
    // depend on where the settings folder lies, and a second file at any depth fails the test.
    QDirIterator it(m_settings.folder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(m_settings.folder()).relativeFilePath(it.next());
    QCOMPARE(files, qsl({"Velorin/Velorin.ini"}));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
