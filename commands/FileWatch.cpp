#include "FileWatch.h"

#include "text/CoreText.h"
#include "text/FileNames.h"
#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"

#include "db/loader.h"
#include "db/sys.h"
#include "db/writer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QHash>
#include <QTimer>

#include <cerrno>
#include <vector>

namespace {

std::string localPath(const QString &path)
{
    return FileNames::toLocal(path).toStdString();
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(FileNames::shown(path));
}

// Writers replace a file in steps (truncate, write, rename): the question waits until the
// events have settled.
constexpr int kSettleMs = 200;

// The content is hashed in blocks of this size, read one after the other.
constexpr std::size_t kHashBlock = 64 * 1024;

} // namespace

FileStamp FileStamp::of(const QString &path, bool hash,
                        const std::function<void()> &afterStat)
{
    FileStamp s;
    const std::string local = localPath(path);
    sys::Stat st{};
    if (sys::stat(local.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return s;
    s.exists = true;
    s.size = st.st_size;
    s.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctimeNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.inode = st.st_ino;
    s.device = st.st_dev;
    if (!hash)
        return s;
    if (afterStat)
        afterStat();
    const int fd = sys::open(local.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // What is opened may no longer be the file that was looked at: only a regular file is
    // read (a device put in its place would never end).
    sys::Stat opened{};
    if (fd < 0 || sys::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        if (fd >= 0)
            sys::close(fd);
        return s;
    }
    // Read to the end whatever the stat said: another program may shorten, grow or replace
    // the file at any moment, and the content is what was read. Whole blocks are hashed,
    // so that the same bytes give the same hash however read() splits them.
    std::vector<char> block(kHashBlock);
    std::size_t hashValue = 0;
    int64_t total = 0;
    bool failed = false;
    for (bool end = false; !end && !failed;) {
        std::size_t filled = 0;
        while (filled < block.size()) {
            const ssize_t n = sys::read(fd, block.data() + filled, block.size() - filled);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failed = true;
                break;
            }
            if (n == 0) {
                end = true;
                break;
            }
            filled += static_cast<std::size_t>(n);
        }
        hashValue = qHashBits(block.data(), filled, hashValue);
        total += static_cast<int64_t>(filled);
    }
    sys::close(fd);
    if (failed)
        return s;
    // A file changed between the stat and the read is told by what was read.
    s.size = total;
    s.contentHash = hashValue;
    s.hashed = true;
    return s;
}

FileWatch::FileWatch(CQVTDoc &doc, UserPrompts &prompts, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_doc(doc)
    , m_prompts(prompts)
    , m_window(window)
{
    m_watcher = new QFileSystemWatcher(this);
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, [this] { check(); });
    const auto changed = [this] {
        // A file replaced by a rename is no longer watched under its name.
        watch();
        m_settle->start();
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    // A new list, or one opened elsewhere, is not this file any more.
    connect(&m_doc, &CQVTDoc::filePathChanged, this, [this](const QString &path) {
        if (path != m_path)
            fileIsCurrent(path);
    });
    // The dialog has closed, but its command still runs to its end (the step, a refusal):
    // the settle timer looks again once control is back in the event loop.
    connect(&m_doc, &CQVTDoc::commandsEnded, this, [this] {
        if (m_pending)
            m_settle->start();
    });
}

FileWatch::~FileWatch() = default;

void FileWatch::watch()
{
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    if (m_path.isEmpty())
        return;
    const QString local = QFile::decodeName(QByteArray::fromStdString(localPath(m_path)));
    if (QFile::exists(local))
        m_watcher->addPath(local);
    // The folder tells of a file renamed away, deleted or put back.
    const QString folder = QFileInfo(local).absolutePath();
    if (QFileInfo(folder).isDir())
        m_watcher->addPath(folder);
}

void FileWatch::fileIsCurrent(const QString &path)
{
    m_path = path;
    m_known = path.isEmpty() ? FileStamp{} : FileStamp::of(path, true);
    m_hasAsked = false;
    watch();
}

bool FileWatch::sameContent(const FileStamp &a, const FileStamp &b) const
{
    return a.exists == b.exists && a.size == b.size && a.hashed == b.hashed
        && a.contentHash == b.contentHash;
}

bool FileWatch::changedOnDisk() const
{
    if (m_path.isEmpty())
        return false;
    const FileStamp now = FileStamp::of(m_path, false);
    // The same file, untouched since: nothing to read.
    if (now.exists == m_known.exists && now.size == m_known.size
        && now.mtimeNs == m_known.mtimeNs && now.ctimeNs == m_known.ctimeNs
        && now.inode == m_known.inode && now.device == m_known.device)
        return false;
    if (!now.exists || now.size != m_known.size)
        return true;
    // Touched or copied over with the same bytes is no change.
    return !sameContent(FileStamp::of(m_path, true), m_known);
}

bool FileWatch::maySaveTo(const QString &path)
{
    if (m_path.isEmpty() || QDir::cleanPath(FileNames::absolute(path))
                                != QDir::cleanPath(FileNames::absolute(m_path)))
        return true;
    if (!changedOnDisk())
        return true;
    const FileStamp now = FileStamp::of(m_path, false);
    if (!now.exists)
        return true; // gone: the save writes a new file, as the report said
    return m_prompts.askSaveOverChanged(
        m_window,
        tr("\"%1\" was changed by another program since it was opened or last saved.\n"
           "Saving replaces that version with yours (it is kept among the versions).\n"
           "Save anyway?")
            .arg(shownPath(m_path)));
}

bool FileWatch::check()
{
    if (m_path.isEmpty() || m_asking)
        return false;
    if (m_doc.commandInProgress() || QApplication::activeModalWidget()) {
        // A command's end tells the document; other modal windows (a file dialog, a
        // message) are looked past again after the settle time.
        m_pending = true;
        if (!m_doc.commandInProgress())
            m_settle->start();
        return false;
    }
    m_pending = false;
    if (!changedOnDisk())
        return false;
    const FileStamp now = FileStamp::of(m_path, true);
    if (m_hasAsked && sameContent(now, m_asked))
        return false; // asked about this state already
    m_asked = now;
    m_hasAsked = true;
    m_asking = true;
    const bool modified = m_doc.isModified();
    if (!now.exists) {
        m_prompts.message(
            m_window, QStringLiteral("Velorin"),
            tr("\"%1\" was deleted or renamed by another program.\nThe list stays open; "
               "saving it writes the file anew.")
                .arg(shownPath(m_path)));
        m_asking = false;
        return true;
    }
    const QString text = modified
        ? tr("\"%1\" was changed by another program, and this list has unsaved edits.\n"
             "Compare the two, reload the file (your list is kept among the versions), or "
             "keep yours?")
              .arg(shownPath(m_path))
        : tr("\"%1\" was changed by another program.\nReload it, or keep the list shown?")
              .arg(shownPath(m_path));
    switch (m_prompts.askFileChanged(m_window, text, modified)) {
    case UserPrompts::ChangedFileChoice::Reload:
        reloadKeepingMine();
        break;
    case UserPrompts::ChangedFileChoice::Compare:
        compareWithDisk();
        break;
    case UserPrompts::ChangedFileChoice::KeepMine:
        emit statusMessage(tr("Kept your list; a save will ask before replacing the file."));
        break;
    }
    m_asking = false;
    return true;
}

void FileWatch::reloadKeepingMine()
{
    if (m_doc.isModified() && m_store) {
        // The edits given up for the file on disk stay within reach, as a version.
        auto copy = std::make_unique<UserDb>(m_doc.db());
        EditState es = m_doc.editState();
        std::vector<uint8_t> image;
        if (buildDbFileImage(*copy, es, image) == 0) {
            const KeptVersion kept =
                keepVersionBytes(m_store(), localPath(m_path), image.data(), image.size());
            if (!kept.ok())
                emit statusMessage(coreText(kept.note));
        }
    }
    const QString path = m_path;
    if (m_reload && m_reload())
        fileIsCurrent(path);
}

void FileWatch::compareWithDisk()
{
    auto disk = std::make_unique<UserDb>();
    EditState es;
    const LoadResult r = loadDbFile(*disk, es, localPath(m_path));
    if (!r.ok()) {
        m_prompts.warning(m_window, QStringLiteral("Velorin"),
                          tr("The file on disk cannot be compared: %1")
                              .arg(coreText(loadErrorText(r))));
        return;
    }
    if (m_compare)
        m_compare(std::move(disk), tr("%1 on disk").arg(shownPath(m_path)));
}
