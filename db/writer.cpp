#include "writer.h"

#include "diag.h"
#include "operations.h"

#include <atomic>
#include <climits>
#include <cstdlib>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *kModule = "db_analysis";
constexpr std::size_t kHeaderSize = 16;
constexpr uint8_t kFileTag[8] = {0x64, 0x62, 0x31, 0x35, 0x53, 0x00, 0x00, 0x00};

bool countsFitTables(const DbCounts &c)
{
    return c.iNumNet >= 0 && c.iNumNet <= kMaxSat && c.iNumTp >= 0 && c.iNumTp <= kMaxTp
        && c.iNumTvProg >= 0 && c.iNumRadioProg >= 0
        && c.iNumTvProg + c.iNumRadioProg <= kMaxProg;
}

std::string errnoText(const char *what, const std::string &path, int err)
{
    return std::string(what) + " " + path + ": " + std::strerror(err);
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Creates a new file next to the target, under a name no other writer uses. The mode
// 0666 lets the umask decide the permissions, as for any newly created file.
int createTempFile(const std::string &target, std::string &tempPath)
{
    static std::atomic<unsigned> counter{0};
    const std::string folder = folderOf(target);
    const std::size_t slash = target.find_last_of('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "/." + base + ".tmp" + std::to_string(::getpid()) + "-"
            + std::to_string(counter.fetch_add(1));
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const uint8_t *data, std::size_t len)
{
    while (len > 0) {
        const ssize_t n = ::write(fd, data, len);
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

} // namespace

std::size_t dbImageSize(const UserDb &db)
{
    const DbCounts &c = db.counts;
    return kHeaderSize + sizeof(DbCounts)
        + sizeof(SatRecord) * static_cast<std::size_t>(c.iNumNet)
        + sizeof(TpRecord) * static_cast<std::size_t>(c.iNumTp)
        + sizeof(ProgRecord) * static_cast<std::size_t>(c.iNumTvProg + c.iNumRadioProg);
}

int saveDBToBuf(UserDb &db, EditState &es, uint8_t *buf, uint32_t u32BufLen)
{
    diag(nullptr, 0, "Enter saveDBToBuf u32BufLen=0x%x!\n", u32BufLen);
    if (!buf) {
        diag(kModule, __LINE__, "Null pointer is got!\n");
        return 1;
    }
    // Counts beyond the tables would make the copies below read past them.
    if (!countsFitTables(db.counts)) {
        diag(kModule, __LINE__, "counts do not fit the tables!\n");
        return 1;
    }

    // The file refers to transponders by slot, so the indexes must equal the rows first.
    renumberTps(db, es);

    const DbCounts &c = db.counts;
    const std::size_t satBytes = sizeof(SatRecord) * static_cast<std::size_t>(c.iNumNet);
    const std::size_t tpBytes = sizeof(TpRecord) * static_cast<std::size_t>(c.iNumTp);
    const std::size_t nProg = static_cast<std::size_t>(db.numProgs());
    const std::size_t bufLen = u32BufLen;

    // Each part is written only when it ends inside the buffer; the parts before a failing
    // one stay written.
    std::size_t end = kHeaderSize;
    if (end > bufLen) {
        diag(nullptr, 0, "bross the memory border!!\n");
        return 1;
    }
    const uint32_t header[4] = {0xDEADBEEFu, 0, 0, 0};
    std::memcpy(buf, header, sizeof header);

    std::size_t at = end;
    end += sizeof(DbCounts);
    if (end > bufLen) {
        diag(nullptr, 0, "bross the memory border!!\n");
        return 1;
    }
    std::memcpy(buf + at, &c, sizeof(DbCounts));

    at = end;
    end += satBytes;
    if (end > bufLen) {
        diag(nullptr, 0, "bross the memory border!!\n");
        return 1;
    }
    if (satBytes > 0)
        std::memcpy(buf + at, db.sats.data(), satBytes);

    at = end;
    end += tpBytes;
    if (end > bufLen) {
        diag(nullptr, 0, "bross the memory border!!\n");
        return 1;
    }
    if (tpBytes > 0)
        std::memcpy(buf + at, db.tps.data(), tpBytes);

    at = end;
    end += sizeof(ProgRecord) * nProg;
    if (end > bufLen) {
        diag(nullptr, 0, "bross the memory border!!\n");
        return 1;
    }
    // The program key and the satellite copy are working values of the editor; the file
    // stores them as zero. They are cleared in the image, not in the tables.
    if (nProg > 0)
        std::memcpy(buf + at, db.progs.data(), sizeof(ProgRecord) * nProg);
    for (std::size_t r = 0; r < nProg; ++r) {
        uint8_t *rec = buf + at + r * sizeof(ProgRecord);
        std::memset(rec + offsetof(ProgRecord, u16ProgIndex), 0, sizeof(uint16_t));
        std::memset(rec + offsetof(ProgRecord, u16SatIndex), 0, sizeof(uint16_t));
    }
    return 0;
}

int writeDbFile(UserDb &db, EditState &es, const std::string &path, std::string *error)
{
    auto fail = [&](const std::string &why) {
        if (error)
            *error = why;
        return 1;
    };

    if (!countsFitTables(db.counts)) {
        diag(kModule, __LINE__, "counts do not fit the tables!\n");
        return fail("The database counts do not fit its tables.");
    }
    const std::size_t len = dbImageSize(db);
    std::vector<uint8_t> image;
    try {
        image.resize(len);
    } catch (const std::bad_alloc &) {
        diag(kModule, __LINE__, "Error malloc buffer!\n");
        return fail("Out of memory while building the file image.");
    }
    if (saveDBToBuf(db, es, image.data(), static_cast<uint32_t>(len)) != 0) {
        diag(kModule, __LINE__, "saveDBToBuf failed!\n");
        return fail("The file image could not be built.");
    }
    // The file carries the tag in place of the last two words of the in-memory header.
    std::memcpy(image.data() + 8, kFileTag, sizeof kFileTag);
    const uint8_t *data = image.data() + 8;
    const std::size_t dataLen = len - 8;

    // A link to the channel list keeps pointing at it: the file it names is replaced,
    // not the link.
    std::string target = path;
    struct stat linkStat{};
    if (::lstat(path.c_str(), &linkStat) == 0 && S_ISLNK(linkStat.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved))
            target = resolved;
    }

    // The existing file is only ever replaced by a complete, flushed copy: a failure at
    // any step leaves it as it was and removes the temporary file.
    std::string tempPath;
    const int fd = createTempFile(target, tempPath);
    if (fd < 0)
        return fail(errnoText("Cannot create a temporary file in", folderOf(target), errno));

    struct stat st{};
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(fd, st.st_mode & 07777); // keep the replaced file's permissions

    if (!writeAll(fd, data, dataLen)) {
        const int err = errno;
        diag(kModule, __LINE__, "Error not all buffer data is wrote to file!\n");
        ::close(fd);
        ::unlink(tempPath.c_str());
        return fail(errnoText("Cannot write", tempPath, err));
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tempPath.c_str());
        return fail(errnoText("Cannot flush", tempPath, err));
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        return fail(errnoText("Cannot close", tempPath, err));
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        return fail(errnoText("Cannot replace", path, err));
    }
    // Make the rename itself durable; a folder that cannot be synced is no failure of
    // the save, the data is already on disk.
    const int dirFd = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }

    diag(nullptr, 0, "[%s] is genrated successfully!\n", path.c_str());
    if (error)
        error->clear();
    return 0;
}
