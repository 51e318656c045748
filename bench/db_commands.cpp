// The user's commands on the largest database, as the editor's undo stack runs them: the
// snapshot taken before, the command, and the undo data built after ("apply"); and putting
// the changed rows back ("undo"). The undo data's size is reported as the counter "undoKB".

#include "commands.h"
#include "demo.h"
#include "diag.h"
#include "operations.h"
#include "undo_steps.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const bool g_quiet = (setDiagSink({}), true);

std::unique_ptr<UserDb> maxCopy()
{
    auto db = std::make_unique<UserDb>();
    makeDemoDb(*db, true);
    return db;
}

const UserDb &full()
{
    static const std::unique_ptr<UserDb> db = maxCopy();
    return *db;
}

// The largest list with room for one more record of each table: the last satellite, the
// last transponder and the last program removed (with what hangs on them).
const UserDb &roomForOne()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = maxCopy();
        EditState es;
        cmd::deleteSatellite(*d, es, d->counts.iNumNet - 1);
        cmd::deleteTransponder(*d, es, d->tps[static_cast<std::size_t>(d->counts.iNumTp - 1)]
                                           .u16TpIndex);
        const std::vector<uint32_t> last = {static_cast<uint32_t>(d->numProgs() - 1)};
        cmd::deletePrograms(*d, es, last);
        return d;
    }();
    return *db;
}

// 2000 selected programs: every fourth one, in list order, as in the core benchmarks.
std::vector<uint32_t> scattered2000()
{
    std::vector<uint32_t> keys;
    for (uint32_t k = 0; keys.size() < 2000; k += 4)
        keys.push_back(k);
    return keys;
}

using benchsteps::Command;

EditState startState(const UserDb &db)
{
    EditState es;
    es.u32NextTpId = static_cast<uint32_t>(db.counts.iNumTp);
    return es;
}

void apply(benchmark::State &state, const UserDb &start, const Command &command)
{
    auto db = std::make_unique<UserDb>(start);
    EditState es = startState(start);
    benchsteps::timeApply(state, *db, es, command);
}

void undo(benchmark::State &state, const UserDb &start, const Command &command)
{
    auto db = std::make_unique<UserDb>(start);
    EditState es = startState(start);
    benchsteps::timeUndo(state, *db, es, command);
}

struct Case
{
    const char *name;
    const UserDb &(*start)();
    Command command;
};

const std::vector<Case> &cases()
{
    static const std::vector<Case> list = {
        {"AddSat", roomForOne,
         [](UserDb &db, EditState &es) { return cmd::addSat(db, es, defaultSatRecord()); }},
        {"EditSat", full,
         [](UserDb &db, EditState &es) {
             SatRecord s = db.sats[50];
             s.u16LnbLowFreq = 9751;
             return cmd::editSat(db, es, 50, s);
         }},
        {"DeleteSat0", full, [](UserDb &db, EditState &es) {
             return cmd::deleteSatellite(db, es, 0);
         }},
        {"MoveSat0To99", full, [](UserDb &db, EditState &es) {
             return cmd::moveSatellite(db, es, 0, 99);
         }},
        {"AddTp", roomForOne,
         [](UserDb &db, EditState &es) {
             TpRecord t = defaultTpRecord();
             t.u16TpIndex = static_cast<uint16_t>(cmd::prepareNextTpId(db, es));
             t.u16Freq = 12999;
             return cmd::addTp(db, es, t);
         }},
        // To another satellite, so its programs follow.
        {"EditTpToOtherSat", full,
         [](UserDb &db, EditState &es) {
             TpRecord t = db.tps[1000];
             t.u16SatIndex = 99;
             t.u16Freq = 12999;
             return cmd::editTp(db, es, 1000, t);
         }},
        {"DeleteTp0", full, [](UserDb &db, EditState &es) {
             return cmd::deleteTransponder(db, es, 0);
         }},
        {"MoveTp0To2499", full, [](UserDb &db, EditState &es) {
             return cmd::moveTransponder(db, es, 0, 2499);
         }},
        {"AddProgram", roomForOne,
         [](UserDb &db, EditState &es) {
             ProgRecord p = db.progs[0];
             return cmd::addProgram(db, es, p);
         }},
        {"EditProgram", full,
         [](UserDb &db, EditState &es) {
             ProgRecord p = db.progs[4000];
             p.u16ServiceId = 4242;
             return cmd::editProgram(db, es, 4000, p);
         }},
        {"Delete2000Programs", full,
         [](UserDb &db, EditState &es) {
             static const std::vector<uint32_t> keys = scattered2000();
             return cmd::deletePrograms(db, es, keys);
         }},
        {"Move2000ProgramsToRow1", full,
         [](UserDb &db, EditState &es) {
             static const std::vector<uint32_t> keys = scattered2000();
             return cmd::movePrograms(db, es, keys, 1);
         }},
    };
    return list;
}

// The copy that every push makes, for comparison: a command costs at least this much.
void BM_CmdSnapshotOnly(benchmark::State &state)
{
    const UserDb &db = full();
    const EditState es;
    DbSnapshot snapshot;
    for (auto _ : state) {
        snapshot.take(db, es);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CmdSnapshotOnly)->Unit(benchmark::kMicrosecond);

// What a push costs beyond the command: the snapshot and the search for changed rows, here
// on tables the command left alone.
void BM_CmdPushUnchanged(benchmark::State &state)
{
    const UserDb &db = full();
    const EditState es;
    DbSnapshot snapshot;
    for (auto _ : state) {
        snapshot.take(db, es);
        const DbUndoData undo(snapshot, db);
        benchmark::DoNotOptimize(undo.changedTables());
    }
}
BENCHMARK(BM_CmdPushUnchanged)->Unit(benchmark::kMicrosecond);

const bool g_registered = [] {
    for (const Case &c : cases()) {
        benchmark::RegisterBenchmark(
            (std::string("BM_Cmd") + c.name + "/apply").c_str(),
            [&c](benchmark::State &state) { apply(state, c.start(), c.command); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            (std::string("BM_Cmd") + c.name + "/undo").c_str(),
            [&c](benchmark::State &state) { undo(state, c.start(), c.command); })
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
