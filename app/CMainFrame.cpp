#include "CMainFrame.h"

#include "AppLooks.h"
#include "CAboutDlg.h"
#include "CQVTApp.h"
#include "FileCommands.h"
#include "dialogs/FileNames.h"
#include "CustomizeDialog.h"
#include "Icons.h"
#include "ToolbarCustomizer.h"
#include "dialogs/UserPrompts.h"

#include "commands/CheckCommands.h"
#include "commands/EditCommands.h"
#include "commands/ProgCommands.h"
#include "commands/ReorderCommands.h"
#include "commands/TreeCommands.h"
#include "views/CQVTFormView.h"
#include "views/CQVTListView.h"
#include "views/CQVTTreeView.h"
#include "views/ProblemsView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoView>

namespace {

constexpr int kFilterBarHeight = 50;

} // namespace

CMainFrame::CMainFrame(CQVTApp &app, QWidget *parent)
    : QMainWindow(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(QStringLiteral("Velorin"));
    setWindowIcon(Icons::app());

    // The stored look first, so every pane and bar is built in its style and palette at
    // once. It is written back: a first run stores the default.
    m_looks = new LookCommands(this);
    m_looks->applyInitialLook();

    // A size that fits the 17 list columns where the screen allows.
    QSize size(1200, 760);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);

    createPanes();
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();

    m_bars = new ToolbarCustomizer(this,
                                   {m_file->openAction(), m_file->saveAsAction(), nullptr,
                                    m_edit->undoAction(), m_edit->redoAction(), nullptr,
                                    m_check->checkAction(), nullptr, m_aboutAction},
                                   m_standardBar);
    m_bars->setStatusBarAction(m_statusBarAction);
    m_bars->customizeAction()->setStatusTip(QStringLiteral("自定义工具栏和按钮"));
    const auto promptForBar = [](QToolBar *bar) {
        bar->toggleViewAction()->setStatusTip(QStringLiteral("显示或隐藏工具栏"));
    };
    promptForBar(m_standardBar);
    connect(m_bars, &ToolbarCustomizer::userToolBarCreated, this, promptForBar);

    connect(&m_app.doc(), &CQVTDoc::filePathChanged, this, &CMainFrame::updateDocumentLabel);
    connect(&m_app.doc(), &CQVTDoc::modifiedChanged, this, &CMainFrame::updateDocumentLabel);
    updateDocumentLabel();

    // Last: the stored bars and layout name the window's actions and bars, which all exist
    // now. The layout may have hidden the status bar; its menu entry follows.
    m_bars->restore();
    m_statusBarAction->setChecked(!statusBar()->isHidden());
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::createPanes()
{
    m_wndSplitter = new QSplitter(Qt::Horizontal, this);
    m_wndSplitter->setObjectName(QStringLiteral("mainSplitter"));
    m_tree = new CQVTTreeView(m_app.doc(), m_wndSplitter);
    m_wndRightSplitter = new QSplitter(Qt::Vertical, m_wndSplitter);
    m_wndRightSplitter->setObjectName(QStringLiteral("rightSplitter"));
    m_form = new CQVTFormView(m_app.doc(), m_wndRightSplitter);
    m_list = new CQVTListView(m_app.doc(), m_wndRightSplitter);

    m_wndSplitter->addWidget(m_tree);
    m_wndSplitter->addWidget(m_wndRightSplitter);
    m_wndRightSplitter->addWidget(m_form);
    m_wndRightSplitter->addWidget(m_list);
    m_wndSplitter->setChildrenCollapsible(false);
    m_wndRightSplitter->setChildrenCollapsible(false);
    // Extra space goes to the list: the tree keeps its width and the bar its height.
    m_wndSplitter->setStretchFactor(0, 0);
    m_wndSplitter->setStretchFactor(1, 1);
    m_wndRightSplitter->setStretchFactor(0, 0);
    m_wndRightSplitter->setStretchFactor(1, 1);
    m_form->setMinimumHeight(kFilterBarHeight / 2);

    setCentralWidget(m_wndSplitter);

    m_tree->setListView(m_list);
    m_form->setListView(m_list);
    m_list->setFilterBar(m_form);

    // The context menus' commands; the frame owns them.
    m_treeCommands = new TreeCommands(m_app.doc(), m_app.prompts(), *m_tree, this);
    m_progCommands = new ProgCommands(m_app.doc(), m_app.prompts(), *m_list, this);
    // Dragging, Alt+Up/Down, Cut and Paste; their refusals go to the status bar.
    m_reorder = new ReorderCommands(m_app.doc(), *m_list, *m_tree, this);
    connect(m_reorder, &ReorderCommands::statusMessage, this,
            [this](const QString &text) { statusBar()->showMessage(text, 10000); });

    // Focus follows the layout: tree, filter buttons, list.
    setTabOrder(m_tree, m_form->tvButton());
    setTabOrder(m_form->tvButton(), m_form->radioButton());
    setTabOrder(m_form->radioButton(), m_form->tvRadioButton());
    setTabOrder(m_form->tvRadioButton(), m_list);
    m_tree->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_panesSized)
        return;
    // The panes divide the client area the window has when it first appears: a splitter
    // only knows its real size once the window is laid out for showing.
    m_panesSized = true;
    const int w = m_wndSplitter->width();
    const int h = m_wndSplitter->height();
    m_wndSplitter->setSizes({w / 5, w - w / 5});
    m_wndRightSplitter->setSizes({kFilterBarHeight, std::max(0, h - kFilterBarHeight)});
}

void CMainFrame::createActions()
{
    m_file = new FileCommands(m_app, this, m_form);
    m_edit = new EditCommands(m_app.doc(), this);
    m_edit->undoAction()->setIcon(Icons::undo());
    m_edit->redoAction()->setIcon(Icons::redo());
    // The edit history in a panel that the View menu shows and hides.
    m_historyDock = new QDockWidget(tr("Edit History"), this);
    m_historyDock->setObjectName(QStringLiteral("historyDock"));
    m_historyDock->setWidget(m_edit->createHistoryView(m_historyDock));
    addDockWidget(Qt::RightDockWidgetArea, m_historyDock);
    m_historyDock->hide();
    QAction *history = m_historyDock->toggleViewAction();
    history->setObjectName(QStringLiteral("actionEditHistory"));
    history->setStatusTip(tr("Show or hide the list of edits that Undo takes back"));

    // The list check's findings in a panel of their own, below the panes.
    m_problemsDock = new QDockWidget(tr("Problems"), this);
    m_problemsDock->setObjectName(QStringLiteral("problemsDock"));
    auto *problems = new ProblemsView(m_problemsDock);
    m_problemsDock->setWidget(problems);
    addDockWidget(Qt::BottomDockWidgetArea, m_problemsDock);
    m_problemsDock->hide();
    QAction *showProblems = m_problemsDock->toggleViewAction();
    showProblems->setObjectName(QStringLiteral("actionProblems"));
    showProblems->setStatusTip(QStringLiteral("显示或隐藏列表检查发现的问题"));
    m_check = new CheckCommands(m_app.doc(), *m_tree, *m_list, *problems, *m_problemsDock,
                                this);
    m_check->checkAction()->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    m_file->setShowProblems([this] { m_check->OnCheckList(); });

    m_statusBarAction = new QAction(QStringLiteral("Status Bar(&S)"), this);
    m_statusBarAction->setObjectName(QStringLiteral("actionStatusBar"));
    m_statusBarAction->setCheckable(true);
    m_statusBarAction->setChecked(true);
    m_statusBarAction->setStatusTip(QStringLiteral("显示或隐藏状态栏"));
    m_statusBarAction->setToolTip(QStringLiteral("切换状态栏"));
    connect(m_statusBarAction, &QAction::toggled, this,
            [this](bool on) { statusBar()->setVisible(on); });

    m_aboutAction = new QAction(Icons::about(), QStringLiteral("About QVT(&A)..."), this);
    m_aboutAction->setObjectName(QStringLiteral("actionAbout"));
    m_aboutAction->setStatusTip(QStringLiteral("显示程序信息、版本号和版权信息"));
    m_aboutAction->setToolTip(QStringLiteral("关于"));
    m_aboutAction->setMenuRole(QAction::AboutRole);
    connect(m_aboutAction, &QAction::triggered, this, &CMainFrame::OnAppAbout);

    // Cut and Paste move programs (the reorder commands own them); no command handles
    // copy yet: its keys exist and do nothing.
    auto *copy = new QAction(QStringLiteral("Copy"), this);
    copy->setObjectName(QStringLiteral("actionCopy"));
    copy->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C),
                        QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    copy->setStatusTip(QStringLiteral("复制所选内容，将其放入剪贴板"));
    copy->setEnabled(false);
    addAction(copy);
    m_editActions = {m_reorder->cutAction(), copy, m_reorder->pasteAction(), nullptr,
                     m_reorder->moveUpAction(), m_reorder->moveDownAction()};

    // F6 and Shift+F6 move the keyboard focus between the three panes.
    auto *nextPane = new QAction(QStringLiteral("Next Pane"), this);
    nextPane->setObjectName(QStringLiteral("actionNextPane"));
    nextPane->setShortcut(QKeySequence(Qt::Key_F6));
    connect(nextPane, &QAction::triggered, this, [this] { cyclePane(1); });
    addAction(nextPane);
    auto *prevPane = new QAction(QStringLiteral("Previous Pane"), this);
    prevPane->setObjectName(QStringLiteral("actionPrevPane"));
    prevPane->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    connect(prevPane, &QAction::triggered, this, [this] { cyclePane(-1); });
    addAction(prevPane);
}

void CMainFrame::createMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("File(&F)"));
    file->setObjectName(QStringLiteral("menuFile"));
    m_file->populateMenu(file);

    QMenu *edit = menuBar()->addMenu(tr("Edit(&E)"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    edit->addAction(m_edit->undoAction());
    edit->addAction(m_edit->redoAction());
    edit->addSeparator();
    for (QAction *a : m_editActions) {
        if (a)
            edit->addAction(a);
        else
            edit->addSeparator();
    }

    QMenu *view = menuBar()->addMenu(QStringLiteral("View(&V)"));
    view->setObjectName(QStringLiteral("menuView"));
    view->addAction(m_statusBarAction);
    view->addAction(m_historyDock->toggleViewAction());
    view->addAction(m_problemsDock->toggleViewAction());
    QMenu *looks = view->addMenu(QStringLiteral("Aplication Appearance(&A)"));
    looks->setObjectName(QStringLiteral("menuAppLook"));
    m_looks->populateMenu(looks);

    QMenu *tools = menuBar()->addMenu(tr("Tools(&T)"));
    tools->setObjectName(QStringLiteral("menuTools"));
    tools->addAction(m_check->checkAction());

    QMenu *help = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    help->setObjectName(QStringLiteral("menuHelp"));
    help->addAction(m_aboutAction);
}

void CMainFrame::createToolBar()
{
    // The toolbar customizer fills it with open, save, a separator and about, and keeps its
    // customise button last.
    m_standardBar = addToolBar(QStringLiteral("标准"));
    m_standardBar->setObjectName(QStringLiteral("toolBarStandard"));
    m_standardBar->setIconSize(QSize(16, 16));
}

void CMainFrame::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    // Shown whenever no prompt is: a highlighted menu entry or button puts its status tip
    // over it.
    auto *ready = new QLabel(QStringLiteral("就绪"), bar);
    ready->setObjectName(QStringLiteral("statusReady"));
    bar->addWidget(ready, 1);
    m_docLabel = new QLabel(bar);
    m_docLabel->setObjectName(QStringLiteral("statusDocument"));
    m_docLabel->setAccessibleName(QStringLiteral("Current file"));
    bar->addPermanentWidget(m_docLabel);
    // Qt cannot read the lock keys' state on every platform (not on X11), so the three
    // indicators name the keys without claiming a state: they are drawn greyed.
    const char *indicators[][2] = {{"CAP", "statusCap"}, {"NUM", "statusNum"},
                                   {"SCRL", "statusScrl"}};
    for (const auto &entry : indicators) {
        auto *label = new QLabel(QString::fromLatin1(entry[0]), bar);
        label->setObjectName(QString::fromLatin1(entry[1]));
        label->setEnabled(false);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL"))
                               + 12);
        bar->addPermanentWidget(label);
    }
}

QAction *CMainFrame::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

QList<QAction *> CMainFrame::lookActions() const
{
    return m_looks->actions();
}

bool CMainFrame::openFile(const QString &path)
{
    return m_file->openFile(path);
}

bool CMainFrame::saveDocument()
{
    return m_file->OnFileSave();
}

void CMainFrame::OnFileOpen()
{
    m_file->OnFileOpen();
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg dialog(this);
    m_app.prompts().execDialog(dialog);
}

void CMainFrame::OnAppLook(int id)
{
    // The program list keeps its own colours through the change (it re-applies them on
    // every palette change).
    m_looks->setLook(id);
}

QMenu *CMainFrame::createPopupMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("barsMenu"));
    m_bars->populateBarsMenu(menu);
    return menu;
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    if (!m_file->maySaveChanges()) {
        event->ignore();
        return;
    }
    // The modeless customisation dialog would otherwise keep the application running.
    if (CustomizeDialog *dialog = m_bars->customizeDialog())
        dialog->close();
    m_bars->save();
    QMainWindow::closeEvent(event);
}

void CMainFrame::updateDocumentLabel()
{
    const QString path = m_app.doc().filePath();
    QString text = path.isEmpty() ? QStringLiteral("Untitled")
                                  : FileNames::shown(QFileInfo(path).fileName());
    if (m_app.doc().isModified())
        text += QStringLiteral(" *");
    m_docLabel->setText(text);
    m_docLabel->setAccessibleName(QStringLiteral("Current file: ") + text);
    m_docLabel->setToolTip(path.isEmpty() ? QString() : QDir::toNativeSeparators(path));
}

void CMainFrame::cyclePane(int step)
{
    QWidget *panes[] = {m_tree, m_form->checkedButton(), m_list};
    int at = 0;
    for (int i = 0; i < 3; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && (focus == panes[i] || panes[i]->isAncestorOf(focus)
                      || (i == 1 && m_form->isAncestorOf(focus))))
            at = i;
    }
    panes[(at + step + 3) % 3]->setFocus(Qt::TabFocusReason);
}
