// Feeds arbitrary bytes to the satellites.xml reader and refreshes a small list from what
// it accepts: a refused file has a reason and no satellites; every entry it gives fits the
// record; a refresh from any <sat> plans only transponders of the satellite's band and
// applies (every item chosen) without leaving the table's counts or a program without its
// transponder.

#include "diag.h"
#include "queries.h"
#include "satellites_xml.h"
#include "tp_refresh.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// One Ku-band satellite at 19.2E with four transponders and a program on each.
const UserDb &smallList()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = std::make_unique<UserDb>();
        d->counts.iNumNet = 1;
        d->sats[0] = defaultSatRecord();
        d->sats[0].u32Longitude = 192;
        const uint16_t freqs[] = {10744, 11494, 11836, 12603};
        for (int r = 0; r < 4; ++r) {
            TpRecord &t = d->tps[r];
            t = defaultTpRecord();
            t.u16Freq = freqs[r];
            t.u16SymbolRate = 22000;
            t.u8Pol = static_cast<uint8_t>(r % 2);
            t.u16TpIndex = static_cast<uint16_t>(r);
            ProgRecord &p = d->progs[r];
            p.u8Valid = 1;
            p.u8ProgType = kProgTypeTv;
            p.u16TpIndex = static_cast<uint16_t>(r);
            p.u16ProgIndex = static_cast<uint16_t>(r);
        }
        d->counts.iNumTp = 4;
        d->counts.iNumTvProg = 4;
        return d;
    }();
    return *db;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setDiagSink({});
    const SatellitesXml f =
        parseSatellitesXml(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!f.ok()) {
        check(f.sats.empty());
        return 0;
    }
    // One list reused from run to run: a fresh 830 KB per run would be most of the time.
    static const std::unique_ptr<UserDb> db = std::make_unique<UserDb>();
    // Every <sat> is read; the refresh is tried on the first few, which is where an input
    // reaches the comparison (a thousand repeats of one would only slow the fuzzer).
    std::size_t refreshed = 0;
    for (const XmlSat &s : f.sats) {
        if (++refreshed > 8)
            break;
        for (const TableEntry &e : s.entries)
            check(e.rec.u16Freq > 0 && e.rec.u16SymbolRate > 0 && e.rec.u8Pol < 4
                  && e.rec.u8Fec <= kFecLastCode);
        *db = smallList();
        EditState es;
        const RefreshPlan plan = planTpRefresh(*db, 0, s.entries);
        for (const RefreshItem &i : plan.items)
            check(bandOfMHz(i.kind == RefreshKind::Gone ? i.before.u16Freq : i.after.u16Freq)
                  == Band::Ku);
        const cmd::Result r = cmd::refreshTps(*db, es, plan, plan.choiceOf(true, true, true));
        check(r.ok() || r.verdict.refusal == cmd::Refusal::Duplicate
              || r.verdict.refusal == cmd::Refusal::TableFull);
        check(db->counts.iNumTp >= 0 && db->counts.iNumTp <= kMaxTp);
        for (int p = 0; p < db->numProgs(); ++p)
            check(findTpRow(*db, db->progs[p].u16TpIndex) >= 0);
    }
    return 0;
}
