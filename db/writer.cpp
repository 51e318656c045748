#include "writer.h"

#include "diag.h"
#include "filelimits.h"
#include "operations.h"

#include <cstddef>
#include <cstring>
#include <new>

namespace {

constexpr const char *kModule = "db_analysis";
constexpr std::size_t kHeaderSize = 16;
constexpr uint8_t kFileTag[8] = {0x64, 0x62, 0x31, 0x35, 0x53, 0x00, 0x00, 0x00};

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
    // Counts beyond the tables would make the copies below read past them, and counts
    // beyond the file limits would make an image that the loader refuses.
    if (!countsWithinFileLimits(db.counts)) {
        diag(kModule, __LINE__, "counts outside the file limits!\n");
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

int buildDbFileImage(UserDb &db, EditState &es, std::vector<uint8_t> &file,
                     std::string *error)
{
    auto fail = [&](const std::string &why) {
        if (error)
            *error = why;
        return 1;
    };
    if (!countsWithinFileLimits(db.counts)) {
        diag(kModule, __LINE__, "counts outside the file limits!\n");
        return fail(fileLimitProblem(db.counts));
    }
    const std::size_t len = dbImageSize(db);
    try {
        file.assign(len, 0);
    } catch (const std::bad_alloc &) {
        diag(kModule, __LINE__, "Error malloc buffer!\n");
        return fail("Out of memory while building the file image.");
    }
    if (saveDBToBuf(db, es, file.data(), static_cast<uint32_t>(len)) != 0) {
        diag(kModule, __LINE__, "saveDBToBuf failed!\n");
        return fail("The file image could not be built.");
    }
    // The file carries the tag in place of the last two words of the in-memory header.
    std::memcpy(file.data() + 8, kFileTag, sizeof kFileTag);
    file.erase(file.begin(), file.begin() + 8);
    return 0;
}

int writeDbFile(UserDb &db, EditState &es, const std::string &path, std::string *error,
                const SaveOptions &options)
{
    std::vector<uint8_t> file;
    if (buildDbFileImage(db, es, file, error) != 0)
        return 1;
    const std::string failure = replaceFile(path, file.data(), file.size(), options);
    if (!failure.empty()) {
        diag(kModule, __LINE__, "%s\n", failure.c_str());
        if (error)
            *error = failure;
        return 1;
    }
    diag(nullptr, 0, "[%s] is genrated successfully!\n", path.c_str());
    if (error)
        error->clear();
    return 0;
}
