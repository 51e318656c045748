#pragma once
// The main window: caption "Velorin", the menus, the toolbar "标准", the status bar, and
// the panes: the satellite tree on the left (one fifth of the width), the type filter bar
// (50 px) above the program list on the right.
//
// Extension points:
// - app(), treeView(), listView(), formView(), fileCommands() reach the parts.
// - action(objectName) finds every QAction of the window ("actionOpen", "actionSaveAs",
//   "actionExit", "actionStatusBar", "actionAbout", "actionLook205" ... "actionLook218",
//   "actionUndo", "actionCut", "actionCopy", "actionPaste", "actionRecentFile1".."4").
// - openFile(path) and saveDocument() run the open and save commands and report success.
// - OnAppLook(id) is the look command (ids 205..210, 215..218); lookActions() are its
//   radio-group entries, each with its id as data().

#include <QMainWindow>

#include <QList>

class CQVTApp;
class CQVTFormView;
class CQVTListView;
class CQVTTreeView;
class FileCommands;
class QActionGroup;
class QLabel;
class QSplitter;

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
    QSplitter *mainSplitter() const { return m_wndSplitter; }
    QSplitter *rightSplitter() const { return m_wndRightSplitter; }
    // The window's action with this objectName, or nullptr.
    QAction *action(const QString &objectName) const;
    QList<QAction *> lookActions() const;

public: // commands
    // Loads the file as "Open" does; false when it was refused (the user has been told).
    bool openFile(const QString &path);
    // Runs "Save As": asks for a name, writes, reports. False when cancelled or failed.
    bool saveDocument();

public slots:
    void OnFileOpen();
    void OnAppAbout();
    // Selects the application look with this id; for now it only moves the radio mark.
    void OnAppLook(int id);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createPanes();
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void cyclePane(int step);

    CQVTApp &m_app;
    QSplitter *m_wndSplitter = nullptr;
    QSplitter *m_wndRightSplitter = nullptr;
    CQVTTreeView *m_tree = nullptr;
    CQVTFormView *m_form = nullptr;
    CQVTListView *m_list = nullptr;
    FileCommands *m_file = nullptr;
    QActionGroup *m_looks = nullptr;
    QAction *m_statusBarAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QList<QAction *> m_editActions;
    bool m_panesSized = false;
};
