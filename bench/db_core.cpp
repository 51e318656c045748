// The channel database on its largest size (100 satellites, 2500 transponders, 6500 TV and
// 1470 radio programs): load, save to memory, every record operation, and the literal
// versions of the procedures that are quadratic as first written, for the speed ratio.
// Operations that change the tables run on a fresh copy each iteration; the copy is not
// timed.

#include "demo.h"
#include "diag.h"
#include "literal.h"
#include "loader.h"
#include "operations.h"
#include "writer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

// setDiagSink runs while this file's globals are initialised, so before a benchmark body starts.
// The comma expression drops its result, and the bool only gives the call a place at namespace
// scope.
const bool g_quiet = (setDiagSink({}), true);

// Built on the first call and then shared by the benchmarks and the other fixtures. It is handed
// out as const because a change would reach them all: code that modifies tables has to take its
// own copy, as onCopy does.
const UserDb &maxDb()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = std::make_unique<UserDb>();
        makeDemoDb(*d, true);
        return d;
    }();
    return *db;
}

// The largest database with its programs in shuffled satellite order: the sort's worst
// case, where nearly every step exchanges.
const UserDb &shuffledDb()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = std::make_unique<UserDb>(maxDb());
        // The fixed seed makes the generator repeat its sequence, so runs with the same standard
        // library sort the same shuffled list and their times can be compared.
        std::mt19937 rng(5);
        // Only the first numProgs() rows take part, so unused rows at the end of the array cannot
        // land among the programs.
        std::shuffle(d->progs.begin(), d->progs.begin() + d->numProgs(), rng);
        return d;
    }();
    return *db;
}

// Transponder 0 deleted: every later transponder index is one above its row, so the
// renumbering moves all of them and every program follows.
const UserDb &gapDb()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = std::make_unique<UserDb>(maxDb());
        deleteTp(*d, 0);
        return d;
    }();
    return *db;
}

// The largest database as saved bytes, written once by saveDBToBuf and then read by both load
// benchmarks, so that they parse the same input.
const std::vector<uint8_t> &maxImage()
{
    static const std::vector<uint8_t> image = [] {
        // The save works on a private copy, since maxDb() is shared and const.
        auto db = std::make_unique<UserDb>(maxDb());
        EditState es;
        // Sized before the save, because saveDBToBuf fills a buffer the caller provides and is
        // told its length.
        std::vector<uint8_t> buf(dbImageSize(*db));
        saveDBToBuf(*db, es, buf.data(), static_cast<uint32_t>(buf.size()));
        return buf;
    }();
    return image;
}

// The size of the scattered and block selections: what a user picks by hand.
constexpr std::size_t kPicked = 2000;

// 2000 selected programs: every fourth one, in list order.
std::vector<uint32_t> scatteredSelection()
{
    std::vector<uint32_t> keys;
    for (uint32_t k = 0; keys.size() < kPicked; k += 4)
        keys.push_back(k);
    return keys;
}

// 2000 adjacent programs from row 3000 on.
std::vector<uint32_t> blockSelection()
{
    std::vector<uint32_t> keys;
    // Keys 3000 to 4999, ascending and without gaps.
    for (uint32_t k = 3000; keys.size() < kPicked; ++k)
        keys.push_back(k);
    return keys;
}

// Ctrl+A on the whole list: every program, in list order; without the first row, the
// largest selection that a move can still change.
std::vector<uint32_t> wholeSelection(uint32_t from = 0)
{
    std::vector<uint32_t> keys;
    for (uint32_t k = from; k < static_cast<uint32_t>(kMaxProg); ++k)
        keys.push_back(k);
    return keys;
}

// Gives op the same starting tables in each iteration, however much the previous one changed them.
// Only the database is restored: what op captures by reference, such as an EditState or a key
// list, lives on across iterations.
template<typename Op>
void onCopy(benchmark::State &state, const UserDb &start, Op op)
{
    // Allocated once and then overwritten by assignment, so op works on the same memory block
    // throughout.
    auto db = std::make_unique<UserDb>();
    for (auto _ : state) {
        state.PauseTiming();
        *db = start;
        state.ResumeTiming();
        op(*db);
        // Many operations here return nothing the loop uses. The barrier makes the compiler treat
        // their writes to the tables as observed, so it cannot drop them.
        benchmark::ClobberMemory();
    }
}

void BM_Load(benchmark::State &state)
{
    auto db = std::make_unique<UserDb>();
    EditState es;
    // Fetched ahead of the loop, so building the image on first use is not timed.
    const std::vector<uint8_t> &image = maxImage();
    for (auto _ : state) {
        // From the second iteration on, this loads over the tables that the previous load filled.
        LoadResult r = loadDb(*db, es, image.data(), image.size());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// Counterpart of BM_Load on the same image. literal::loadTables is given no length, so it depends
// on the image being complete, and with no result to keep, the loop uses a memory barrier instead.
void BM_LoadLiteral(benchmark::State &state)
{
    auto db = std::make_unique<UserDb>();
    EditState es;
    const std::vector<uint8_t> &image = maxImage();
    for (auto _ : state) {
        literal::loadTables(*db, es, image.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadLiteral)->Unit(benchmark::kMicrosecond);

void BM_SaveToBuf(benchmark::State &state)
{
    auto db = std::make_unique<UserDb>(maxDb());
    EditState es;
    // Allocated once outside the loop, so the times cover the writing and not the buffer's
    // allocation.
    std::vector<uint8_t> buf(dbImageSize(*db));
    for (auto _ : state) {
        int r = saveDBToBuf(*db, es, buf.data(), static_cast<uint32_t>(buf.size()));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_SaveToBuf)->Unit(benchmark::kMicrosecond);

void BM_MoveSat(benchmark::State &state)
{
    // Row 0 to row 99 is the longest move among 100 satellites, crossing all the others.
    onCopy(state, maxDb(), [](UserDb &db) { moveSat(db, 0, 99); });
}
BENCHMARK(BM_MoveSat)->Unit(benchmark::kMicrosecond);

void BM_MoveSatLiteral(benchmark::State &state)
{
    onCopy(state, maxDb(), [](UserDb &db) { literal::moveSat(db, 0, 99); });
}
BENCHMARK(BM_MoveSatLiteral)->Unit(benchmark::kMicrosecond);

void BM_SortProgramsBySat(benchmark::State &state)
{
    // The row count is passed along with the pointer, because the sort sees only the records and
    // not the database's counters.
    onCopy(state, shuffledDb(),
           [](UserDb &db) { sortProgramsBySat(db.progs.data(), db.numProgs()); });
}
BENCHMARK(BM_SortProgramsBySat)->Unit(benchmark::kMicrosecond);

void BM_SortProgramsBySatLiteral(benchmark::State &state)
{
    onCopy(state, shuffledDb(),
           [](UserDb &db) { literal::sortProgramsBySat(db.progs.data(), db.numProgs()); });
}
BENCHMARK(BM_SortProgramsBySatLiteral)->Unit(benchmark::kMicrosecond);

void BM_DeleteSat(benchmark::State &state)
{
    onCopy(state, maxDb(), [](UserDb &db) { deleteSat(db, 0); });
}
BENCHMARK(BM_DeleteSat)->Unit(benchmark::kMicrosecond);

void BM_DeleteSatLiteral(benchmark::State &state)
{
    onCopy(state, maxDb(), [](UserDb &db) { literal::deleteSat(db, 0); });
}
BENCHMARK(BM_DeleteSatLiteral)->Unit(benchmark::kMicrosecond);

void BM_DeleteTp(benchmark::State &state)
{
    // Row 0 has the most rows behind it, 2499 of 2500.
    onCopy(state, maxDb(), [](UserDb &db) { deleteTp(db, 0); });
}
BENCHMARK(BM_DeleteTp)->Unit(benchmark::kMicrosecond);

void BM_MoveTp(benchmark::State &state)
{
    onCopy(state, maxDb(), [](UserDb &db) { moveTp(db, 0, 2499); });
}
BENCHMARK(BM_MoveTp)->Unit(benchmark::kMicrosecond);

void BM_ReplaceTp(benchmark::State &state)
{
    // The replacement is the copy's own first transponder, so after the call rows 0 and 2499 are
    // meant to describe the same one.
    onCopy(state, maxDb(), [](UserDb &db) { replaceTp(db, 2499, db.tps[0]); });
}
BENCHMARK(BM_ReplaceTp)->Unit(benchmark::kMicrosecond);

void BM_AppendProgram(benchmark::State &state)
{
    // The largest list has no free row to append to, so its last program is removed first. Being
    // static, this start state is built once even if the library calls the function again while it
    // settles the iteration count.
    static const std::unique_ptr<UserDb> oneFree = [] {
        auto d = std::make_unique<UserDb>(maxDb());
        deleteProgram(*d, d->numProgs() - 1);
        return d;
    }();
    const ProgRecord rec = maxDb().progs[0];
    onCopy(state, *oneFree, [&](UserDb &db) { appendProgram(db, rec, 0); });
}
BENCHMARK(BM_AppendProgram)->Unit(benchmark::kMicrosecond);

void BM_RenumberTps(benchmark::State &state)
{
    // Declared outside the operation, so it is not reset with the tables between iterations.
    EditState es;
    onCopy(state, gapDb(), [&](UserDb &db) { renumberTps(db, es); });
}
BENCHMARK(BM_RenumberTps)->Unit(benchmark::kMicrosecond);

void BM_RenumberTpsLiteral(benchmark::State &state)
{
    EditState es;
    onCopy(state, gapDb(), [&](UserDb &db) { literal::renumberTps(db, es); });
}
BENCHMARK(BM_RenumberTpsLiteral)->Unit(benchmark::kMicrosecond);

void BM_RenumberPrograms(benchmark::State &state)
{
    // Runs in place with no restoring copy, so from the second iteration on the input is the list
    // the previous pass has already numbered.
    auto db = std::make_unique<UserDb>(maxDb());
    for (auto _ : state) {
        renumberPrograms(*db);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenumberPrograms)->Unit(benchmark::kMicrosecond);

void BM_DeleteSelected2000(benchmark::State &state)
{
    // The selection is built once, untimed, and captured by reference, so the figure holds the
    // deletion alone.
    const std::vector<uint32_t> keys = scatteredSelection();
    onCopy(state, maxDb(), [&](UserDb &db) { deleteSelectedPrograms(db, keys); });
}
BENCHMARK(BM_DeleteSelected2000)->Unit(benchmark::kMicrosecond);

void BM_DeleteSelected2000Literal(benchmark::State &state)
{
    const std::vector<uint32_t> keys = scatteredSelection();
    onCopy(state, maxDb(), [&](UserDb &db) { literal::deleteSelectedPrograms(db, keys); });
}
BENCHMARK(BM_DeleteSelected2000Literal)->Unit(benchmark::kMicrosecond);

void BM_MoveSelected2000Scattered(benchmark::State &state)
{
    const std::vector<uint32_t> keys = scatteredSelection();
    const EditState es;
    onCopy(state, maxDb(), [&](UserDb &db) { moveSelectedPrograms(db, es, keys, 1); });
}
BENCHMARK(BM_MoveSelected2000Scattered)->Unit(benchmark::kMicrosecond);

void BM_MoveSelected2000Block(benchmark::State &state)
{
    // With target row 1, the block from row 3000 has to pass nearly 3000 unselected programs.
    const std::vector<uint32_t> keys = blockSelection();
    const EditState es;
    onCopy(state, maxDb(), [&](UserDb &db) { moveSelectedPrograms(db, es, keys, 1); });
}
BENCHMARK(BM_MoveSelected2000Block)->Unit(benchmark::kMicrosecond);

// Uses the same start, selection and target as BM_MoveSelected2000Block, which is what makes the
// ratio of the two times meaningful.
void BM_MoveSelected2000BlockLiteral(benchmark::State &state)
{
    const std::vector<uint32_t> keys = blockSelection();
    const EditState es;
    onCopy(state, maxDb(),
           [&](UserDb &db) { literal::moveSelectedPrograms(db, es, keys, 1); });
}
BENCHMARK(BM_MoveSelected2000BlockLiteral)->Unit(benchmark::kMicrosecond);

void BM_DeleteSelectedAll(benchmark::State &state)
{
    // Selects every row, so no program is left to keep.
    const std::vector<uint32_t> keys = wholeSelection();
    onCopy(state, maxDb(), [&](UserDb &db) { deleteSelectedPrograms(db, keys); });
}
BENCHMARK(BM_DeleteSelectedAll)->Unit(benchmark::kMicrosecond);

void BM_MoveSelectedAllButFirst(benchmark::State &state)
{
    // Keys start at 1, the same row as the move's target, so the unselected program in row 0 stays
    // ahead of the selection.
    const std::vector<uint32_t> keys = wholeSelection(1);
    const EditState es;
    onCopy(state, maxDb(), [&](UserDb &db) { moveSelectedPrograms(db, es, keys, 1); });
}
BENCHMARK(BM_MoveSelectedAllButFirst)->Unit(benchmark::kMicrosecond);

} // namespace
