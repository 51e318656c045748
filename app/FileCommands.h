#pragma once
// The file commands: "Open(&O)...", "Save As(&A)...", the recent-files list and "Exit(&X)".
// Owns their actions; the main frame puts them into the menu and the toolbar.
//
// Open reads the file read-only with the core loader. A refused file is reported in a
// message box and leaves the database, the tree and the list as they were. A loaded file
// rebuilds the tree and lists all programs of the current type.
//
// Save writes with the core writer, reports the result ("Notice"), and then rebuilds the
// tree and refills the list so they show the same view as before: writing renumbers the
// transponder indexes, which the tree's node array and the list filter hold.

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class CQVTApp;
class CQVTListView;
class CQVTTreeView;
class QAction;
class QMenu;
class QWidget;

class FileCommands : public QObject
{
    Q_OBJECT

public:
    FileCommands(CQVTApp &app, QWidget *window, CQVTTreeView *tree, CQVTListView *list);

public: // actions
    QAction *openAction() const { return m_open; }
    QAction *saveAsAction() const { return m_saveAs; }
    QAction *exitAction() const { return m_exit; }
    // Fills the "File(&F)" menu: open, save as, separator, recent files, separator, exit.
    void populateMenu(QMenu *menu);

public: // commands
    // Asks for a file and opens it. Returns whether a file was loaded.
    bool OnFileOpen();
    // Loads the file at path as "Open" does. Returns whether it was loaded.
    bool openFile(const QString &path);
    // Asks for a file name and saves there. Returns whether the file was written.
    bool OnFileSave();
    // Writes the database to path and tells the user the result. Returns success.
    bool saveTo(const QString &path);

public: // recent files
    QStringList recentFiles() const;
    void addRecentFile(const QString &path);

private:
    void updateRecentActions();
    void openRecent(int index);

    CQVTApp &m_app;
    QWidget *m_window;
    CQVTTreeView *m_tree;
    CQVTListView *m_list;
    QAction *m_open = nullptr;
    QAction *m_saveAs = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_recentNone = nullptr;
    std::array<QAction *, 4> m_recent{};
};
