#include "safesave.h"

#include "diag.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

#include "sys.h"

namespace {

// What ends a folder's name in a path: Windows takes either slash.
#ifdef _WIN32
constexpr const char *kPathSeparators = "/\\";
#else
constexpr const char *kPathSeparators = "/";
#endif

constexpr const char *kModule = "db_analysis";
constexpr std::string_view kTempPrefix = ".qvt";
constexpr std::size_t kTempRandomChars = 6;
// ".qvt" + random letters + "-" + this many hex digits naming the target (targetTag).
constexpr std::size_t kTempTagChars = 8;
// Symbolic links followed before the target counts as a loop, as the kernel counts them.
constexpr int kMaxLinkHops = 40;

std::string errnoText(const std::string &what, int err)
{
    return what + ": " + std::strerror(err);
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of(kPathSeparators);
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// The path a chain of symbolic links leads to, whether or not that file exists yet: a new
// file is created where a dangling link points, and the link stays a link.
std::string followLinks(const std::string &path)
{
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        sys::Stat st{};
        if (sys::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = sys::readlink(current.c_str(), buf.data(), buf.size());
        if (n < 0 || static_cast<std::size_t>(n) >= buf.size())
            return current;
        const std::string dest(buf.data(), static_cast<std::size_t>(n));
        current = dest.front() == '/' ? dest : folderOf(current) + "/" + dest;
    }
    return current; // a loop: the stat of the target reports it
}

const char *kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISFIFO(mode))
        return "a FIFO (named pipe)";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// Eight hex digits for the name of the file saved, so that a temporary file tells which
// target's save made it without growing with that name (a name may already be at the
// folder's limit).
std::string targetTag(std::string_view target)
{
    uint32_t h = 2166136261u;
    for (const unsigned char c : target) {
        h ^= c;
        h *= 16777619u;
    }
    static const char kHex[] = "0123456789abcdef";
    std::string tag(kTempTagChars, '0');
    for (std::size_t i = kTempTagChars; i-- > 0; h >>= 4)
        tag[i] = kHex[h & 0xf];
    return tag;
}

std::string randomTempName(const std::string &tag)
{
    static const char kChars[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 rng{std::random_device{}() ^ (uint64_t(sys::getpid()) << 32)};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string name(kTempPrefix);
    for (std::size_t i = 0; i < kTempRandomChars; ++i)
        name += kChars[pick(rng)];
    name += '-';
    name += tag;
    return name;
}

bool writeAll(int fd, const uint8_t *data, std::size_t len)
{
    while (len > 0) {
        const ssize_t n = sys::write(fd, data, len);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        len -= static_cast<std::size_t>(n);
    }
    return true;
}

// One save's temporary file: open, then (for an anonymous one) named, then renamed away.
// Whatever is still named when the save gives up is removed again.
class TempFile
{
public:
    TempFile(std::string folder, std::string tag, const SaveOptions &options)
        : m_folder(std::move(folder))
        , m_tag(std::move(tag))
        , m_options(options)
    {
    }
    ~TempFile()
    {
        if (m_fd >= 0)
            sys::close(m_fd);
        if (!m_name.empty())
            sys::unlink(path().c_str());
    }
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

    int fd() const { return m_fd; }
    bool anonymous() const { return m_anonymous; }
    std::string path() const { return m_folder + "/" + m_name; }

    // The step's own failure, or the one a test asks for.
    int step(SaveStep s) const { return m_options.beforeStep ? m_options.beforeStep(s) : 0; }

    // Opens an anonymous file in the folder. Returns 0, kNoAnonymous where the file system
    // (or the options) offer none, or errno.
    static constexpr int kNoAnonymous = -1;
    int createAnonymous()
    {
        if (const int err = step(SaveStep::Create))
            return err;
#ifdef O_TMPFILE
        if (m_options.anonymousTemp) {
            m_fd = sys::open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
            if (m_fd >= 0) {
                m_anonymous = true;
                return 0;
            }
            // Only a file system or kernel without anonymous files falls back; any other
            // failure (no permission, a read-only disk) would fail the same way below.
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                return errno;
        }
#endif
        return kNoAnonymous;
    }

    // Creates the file under a short name of its own. Returns 0 or errno.
    int createNamed()
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = randomTempName(m_tag);
            m_fd = sys::open((m_folder + "/" + name).c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (m_fd >= 0) {
                m_name = name;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    // Gives an anonymous file its short name. Returns 0 or errno.
    int link()
    {
        if (!m_anonymous)
            return 0;
        if (const int err = step(SaveStep::Link))
            return err;
        const std::string procPath = "/proc/self/fd/" + std::to_string(m_fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = randomTempName(m_tag);
            const std::string target = m_folder + "/" + name;
            // AT_EMPTY_PATH needs a capability most users lack; /proc names the same file.
            int rc = sys::linkat(m_fd, "", AT_FDCWD, target.c_str(), AT_EMPTY_PATH);
            if (rc != 0 && errno != EEXIST)
                rc = sys::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, target.c_str(),
                              AT_SYMLINK_FOLLOW);
            if (rc == 0) {
                m_name = name;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    // Renames the named file over target; afterwards nothing is left to remove.
    int renameTo(const std::string &target)
    {
        if (const int err = step(SaveStep::Rename))
            return err;
        if (sys::rename(path().c_str(), target.c_str()) != 0)
            return errno;
        m_name.clear();
        return 0;
    }

    int closeFile()
    {
        const int fd = m_fd;
        m_fd = -1;
        return sys::close(fd) == 0 ? 0 : errno;
    }

private:
    std::string m_folder;
    std::string m_tag;
    const SaveOptions &m_options;
    int m_fd = -1;
    bool m_anonymous = false;
    std::string m_name; // the folder entry of the file while it has one
};

// The replaced file's owner, group and permissions for the new file. A user who may not
// give the file away keeps at least its group where they belong to it; the permissions are
// set last, as a change of owner clears the set-user-ID bits.
void copyOwnerAndMode(int fd, const sys::Stat &old)
{
    sys::Stat now{};
    if (sys::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
        if (sys::fchown(fd, old.st_uid, old.st_gid) != 0 && now.st_gid != old.st_gid) {
            if (sys::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
                diag(kModule, __LINE__, "cannot keep the group of the replaced file\n");
        }
    }
    sys::fchmod(fd, old.st_mode & 07777);
}

} // namespace

bool isSaveTempName(std::string_view name, std::string_view target)
{
    const auto all = [](std::string_view text, auto pred) {
        return !text.empty() && std::all_of(text.begin(), text.end(), pred);
    };
    const auto alnum = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const std::size_t randomEnd = kTempPrefix.size() + kTempRandomChars;
    if (name.starts_with(kTempPrefix) && name.size() >= randomEnd
        && all(name.substr(kTempPrefix.size(), kTempRandomChars), alnum)) {
        // The last release's files named no target, so they are anyone's.
        if (name.size() == randomEnd)
            return true;
        const std::string_view tag = name.substr(randomEnd + 1);
        return name.size() == randomEnd + 1 + kTempTagChars && name[randomEnd] == '-'
            && all(tag, hex) && (target.empty() || tag == targetTag(target));
    }

    // Earlier versions named the file after the target, so their leftovers of one target
    // are told apart from anyone else's files.
    // Built by appending: GCC 12 warns falsely about "." + std::string(...) in Release.
    std::string prefix;
    prefix.reserve(target.size() + 5);
    prefix.append(1, '.').append(target).append(".tmp");
    if (target.empty() || !name.starts_with(prefix))
        return false;
    const std::string_view rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    return dash != std::string_view::npos && all(rest.substr(0, dash), digit)
        && all(rest.substr(dash + 1), digit);
}

int removeStaleSaveTemps(const std::string &folder, std::string_view target,
                         std::chrono::seconds maxAge, bool noSaveRunning)
{
    sys::DIR *dir = sys::opendir(folder.c_str());
    if (!dir)
        return 0;
    const std::time_t cutoff = std::time(nullptr) - static_cast<std::time_t>(maxAge.count());
    // Only this release's files name their target and take the folder's lock while named;
    // the older forms may belong to an older editor's save that takes no lock.
    std::string tagged;
    if (!target.empty())
        tagged.append(1, '-').append(targetTag(target));
    int removed = 0;
    while (const sys::dirent *entry = sys::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!isSaveTempName(name, target))
            continue;
        sys::Stat st{};
        if (sys::fstatat(sys::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(st.st_mode))
            continue;
        const bool anyAge = noSaveRunning && !tagged.empty() && name.starts_with(kTempPrefix)
            && name.ends_with(tagged);
        if (!anyAge && st.st_mtime >= cutoff)
            continue;
        if (sys::unlinkat(sys::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    }
    sys::closedir(dir);
    if (removed > 0)
        diag(kModule, __LINE__, "removed %d leftover temporary file(s) in %s\n", removed,
             folder.c_str());
    return removed;
}

namespace {

// The saves into one folder hold a shared lock on the folder itself while their temporary
// file may have a name; a save that then gets it exclusively knows that no other save is
// running there, so any named temporary file of its target is what a killed save left.
// flock on the folder leaves no lock file behind to clean up in turn, and the kernel drops
// a killed process's lock with it. (fcntl locks would be dropped by any close of the
// folder by the same process, e.g. a second save's, and need a file open for writing.)
// Where the file system has no such locks, stale files are told by their age alone.
class FolderSaveLock
{
public:
    explicit FolderSaveLock(const std::string &folder)
        : m_fd(sys::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0)
            return;
        // Another save holds it exclusively only while it removes leftovers: wait for
        // that, a little; a lock held longer by someone else does not stop the save.
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (sys::flock(m_fd, LOCK_SH | LOCK_NB) == 0) {
                m_shared = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            sys::usleep(5000);
        }
    }
    ~FolderSaveLock()
    {
        if (m_fd >= 0)
            sys::close(m_fd);
    }
    FolderSaveLock(const FolderSaveLock &) = delete;
    FolderSaveLock &operator=(const FolderSaveLock &) = delete;

    int fd() const { return m_fd; }
    // Whether this save is now the only one in the folder. The lock is given up when
    // this fails, which is fine once the save's own file is renamed.
    bool onlySave()
    {
        return m_shared && sys::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }

private:
    int m_fd = -1;
    bool m_shared = false;
};

// A version kept for a save that then fails is removed again: it would be the same as the
// file still there.
struct KeptForSave
{
    KeptVersion kept;
    bool committed = false;
    ~KeptForSave()
    {
        if (!committed && !kept.path.empty())
            sys::unlink(kept.path.c_str());
    }
};

// One attempt of a save through one kind of temporary file. namedRetry is set when an
// anonymous file could not be given a name for want of /proc or a capability, which a
// named temporary file does not need.
std::string saveThrough(const std::string &path, const std::string &target,
                        const sys::Stat *old, const uint8_t *data, std::size_t len,
                        const SaveOptions &options, bool &namedRetry)
{
    const std::string folder = folderOf(target);
    const std::string name = target.substr(target.find_last_of(kPathSeparators) + 1);
    TempFile temp(folder, targetTag(name), options);
    // The replaced file is kept before the new one has a name, so that naming and
    // renaming follow each other and a kill leaves a named file only in that short gap.
    KeptForSave version;
    const auto keepOld = [&] {
        if (!old || !options.versions)
            return;
        version.kept = keepVersion(*options.versions, path, target);
        if (options.versionNote)
            *options.versionNote = version.kept.note;
        if (!version.kept.ok())
            diag(kModule, __LINE__, "%s\n", version.kept.note.c_str());
    };
    int err = temp.createAnonymous();
    if (err == TempFile::kNoAnonymous) {
        // A named file has its name from the start: the version is kept first.
        keepOld();
        err = temp.createNamed();
    }
    if (err != 0)
        return errnoText("Cannot create a temporary file in " + folder, err);
    if (old)
        copyOwnerAndMode(temp.fd(), *old);

    err = temp.step(SaveStep::Write);
    if (err == 0 && !writeAll(temp.fd(), data, len))
        err = errno;
    if (err != 0) {
        diag(kModule, __LINE__, "Error not all buffer data is wrote to file!\n");
        return errnoText("Cannot write the new " + path, err);
    }
    err = temp.step(SaveStep::Sync);
    if (err == 0 && sys::fsync(temp.fd()) != 0)
        err = errno;
    if (err != 0)
        return errnoText("Cannot flush the new " + path + " to disk", err);
    if (temp.anonymous())
        keepOld();
    if ((err = temp.link()) != 0) {
        namedRetry = temp.anonymous() && (err == ENOENT || err == EPERM);
        return errnoText("Cannot name the new " + path, err);
    }
    if ((err = temp.closeFile()) != 0)
        return errnoText("Cannot write the new " + path, err);
    if ((err = temp.renameTo(target)) != 0)
        return errnoText("Cannot replace " + path, err);
    version.committed = true;
    return {};
}

} // namespace

std::string replaceFile(const std::string &path, const uint8_t *data, std::size_t len,
                        const SaveOptions &options)
{
    // A link to the channel list keeps pointing at it: the file it names is replaced.
    const std::string target = followLinks(path);
    const std::string folder = folderOf(target);

    sys::Stat old{};
    bool replacing = false;
    if (sys::stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return path + " is " + kindOf(old.st_mode) + ", not a regular file, so it was "
                "not replaced.";
        replacing = true;
    } else if (errno != ENOENT) {
        return errnoText("Cannot save to " + path, errno);
    }

    if (options.versionNote)
        options.versionNote->clear();
    FolderSaveLock lock(folder);
    bool namedRetry = false;
    std::string error = saveThrough(path, target, replacing ? &old : nullptr, data, len,
                                    options, namedRetry);
    if (namedRetry) {
        SaveOptions named = options;
        named.anonymousTemp = false;
        error = saveThrough(path, target, replacing ? &old : nullptr, data, len, named,
                            namedRetry);
    }
    if (!error.empty())
        return error;

    // Make the rename itself durable; a folder that cannot be synced is no failure of the
    // save, the data is already on disk.
    if (lock.fd() >= 0)
        sys::fsync(lock.fd());
    // Where a save was killed after its file was named, the file stayed behind: with no
    // other save running here, whatever its age; else once it is a day old.
    removeStaleSaveTemps(folder, target.substr(target.find_last_of(kPathSeparators) + 1),
                         std::chrono::hours(24), lock.onlySave());
    return {};
}
