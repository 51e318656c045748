// Programs from elsewhere on the largest list: reading a scan file of 2,000 services and
// previewing it, importing 2,000 programs, copying 1,000 programs from another list, and
// carrying the user's work over between two lists of 7,970 programs with a base.

#include "carry_over.h"
#include "commands.h"
#include "demo.h"
#include "diag.h"
#include "list_copy.h"
#include "prog_import.h"
#include "scan_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

namespace {

const bool g_quiet = (setDiagSink({}), true);

std::unique_ptr<UserDb> largest()
{
    auto d = std::make_unique<UserDb>();
    makeDemoDb(*d, true);
    return d;
}

// The largest list with room for 2,000 programs (1,500 TV, 500 radio) and 100 transponders:
// the last transponders and programs removed.
const UserDb &roomDb()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = largest();
        EditState es;
        for (int i = 0; i < 100; ++i)
            cmd::deleteTransponder(*d, es, d->tps[d->counts.iNumTp - 1].u16TpIndex);
        std::vector<uint32_t> keys;
        int tv = d->counts.iNumTvProg - (kMaxTvProg - 1500);
        int radio = d->counts.iNumRadioProg - (kMaxRadioProg - 500);
        for (int r = d->numProgs() - 1; r >= 0 && (tv > 0 || radio > 0); --r) {
            int &left = d->progs[r].u8ProgType == kProgTypeTv ? tv : radio;
            if (left > 0) {
                keys.push_back(d->progs[r].u16ProgIndex);
                --left;
            }
        }
        cmd::deletePrograms(*d, es, keys);
        return d;
    }();
    return *db;
}

// 2,000 services of the satellite at row 0's position (1,500 TV, 500 radio) on 100
// transponders, half of them the list's own, as a VDR file.
std::string scanFile()
{
    static const std::string path = [] {
        const UserDb &db = roomDb();
        const std::string p = (std::filesystem::temp_directory_path()
                               / ("qvt-bench-scan-" + std::to_string(::getpid()) + ".conf"))
                                  .string();
        std::ofstream out(p);
        char pos[16];
        const int position = static_cast<int>(db.sats[0].u32Longitude);
        std::snprintf(pos, sizeof pos, "S%d.%dE", position / 10, position % 10);
        for (int i = 0; i < 2000; ++i) {
            const int tp = i % 100;
            const unsigned freq = tp < 50 ? 10700u + static_cast<unsigned>(tp) * 10u
                                          : 12000u + static_cast<unsigned>(tp) * 6u;
            const bool tv = i % 4 != 3;
            out << "Service " << i << ";Bench:" << freq << ":" << (tp % 2 ? "H" : "V")
                << "S1:" << pos << ":27500:" << (tv ? 100 + i % 1000 : 0) << ":"
                << 2000 + i % 1000 << ":0:" << (i % 7 ? "0" : "1702") << ":" << 10000 + i
                << ":1:" << 100 + tp << ":0\n";
        }
        return p;
    }();
    return path;
}

void BM_ReadScanAndPreview(benchmark::State &state)
{
    const std::string file = scanFile();
    const UserDb &db = roomDb();
    int newCount = 0;
    std::size_t tps = 0;
    for (auto _ : state) {
        const ScanRead scan = readScanFile(file);
        const ProgImportPreview p = previewProgImport(db, 0, scan.services, encodeServiceName);
        newCount = p.newCount;
        tps = p.newTps.size();
        benchmark::DoNotOptimize(p.items.data());
    }
    state.SetLabel(std::to_string(newCount) + " new, " + std::to_string(tps)
                   + " new transponders");
}
BENCHMARK(BM_ReadScanAndPreview)->Unit(benchmark::kMillisecond);

// The import alone, as the dialog's OK runs it; a fresh copy of the list each time, not timed.
void BM_ImportPrograms(benchmark::State &state)
{
    const ScanRead scan = readScanFile(scanFile());
    const ProgImportPreview p = previewProgImport(roomDb(), 0, scan.services, encodeServiceName);
    std::vector<bool> all(p.items.size(), true);
    const ProgBatch batch = p.batch(all);
    auto db = std::make_unique<UserDb>();
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(static_cast<void *>(db.get()), &roomDb(), sizeof(UserDb));
        EditState es;
        state.ResumeTiming();
        const cmd::Result r = cmd::importPrograms(*db, es, batch);
        if (!r.ok())
            state.SkipWithError(r.verdict.why.c_str());
    }
    state.SetLabel(std::to_string(batch.progs.size()) + " programs, "
                   + std::to_string(batch.tps.size()) + " transponders");
}
BENCHMARK(BM_ImportPrograms)->Unit(benchmark::kMillisecond);

// 1,000 programs of another largest list: their satellites and transponders found in this
// one (the same positions), 100 transponders moved by 5 MHz and so created.
void BM_CopyFrom(benchmark::State &state)
{
    static const std::unique_ptr<UserDb> source = [] {
        auto d = largest();
        for (int r = 0; r < d->numProgs(); ++r)
            d->progs[r].u16ServiceId = static_cast<uint16_t>(d->progs[r].u16ServiceId + 30000);
        for (int r = 0; r < 100; ++r)
            d->tps[r * 20].u16Freq = static_cast<uint16_t>(d->tps[r * 20].u16Freq + 5);
        return d;
    }();
    CopyRequest request;
    for (int r = 0; r < 1000; ++r)
        request.progKeys.push_back(source->progs[r * 5].u16ProgIndex);
    auto db = std::make_unique<UserDb>();
    std::size_t tps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(static_cast<void *>(db.get()), &roomDb(), sizeof(UserDb));
        EditState es;
        state.ResumeTiming();
        const cmd::Result r = cmd::copyFrom(*db, es, *source, request);
        if (!r.ok())
            state.SkipWithError(r.verdict.why.c_str());
        tps = static_cast<std::size_t>(db->counts.iNumTp - roomDb().counts.iNumTp);
    }
    state.SetLabel("1000 programs, " + std::to_string(tps) + " transponders created");
}
BENCHMARK(BM_CopyFrom)->Unit(benchmark::kMillisecond);

// The fresh scan is the largest list; the user's list is it shuffled, with every tenth
// program renamed and every fiftieth deleted; the base is the largest list itself. Plan
// and apply, as the dialog and its OK do.
void BM_CarryOverWithBase(benchmark::State &state)
{
    static const std::unique_ptr<UserDb> fresh = largest();
    static const std::unique_ptr<UserDb> old = [] {
        auto d = largest();
        std::mt19937 rng(3);
        std::shuffle(d->progs.begin(), d->progs.begin() + d->numProgs(), rng);
        EditState es;
        std::vector<uint32_t> gone;
        for (int r = 0; r < d->numProgs(); ++r) {
            d->progs[r].u16ProgIndex = static_cast<uint16_t>(r);
            if (r % 10 == 0)
                std::snprintf(d->progs[r].acName, kProgNameSize, "Mine %d", r);
            if (r % 50 == 1)
                gone.push_back(static_cast<uint32_t>(r));
        }
        cmd::deletePrograms(*d, es, gone);
        return d;
    }();
    auto db = std::make_unique<UserDb>();
    CarryPlan last;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(static_cast<void *>(db.get()), fresh.get(), sizeof(UserDb));
        EditState es;
        state.ResumeTiming();
        last = planCarryOver(*db, *old, fresh.get(), CarryPlacement::NewAfter);
        const cmd::Result r = cmd::carryOver(*db, es, last);
        if (!r.ok())
            state.SkipWithError(r.verdict.why.c_str());
    }
    state.SetLabel(std::to_string(last.matchedByIds + last.matchedByTpService
                                  + last.matchedByName)
                   + " matched, " + std::to_string(last.renamedRows.size()) + " renamed, "
                   + std::to_string(last.deletedRows.size()) + " deleted");
}
BENCHMARK(BM_CarryOverWithBase)->Unit(benchmark::kMillisecond);

} // namespace
