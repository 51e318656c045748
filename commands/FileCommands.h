#pragma once
// The file commands: "New(&N)", "Open(&O)...", "Save As(&A)...", the recent-files list and
// "Exit(&X)" (Ctrl+Q). Owns their actions; the main frame gives them their icons and puts
// them into the menu and the toolbar.
//
// No command drops unsaved changes unasked: New, Open and a recent file first ask "Save
// changes?" (maySaveChanges()) when the document is modified; the main window asks the same
// before it closes, which is where "Exit(&X)" leads.
//
// Open reads the file read-only with the core loader. A refused file is reported in a
// message box and leaves the database, the tree and the list as they were. A loaded file
// rebuilds the tree and lists all programs of the current type.
//
// Save writes with the core writer from a copy of the tables (writing renumbers the
// transponder indexes, which the views and the edit history hold), reports the result
// ("Notice") and marks the document saved.

#include "db/versions.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class CQVTDoc;
class UserPrompts;
struct EditState;
struct UserDb;
class QAction;
class QMenu;
class QWidget;

class FileCommands : public QObject
{
    Q_OBJECT

public:
    FileCommands(CQVTDoc &doc, UserPrompts &prompts, QWidget *window);
    ~FileCommands() override;

public: // actions
    QAction *newAction() const { return m_new; }
    QAction *openAction() const { return m_open; }
    QAction *saveAsAction() const { return m_saveAs; }
    QAction *exitAction() const { return m_exit; }
    // Fills the "File(&F)" menu: new, open, save as, separator, recent files, separator, exit.
    void populateMenu(QMenu *menu);

public: // commands
    // After maySaveChanges(), starts an empty channel list: empty tables, start values of the
    // edit state, the tree's root alone, an empty list, type filter "TV/Radio", no file.
    // Returns whether it did.
    bool OnFileNew();
    // After maySaveChanges(), asks for a file and opens it. Returns whether it was loaded.
    bool OnFileOpen();
    // Loads the file at path as "Open" does, after maySaveChanges(). Returns whether it was
    // loaded.
    bool openFile(const QString &path);
    // Asks for a channel list and reads it into db, read-only, as Open reads a file, for
    // a command that looks at a second list beside the current one. A refused file gets
    // Open's message and leaves db as it was. Returns the file's path, or an empty string
    // when the user cancelled or the file was refused.
    QString readOtherList(UserDb &db);
    // Checks the list (a list with errors is saved only when the user says so), asks for a
    // file name and saves there. Returns whether the file was written.
    bool OnFileSave();
    // What "Show Problems" in the question before saving does.
    void setShowProblems(std::function<void()> show) { m_showProblems = std::move(show); }
    // Writes the database to path and tells the user the result. Returns success.
    bool saveTo(const QString &path);

    // Whether the current channel list may be replaced or dropped: true when it has no
    // unsaved changes or the user answers "Save changes?" with Discard, or with Save and the
    // save then succeeds; false on Cancel and on a cancelled or failed save.
    bool maySaveChanges();

public: // recent files
    // The list as the menu shows it. A change reaches the settings once the window has
    // caught up with it (queued), never inside the open or save that made it.
    QStringList recentFiles() const;
    void addRecentFile(const QString &path);
    // Writes a queued change of the list now.
    void writeRecentFiles();

public: // what other commands add to open and save
    // Asked before a save to path; false stops it (the file was changed by another program
    // and the user said no).
    void setSaveGuard(std::function<bool(const QString &path)> guard) { m_saveGuard = std::move(guard); }
    // Where a save keeps the file it replaces; none unless set.
    void setVersionStore(std::function<VersionStore()> store) { m_versionStore = std::move(store); }
    // Loads the open file again, without asking about unsaved changes (the caller asked).
    bool reloadFile();

signals:
    // The open list was read from path (opened or reloaded).
    void fileOpened(const QString &path);
    // The list was written to path; note says why no earlier version was kept, or is empty.
    void fileSaved(const QString &path, const QString &note);

private:
    bool loadFile(const QString &path);
    // Loads the file into db and es, or tells the user why it cannot (both then unchanged).
    bool readList(const QString &path, UserDb &db, EditState &es);
    // "userdb.bin" in the folder of the open file (just the name when no file is open).
    QString proposedSaveName() const;
    void updateRecentActions();
    void setRecentFiles(const QStringList &files);
    void scheduleRecentFilesWrite();
    void openRecent(int index);

    CQVTDoc &m_doc;
    UserPrompts &m_prompts;
    QWidget *m_window;
    QAction *m_new = nullptr;
    QAction *m_open = nullptr;
    QAction *m_saveAs = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_recentNone = nullptr;
    std::array<QAction *, 4> m_recent{};
    std::function<void()> m_showProblems;
    QStringList m_recentFiles;
    bool m_recentWritePending = false;
    std::function<bool(const QString &)> m_saveGuard;
    std::function<VersionStore()> m_versionStore;
};
