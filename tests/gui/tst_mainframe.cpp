// The main window: caption, panes, menus, keys, toolbar, status bar, about box, and how a
// keyboard or screen-reader user reaches everything.

#include "helpers/MainRoadFixture.h"

#include <QLineEdit>
#include "commands/AppLooks.h"
#include "app/CustomizeDialog.h"
#include "settings/Settings.h"
#include "app/ToolbarCustomizer.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QAccessible>
#include <QCheckBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include <functional>

namespace {

QStringList visibleTexts(const QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions()) {
        if (a->isVisible() && !a->isSeparator())
            texts << a->text();
    }
    return texts;
}

QMenu *topMenu(const MainRoad &r, const char *objectName)
{
    return r.frame->menuBar()->findChild<QMenu *>(QString::fromLatin1(objectName));
}

// The access keys of a menu's entries that two or more entries share: Alt+letter then only
// cycles between them instead of running one.
QStringList sharedAccessKeys(const QMenu *menu)
{
    QMap<QChar, QStringList> byKey;
    for (QAction *a : menu->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        const QString text = a->text();
        for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size();
             i = text.indexOf(u'&', i + 2)) {
            if (text[i + 1] != u'&') {
                byKey[text[i + 1].toUpper()] << text;
                break;
            }
        }
    }
    QStringList shared;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            shared << it.value().join(QStringLiteral(" / "));
    }
    return shared;
}

} // namespace

class TestMainFrame : public QObject
{
    Q_OBJECT

private slots:
    void captionAndPanes();
    void menusAndKeys();
    void statusPrompts_data();
    void statusPrompts();
    void appearanceLooks();
    void disabledEditKeys();
    void toolbar();
    void statusBar();
    void aboutBox();
    void keyboardAndAccessibility();
    void accessibleNamesHoldTheVisibleText();
    void everyDialogNamesEveryControl();
    void hiddenToolbarsComeBackFromTheViewMenu();
    void customizeDialogShowsWholeEntriesAndMarksTheImage();
    void focusShowsOnTheFilterBarInEveryLook_data();
    void focusShowsOnTheFilterBarInEveryLook();
    void filterBarNeverClips_data();
    void filterBarNeverClips();
};

void TestMainFrame::captionAndPanes()
{
    MainRoad r;
    QCOMPARE(r.frame->windowTitle(), QStringLiteral("Velorin"));
    // The icon follows the first frame.
    QTRY_VERIFY(!r.frame->windowIcon().isNull());

    // The tree takes a fifth of the width, the filter bar 50 pixels (more when its rows
    // need it: it never clips them), the list the rest.
    const int w = r.frame->mainSplitter()->width();
    QVERIFY2(qAbs(r.tree()->width() - w / 5) <= r.frame->mainSplitter()->handleWidth() + 1,
             qPrintable(QStringLiteral("%1 of %2").arg(r.tree()->width()).arg(w)));
    QVERIFY(r.form()->height() >= 50);
    QVERIFY2(r.form()->height() >= r.form()->sizeHint().height(),
             qPrintable(QStringLiteral("%1 < %2").arg(r.form()->height())
                            .arg(r.form()->sizeHint().height())));
    QCOMPARE(r.list()->parentWidget(), r.frame->rightSplitter());
    QVERIFY(r.list()->y() > r.form()->y());

    // Making the window larger gives the room to the list.
    const int barHeight = r.form()->height();
    r.frame->resize(r.frame->width() + 100, r.frame->height() + 100);
    QTRY_COMPARE(r.form()->height(), barHeight);
}

void TestMainFrame::menusAndKeys()
{
    MainRoad r;
    QStringList top;
    for (QAction *a : r.frame->menuBar()->actions())
        top << a->text();
    QCOMPARE(top, qsl({"File(&F)", "Edit(&E)", "View(&V)", "Tools(&T)", "Help(&H)"}));
    QCOMPARE(visibleTexts(topMenu(r, "menuFile")),
             qsl({"New(&N)", "Open(&O)...", "Open &Source List...", "Close Source List",
                  "Save As(&A)...", "Versions...",
                  "&Import Transponders...", "Import &Programs...", "Apply Order &From...",
                  "Carry Over My Work...", "Export for &Linux DVB...",
                  "Export S&hown Programs...", "Export &Reference List...",
                  "Export Pla&ylist...", "Print Channel &Guide...", "Recent files",
                  "Exit(&X)"}));
    QVERIFY(!r.frame->action(QStringLiteral("actionRecentNone"))->isEnabled());
    QCOMPARE(visibleTexts(topMenu(r, "menuEdit")),
             qsl({"Undo", "Redo", "Cut", "Copy", "Paste", "Move Up", "Move Down",
                  "&Find Programs", "Sort Programs...", "Rena&me Programs...", "&Set Field...",
                  "&Keep Only Shown", "Delete S&hown"}));
    QCOMPARE(visibleTexts(topMenu(r, "menuView")),
             qsl({"Status Bar(&S)", "Edit History", "Problems", "Differences", "Toolbars(&T)",
                  "Aplication Appearance(&A)", "Language(&L)"}));
    QCOMPARE(visibleTexts(topMenu(r, "menuTools")),
             qsl({"Check List", "Remove &Duplicates...", "Compare &With...",
                  "Re&fresh Transponders..."}));
    QCOMPARE(visibleTexts(topMenu(r, "menuHelp")),
             qsl({"Velorin &Help", "&Keyboard Shortcuts", "About QVT(&A)..."}));
    for (const char *name : {"menuFile", "menuEdit", "menuView", "menuTools", "menuHelp"})
        QVERIFY2(sharedAccessKeys(topMenu(r, name)).isEmpty(),
                 qPrintable(sharedAccessKeys(topMenu(r, name)).join(u'\n')));

    QCOMPARE(r.frame->action(QStringLiteral("actionNew"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(r.frame->action(QStringLiteral("actionOpen"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(r.frame->action(QStringLiteral("actionSaveAs"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_S));

    // Ctrl+O runs Open (the prompts answer "cancel").
    QTest::keyClick(r.frame.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(r.prompts.openAsked, 1);

    QAction *statusBar = r.frame->action(QStringLiteral("actionStatusBar"));
    QVERIFY(statusBar->isCheckable() && statusBar->isChecked());
    const int listHeight = r.list()->height();
    statusBar->trigger();
    QVERIFY(r.frame->statusBar()->isHidden());
    QTRY_VERIFY(r.list()->height() > listHeight);
    statusBar->trigger();
    QVERIFY(!r.frame->statusBar()->isHidden());

    // Exit closes the window.
    r.frame->action(QStringLiteral("actionExit"))->trigger();
    QVERIFY(!r.frame->isVisible());
}

void TestMainFrame::statusPrompts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("toolTip"); // empty: not checked
    QTest::newRow("open") << QStringLiteral("actionOpen") << QStringLiteral("打开现有文档")
                          << QStringLiteral("Open");
    QTest::newRow("save") << QStringLiteral("actionSaveAs") << QStringLiteral("保存活动文档")
                          << QStringLiteral("Save");
    QTest::newRow("about") << QStringLiteral("actionAbout")
                           << QStringLiteral("显示程序信息、版本号和版权信息")
                           << QStringLiteral("关于");
    QTest::newRow("exit") << QStringLiteral("actionExit")
                          << QStringLiteral("退出应用程序；提示保存文档") << QString();
    QTest::newRow("status bar") << QStringLiteral("actionStatusBar")
                                << QStringLiteral("显示或隐藏状态栏") << QString();
}

void TestMainFrame::statusPrompts()
{
    QFETCH(QString, action);
    QFETCH(QString, prompt);
    QFETCH(QString, toolTip);

    MainRoad r;
    QAction *a = r.frame->action(action);
    QVERIFY(a);
    QCOMPARE(a->statusTip(), prompt);
    if (!toolTip.isEmpty())
        QCOMPARE(a->toolTip(), toolTip);

    // What a highlighted menu entry does: its prompt replaces "就绪" until it is left.
    QLabel *ready = r.frame->statusBar()->findChild<QLabel *>(QStringLiteral("statusReady"));
    QVERIFY(ready->isVisible());
    // A highlighted menu entry sends its prompt to the menu bar that opened its menu.
    a->showStatusText(r.frame->menuBar());
    QCOMPARE(r.frame->statusBar()->currentMessage(), prompt);
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(r.frame.get(), &leave);
    QCOMPARE(r.frame->statusBar()->currentMessage(), QString());
    QVERIFY(ready->isVisible());
}

void TestMainFrame::appearanceLooks()
{
    MainRoad r;
    QMenu *looks = r.frame->findChild<QMenu *>(QStringLiteral("menuAppLook"));
    QMenu *office = r.frame->findChild<QMenu *>(QStringLiteral("menuOffice2007"));
    QVERIFY(looks && office);
    QCOMPARE(visibleTexts(looks),
             qsl({"Windows 2000(&2)", "Office XP(&X)", "Windows XP(&W)", "Office 2003(&3)",
                  "Visual Studio 200&5", "Visual Studio 200&8", "Office 2007(&7)"}));
    QCOMPARE(visibleTexts(office),
             qsl({"Blue Style(&B)", "Black Style(&L)", "Silvery Style(&S)", "Aqua Green(&A)"}));

    QList<int> ids;
    QStringList checked;
    for (QAction *a : r.frame->lookActions()) {
        ids << a->data().toInt();
        QCOMPARE(a->objectName(), QStringLiteral("actionLook%1").arg(a->data().toInt()));
        QVERIFY(a->isCheckable());
        if (a->isChecked())
            checked << a->objectName();
    }
    QCOMPARE(ids, (QList<int>{205, 206, 207, 208, 209, 210, 215, 216, 217, 218}));
    QCOMPARE(checked, qsl({"actionLook210"}));

    r.frame->action(QStringLiteral("actionLook217"))->trigger();
    QVERIFY(r.frame->action(QStringLiteral("actionLook217"))->isChecked());
    QVERIFY(!r.frame->action(QStringLiteral("actionLook210"))->isChecked());
}

void TestMainFrame::disabledEditKeys()
{
    MainRoad r;
    const QList<QPair<const char *, QList<QKeySequence>>> keys = {
        {"actionUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z),
                        QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {"actionCut", {QKeySequence(Qt::CTRL | Qt::Key_X),
                       QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
        {"actionCopy", {QKeySequence(Qt::CTRL | Qt::Key_C),
                        QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {"actionPaste", {QKeySequence(Qt::CTRL | Qt::Key_V),
                         QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
    };
    for (const auto &[name, shortcuts] : keys) {
        QAction *a = r.frame->action(QString::fromLatin1(name));
        QVERIFY2(a, name);
        QVERIFY2(!a->isEnabled(), name);
        QCOMPARE(a->shortcuts(), shortcuts);
    }
}

void TestMainFrame::toolbar()
{
    MainRoad r;
    QToolBar *bar = r.frame->findChild<QToolBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->windowTitle(), QStringLiteral("标准"));
    // Open, save, undo, redo, check, about, separated by job, and the customise button
    // last.
    const QList<QAction *> buttons = bar->actions();
    QCOMPARE(buttons.size(), 10);
    QCOMPARE(buttons.at(0), r.frame->action(QStringLiteral("actionOpen")));
    QCOMPARE(buttons.at(1), r.frame->action(QStringLiteral("actionSaveAs")));
    QVERIFY(buttons.at(2)->isSeparator());
    QCOMPARE(buttons.at(3), r.frame->action(QStringLiteral("actionUndo")));
    QCOMPARE(buttons.at(4), r.frame->action(QStringLiteral("actionRedo")));
    QVERIFY(buttons.at(5)->isSeparator());
    QCOMPARE(buttons.at(6), r.frame->action(QStringLiteral("actionCheckList")));
    QVERIFY(buttons.at(7)->isSeparator());
    QCOMPARE(buttons.at(8), r.frame->action(QStringLiteral("actionAbout")));
    QCOMPARE(buttons.at(9), r.frame->action(QStringLiteral("actionCustomize")));
    QCOMPARE(buttons.at(9)->text(), QStringLiteral("自定义..."));
    for (int i : {0, 1, 3, 4, 6, 8, 9}) {
        QVERIFY(!buttons.at(i)->icon().isNull());
        QVERIFY(!buttons.at(i)->icon().pixmap(16, 16).isNull());
    }
    // Every file command's icon has vivid colour, as a command that can be used does; a
    // pale grey image reads as a disabled button.
    for (const char *name : {"actionNew", "actionOpen", "actionSaveAs"}) {
        const QImage image =
            r.frame->action(QString::fromLatin1(name))->icon().pixmap(16, 16).toImage();
        int vivid = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                vivid += c.alpha() > 200 && c.hsvSaturation() > 120 && c.value() > 120;
            }
        }
        QVERIFY2(vivid >= 8, name);
    }
}

void TestMainFrame::statusBar()
{
    MainRoad r;
    QStatusBar *bar = r.frame->statusBar();
    QStringList texts;
    for (const char *name : {"statusReady", "statusCap", "statusNum", "statusScrl"}) {
        QLabel *label = bar->findChild<QLabel *>(QString::fromLatin1(name));
        QVERIFY2(label && label->isVisible(), name);
        texts << label->text();
    }
    QCOMPARE(texts, qsl({"就绪", "CAP", "NUM", "SCRL"}));
    // The ready text renders with real glyphs, wider than two replacement boxes would be
    // only if a font has them; at least it must not be empty.
    QVERIFY(bar->findChild<QLabel *>(QStringLiteral("statusReady"))->sizeHint().width() > 0);
}

void TestMainFrame::aboutBox()
{
    MainRoad r;
    QString title;
    QStringList labels;
    QStringList buttons;
    bool hasIcon = false;
    r.prompts.dialogHandlers.enqueue([&](QDialog &dialog) {
        title = dialog.windowTitle();
        for (QLabel *l : dialog.findChildren<QLabel *>()) {
            if (!l->text().isEmpty())
                labels << l->text();
            if (!l->pixmap().isNull())
                hasIcon = true;
        }
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            buttons << b->text();
        dialog.accept();
        return int(QDialog::Accepted);
    });
    r.frame->action(QStringLiteral("actionAbout"))->trigger();

    QCOMPARE(r.prompts.dialogsShown, 1);
    QCOMPARE(title, QStringLiteral("About QVT"));
    QCOMPARE(labels, qsl({"QVT\xEF\xBC\x8CV1.12_1506D"})); // full-width comma U+FF0C
    QCOMPARE(buttons, qsl({"OK"}));
    QVERIFY(hasIcon);
}

void TestMainFrame::keyboardAndAccessibility()
{
    MainRoad r;
    QApplication::setActiveWindow(r.frame.get());
    QVERIFY(QTest::qWaitForWindowActive(r.frame.get()));
    QCOMPARE(QApplication::focusWidget(), r.tree());

    QCOMPARE(r.tree()->accessibleName(), QStringLiteral("Satellites and transponders"));
    QCOMPARE(r.list()->accessibleName(), QStringLiteral("Programs"));
    for (QRadioButton *b :
         {r.form()->tvButton(), r.form()->radioButton(), r.form()->tvRadioButton()})
        QVERIFY(!b->accessibleName().isEmpty());

    // Tab follows the layout: tree, the filter buttons (one stop, at the checked button, as
    // in a radio group), the find field, its free-to-air box, list; the arrow keys move the
    // choice inside the group.
    QList<QWidget *> order;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    QCOMPARE(order, (QList<QWidget *>{r.form()->tvRadioButton(),
                                      r.form()->findEdit(), r.form()->freeToAirCheck(),
                                      r.list(), r.tree()}));
    QTest::keyClick(r.tree(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), r.form()->radioButton());
    QVERIFY(r.form()->radioButton()->isChecked());
    QCOMPARE(r.es().u8ProgTypeMask, uint8_t(2));

    // F6 moves between the panes: the filter bar's checked button, the list, the tree.
    r.tree()->setFocus();
    QTest::keyClick(r.frame.get(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), r.form()->radioButton());
    QTest::keyClick(r.frame.get(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), r.list());
    QTest::keyClick(r.frame.get(), Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), r.form()->radioButton());

    // Space on a focused filter button chooses it.
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    r.form()->tvButton()->setFocus();
    QTest::keyClick(r.form()->tvButton(), Qt::Key_Space);
    QCOMPARE(r.es().u8ProgTypeMask, uint8_t(1));
    QCOMPARE(r.names(), qsl({"ZDF", "Arte", "中央电视台", "CCTV-4"}));
}

namespace {

// The text a control shows, as a person reads it (no mnemonic marker, no trailing colon).
QString shownText(QObject *object)
{
    QString text;
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        text = button->text();
    else if (auto *label = qobject_cast<QLabel *>(object))
        text = label->textFormat() == Qt::RichText ? QString() : label->text();
    text.remove(u'&');
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// Walks the accessibility tree under root, as a screen reader does, and lists every control
// whose name does not hold the text it shows. Counts the controls it looked at.
void checkNames(QWidget *root, QStringList &wrong, int &checked)
{
    std::function<void(QAccessibleInterface *, int)> walk = [&](QAccessibleInterface *a,
                                                                 int depth) {
        if (!a || depth > 30)
            return;
        const QAccessible::Role role = a->role();
        auto *widget = qobject_cast<QWidget *>(a->object());
        if (widget && widget->isVisible()
            && (role == QAccessible::PushButton || role == QAccessible::RadioButton
                || role == QAccessible::CheckBox || role == QAccessible::StaticText)) {
            const QString shown = shownText(widget);
            if (!shown.isEmpty()) {
                ++checked;
                const QString name = a->text(QAccessible::Name);
                if (!name.contains(shown))
                    wrong << QStringLiteral("%1 shows \"%2\", named \"%3\"")
                                 .arg(widget->objectName(), shown, name);
            }
        }
        // The rows of the big views are data, not controls.
        if (role == QAccessible::Table || role == QAccessible::Tree || role == QAccessible::List)
            return;
        for (int i = 0; i < a->childCount(); ++i)
            walk(a->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(root), 0);
}


// Every control of a dialog that a keyboard reaches, as a screen reader names it: a name of
// its own, not just what it holds ("Upper case" alone does not say which list it is).
void checkControlNames(QWidget *dialog, QStringList &wrong, int &checked)
{
    const QString title = dialog->windowTitle();
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus || w->focusProxy())
            continue;
        // The line edit inside a combo or spin box is part of its owner.
        if (qobject_cast<QComboBox *>(w->parentWidget())
            || qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        const QString name = a ? a->text(QAccessible::Name).trimmed() : QString();
        const QString value = a ? a->text(QAccessible::Value).trimmed() : QString();
        const QString what = QStringLiteral("%1: %2 \"%3\"").arg(
            title, QString::fromLatin1(w->metaObject()->className()), w->objectName());
        ++checked;
        if (name.isEmpty())
            wrong << what + u" has no name"_qs;
        // A table's value is its name; a box's value is what it holds.
        else if (name == value
                 && (a->role() == QAccessible::ComboBox || a->role() == QAccessible::EditableText
                     || a->role() == QAccessible::SpinBox))
            wrong << what + u" is named only by its value \""_qs + value + u'"';
    }
}
} // namespace

// Whatever shows a text is named by it, so a screen reader says what the eye reads and a
// speech-control user finds the control by its words: the main window and every dialog.
void TestMainFrame::accessibleNamesHoldTheVisibleText()
{
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    QStringList wrong;
    int checked = 0;
    checkNames(r.frame.get(), wrong, checked);
    QVERIFY2(checked >= 15, qPrintable(QString::number(checked)));

    const auto lookAt = [&](QDialog &d) {
        d.show();
        QCoreApplication::processEvents();
        const int before = checked;
        checkNames(&d, wrong, checked);
        if (checked == before)
            wrong << d.windowTitle() + u": nothing checked"_qs;
        d.reject();
        return int(QDialog::Rejected);
    };
    struct Dialog
    {
        const char *action;
        QModelIndex item;
    };
    r.tree()->expandAll();
    const Dialog dialogs[] = {
        {"actionEditSat", r.satItem(0)}, {"actionMoveSat", r.satItem(0)},
        {"actionEditTp", r.tpItem(1, 0)}, {"actionMoveTp", r.tpItem(1, 0)},
    };
    for (const auto &d : dialogs) {
        r.clickTree(d.item);
        r.prompts.dialogHandlers.enqueue(lookAt);
        r.frame->action(QString::fromLatin1(d.action))->trigger();
    }
    for (const char *action : {"actionEditProg", "actionMoveProg", "actionAbout"}) {
        // A program command spends the selection: each one gets its own.
        r.clickList(0);
        r.prompts.dialogHandlers.enqueue(lookAt);
        r.frame->action(QString::fromLatin1(action))->trigger();
    }
    QCOMPARE(r.prompts.dialogsShown, 7);
    CustomizeDialog *customize =
        r.frame->findChild<ToolbarCustomizer *>()->showCustomizeDialog();
    checkNames(customize, wrong, checked);
    customize->close();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// Each dialog the menus open, as a screen reader reads it: every control it can reach is
// named by its label. The dialogs that read a file first get one to read.
void TestMainFrame::everyDialogNamesEveryControl()
{
    MainRoad r;
    DbBuilder b = smallList();
    // A program stored twice, so Remove Duplicates has a list to show.
    b.prog(0, QStringLiteral("ZDF"), 1, 101);
    QVERIFY(r.openBuilt(b));
    DbBuilder other = smallList();
    other.write(r.path(QStringLiteral("other.bin")));
    {
        QFile scan(r.path(QStringLiteral("scan.conf")));
        QVERIFY(scan.open(QIODevice::WriteOnly));
        scan.write("Das Erste HD;ARD:11494:H:S19.2E:22000:5101:5102:0:0:10301:1:1019:0\n"
                   "Radio:11836:V:S19.2E:27500:0:1101:0:0:28385:1:1101:0\n");
    }
    r.tree()->expandAll();

    QStringList wrong;
    QStringList seen;
    int checked = 0;
    const auto lookAt = [&](QDialog &d) {
        d.show();
        QCoreApplication::processEvents();
        seen << d.windowTitle();
        checkControlNames(&d, wrong, checked);
        d.reject();
        return int(QDialog::Rejected);
    };
    enum class Select { Sat, Tp, Program };
    struct Case
    {
        const char *action;
        Select select;
        const char *file; // what a file question is answered with, or nullptr
    };
    const Case cases[] = {
        {"actionAddSat", Select::Sat, nullptr},
        {"actionEditSat", Select::Sat, nullptr},
        {"actionMoveSat", Select::Sat, nullptr},
        {"actionAddTpToSat", Select::Sat, nullptr},
        {"actionEditTp", Select::Tp, nullptr},
        {"actionMoveTp", Select::Tp, nullptr},
        {"actionAddProg", Select::Program, nullptr},
        {"actionEditProg", Select::Program, nullptr},
        {"actionMoveProg", Select::Program, nullptr},
        {"actionSortProgs", Select::Program, nullptr},
        {"actionRenameProgs", Select::Program, nullptr},
        {"actionSetField", Select::Program, nullptr},
        {"actionRemoveDuplicates", Select::Program, nullptr},
        {"actionImportTps", Select::Sat, nullptr},
        {"actionImportPrograms", Select::Sat, "scan.conf"},
        {"actionApplyOrder", Select::Program, "other.bin"},
        {"actionCarryOver", Select::Program, "other.bin"},
        {"actionKeepShown", Select::Sat, nullptr},
        {"actionDeleteShown", Select::Sat, nullptr},
        {"actionVersions", Select::Program, nullptr},
        {"actionAbout", Select::Program, nullptr},
    };
    for (const Case &c : cases) {
        if (c.select == Select::Sat)
            r.clickTree(r.satItem(0));
        else if (c.select == Select::Tp)
            r.clickTree(r.tpItem(1, 0));
        else
            r.clickList(0);
        if (c.file)
            r.prompts.openFiles.enqueue(r.path(QString::fromLatin1(c.file)));
        const int before = r.prompts.dialogsShown;
        r.prompts.dialogHandlers.enqueue(lookAt);
        QAction *action = r.frame->action(QString::fromLatin1(c.action));
        QVERIFY2(action, c.action);
        action->trigger();
        QVERIFY2(r.prompts.dialogsShown > before, c.action);
        r.prompts.dialogHandlers.clear();
        r.prompts.openFiles.clear();
    }
    CustomizeDialog *customize =
        r.frame->findChild<ToolbarCustomizer *>()->showCustomizeDialog();
    checkControlNames(customize, wrong, checked);
    customize->close();
    qInfo("%d controls in %lld dialogs: %s", checked, qlonglong(seen.size()),
          qPrintable(seen.join(u", "_qs)));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void TestMainFrame::hiddenToolbarsComeBackFromTheViewMenu()
{
    MainRoad r;
    ToolbarCustomizer *bars = r.frame->findChild<ToolbarCustomizer *>();
    QVERIFY(bars);
    QToolBar *extra = bars->createUserToolBar(QStringLiteral("Mine"));
    // Every bar hidden: no toolbar is left to right-click.
    for (QToolBar *bar : bars->toolBars())
        bar->toggleViewAction()->trigger();
    for (QToolBar *bar : bars->toolBars())
        QVERIFY(bar->isHidden());

    QMenu *menu = r.frame->findChild<QMenu *>(QStringLiteral("menuToolbars"));
    QVERIFY(menu);
    emit menu->aboutToShow();
    QCOMPARE(visibleTexts(menu), qsl({"标准", "Mine", "自定义..."}));
    for (QAction *a : menu->actions()) {
        if (a->isCheckable())
            QVERIFY(!a->isChecked());
    }
    menu->actions().at(1)->trigger();
    QVERIFY(!extra->isHidden());
    menu->actions().at(0)->trigger();
    QVERIFY(!bars->standardToolBar()->isHidden());
}

void TestMainFrame::customizeDialogShowsWholeEntriesAndMarksTheImage()
{
    MainRoad r;
    ToolbarCustomizer *bars = r.frame->findChild<ToolbarCustomizer *>();
    CustomizeDialog *dialog = bars->showCustomizeDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *categories = dialog->findChild<QListWidget *>(QStringLiteral("categoryList"));
    auto *commands = dialog->findChild<QListWidget *>(QStringLiteral("commandList"));
    auto *images = dialog->findChild<QListWidget *>(QStringLiteral("imageList"));
    QVERIFY(categories && commands && images);
    // The longest entries ("Add New Tp to the satellite") are whole in every category.
    for (int c = 0; c < categories->count(); ++c) {
        categories->setCurrentRow(c);
        QCoreApplication::processEvents();
        for (int i = 0; i < commands->count(); ++i) {
            const QRect cell = commands->visualItemRect(commands->item(i));
            const int needed = commands->sizeHintForIndex(commands->model()->index(i, 0)).width();
            QVERIFY2(cell.width() >= needed && commands->viewport()->width() >= needed,
                     qPrintable(commands->item(i)->text()));
        }
    }

    // The chosen image's whole cell is marked: most of its border ring is no longer the
    // list's background.
    images->setCurrentRow(1);
    QCoreApplication::processEvents();
    const QImage shot = images->viewport()->grab().toImage();
    const QRect cell = images->visualItemRect(images->item(1));
    const QColor base = images->palette().color(QPalette::Base);
    int ring = 0;
    int marked = 0;
    for (int x = cell.left(); x <= cell.right(); ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            const bool edge = x - cell.left() < 3 || cell.right() - x < 3 || y - cell.top() < 3
                || cell.bottom() - y < 3;
            if (!edge || !shot.rect().contains(x, y))
                continue;
            ++ring;
            if (shot.pixelColor(x, y) != base)
                ++marked;
        }
    }
    QVERIFY2(ring > 0 && marked * 10 >= ring * 7,
             qPrintable(QStringLiteral("%1 of %2 border pixels marked").arg(marked).arg(ring)));
    dialog->close();
}

void TestMainFrame::focusShowsOnTheFilterBarInEveryLook_data()
{
    QTest::addColumn<int>("look");
    for (int id : AppLooks::lookIds())
        QTest::addRow("%d", id) << id;
}

// F6 into the filter bar puts the focus on its checked button, and the button shows it: it
// looks different from the same button without the focus.
void TestMainFrame::focusShowsOnTheFilterBarInEveryLook()
{
    QFETCH(int, look);
    MainRoad r;
    QApplication::setActiveWindow(r.frame.get());
    QVERIFY(QTest::qWaitForWindowActive(r.frame.get()));
    AppLooks::applyLook(look, r.frame.get());
    QRadioButton *button = r.form()->checkedButton();
    r.tree()->setFocus();
    QTest::keyClick(r.frame.get(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), button);
    QCoreApplication::processEvents();
    const QImage focused = button->grab().toImage();
    QTest::keyClick(r.frame.get(), Qt::Key_F6);
    QVERIFY(!button->hasFocus());
    QCoreApplication::processEvents();
    const QImage unfocused = button->grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());
    int differ = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x)
            differ += focused.pixel(x, y) != unfocused.pixel(x, y);
    }
    // A frame around the text, not a pixel or two of antialiasing.
    AppLooks::applyLook(Settings::defaultApplicationLook, r.frame.get());
    QVERIFY2(differ >= 2 * button->fontMetrics().height(),
             qPrintable(QStringLiteral("%1 pixels differ").arg(differ)));
}

void TestMainFrame::filterBarNeverClips_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("800x560") << QSize(800, 560);
    QTest::newRow("as small as the window goes") << QSize(1, 1);
}

// Every button and counter of the filter bar shows its whole text at any size the window
// allows, and an 800x560 window is allowed.
void TestMainFrame::filterBarNeverClips()
{
    QFETCH(QSize, size);
    MainRoad r;
    DbBuilder b = smallList();
    QVERIFY(r.openBuilt(b));
    QVERIFY(r.frame->minimumSizeHint().width() <= 800);
    QVERIFY(r.frame->minimumSizeHint().height() <= 560);
    r.frame->resize(size);
    QTRY_VERIFY(r.frame->width() <= std::max(size.width(), r.frame->minimumSizeHint().width()));
    QCoreApplication::processEvents();

    CQVTFormView *form = r.form();
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!qobject_cast<QRadioButton *>(w) && !qobject_cast<QLabel *>(w))
            continue;
        const QString what = w->objectName() + u' '
            + (qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                          : qobject_cast<QRadioButton *>(w)->text());
        QVERIFY2(w->width() >= w->sizeHint().width(),
                 qPrintable(what + QStringLiteral(" is %1 of %2 wide")
                                       .arg(w->width())
                                       .arg(w->sizeHint().width())));
        QVERIFY2(form->rect().contains(w->geometry()), qPrintable(what + u" lies outside"_qs));
    }
}

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
