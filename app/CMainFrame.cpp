#include "CMainFrame.h"

#include "commands/AppLooks.h"
#include "CAboutDlg.h"
#include "CQVTApp.h"
#include "commands/FileCommands.h"
#include "settings/Settings.h"
#include "text/FileNames.h"
#include "CustomizeDialog.h"
#include "Icons.h"
#include "commands/LanguageCommands.h"
#include "ToolbarCustomizer.h"
#include "dialogs/UserPrompts.h"

#include "commands/CheckCommands.h"
#include "commands/CompareCommands.h"
#include "commands/DataCommands.h"
#include "commands/GuideCommands.h"
#include "commands/ImportCommands.h"
#include "commands/SourceCommands.h"
#include "commands/FileWatch.h"
#include "commands/VersionCommands.h"
#include "commands/DuplicateCommands.h"
#include "commands/EditCommands.h"
#include "commands/HelpCommands.h"
#include "commands/ProgCommands.h"
#include "commands/BulkCommands.h"
#include "commands/ReorderCommands.h"
#include "commands/TreeCommands.h"
#include "views/CQVTFormView.h"
#include "views/CQVTListView.h"
#include "views/CQVTTreeView.h"
#include "views/ProblemsView.h"
#include "views/SourceListPanel.h"

#include "tables.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUndoView>

#include <memory>

namespace {

constexpr int kFilterBarHeight = 50;
constexpr int kTreeMinimumWidth = 140;
constexpr int kListMinimumHeight = 160;

} // namespace

CMainFrame::CMainFrame(CQVTApp &app, QWidget *parent)
    : QMainWindow(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(QStringLiteral("Velorin"));
    // The application icon comes after the first frame (see paintEvent).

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
    m_bars->customizeAction()->setStatusTip(tr("自定义工具栏和按钮"));
    const auto promptForBar = [](QToolBar *bar) {
        bar->toggleViewAction()->setStatusTip(tr("显示或隐藏工具栏"));
    };
    promptForBar(m_standardBar);
    connect(m_bars, &ToolbarCustomizer::userToolBarCreated, this, promptForBar);

    connect(&m_app.doc(), &CQVTDoc::filePathChanged, this, &CMainFrame::updateDocumentLabel);
    connect(&m_app.doc(), &CQVTDoc::modifiedChanged, this, &CMainFrame::updateDocumentLabel);
    updateDocumentLabel();

    // Last: the stored bars and layout name the window's actions and bars, which all exist
    // now. The layout may have hidden the status bar; its menu entry follows.
    m_bars->restore();
    // No source list is open at the start, whatever the stored layout shows.
    m_sourceDock->hide();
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
    // The window's minimum size follows from the panes' minimums (QMainWindow takes the
    // central widget's): the filter bar's full width beside a tree that still shows a
    // satellite's name, and a list with a few rows under the bar.
    m_tree->setMinimumWidth(kTreeMinimumWidth);
    m_list->setMinimumHeight(kListMinimumHeight);

    setCentralWidget(m_wndSplitter);

    // The tree, the filter bar and the list follow the document's view; the find field
    // hands the focus on to the list.
    connect(m_form, &CQVTFormView::findLeft, m_list, &CQVTListView::takeFocusFromFind);

    // The context menus' commands; the frame owns them.
    m_treeCommands = new TreeCommands(m_app.doc(), m_app.prompts(), *m_tree, this);
    m_progCommands = new ProgCommands(m_app.doc(), m_app.prompts(), *m_list, this);
    m_data = new DataCommands(m_app.doc(), m_app.prompts(), *m_tree, *m_list, this);
    m_guide = new GuideCommands(m_app.doc(), m_app.prompts(), this);
    m_bulk = new BulkCommands(m_app.doc(), m_app.prompts(), *m_list, this);
    // Dragging, Alt+Up/Down, Cut and Paste; their refusals go to the status bar.
    m_reorder = new ReorderCommands(m_app.doc(), *m_list, *m_tree, this);
    connect(m_reorder, &ReorderCommands::statusMessage, this,
            [this](const QString &text) { statusBar()->showMessage(text, 10000); });
    // What each step did, with its counts, as every table command reports it.
    connect(&m_app.doc(), &CQVTDoc::reported, this,
            [this](const QString &text) { statusBar()->showMessage(text, 10000); });

    // Focus follows the layout: tree, filter buttons, find field, list.
    setTabOrder(m_tree, m_form->tvButton());
    setTabOrder(m_form->tvButton(), m_form->radioButton());
    setTabOrder(m_form->radioButton(), m_form->tvRadioButton());
    setTabOrder(m_form->tvRadioButton(), m_form->findEdit());
    setTabOrder(m_form->findEdit(), m_form->freeToAirCheck());
    setTabOrder(m_form->freeToAirCheck(), m_list);
    m_list->restoreColumnState(Settings::listColumns());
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
    // The bar's two rows (type and counters, find field) decide its height where a font
    // makes them taller than the usual 50 px.
    const int bar = std::max(kFilterBarHeight, m_form->sizeHint().height());
    m_wndRightSplitter->setSizes({bar, std::max(0, h - bar)});
}

void CMainFrame::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    // A window system takes the icon in all its sizes, each decoded from its image, which
    // the user would wait for before the window's first frame. It is set as soon as that
    // frame is complete instead.
    if (!m_iconSet) {
        m_iconSet = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(Icons::app()); });
    }
}

void CMainFrame::createActions()
{
    m_file = new FileCommands(m_app.doc(), m_app.prompts(), this);
    m_file->newAction()->setIcon(Icons::newDocument());
    m_file->openAction()->setIcon(Icons::open());
    m_file->saveAsAction()->setIcon(Icons::save());
    m_edit = new EditCommands(m_app.doc(), this);
    m_edit->undoAction()->setIcon(Icons::undo());
    m_edit->redoAction()->setIcon(Icons::redo());
    // The edit history in a panel that the View menu shows and hides.
    m_historyDock = new QDockWidget(tr("Edit History"), this);
    m_historyDock->setObjectName(QStringLiteral("historyDock"));
    addDockWidget(Qt::RightDockWidgetArea, m_historyDock);
    m_historyDock->hide();
    // The panels' contents are made when a panel first shows: most starts show none.
    connect(m_historyDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            makeHistoryView();
    });
    QAction *history = m_historyDock->toggleViewAction();
    history->setObjectName(QStringLiteral("actionEditHistory"));
    history->setStatusTip(tr("Show or hide the list of edits that Undo takes back"));

    // The list check's findings in a panel of their own, below the panes.
    m_problemsDock = new QDockWidget(tr("Problems"), this);
    m_problemsDock->setObjectName(QStringLiteral("problemsDock"));
    addDockWidget(Qt::BottomDockWidgetArea, m_problemsDock);
    m_problemsDock->hide();
    QAction *showProblems = m_problemsDock->toggleViewAction();
    showProblems->setObjectName(QStringLiteral("actionProblems"));
    showProblems->setStatusTip(tr("显示或隐藏列表检查发现的问题"));
    const auto makeProblems = [this]() -> ProblemsView & {
        auto *view = new ProblemsView(m_problemsDock);
        m_problemsDock->setWidget(view);
        return *view;
    };
    m_check = new CheckCommands(m_app.doc(), *m_tree, *m_list, makeProblems, *m_problemsDock,
                                this);
    connect(m_problemsDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            m_check->view();
    });
    m_check->checkAction()->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    m_file->setShowProblems([this] { m_check->OnCheckList(); });
    // Check List reads the public transponder tables afresh each time, so a table package
    // installed meanwhile counts; the save question needs no tables (it asks about errors).
    m_check->setPublicTables([] {
        return [tables = std::make_shared<PublicTables>()](const UserDb &db, const TpRecord &tp) {
            return tables->lookup(db, tp);
        };
    });
    m_duplicates = new DuplicateCommands(m_app.doc(), m_app.prompts(), this, this);
    // Problems shown for the duplicates just removed would name rows that have moved.
    connect(m_duplicates, &DuplicateCommands::removed, this, [this] {
        if (m_problemsDock->isVisible())
            m_check->OnCheckList();
    });

    // The difference to another list, in a panel beside the problems.
    m_differencesDock = new QDockWidget(tr("Differences"), this);
    m_differencesDock->setObjectName(QStringLiteral("differencesDock"));
    addDockWidget(Qt::BottomDockWidgetArea, m_differencesDock);
    m_differencesDock->hide();
    QAction *showDifferences = m_differencesDock->toggleViewAction();
    showDifferences->setObjectName(QStringLiteral("actionDifferences"));
    showDifferences->setStatusTip(tr("Show or hide the differences to the list compared with"));
    m_compare = new CompareCommands(m_app.doc(), *m_differencesDock,
                                    [this](UserDb &db) { return m_file->readOtherList(db); },
                                    this);
    connect(m_compare, &CompareCommands::showRecord, m_check, &CheckCommands::showRecord);
    connect(m_compare, &CompareCommands::statusMessage, this,
            [this](const QString &text) { statusBar()->showMessage(text, 10000); });
    m_import = new ImportCommands(m_app.doc(), m_app.prompts(), *m_tree, *m_list,
                                  [this](UserDb &db) { return m_file->readOtherList(db); },
                                  m_compare, this);
    // Another list to copy from, read-only beside this one.
    m_sourceDock = new QDockWidget(this);
    m_sourceDock->setObjectName(QStringLiteral("sourceDock"));
    addDockWidget(Qt::LeftDockWidgetArea, m_sourceDock);
    m_source = new SourceCommands(m_app.doc(), m_app.prompts(), *m_tree, *m_list,
                                  *m_sourceDock,
                                  [this](UserDb &db) { return m_file->readOtherList(db); },
                                  m_compare, this);
    connect(m_source, &SourceCommands::statusMessage, this,
            [this](const QString &text) { statusBar()->showMessage(text, 10000); });
    createVersionCommands();

    m_statusBarAction = new QAction(tr("Status Bar(&S)"), this);
    m_statusBarAction->setObjectName(QStringLiteral("actionStatusBar"));
    m_statusBarAction->setCheckable(true);
    m_statusBarAction->setChecked(true);
    m_statusBarAction->setStatusTip(tr("显示或隐藏状态栏"));
    m_statusBarAction->setToolTip(tr("切换状态栏"));
    connect(m_statusBarAction, &QAction::toggled, this,
            [this](bool on) { statusBar()->setVisible(on); });

    m_aboutAction = new QAction(Icons::about(), tr("About QVT(&A)..."), this);
    m_aboutAction->setObjectName(QStringLiteral("actionAbout"));
    m_aboutAction->setStatusTip(tr("显示程序信息、版本号和版权信息"));
    m_aboutAction->setToolTip(tr("关于"));
    m_aboutAction->setMenuRole(QAction::AboutRole);
    connect(m_aboutAction, &QAction::triggered, this, &CMainFrame::OnAppAbout);
    m_help = new HelpCommands(this);

    // Cut and Paste move programs (the reorder commands own them); no command handles
    // copy yet: its keys exist and do nothing.
    auto *copy = new QAction(tr("Copy"), this);
    copy->setObjectName(QStringLiteral("actionCopy"));
    copy->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C),
                        QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    copy->setStatusTip(tr("复制所选内容，将其放入剪贴板"));
    copy->setEnabled(false);
    addAction(copy);
    m_editActions = {m_reorder->cutAction(), copy, m_reorder->pasteAction(), nullptr,
                     m_reorder->moveUpAction(), m_reorder->moveDownAction()};

    // F6 and Shift+F6 move the keyboard focus between the panes (the three, and the source
    // list while it shows).
    auto *nextPane = new QAction(tr("Next Pane"), this);
    nextPane->setObjectName(QStringLiteral("actionNextPane"));
    nextPane->setShortcut(QKeySequence(Qt::Key_F6));
    connect(nextPane, &QAction::triggered, this, [this] { cyclePane(1); });
    addAction(nextPane);
    auto *prevPane = new QAction(tr("Previous Pane"), this);
    prevPane->setObjectName(QStringLiteral("actionPrevPane"));
    prevPane->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    connect(prevPane, &QAction::triggered, this, [this] { cyclePane(-1); });
    addAction(prevPane);
}

void CMainFrame::createVersionCommands()
{
    // Earlier versions of the file, and the file watched for changes by other programs.
    const auto status = [this](const QString &text) { statusBar()->showMessage(text, 10000); };
    m_versions = new VersionCommands(m_app.doc(), m_app.prompts(), this, this);
    m_versions->setCompare([this](std::unique_ptr<UserDb> db, const QString &label) {
        m_compare->compareWithList(std::move(db), label, CompareCommands::Other::State);
    });
    connect(m_versions, &VersionCommands::statusMessage, this, status);
    m_watch = new FileWatch(m_app.doc(), m_app.prompts(), this, this);
    m_watch->setCompare([this](std::unique_ptr<UserDb> db, const QString &label) {
        m_compare->compareWithList(std::move(db), label, CompareCommands::Other::OnDisk,
                                   m_app.doc().filePath());
    });
    m_watch->setReload([this] { return m_file->reloadFile(); });
    m_watch->setStore(&VersionCommands::store);
    connect(m_watch, &FileWatch::statusMessage, this, status);
    m_file->setVersionStore(&VersionCommands::store);
    m_file->setSaveGuard([this](const QString &path) { return m_watch->maySaveTo(path); });
    connect(m_file, &FileCommands::fileOpened, m_watch, &FileWatch::fileIsCurrent);
    connect(m_file, &FileCommands::fileSaved, this, [this, status](const QString &path,
                                                                   const QString &note) {
        m_watch->fileIsCurrent(path);
        m_compare->fileSaved(path);
        if (!note.isEmpty())
            status(note);
    });
}

void CMainFrame::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("File(&F)"));
    file->setObjectName(QStringLiteral("menuFile"));
    m_file->populateMenu(file);
    // Data in and out, in a group of their own after the save entry.
    const QList<QAction *> fileEntries = file->actions();
    const qsizetype afterSave = fileEntries.indexOf(m_file->saveAsAction()) + 1;
    QAction *beforeRecent = afterSave < fileEntries.size() ? fileEntries.at(afterSave) : nullptr;
    // The list to copy from opens next to Open.
    const qsizetype afterOpen = fileEntries.indexOf(m_file->openAction()) + 1;
    file->insertActions(afterOpen < fileEntries.size() ? fileEntries.at(afterOpen) : nullptr,
                        {m_source->openAction(), m_source->closeAction()});
    file->insertAction(beforeRecent, m_versions->versionsAction());
    file->insertSeparator(beforeRecent);
    file->insertActions(beforeRecent,
                        {m_data->importTpsAction(), m_import->importProgramsAction(),
                         m_data->applyOrderAction(), m_import->carryOverAction(),
                         m_data->exportDvbv5Action(), m_data->exportShownAction(),
                         m_data->exportReferenceAction(), m_data->exportPlaylistAction()});
    // The guide on paper, in a group of its own after the exports.
    file->insertSeparator(beforeRecent);
    file->insertAction(beforeRecent, m_guide->printGuideAction());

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
    edit->addSeparator();
    edit->addAction(m_form->findAction());
    edit->addAction(m_progCommands->sortProgsAction());
    edit->addSeparator();
    edit->addActions(m_bulk->actions());

    QMenu *view = menuBar()->addMenu(tr("View(&V)"));
    view->setObjectName(QStringLiteral("menuView"));
    view->addAction(m_statusBarAction);
    view->addAction(m_historyDock->toggleViewAction());
    view->addAction(m_problemsDock->toggleViewAction());
    view->addAction(m_differencesDock->toggleViewAction());
    // Every toolbar, shown or hidden, is listed here too: with all of them hidden there is
    // no toolbar left to right-click for the bars menu.
    QMenu *bars = view->addMenu(tr("Toolbars(&T)"));
    bars->setObjectName(QStringLiteral("menuToolbars"));
    connect(bars, &QMenu::aboutToShow, this, [this, bars] {
        bars->clear();
        for (QToolBar *bar : m_bars->toolBars())
            bars->addAction(bar->toggleViewAction());
        bars->addSeparator();
        bars->addAction(m_bars->customizeAction());
    });
    QMenu *looks = view->addMenu(tr("Aplication Appearance(&A)"));
    looks->setObjectName(QStringLiteral("menuAppLook"));
    m_looks->populateMenu(looks);
    QMenu *language = view->addMenu(tr("Language(&L)"));
    language->setObjectName(QStringLiteral("menuLanguage"));
    m_language = new LanguageCommands(m_app.prompts(), this);
    m_language->populateMenu(language);

    QMenu *tools = menuBar()->addMenu(tr("Tools(&T)"));
    tools->setObjectName(QStringLiteral("menuTools"));
    tools->addAction(m_check->checkAction());
    tools->addAction(m_duplicates->removeAction());
    tools->addAction(m_compare->compareAction());
    tools->addSeparator();
    tools->addAction(m_data->refreshTpsAction());

    QMenu *help = menuBar()->addMenu(tr("Help(&H)"));
    help->setObjectName(QStringLiteral("menuHelp"));
    help->addAction(m_help->helpAction());
    help->addAction(m_help->shortcutsAction());
    help->addSeparator();
    help->addAction(m_aboutAction);
}

void CMainFrame::createToolBar()
{
    // The toolbar customizer fills it with open, save, a separator and about, and keeps its
    // customise button last.
    //: The standard toolbar's title
    m_standardBar = addToolBar(tr("标准"));
    m_standardBar->setObjectName(QStringLiteral("toolBarStandard"));
    m_standardBar->setIconSize(QSize(16, 16));
}

void CMainFrame::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setAccessibleName(tr("Status bar"));
    // Shown whenever no prompt is: a highlighted menu entry or button puts its status tip
    // over it.
    auto *ready = new QLabel(tr("就绪"), bar);
    ready->setObjectName(QStringLiteral("statusReady"));
    bar->addWidget(ready, 1);
    // While the list is sorted by a column, why the move commands are off.
    auto *order = new QLabel(bar);
    order->setObjectName(QStringLiteral("statusOrder"));
    bar->addWidget(order);
    const auto showOrder = [this, order] {
        order->setVisible(!m_list->isInChannelOrder());
        if (m_list->isInChannelOrder())
            return;
        const QString title = m_list->model()
                                  .headerData(m_list->sortColumn(), Qt::Horizontal)
                                  .toString();
        order->setText(
            (m_list->sortOrder() == Qt::AscendingOrder
                 ? tr("Sorted by %1, ascending: moving programs is off until the list is "
                      "back in channel order (click the column title).")
                 : tr("Sorted by %1, descending: moving programs is off until the list is "
                      "back in channel order (click the column title)."))
                .arg(title));
        order->setAccessibleName(order->text());
    };
    connect(m_list, &CQVTListView::orderChanged, this, showOrder);
    showOrder();
    m_docLabel = new QLabel(bar);
    m_docLabel->setObjectName(QStringLiteral("statusDocument"));
    m_docLabel->setAccessibleName(tr("Current file"));
    bar->addPermanentWidget(m_docLabel);
    // Qt cannot read the lock keys' state on every platform (not on X11), so the three
    // indicators name the keys without claiming a state: they are drawn greyed.
    const char *indicators[][2] = {
        //: Status bar indicator: Caps Lock
        {QT_TR_NOOP("CAP"), "statusCap"},
        //: Status bar indicator: Num Lock
        {QT_TR_NOOP("NUM"), "statusNum"},
        //: Status bar indicator: Scroll Lock
        {QT_TR_NOOP("SCRL"), "statusScrl"}};
    for (const auto &entry : indicators) {
        auto *label = new QLabel(tr(entry[0]), bar);
        label->setObjectName(QString::fromLatin1(entry[1]));
        label->setEnabled(false);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(tr("SCRL")) + 12);
        bar->addPermanentWidget(label);
    }
}

void CMainFrame::makeHistoryView() const
{
    if (!m_historyDock->widget())
        m_historyDock->setWidget(m_edit->createHistoryView(m_historyDock));
}

QDockWidget *CMainFrame::historyDock() const
{
    makeHistoryView();
    return m_historyDock;
}

QDockWidget *CMainFrame::problemsDock() const
{
    m_check->view();
    return m_problemsDock;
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
    Settings::setListColumns(m_list->columnState());
    QMainWindow::closeEvent(event);
}

void CMainFrame::updateDocumentLabel()
{
    const QString path = m_app.doc().filePath();
    QString text = path.isEmpty() ? tr("Untitled")
                                  : FileNames::shown(QFileInfo(path).fileName());
    if (m_app.doc().isModified())
        text += QStringLiteral(" *");
    m_docLabel->setText(text);
    m_docLabel->setAccessibleName(tr("Current file: %1").arg(text));
    m_docLabel->setToolTip(path.isEmpty() ? QString() : QDir::toNativeSeparators(path));
}

void CMainFrame::cyclePane(int step)
{
    QList<QWidget *> panes = {m_tree, m_form->checkedButton(), m_list};
    // The source list, while it shows, is a pane of its own.
    SourceListPanel *source = m_source->panel();
    if (m_sourceDock->isVisible())
        panes << source;
    const int n = static_cast<int>(panes.size());
    int at = 0;
    for (int i = 0; i < n; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && (focus == panes[i] || panes[i]->isAncestorOf(focus)
                      || (i == 1 && m_form->isAncestorOf(focus))))
            at = i;
    }
    // A focus moved by a key is shown: styles that draw the focus frame only after the
    // keyboard moved the focus (Fusion) learn it from the window, which Qt marks for Tab
    // alone.
    setAttribute(Qt::WA_KeyboardFocusChange);
    panes[(at + step + n) % n]->setFocus(Qt::TabFocusReason);
}
