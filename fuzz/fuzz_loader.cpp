// Feeds arbitrary bytes to the loader. A refused image must leave the database exactly as
// it was; an accepted one must give consistent tables, and what the writer makes of them
// must load again to the very same tables.

#include "diag.h"
#include "loader.h"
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
    check(c.iNumTvProg >= 0 && c.iNumTvProg <= kMaxTvProg);
    check(c.iNumRadioProg >= 0 && c.iNumRadioProg <= kMaxRadioProg);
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

    std::vector<uint8_t> image(dbImageSize(db));
    check(saveDBToBuf(db, es, image.data(), static_cast<uint32_t>(image.size())) == 0);
    EditState es2;
    check(loadDb(again, es2, image.data(), image.size()).ok());
    check(std::memcmp(&again, &db, sizeof db) == 0);

    std::vector<uint8_t> image2(dbImageSize(again));
    check(saveDBToBuf(again, es2, image2.data(), static_cast<uint32_t>(image2.size())) == 0);
    check(image == image2);
    return 0;
}
