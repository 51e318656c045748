// The main window: caption, panes, menus, keys, toolbar, status bar, about box, and how a
// keyboard or screen-reader user reaches everything.

#include "helpers/MainRoadFixture.h"

#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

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
};

void TestMainFrame::captionAndPanes()
{
    MainRoad r;
    QCOMPARE(r.frame->windowTitle(), QStringLiteral("Velorin"));
    QVERIFY(!r.frame->windowIcon().isNull());

    // The tree takes a fifth of the width, the filter bar 50 pixels, the list the rest.
    const int w = r.frame->mainSplitter()->width();
    QVERIFY2(qAbs(r.tree()->width() - w / 5) <= r.frame->mainSplitter()->handleWidth() + 1,
             qPrintable(QStringLiteral("%1 of %2").arg(r.tree()->width()).arg(w)));
    QCOMPARE(r.form()->height(), 50);
    QCOMPARE(r.list()->parentWidget(), r.frame->rightSplitter());
    QVERIFY(r.list()->y() > r.form()->y());

    // Making the window larger gives the room to the list.
    r.frame->resize(r.frame->width() + 100, r.frame->height() + 100);
    QTRY_COMPARE(r.form()->height(), 50);
}

void TestMainFrame::menusAndKeys()
{
    MainRoad r;
    QStringList top;
    for (QAction *a : r.frame->menuBar()->actions())
        top << a->text();
    QCOMPARE(top, qsl({"File(&F)", "Edit(&E)", "View(&V)", "Tools(&T)", "Help(&H)"}));
    QCOMPARE(visibleTexts(topMenu(r, "menuFile")),
             qsl({"New(&N)", "Open(&O)...", "Save As(&A)...", "Recent files", "Exit(&X)"}));
    QVERIFY(!r.frame->action(QStringLiteral("actionRecentNone"))->isEnabled());
    QCOMPARE(visibleTexts(topMenu(r, "menuEdit")),
             qsl({"Undo", "Redo", "Cut", "Copy", "Paste", "Move Up", "Move Down"}));
    QCOMPARE(visibleTexts(topMenu(r, "menuView")),
             qsl({"Status Bar(&S)", "Edit History", "Problems", "Aplication Appearance(&A)"}));
    QCOMPARE(visibleTexts(topMenu(r, "menuTools")), qsl({"Check List"}));
    QCOMPARE(visibleTexts(topMenu(r, "menuHelp")), qsl({"About QVT(&A)..."}));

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
    // in a radio group), list; the arrow keys move the choice inside the group.
    QList<QWidget *> order;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    QCOMPARE(order, (QList<QWidget *>{r.form()->tvRadioButton(), r.list(), r.tree()}));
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

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
