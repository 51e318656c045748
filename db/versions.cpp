/*
 * Keeps, lists and prunes earlier versions of files, with the folders on disk as the only state
 * between calls. keepVersion and keepVersionBytes take the same path: prepareFolder makes the
 * folder, the current time gives a name, the content gets there by link, copy or write, and
 * pruneVersions runs last with the new version exempt. The file names serve as the index: stampOf
 * writes the time into them and entriesOf reads it back through parseStamp, so both formats must
 * change together.
 */
#include "versions.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "sys.h"

namespace {

// What ends a folder's name in a path: Windows takes either slash.
#ifdef _WIN32
constexpr const char *kPathSeparators = "/\\";
#else
constexpr const char *kPathSeparators = "/";
#endif

constexpr std::string_view kSuffix = ".bin";
// Without the .bin ending this note is not a version to parseStamp, so it is neither listed nor
// pruned.
constexpr const char *kPathFile = "path";

// Xors in each byte, then multiplies, wrapping at 64 bits. The result is part of folder names on
// disk, so a change to the constants or the order would leave versions already kept unfound.
uint64_t fnv1a(const std::string &text)
{
    uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string baseName(const std::string &path)
{
    const std::size_t slash = path.find_last_of(kPathSeparators);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool makeFolder(const std::string &path)
{
    // An existing entry is fine only if it is a folder; stat follows links, so a symbolic link to
    // a folder passes too.
    if (sys::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
        sys::Stat st{};
        return sys::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    return false;
}

// Every folder on the way, as mkdir -p makes them.
bool makeFolders(const std::string &path)
{
    // The search starts at 1 because the part before a leading '/' is empty. For /a/b the loop
    // makes /a and the last call makes /a/b.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        if (!makeFolder(path.substr(0, slash)))
            return false;
    }
    return makeFolder(path);
}

// Formats the time in UTC at fixed width, which timeText relies on when it cuts the text by
// position: 1000000 gives 19700101-000001-000000.
std::string stampOf(int64_t micros)
{
    const std::time_t secs = static_cast<std::time_t>(micros / 1000000);
    std::tm tm{};
    sys::gmtime_r(&secs, &tm);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d-%06lld", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<long long>(micros % 1000000));
    return buf;
}

// The time in a version's name; false for any other name.
bool parseStamp(std::string_view name, int64_t &micros, int &seq)
{
    if (!name.ends_with(kSuffix) || name.size() < 22)
        return false;
    int y, mo, d, h, mi, s;
    long long us;
    char tail[16] = {};
    const std::string text(name.substr(0, name.size() - kSuffix.size()));
    // The eighth field takes whatever follows the microseconds: a name ending in -2.bin gives n =
    // 8 and seq 2, one without a tail gives n = 7 and seq 0. A tail that starts with anything but
    // '-' is refused.
    const int n = std::sscanf(text.c_str(), "%4d%2d%2d-%2d%2d%2d-%6lld%15s", &y, &mo, &d, &h,
                              &mi, &s, &us, tail);
    if (n < 7 || (n == 8 && tail[0] != '-'))
        return false;
    seq = n == 8 ? std::atoi(tail + 1) : 0;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // timegm reads the fields as UTC, the reverse of gmtime_r in stampOf; a local-time conversion
    // would shift each version by the zone's offset.
    micros = static_cast<int64_t>(sys::timegm(&tm)) * 1000000 + us;
    return true;
}

// One version found on disk: micros and seq come from its name, size and savedMicros from the file
// itself. Only the name's values decide the order.
struct Entry
{
    std::string path;
    int64_t micros;
    int seq; // tells apart versions of one microsecond
    uint64_t size;
    int64_t savedMicros;
};

int64_t microsOf(const struct timespec &t)
{
    return static_cast<int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// Within one microsecond the higher seq is the later one, so -2 sorts before -1, and the name
// without a number comes last.
bool newerFirst(const Entry &a, const Entry &b)
{
    return a.micros != b.micros ? a.micros > b.micros : a.seq > b.seq;
}

std::vector<Entry> entriesOf(const std::string &folder)
{
    std::vector<Entry> out;
    sys::DIR *dir = sys::opendir(folder.c_str());
    if (!dir)
        return out;
    while (const sys::dirent *e = sys::readdir(dir)) {
        int64_t micros = 0;
        int seq = 0;
        if (!parseStamp(e->d_name, micros, seq))
            continue;
        sys::Stat st{};
        // Links are not followed, so a symbolic link named like a version is skipped, as is a file
        // that vanished since readdir returned it.
        if (sys::fstatat(sys::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(st.st_mode))
            continue;
        out.push_back({folder + "/" + e->d_name, micros, seq,
                       static_cast<uint64_t>(st.st_size), microsOf(st.st_mtim)});
    }
    sys::closedir(dir);
    std::sort(out.begin(), out.end(), newerFirst);
    return out;
}

// A copy through a temporary name, so that a half-written copy never looks like a version.
int copyFile(const std::string &from, const std::string &to)
{
    const int in = sys::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const std::string temp = to + ".part";
    const int out = sys::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) {
        // close may change errno, so the reason is saved first.
        const int err = errno;
        sys::close(in);
        return err;
    }
    int err = 0;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = sys::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            err = n < 0 ? errno : 0;
            break;
        }
        // write may take fewer bytes than asked, so the rest is offered again from where it
        // stopped.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = sys::write(out, buf + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0) {
                err = errno;
                break;
            }
            done += w;
        }
        if (err)
            break;
    }
    // The copy keeps the time the list was saved, as a link would.
    if (err == 0)
        sys::copyTimes(in, out);
    sys::close(in);
    // Some write errors show up only at close, so its result decides too, but an earlier error is
    // the one reported.
    if (sys::close(out) != 0 && err == 0)
        err = errno;
    if (err == 0 && sys::rename(temp.c_str(), to.c_str()) != 0)
        err = errno;
    if (err != 0)
        sys::unlink(temp.c_str());
    return err;
}

} // namespace

std::string VersionInfo::timeText() const
{
    // Cuts the fixed positions of the stamp: 20240131-101500-000007 gives 2024-01-31 10:15:00. The
    // microseconds are left out.
    const std::string s = stampOf(microsUtc);
    return s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + " " + s.substr(9, 2)
        + ":" + s.substr(11, 2) + ":" + s.substr(13, 2);
}

std::string absolutePath(const std::string &path)
{
    std::string full = path;
    std::string root; // what comes before the first '/' of an absolute path
#ifdef _WIN32
    // Windows paths: either slash, a drive ("C:") or a network share ("//server/share").
    std::replace(full.begin(), full.end(), '\\', '/');
    const auto hasDrive = [](const std::string &p) {
        return p.size() >= 2 && p[1] == ':'
               && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
    };
    if (!hasDrive(full) && full.substr(0, 2) != "//") {
        char cwd[4096];
        if (sys::getcwd(cwd, sizeof cwd))
            full = std::string(cwd) + (full.empty() || full.front() != '/' ? "/" : "") + full;
    }
    if (hasDrive(full)) {
        // One case for the drive letter makes c:/x and C:/x the same text, and so the same hash
        // and versions folder.
        root = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(full[0]))))
               + ":";
        full = full.substr(2);
    } else {
        root = "/"; // a share: "//server/share/..."
    }
#else
    if (full.empty() || full.front() != '/') {
        char cwd[4096];
        if (sys::getcwd(cwd, sizeof cwd))
            full = std::string(cwd) + "/" + full;
    }
#endif
    std::vector<std::string> parts;
    std::size_t pos = 0;
    // The bound includes full.size() so that the last part is taken; pos then becomes size + 1 and
    // ends the loop. For a/b, pos runs 0, 2, 4.
    while (pos <= full.size()) {
        const std::size_t slash = std::min(full.find('/', pos), full.size());
        const std::string part = full.substr(pos, slash - pos);
        // A ".." at the top has nothing to remove and is dropped, so /../a gives /a.
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        pos = slash + 1;
    }
    std::string out = root;
    for (const std::string &p : parts)
        out += "/" + p;
    // With no parts left, out is still the bare root and needs its slash: "/" here, or "C:/" for a
    // drive.
    return out == root ? root + "/" : out;
}

std::string versionFolder(const std::string &root, const std::string &filePath)
{
    const std::string abs = absolutePath(filePath);
    char hash[17];
    // Hashing the whole path keeps files of one name in different folders apart; zero padding
    // holds the hash at 16 digits, which with the end mark fill the 17 bytes.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(abs)));
    std::string name = baseName(abs);
    // A name too long for a folder entry is cut; the hash tells paths apart.
    if (name.size() > 200)
        name.resize(200);
    return root + "/" + hash + "-" + name;
}

std::vector<VersionInfo> listVersions(const std::string &root, const std::string &filePath)
{
    std::vector<VersionInfo> out;
    // The entries are already newest first. The fields are filled by position, and VersionInfo has
    // the saved time before the size, unlike Entry.
    for (const Entry &e : entriesOf(versionFolder(root, filePath)))
        out.push_back({e.path, e.micros, e.savedMicros, e.size});
    return out;
}

// Works in two passes: first the count limit within each folder, then the size limit over what is
// left of all folders.
int pruneVersions(const VersionStore &store, const std::string &keep)
{
    if (!store.enabled())
        return 0;
    int removed = 0;
    const auto drop = [&](const Entry &e) {
        // keep is compared as text, so it must be spelled as entriesOf builds paths: root, folder
        // and name joined by '/'. A false result means the file is still there and its size still
        // counts.
        if (e.path != keep && sys::unlink(e.path.c_str()) == 0) {
            ++removed;
            return true;
        }
        return false;
    };
    std::vector<Entry> all;
    sys::DIR *dir = sys::opendir(store.root.c_str());
    if (!dir)
        return 0;
    std::vector<std::string> folders;
    while (const sys::dirent *e = sys::readdir(dir)) {
        if (e->d_name[0] != '.')
            folders.push_back(store.root + "/" + e->d_name);
    }
    sys::closedir(dir);
    const std::size_t perFile = static_cast<std::size_t>(std::max(store.limits.maxPerFile, 1));
    for (const std::string &folder : folders) {
        std::vector<Entry> entries = entriesOf(folder);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Entries are newest first, so with a limit of 2 and 4 entries, indexes 2 and 3 go.
            // One that cannot be dropped joins the rest for the size pass.
            if (i >= perFile && drop(entries[i]))
                continue;
            all.push_back(std::move(entries[i]));
        }
    }
    // The list is grouped by folder so far; the size pass needs one order across all of them.
    std::sort(all.begin(), all.end(), newerFirst);
    uint64_t total = 0;
    for (const Entry &e : all)
        total += e.size;
    // Goes from oldest to newest. Sizes 60, 50, 40 (newest first) with a limit of 100 start at
    // 150; dropping 40 leaves 110, dropping 50 leaves 60, and the loop stops.
    for (auto it = all.rbegin(); it != all.rend() && total > store.limits.maxTotalBytes; ++it) {
        if (drop(*it))
            total -= it->size;
    }
    return removed;
}

namespace {

// The folder of filePath's versions, made where missing, with its "path" note; empty with
// the reason in note when it cannot be made.
std::string prepareFolder(const VersionStore &store, const std::string &filePath,
                          std::string &note)
{
    const std::string folder = versionFolder(store.root, filePath);
    if (!makeFolders(folder)) {
        note = "No earlier version was kept: cannot make the folder " + folder + ": "
            + std::strerror(errno) + ".";
        return {};
    }
    const std::string pathFile = folder + "/" + kPathFile;
    // Written once per folder. A failure here is ignored, since listing and pruning do not read
    // the note.
    if (sys::access(pathFile.c_str(), F_OK) != 0) {
        if (std::FILE *f = sys::fopenWrite(pathFile.c_str())) {
            const std::string abs = absolutePath(filePath) + "\n";
            std::fwrite(abs.data(), 1, abs.size(), f);
            std::fclose(f);
        }
    }
    return folder;
}

// Writes a temporary file and links it to its final name. Unlike rename, link fails with EEXIST
// when dest is taken, so no version is overwritten and the caller can try the next name.
int writeBytes(const std::string &dest, const uint8_t *data, std::size_t len)
{
    const std::string temp = dest + ".part";
    // With O_EXCL a .part file already there also gives EEXIST. The return below then leaves that
    // file alone, as it may belong to another writer.
    const int fd = sys::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    int err = 0;
    while (len > 0) {
        const ssize_t w = sys::write(fd, data, len);
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0) {
            err = errno;
            break;
        }
        data += w;
        len -= static_cast<std::size_t>(w);
    }
    if (sys::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && sys::link(temp.c_str(), dest.c_str()) != 0)
        err = errno;
    // After a successful link this removes only the second name, and dest keeps the content; after
    // a failure it clears the partial file.
    sys::unlink(temp.c_str());
    return err;
}

} // namespace

KeptVersion keepVersionBytes(const VersionStore &store, const std::string &filePath,
                             const uint8_t *data, std::size_t len)
{
    KeptVersion kept;
    if (!store.enabled())
        return kept;
    const std::string folder = prepareFolder(store, filePath, kept.note);
    if (folder.empty())
        return kept;
    const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // Starting at EEXIST lets the loop begin. Up to 100 names are tried, the plain stamp and then
    // -1 to -99; success or a different error ends it.
    int err = EEXIST;
    for (int n = 0; n < 100 && err == EEXIST; ++n) {
        const std::string dest = folder + "/" + stampOf(now)
            + (n == 0 ? std::string() : "-" + std::to_string(n)) + std::string(kSuffix);
        err = writeBytes(dest, data, len);
        if (err == 0)
            kept.path = dest;
    }
    if (kept.path.empty()) {
        kept.note = "No earlier version was kept: cannot write to " + folder + ": "
            + std::strerror(err) + ".";
        return kept;
    }
    pruneVersions(store, kept.path);
    return kept;
}

KeptVersion keepVersion(const VersionStore &store, const std::string &filePath,
                        const std::string &sourcePath)
{
    KeptVersion kept;
    if (!store.enabled())
        return kept;
    // link() takes a symbolic link itself, not the file it names.
    const std::string &source = sourcePath.empty() ? filePath : sourcePath;
    sys::Stat st{};
    // lstat shows a symbolic link as itself, so a link is not kept unless the caller passes its
    // target as sourcePath. This return leaves the note empty, so ok() is true although nothing
    // was kept.
    if (sys::lstat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return kept;
    const std::string folder = prepareFolder(store, filePath, kept.note);
    if (folder.empty())
        return kept;

    const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    const std::string stamp = stampOf(now);
    int err = 0;
    for (int n = 0; n < 100; ++n) {
        const std::string name = n == 0 ? stamp + std::string(kSuffix)
                                        : stamp + "-" + std::to_string(n) + std::string(kSuffix);
        const std::string dest = folder + "/" + name;
        // Taken names are skipped before any copy, because the rename that ends copyFile can
        // replace an existing file.
        if (sys::access(dest.c_str(), F_OK) == 0)
            continue;
        // A link costs nothing and keeps the replaced file as it was: the save puts a new
        // file in its place rather than writing into it.
        if (sys::link(source.c_str(), dest.c_str()) == 0) {
            kept.path = dest;
            break;
        }
        // The name was taken between the check and the link, so the next number is tried. Other
        // link errors, such as a store on another file system, lead to the copy.
        if (errno == EEXIST)
            continue;
        err = copyFile(source, dest);
        if (err == 0) {
            kept.path = dest;
            break;
        }
        if (err != EEXIST)
            break;
    }
    if (kept.path.empty()) {
        // err is still 0 when all 100 names were taken, and EEXIST then supplies the reason.
        kept.note = "No earlier version was kept: cannot write to " + folder + ": "
            + std::strerror(err ? err : EEXIST) + ".";
        return kept;
    }
    // Pruning comes after the new version is in place, so it counts towards the limits, while
    // passing its path keeps it from being dropped.
    pruneVersions(store, kept.path);
    return kept;
}
