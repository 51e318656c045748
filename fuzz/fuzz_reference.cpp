// Feeds arbitrary bytes to the reference readers (a program CSV, a reference list of
// "number;name;ONID-TSID-SID" lines) and applies whatever they accept to a small list: a
// refused reference has a reason and no entries; an accepted one gives a plan that the
// command applies as a permutation that keeps every program and count, and that names the
// reference entries it left unused.

#include "diag.h"
#include "reference_order.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Sixteen programs with names "a".."h" twice and keys that repeat.
const UserDb &smallList()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = std::make_unique<UserDb>();
        d->counts.iNumNet = 1;
        d->sats[0].setValid(1);
        d->counts.iNumTp = 1;
        d->tps[0].u8Valid = 1;
        for (int r = 0; r < 16; ++r) {
            ProgRecord &p = d->progs[r];
            p.u8Valid = 1;
            p.u8ProgType = r % 3 ? kProgTypeTv : kProgTypeRadio;
            p.acName[0] = static_cast<char>('a' + r % 8);
            p.u16ProgIndex = static_cast<uint16_t>(r);
            p.u16ServiceId = static_cast<uint16_t>(r % 5);
            p.u16TsId = 1;
            p.u16OrigNetId = static_cast<uint16_t>(r % 2);
            (p.u8ProgType == kProgTypeTv ? d->counts.iNumTvProg : d->counts.iNumRadioProg)++;
        }
        return d;
    }();
    return *db;
}

void applyChecked(const RefReadResult &r)
{
    if (!r.ok()) {
        check(!r.message.empty() && r.ref.entries.empty());
        return;
    }
    for (const OrderRefEntry &e : r.ref.entries)
        check(e.name.size() <= static_cast<std::size_t>(kProgNameSize));

    auto db = std::make_unique<UserDb>(smallList());
    EditState es;
    for (const Placement pl : {Placement::UnmatchedAfter, Placement::UnmatchedBefore}) {
        *db = smallList();
        const OrderPlan plan = planOrder(*db, r.ref, pl);
        check(plan.matchedByKey + plan.matchedByName
                  + static_cast<int>(plan.unmatchedRows.size()) == db->numProgs());
        check(static_cast<int>(plan.unusedEntries.size()) == plan.referenceUnused);
        for (std::size_t i = 0; i < plan.unusedEntries.size(); ++i)
            check(plan.unusedEntries[i] >= 0
                  && plan.unusedEntries[i] < static_cast<int>(r.ref.entries.size())
                  && (i == 0 || plan.unusedEntries[i - 1] < plan.unusedEntries[i]));
        check(cmd::applyOrder(*db, es, plan).ok());
        check(std::memcmp(&db->counts, &smallList().counts, sizeof(DbCounts)) == 0);
        // Every program once: the names and keys, sorted, are those of the list.
        auto sorted = [](const UserDb &d) {
            std::vector<uint64_t> v;
            for (int i = 0; i < d.numProgs(); ++i)
                v.push_back((uint64_t(uint8_t(d.progs[i].acName[0])) << 32)
                            | (uint64_t(d.progs[i].u16ServiceId) << 16) | d.progs[i].u8ProgType);
            std::sort(v.begin(), v.end());
            return v;
        };
        check(sorted(*db) == sorted(smallList()));
        for (int i = 0; i < db->numProgs(); ++i)
            check(db->progs[i].u16ProgIndex == i);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setDiagSink({});
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    applyChecked(referenceFromCsv(text, {}));
    applyChecked(referenceFromText(text, {}));
    return 0;
}
