// The list check, the duplicate search, Remove Duplicates and the difference of two lists
// on the largest list (100 satellites, 2500 transponders, 7970 programs), clean and with
// planted duplicates. Remove Duplicates runs on a fresh copy each iteration; the copy is
// not timed.

#include "check.h"
#include "dedupe.h"
#include "demo.h"
#include "diff.h"
#include "duplicates.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

const UserDb &largest()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = std::make_unique<UserDb>();
        makeDemoDb(*d, true);
        return d;
    }();
    return *db;
}

// Every tenth transponder re-entered 1 MHz above the one before it, and every tenth
// program a second copy of the service before it: 250 transponder groups and about 800
// program groups, each a problem the check words.
const UserDb &withDuplicates()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = std::make_unique<UserDb>(largest());
        for (int r = 9; r < d->counts.iNumTp; r += 10) {
            d->tps[r].u16Freq = static_cast<uint16_t>(d->tps[r - 1].u16Freq + 1);
            d->tps[r].u8Pol = d->tps[r - 1].u8Pol;
        }
        for (int r = 9; r < d->numProgs(); r += 10) {
            ProgRecord &p = d->progs[r];
            const ProgRecord &before = d->progs[r - 1];
            p.u16TpIndex = before.u16TpIndex;
            p.u16SatIndex = before.u16SatIndex;
            p.u16ServiceId = before.u16ServiceId;
            p.u16TsId = before.u16TsId;
            p.u16OrigNetId = before.u16OrigNetId;
        }
        return d;
    }();
    return *db;
}

// The largest list with its program order shuffled and a field changed on every eighth
// program: every program is matched through the hashes, the order needs its longest
// common subsequence, and a thousand records have changed fields.
const UserDb &shuffledAndEdited()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = std::make_unique<UserDb>(largest());
        std::mt19937 rng(11);
        std::shuffle(d->progs.begin(), d->progs.begin() + d->numProgs(), rng);
        for (int r = 0; r < d->numProgs(); r += 8)
            d->progs[r].u16PmtPid = static_cast<uint16_t>(d->progs[r].u16PmtPid + 1);
        return d;
    }();
    return *db;
}

void BM_CheckList(benchmark::State &state)
{
    for (auto _ : state) {
        check::Report r = check::checkList(largest());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CheckList)->Unit(benchmark::kMicrosecond);

void BM_CheckListWithDuplicates(benchmark::State &state)
{
    for (auto _ : state) {
        check::Report r = check::checkList(withDuplicates());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CheckListWithDuplicates)->Unit(benchmark::kMicrosecond);

void BM_FindDuplicates(benchmark::State &state)
{
    for (auto _ : state) {
        DedupePlan plan = findDuplicates(largest());
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMicrosecond);

void BM_FindDuplicatesPlanted(benchmark::State &state)
{
    for (auto _ : state) {
        DedupePlan plan = findDuplicates(withDuplicates());
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_FindDuplicatesPlanted)->Unit(benchmark::kMicrosecond);

void BM_RemoveDuplicates(benchmark::State &state)
{
    const DedupePlan plan = findDuplicates(withDuplicates());
    auto db = std::make_unique<UserDb>();
    EditState es;
    for (auto _ : state) {
        state.PauseTiming();
        *db = withDuplicates();
        state.ResumeTiming();
        cmd::Result r = cmd::removeDuplicates(*db, es, plan);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RemoveDuplicates)->Unit(benchmark::kMicrosecond);

void BM_DiffSame(benchmark::State &state)
{
    const auto copy = std::make_unique<UserDb>(largest());
    for (auto _ : state) {
        ListDiff d = diffLists(largest(), *copy);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_DiffSame)->Unit(benchmark::kMicrosecond);

void BM_DiffShuffledAndEdited(benchmark::State &state)
{
    for (auto _ : state) {
        ListDiff d = diffLists(largest(), shuffledAndEdited());
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_DiffShuffledAndEdited)->Unit(benchmark::kMicrosecond);

} // namespace
