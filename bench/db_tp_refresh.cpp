// The transponder refresh at its largest: one satellite holding the table's 2,500
// transponders against a source of 3,000 entries (most the same, some with another symbol
// rate or polarization, the rest new). "plan" is the comparison the preview shows; "apply"
// updates the changed ones and deletes the gone ones with their programs on a fresh copy.

#include "diag.h"
#include "records.h"
#include "tp_refresh.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const bool g_quiet = (setDiagSink({}), true);

const UserDb &fullSatellite()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = std::make_unique<UserDb>();
        d->counts.iNumNet = 1;
        d->sats[0] = defaultSatRecord();
        d->sats[0].u32Longitude = 192;
        for (int r = 0; r < kMaxTp; ++r) {
            TpRecord &t = d->tps[static_cast<std::size_t>(r)];
            t = defaultTpRecord();
            t.u16Freq = static_cast<uint16_t>(10700 + (r / 2) * 4);
            t.u8Pol = static_cast<uint8_t>(r % 2);
            t.u16SymbolRate = 27500;
            t.u16TpIndex = static_cast<uint16_t>(r);
            ProgRecord &p = d->progs[static_cast<std::size_t>(r)];
            p.u8Valid = 1;
            p.u8ProgType = kProgTypeTv;
            p.u16TpIndex = static_cast<uint16_t>(r);
            p.u16ProgIndex = static_cast<uint16_t>(r);
        }
        d->counts.iNumTp = kMaxTp;
        d->counts.iNumTvProg = kMaxTp;
        return d;
    }();
    return *db;
}

std::vector<TableEntry> source()
{
    std::vector<TableEntry> out;
    for (int i = 0; i < 3000; ++i) {
        TableEntry e;
        // The first 2,400 lie on the list's transponders (1 MHz off); the rest are beyond.
        const uint32_t mhz = i < 2400 ? 10701 + static_cast<uint32_t>(i / 2) * 4
                                      : 15700 + static_cast<uint32_t>(i) * 4;
        e.freqKHz = mhz * 1000;
        e.rec.u16Freq = static_cast<uint16_t>(mhz);
        e.rec.u8Pol = static_cast<uint8_t>(i % 50 == 7 ? (i + 1) % 2 : i % 2);
        e.rec.u16SymbolRate = i % 10 == 3 ? 30000 : 27500;
        e.symbolRate = uint32_t{e.rec.u16SymbolRate} * 1000;
        out.push_back(e);
    }
    return out;
}

void BM_TpRefreshPlan(benchmark::State &state)
{
    const std::vector<TableEntry> entries = source();
    const UserDb &db = fullSatellite();
    for (auto _ : state) {
        const RefreshPlan plan = planTpRefresh(db, 0, entries);
        benchmark::DoNotOptimize(plan.items.data());
    }
    const RefreshPlan plan = planTpRefresh(db, 0, entries);
    state.counters["changed"] = plan.changedCount;
    state.counters["new"] = plan.newCount;
    state.counters["gone"] = plan.goneCount;
}
BENCHMARK(BM_TpRefreshPlan)->Unit(benchmark::kMillisecond);

void BM_TpRefreshApply(benchmark::State &state)
{
    const RefreshPlan plan = planTpRefresh(fullSatellite(), 0, source());
    // The table is full, so the new ones would be refused: the changed and gone ones.
    const std::vector<bool> chosen = plan.choiceOf(true, false, true);
    auto db = std::make_unique<UserDb>();
    for (auto _ : state) {
        state.PauseTiming();
        *db = fullSatellite();
        EditState es;
        state.ResumeTiming();
        if (!cmd::refreshTps(*db, es, plan, chosen).ok())
            state.SkipWithError("refused");
    }
}
BENCHMARK(BM_TpRefreshApply)->Unit(benchmark::kMillisecond);

} // namespace
