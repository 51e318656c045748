#pragma once
// Notices when another program changes the open channel list's file: a file system watcher
// for changes while the editor is idle, and a check of the file's size, times and content
// before every save, as watchers miss some changes (a file replaced on a network share, an
// event dropped under load).
//
// A change is asked about once: with no unsaved edits "Reload" or "Keep Mine"; with unsaved
// edits also "Compare" (the Differences panel against the file on disk), and "Reload" keeps
// the open list as a version first, so nothing is lost. A file deleted or renamed is
// reported; a save then writes a new file. A save over a file that changed since it was
// opened or last saved asks first, whatever was answered before.
//
// The question never comes while a command's dialog (or any other modal window) is open: a
// reload then would change the list under the dialog, whose OK would edit what now stands
// where its record stood. It waits until the dialog has closed and the command has ended,
// and is asked once then.

#include "db/versions.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CQVTDoc;
class QFileSystemWatcher;
class QTimer;
class QWidget;
class UserPrompts;
struct UserDb;

// What identifies the file's state on disk.
struct FileStamp
{
    bool exists = false;
    int64_t size = 0;
    int64_t mtimeNs = 0;
    int64_t ctimeNs = 0;
    uint64_t inode = 0;
    uint64_t device = 0;
    std::size_t contentHash = 0;
    bool hashed = false;

    // The state of the file at path now; the content is hashed only when hash is set, by
    // reading it to its end (size is then what was read). afterStat runs between the stat
    // and the read (tests change the file there).
    static FileStamp of(const QString &path, bool hash,
                        const std::function<void()> &afterStat = {});
};

class FileWatch : public QObject
{
    Q_OBJECT

public:
    // Loads the open file again as Open does, without asking; returns success.
    using Reload = std::function<bool()>;
    // Shows the difference of the open list to db (the file on disk) in the Differences panel.
    using Compare = std::function<void(std::unique_ptr<UserDb> db, const QString &label)>;
    // Where versions go now (the settings may change).
    using Store = std::function<VersionStore()>;

    FileWatch(CQVTDoc &doc, UserPrompts &prompts, QWidget *window, QObject *parent = nullptr);
    ~FileWatch() override;

    void setReload(Reload reload) { m_reload = std::move(reload); }
    void setCompare(Compare compare) { m_compare = std::move(compare); }
    void setStore(Store store) { m_store = std::move(store); }

    // The file at path is now what the open list was read from or written to.
    void fileIsCurrent(const QString &path);
    // Before a save to path: true to go on. A save to the open file that changed since it
    // was opened or saved asks first; a missing file is written anew without a question.
    bool maySaveTo(const QString &path);
    // Whether the open file differs from what was opened or last saved.
    bool changedOnDisk() const;
    // Looks at the file now and asks about a change not asked about yet (what the watcher
    // calls, shortly after the last event of a burst). Returns whether a question came.
    // While a command is in progress it asks nothing and looks again once it has ended.
    bool check();
    // A look at the file waits for a command in progress to end.
    bool checkPending() const { return m_pending; }

    QString watchedPath() const { return m_path; }

signals:
    void statusMessage(const QString &text);

private:
    void watch();
    bool sameContent(const FileStamp &a, const FileStamp &b) const;
    void reloadKeepingMine();
    void compareWithDisk();

    CQVTDoc &m_doc;
    UserPrompts &m_prompts;
    QWidget *m_window;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_settle = nullptr;
    QString m_path;
    FileStamp m_known;   // as opened or last saved
    FileStamp m_asked;   // the last state asked about
    bool m_hasAsked = false;
    bool m_asking = false;
    bool m_pending = false;
    Reload m_reload;
    Compare m_compare;
    Store m_store;
};
