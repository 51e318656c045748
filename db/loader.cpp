#include "loader.h"

#include "diag.h"
#include "filelimits.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "sys.h"

namespace {

constexpr const char *kModule = "db_analysis";
constexpr uint32_t kDeadBeef = 0xDEADBEEFu;
// What the writer puts before the counts; the receivers' own files start the same way.
constexpr uint8_t kWriterTag[5] = {'d', 'b', '1', '5', 'S'};
constexpr std::size_t kCountBlockSize = sizeof(DbCounts);

// The largest image the loader can use: the 0xDEADBEEF header, the count block and every
// table filled to the limits a header may announce. Bytes past the tables are never read.
constexpr std::size_t kMaxUsefulImage = 16 + kCountBlockSize
    + sizeof(SatRecord) * kMaxSat + sizeof(TpRecord) * kMaxTp
    + sizeof(ProgRecord) * (kMaxTvProg + kMaxRadioProg);

template<typename T>
T readAt(const uint8_t *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Clears the rows from row on: a new file replaces the old one completely, so nothing of
// an earlier load may remain past the rows this file fills.
template<typename T, std::size_t N>
void clearFrom(std::array<T, N> &rows, int row)
{
    std::memset(static_cast<void *>(rows.data() + row), 0,
                sizeof(T) * (N - static_cast<std::size_t>(row)));
}

// Fills the tables from an image whose size was checked against its counts. The file
// refers to satellites and transponders by their slot in the file; the tables are packed,
// so each kept record gets its row and every reference is rewritten from slot to row.
// Records are checked in the image and copied once, straight into their rows.
void loadTables(UserDb &db, const DbCounts &stored, const uint8_t *image, std::size_t c,
                LoadResult &res)
{
    const int nSat = stored.iNumNet;
    const int nTp = stored.iNumTp;
    const int nProg = stored.iNumTvProg + stored.iNumRadioProg;
    const uint8_t *satBase = image + c + kCountBlockSize;
    const uint8_t *tpBase = satBase + sizeof(SatRecord) * static_cast<std::size_t>(nSat);
    const uint8_t *progBase = tpBase + sizeof(TpRecord) * static_cast<std::size_t>(nTp);

    diag(nullptr, 0, "name len = %d\n", kSatNameSize);

    // Row of the kept record for each file slot, -1 when the slot was dropped. Slots are
    // kept in file order, so the row found here is the first (and only) row with that slot.
    std::array<int16_t, kMaxSat> satRowOfSlot;
    satRowOfSlot.fill(-1);
    int numSat = 0;
    for (int j = 0; j < nSat; ++j) {
        const uint8_t *src = satBase + sizeof(SatRecord) * static_cast<std::size_t>(j);
        if (!(src[offsetof(SatRecord, u8Byte32)] & 1u)) {
            ++res.droppedInvalidSats;
            continue;
        }
        SatRecord &rec = db.sats[static_cast<std::size_t>(numSat)];
        std::memcpy(&rec, src, sizeof rec);
        rec.u16SatIndex = static_cast<uint16_t>(numSat);
        satRowOfSlot[static_cast<std::size_t>(j)] = static_cast<int16_t>(numSat);
        ++numSat;
    }
    clearFrom(db.sats, numSat);

    std::array<int16_t, kMaxTp> tpRowOfSlot;
    tpRowOfSlot.fill(-1);
    int numTp = 0;
    for (int j = 0; j < nTp; ++j) {
        const uint8_t *src = tpBase + sizeof(TpRecord) * static_cast<std::size_t>(j);
        if (!(src[offsetof(TpRecord, u8Valid)] & 1u)) {
            ++res.droppedInvalidTps;
            continue;
        }
        const uint16_t satSlot = readAt<uint16_t>(src + offsetof(TpRecord, u16SatIndex));
        const int satRow = satSlot < nSat ? satRowOfSlot[satSlot] : -1;
        if (satRow < 0) {
            ++res.droppedMissingSat;
            continue;
        }
        TpRecord &rec = db.tps[static_cast<std::size_t>(numTp)];
        std::memcpy(&rec, src, sizeof rec);
        rec.u16SatIndex = static_cast<uint16_t>(satRow);
        rec.u16TpIndex = static_cast<uint16_t>(numTp);
        tpRowOfSlot[static_cast<std::size_t>(j)] = static_cast<int16_t>(numTp);
        ++numTp;
    }
    clearFrom(db.tps, numTp);

    int numTv = 0;
    int numRadio = 0;
    for (int j = 0; j < nProg; ++j) {
        const uint8_t *src = progBase + sizeof(ProgRecord) * static_cast<std::size_t>(j);
        if (!(src[offsetof(ProgRecord, u8Valid)] & 1u)) {
            ++res.droppedInvalidProgs;
            continue;
        }
        const uint16_t tpSlot = readAt<uint16_t>(src + offsetof(ProgRecord, u16TpIndex));
        const int tpRow = tpSlot < nTp ? tpRowOfSlot[tpSlot] : -1;
        if (tpRow < 0) {
            ++res.droppedMissingTp;
            continue;
        }
        // Only TV and radio programs are counted, and the counts are what makes a row
        // "in use": a program of another type would sit past the counted rows and be
        // lost silently on the next save, so it is dropped here, visibly.
        const uint8_t type = src[offsetof(ProgRecord, u8ProgType)];
        if (type != kProgTypeTv && type != kProgTypeRadio) {
            ++res.droppedOddType;
            continue;
        }
        const int row = numTv + numRadio;
        ProgRecord &rec = db.progs[static_cast<std::size_t>(row)];
        std::memcpy(&rec, src, sizeof rec);
        rec.u16ProgIndex = static_cast<uint16_t>(row);
        rec.u16TpIndex = static_cast<uint16_t>(tpRow);
        rec.u16SatIndex = db.tps[static_cast<std::size_t>(tpRow)].u16SatIndex;
        if (type == kProgTypeTv)
            ++numTv;
        else
            ++numRadio;
    }
    clearFrom(db.progs, numTv + numRadio);

    db.counts.iNumNet = numSat;
    db.counts.iNumTp = numTp;
    db.counts.iNumTvProg = numTv;
    db.counts.iNumRadioProg = numRadio;

    if (res.droppedOddType > 0) {
        diag(kModule, __LINE__, "dropped %d program(s) whose type is neither TV nor radio\n",
             res.droppedOddType);
    }
}

void failOnErrno(LoadResult &res, int err)
{
    res.sysError = err;
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        res.error = LoadError::NotFound;
        break;
    case EACCES:
    case EPERM:
        res.error = LoadError::NoPermission;
        break;
    case EISDIR:
        res.error = LoadError::IsFolder;
        break;
    default:
        res.error = LoadError::Unreadable;
        break;
    }
}

void failOnType(LoadResult &res, const sys::Stat &st)
{
    res.fileType = static_cast<uint32_t>(st.st_mode & S_IFMT);
    res.error = S_ISDIR(st.st_mode) ? LoadError::IsFolder : LoadError::NotRegularFile;
}

const char *fileTypeName(uint32_t type)
{
    switch (type) {
    case S_IFCHR:
        return "a character device";
    case S_IFBLK:
        return "a block device";
    case S_IFIFO:
        return "a FIFO (named pipe)";
    case S_IFSOCK:
        return "a socket";
    default:
        return "not a regular file";
    }
}

} // namespace

bool hasChannelListMark(const uint8_t *image, std::size_t len)
{
    if (!image)
        return false;
    if (len >= 4 && readAt<uint32_t>(image) == kDeadBeef)
        return true;
    return len >= sizeof kWriterTag && std::memcmp(image, kWriterTag, sizeof kWriterTag) == 0;
}

LoadResult loadDb(UserDb &db, EditState &es, const uint8_t *image, std::size_t len)
{
    LoadResult res;
    res.actualSize = len;
    if (!image || len == 0) {
        res.error = LoadError::Empty;
        return res;
    }

    std::size_t c = 8;
    if (len >= 4 && readAt<uint32_t>(image) == kDeadBeef) {
        res.form = HeaderForm::DeadBeef;
        c = 16;
    }
    // Without a mark a file is told apart from a channel list by its counts alone; a file
    // too short to hold them, or whose counts no channel list states (text, random bytes),
    // is not a channel list at all, and its numbers would mean nothing to the user.
    const bool marked = hasChannelListMark(image, len);
    if (len < c + kCountBlockSize) {
        res.error = marked ? LoadError::TooShort : LoadError::NotAChannelList;
        res.expectedSize = c + kCountBlockSize;
        return res;
    }

    DbCounts stored;
    std::memcpy(&stored, image + c, sizeof stored);
    res.stored = stored;
    diag(nullptr, 0, "iNumNet %d\n", stored.iNumNet);
    diag(nullptr, 0, "iNumTp %d\n", stored.iNumTp);
    diag(nullptr, 0, "iNumTvProg %d\n", stored.iNumTvProg);
    diag(nullptr, 0, "iNumRadioProg %d\n", stored.iNumRadioProg);
    if (!countsWithinFileLimits(stored)) {
        res.error = marked ? LoadError::CountsOutOfRange : LoadError::NotAChannelList;
        diag(kModule, __LINE__, "counts out of range, file refused\n");
        return res;
    }

    // Every size is checked before the tables are touched, so a refused file leaves the
    // database exactly as it was.
    const std::size_t nProg = static_cast<std::size_t>(stored.iNumTvProg)
        + static_cast<std::size_t>(stored.iNumRadioProg);
    res.expectedSize = c + kCountBlockSize
        + sizeof(SatRecord) * static_cast<std::size_t>(stored.iNumNet)
        + sizeof(TpRecord) * static_cast<std::size_t>(stored.iNumTp)
        + sizeof(ProgRecord) * nProg;
    if (len < res.expectedSize) {
        res.error = LoadError::Truncated;
        diag(kModule, __LINE__, "file has %zu bytes, its counts need %zu, file refused\n",
             len, res.expectedSize);
        return res;
    }

    loadTables(db, stored, image, c, res);
    // The transponder indexes already equal their rows, so renumbering them would only
    // set the next free index.
    es.u32NextTpId = static_cast<uint32_t>(db.counts.iNumTp);
    return res;
}

LoadResult loadDbFile(UserDb &db, EditState &es, const std::string &path)
{
    LoadResult res;
    // A FIFO would make the open wait for a writer and a device may never end, so only a
    // regular file is opened; the second look, at the opened file, closes the gap in which
    // the path could have been replaced.
    sys::Stat st{};
    if (sys::stat(path.c_str(), &st) != 0) {
        failOnErrno(res, errno);
        return res;
    }
    if (!S_ISREG(st.st_mode)) {
        failOnType(res, st);
        return res;
    }
    const int fd = sys::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        failOnErrno(res, errno);
        return res;
    }
    if (sys::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (S_ISREG(st.st_mode))
            failOnErrno(res, errno);
        else
            failOnType(res, st);
        sys::close(fd);
        return res;
    }

    // The loader never looks past its largest image, so nothing more is read; the size of
    // the rest comes from the file's size.
    const std::size_t fileSize = static_cast<std::size_t>(st.st_size);
    std::vector<uint8_t> image(std::min(fileSize, kMaxUsefulImage));
    std::size_t got = 0;
    while (got < image.size()) {
        const ssize_t n = sys::read(fd, image.data() + got, image.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            res.error = LoadError::Unreadable;
            res.sysError = errno;
            sys::close(fd);
            return res;
        }
        if (n == 0)
            break; // the file shrank since it was measured: what was read is the file
        got += static_cast<std::size_t>(n);
    }
    sys::close(fd);

    if (got == 0) {
        res.error = LoadError::Empty;
        return res;
    }
    res = loadDb(db, es, image.data(), got);
    res.actualSize = got < image.size() ? got : fileSize;
    return res;
}

std::string loadErrorText(const LoadResult &r)
{
    char buf[512];
    switch (r.error) {
    case LoadError::None:
        return "The channel list was loaded.";
    case LoadError::NotFound:
        return "The file does not exist, so no channel list was loaded.";
    case LoadError::IsFolder:
        return "This is a folder, not a file, so no channel list was loaded.";
    case LoadError::NoPermission:
        return "You have no permission to read the file, so no channel list was loaded.";
    case LoadError::NotRegularFile:
        std::snprintf(buf, sizeof buf,
                      "This is %s, not a regular file, so nothing was read from it.",
                      fileTypeName(r.fileType));
        return buf;
    case LoadError::Unreadable:
        if (r.sysError != 0) {
            std::snprintf(buf, sizeof buf,
                          "The file could not be read (%s), so no channel list was loaded.",
                          std::strerror(r.sysError));
            return buf;
        }
        return "The file could not be opened or read, so no channel list was loaded.";
    case LoadError::Empty:
        return "The file is empty (0 bytes), so it holds no channel list.";
    case LoadError::TooShort:
        std::snprintf(buf, sizeof buf,
                      "The file is only %zu bytes long, shorter than the %zu-byte header and "
                      "count block of a channel list, so it is not a channel list.",
                      r.actualSize, r.expectedSize);
        return buf;
    case LoadError::CountsOutOfRange: {
        std::string text = "The file's header announces";
        struct Check
        {
            const char *what;
            int32_t value;
            int limit;
        };
        const Check checks[] = {
            {"satellites", r.stored.iNumNet, kMaxSat},
            {"transponders", r.stored.iNumTp, kMaxTp},
            {"TV programs", r.stored.iNumTvProg, kMaxTvProg},
            {"radio programs", r.stored.iNumRadioProg, kMaxRadioProg},
        };
        bool first = true;
        for (const Check &c : checks) {
            if (c.value >= 0 && c.value <= c.limit)
                continue;
            std::snprintf(buf, sizeof buf, "%s %d %s (allowed: 0 to %d)", first ? "" : ",",
                          int(c.value), c.what, c.limit);
            text += buf;
            first = false;
        }
        text += ", so it is not a channel list this editor can read.";
        return text;
    }
    case LoadError::NotAChannelList:
        return "The file is not a channel list: its first bytes are not the header of a "
               "receiver's channel list, so nothing was loaded.";
    case LoadError::Truncated:
        std::snprintf(buf, sizeof buf,
                      "The file is shorter than its header announces: %d satellites, "
                      "%d transponders and %d programs need %zu bytes, but the file has only "
                      "%zu. It may have been cut off, so it was not loaded.",
                      int(r.stored.iNumNet), int(r.stored.iNumTp),
                      int(r.stored.iNumTvProg) + int(r.stored.iNumRadioProg), r.expectedSize,
                      r.actualSize);
        return buf;
    }
    return "The file could not be loaded.";
}
