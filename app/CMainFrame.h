#pragma once
// The main window: caption "Velorin", the menus, the toolbar "标准", the status bar, and
// the panes: the satellite tree on the left (one fifth of the width), the type filter bar
// (50 px) above the program list on the right.
//
// It starts in the stored application look and with the toolbars, their customisations and
// the window geometry of the last run. Closing it asks "Save changes?" while the channel
// list has unsaved changes, and stores the layout only when it does close. The status bar
// names the current file, with " *" while it has unsaved changes.
//
// Extension points:
// - app(), treeView(), listView(), formView(), fileCommands(), dataCommands(),
//   toolbarCustomizer() reach the parts.
// - action(objectName) finds every QAction of the window ("actionNew", "actionOpen",
//   "actionSaveAs", "actionExit", "actionStatusBar", "actionAbout", "actionLook205" ...
//   "actionLook218", "actionCustomize", "actionUndo", "actionRedo", "actionCut", "actionCopy",
//   "actionPaste", "actionMoveProgUp", "actionMoveProgDown", "actionRecentFile1".."4", the data
//   commands "actionImportTps", "actionRefreshTps", "actionApplyOrder", "actionExportDvbv5", "actionExportShown",
//   "actionExportReference", "actionExportPlaylist", the source list's "actionOpenSource",
//   "actionCloseSource", "actionCopyToMyList", the channel guide's "actionPrintGuide"
//   (Ctrl+P), the Help menu's "actionHelp" (F1) and "actionShortcuts").
// - openFile(path) and saveDocument() run the open and save commands and report success.
// - OnAppLook(id) is the look command (ids 205..210, 215..218 from the menu; 219 and other
//   stored values at start); lookActions() are its radio entries, each with its id as data().

#include <QMainWindow>

#include <QList>

class CQVTApp;
class CQVTFormView;
class CQVTListView;
class CQVTTreeView;
class CheckCommands;
class DataCommands;
class GuideCommands;
class CompareCommands;
class ImportCommands;
class SourceCommands;
class FileWatch;
class VersionCommands;
class DuplicateCommands;
class EditCommands;
class HelpCommands;
class FileCommands;
class ProgCommands;
class BulkCommands;
class ReorderCommands;
class QDockWidget;
class TreeCommands;
class LanguageCommands;
class LookCommands;
class QLabel;
class QSplitter;
class QToolBar;
class ToolbarCustomizer;

class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(CQVTApp &app, QWidget *parent = nullptr);
    ~CMainFrame() override;

public: // the parts
    CQVTApp &app() { return m_app; }
    CQVTTreeView *treeView() const { return m_tree; }
    CQVTListView *listView() const { return m_list; }
    CQVTFormView *formView() const { return m_form; }
    FileCommands *fileCommands() const { return m_file; }
    EditCommands *editCommands() const { return m_edit; }
    TreeCommands *treeCommands() const { return m_treeCommands; }
    LookCommands *lookCommands() const { return m_looks; }
    ProgCommands *progCommands() const { return m_progCommands; }
    ReorderCommands *reorderCommands() const { return m_reorder; }
    BulkCommands *bulkCommands() const { return m_bulk; }
    HelpCommands *helpCommands() const { return m_help; }
    // The panels, with their contents (made on their first show otherwise).
    QDockWidget *historyDock() const;
    QDockWidget *problemsDock() const;
    CheckCommands *checkCommands() const { return m_check; }
    DataCommands *dataCommands() const { return m_data; }
    DuplicateCommands *duplicateCommands() const { return m_duplicates; }
    QDockWidget *differencesDock() const { return m_differencesDock; }
    CompareCommands *compareCommands() const { return m_compare; }
    ImportCommands *importCommands() const { return m_import; }
    SourceCommands *sourceCommands() const { return m_source; }
    QDockWidget *sourceDock() const { return m_sourceDock; }
    ToolbarCustomizer *toolbarCustomizer() const { return m_bars; }
    // The permanent status bar field with the current file's name and modified mark.
    QLabel *documentLabel() const { return m_docLabel; }
    QSplitter *mainSplitter() const { return m_wndSplitter; }
    QSplitter *rightSplitter() const { return m_wndRightSplitter; }
    // The window's action with this objectName, or nullptr.
    QAction *action(const QString &objectName) const;
    QList<QAction *> lookActions() const;

public: // commands
    // Loads the file as "Open" does, asking first about unsaved changes; false when it was
    // not loaded (the user cancelled, or was told why).
    bool openFile(const QString &path);
    // Runs "Save As": asks for a name, writes, reports. False when cancelled or failed.
    bool saveDocument();

    // The bars' context menu: every toolbar and the status bar with check marks, then
    // "自定义...".
    QMenu *createPopupMenu() override;

public slots:
    void OnFileOpen();
    void OnAppAbout();
    // Makes the look with this id the application's look (and the stored one) and moves the
    // radio mark to its entry; no entry is marked for 219 and unknown ids.
    void OnAppLook(int id);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createPanes();
    void createActions();
    void createVersionCommands();
    void makeHistoryView() const;
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void cyclePane(int step);
    void updateDocumentLabel();

    CQVTApp &m_app;
    QSplitter *m_wndSplitter = nullptr;
    QSplitter *m_wndRightSplitter = nullptr;
    CQVTTreeView *m_tree = nullptr;
    CQVTFormView *m_form = nullptr;
    CQVTListView *m_list = nullptr;
    FileCommands *m_file = nullptr;
    EditCommands *m_edit = nullptr;
    TreeCommands *m_treeCommands = nullptr;
    ProgCommands *m_progCommands = nullptr;
    ReorderCommands *m_reorder = nullptr;
    BulkCommands *m_bulk = nullptr;
    QDockWidget *m_historyDock = nullptr;
    QDockWidget *m_problemsDock = nullptr;
    CheckCommands *m_check = nullptr;
    DataCommands *m_data = nullptr;
    GuideCommands *m_guide = nullptr;
    DuplicateCommands *m_duplicates = nullptr;
    QDockWidget *m_differencesDock = nullptr;
    CompareCommands *m_compare = nullptr;
    ImportCommands *m_import = nullptr;
    QDockWidget *m_sourceDock = nullptr;
    SourceCommands *m_source = nullptr;
    VersionCommands *m_versions = nullptr;
    FileWatch *m_watch = nullptr;
    LookCommands *m_looks = nullptr;
    LanguageCommands *m_language = nullptr;
    HelpCommands *m_help = nullptr;
    QAction *m_statusBarAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QToolBar *m_standardBar = nullptr;
    ToolbarCustomizer *m_bars = nullptr;
    QLabel *m_docLabel = nullptr;
    QList<QAction *> m_editActions;
    bool m_panesSized = false;
    bool m_iconSet = false;
};
