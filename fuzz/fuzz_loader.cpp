// Feeds arbitrary bytes to the loader. A refused image must leave the database exactly as
// it was; an accepted one must give consistent tables. What the writer writes, it loads:
// the file it makes of them (after a program added as the editor adds one) must load again
// to the very same tables and be written again byte for byte, and a list it cannot write
// so (its programs' types past a file limit) must be refused with the tables unchanged.

#include "diag.h"
#include "filelimits.h"
#include "loader.h"
#include "operations.h"
#include "writer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkConsistent(const UserDb &db, const EditState &es)
{
    const DbCounts &c = db.counts;
    check(c.iNumNet >= 0 && c.iNumNet <= kMaxSat);
    check(c.iNumTp >= 0 && c.iNumTp <= kMaxTp);
    // The header limits the sum of the types, not each type: a file may hold more programs
    // of one type than its header says.
    check(c.iNumTvProg >= 0 && c.iNumRadioProg >= 0);
    check(c.iNumTvProg + c.iNumRadioProg <= kMaxProg);
    check(es.u32NextTpId == static_cast<uint32_t>(c.iNumTp));
    for (int r = 0; r < c.iNumNet; ++r)
        check(db.sats[r].u16SatIndex == r && db.sats[r].u8Valid());
    for (int r = 0; r < c.iNumTp; ++r) {
        check(db.tps[r].u16TpIndex == r && (db.tps[r].u8Valid & 1));
        check(db.tps[r].u16SatIndex < c.iNumNet);
    }
    int tv = 0;
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[r];
        check(p.u16ProgIndex == r && (p.u8Valid & 1));
        check(p.u8ProgType == kProgTypeTv || p.u8ProgType == kProgTypeRadio);
        check(p.u16TpIndex < c.iNumTp);
        check(p.u16SatIndex == db.tps[p.u16TpIndex].u16SatIndex);
        tv += p.u8ProgType == kProgTypeTv;
    }
    check(tv == c.iNumTvProg);
    // Nothing of an earlier load may stay past the rows in use.
    static const ProgRecord zero{};
    for (int r = db.numProgs(); r < kMaxProg; ++r)
        check(std::memcmp(&db.progs[r], &zero, sizeof zero) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    static const bool quiet = (setDiagSink({}), true);
    (void)quiet;
    // The database keeps whatever the previous input left, so a refusal is checked
    // against a populated state as well as an empty one.
    static UserDb db;
    static UserDb before;
    static UserDb again;
    static EditState es;

    before = db;
    const EditState esBefore = es;
    const LoadResult r = loadDb(db, es, data, size);
    if (!r.ok()) {
        check(std::memcmp(&db, &before, sizeof db) == 0);
        check(es.u32NextTpId == esBefore.u32NextTpId && es.u32CurIndex == esBefore.u32CurIndex
              && es.u8EditMode == esBefore.u8EditMode);
        return 0;
    }
    checkConsistent(db, es);

    // The last byte may add a copy of the first program as TV or radio, as the editor's
    // "Add New Program" does; the add must not make a list the writer cannot write.
    const uint8_t action = data[size - 1] & 3;
    if (action != 0 && db.numProgs() > 0) {
        ProgRecord added = db.progs[0];
        added.u8ProgType = action == 1 ? kProgTypeTv : kProgTypeRadio;
        const bool allowed = typeLimitOnStore(db.counts, added.u8ProgType) == TypeLimit::None
            && db.numProgs() < kMaxProg;
        check(appendProgram(db, added, static_cast<unsigned>(db.numProgs())) == (allowed ? 1 : 0));
        checkConsistent(db, es);
    }

    std::vector<uint8_t> file;
    std::string error;
    if (!countsWithinFileLimits(db.counts)) {
        before = db;
        check(brokenTypeLimit(db.counts) != TypeLimit::None);
        check(buildDbFileImage(db, es, file, &error) == 1 && error == fileLimitProblem(db.counts));
        check(std::memcmp(&db, &before, sizeof db) == 0);
        return 0;
    }
    check(buildDbFileImage(db, es, file, &error) == 0);
    EditState es2;
    check(loadDb(again, es2, file.data(), file.size()).ok());
    check(std::memcmp(&again, &db, sizeof db) == 0);

    std::vector<uint8_t> file2;
    check(buildDbFileImage(again, es2, file2) == 0);
    check(file == file2);
    return 0;
}
