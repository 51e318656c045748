// Commands on many programs at once, on the largest list (7970 programs): the rename
// preview a keystroke in the dialog recomputes (a regular expression over every name,
// through the GBK conversion the editor and qvt-cli use), the patterns that make a
// backtracking engine take exponential time, and each bulk command as the undo stack runs
// it (snapshot, command, undo data) and its undo.

#include "bulk.h"
#include "demo.h"
#include "diag.h"
#include "name_codec.h"
#include "undo_steps.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

const bool g_quiet = (setDiagSink({}), true);

const UserDb &largest()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = std::make_unique<UserDb>();
        makeDemoDb(*d, true);
        // Every fourth program pays: the free-to-air filter has something to leave out.
        for (int r = 0; r < d->numProgs(); r += 4)
            d->progs[static_cast<std::size_t>(r)].u16CaSystemId = 0x0b00;
        return d;
    }();
    return *db;
}

cmd::NameCodec codec()
{
    return cli::nameCodec();
}

cmd::RenameRule swapRule()
{
    cmd::RenameRule rule;
    rule.replace = cmd::makeNameReplacer("^(\\S+) (\\d+)$", "\\2 \\1", true, false).replacer;
    return rule;
}

// A keystroke: the dialog keeps its codec, which has decoded the names for the preview the
// dialog showed when it opened.
void BM_RenamePreviewRegex(benchmark::State &state)
{
    const UserDb &db = largest();
    const EditState es;
    const cmd::RenameRule rule = swapRule();
    const cmd::NameCodec c = codec();
    for (auto _ : state) {
        const cmd::RenamePlan plan = cmd::planRename(db, es, cmd::ProgScope::shown(), rule, c);
        benchmark::DoNotOptimize(plan.renamed);
    }
}
BENCHMARK(BM_RenamePreviewRegex)->Unit(benchmark::kMillisecond);

// The first preview of a dialog, or a qvt-cli rename: every name decoded from GBK too.
void BM_RenamePreviewRegexFirst(benchmark::State &state)
{
    const UserDb &db = largest();
    const EditState es;
    const cmd::RenameRule rule = swapRule();
    for (auto _ : state) {
        const cmd::RenamePlan plan =
            cmd::planRename(db, es, cmd::ProgScope::shown(), rule, codec());
        benchmark::DoNotOptimize(plan.renamed);
    }
}
BENCHMARK(BM_RenamePreviewRegexFirst)->Unit(benchmark::kMillisecond);

// Patterns that take a backtracking engine time exponential in the name's length, each with
// the name of the longest length a record holds that makes it work hardest.
struct CostlyPattern
{
    const char *pattern;
    std::string name;
};

const CostlyPattern kCostly[] = {
    {"(a+)+$", std::string(kProgNameSize, 'a')},
    {"(a|aa)+$", std::string(kProgNameSize, 'a')},
    {"(a*)*b", std::string(kProgNameSize, 'a')},
    {"(x+x+)+y", std::string(kProgNameSize, 'x')},
    {"(.*a){12}", std::string(kProgNameSize, 'a')},
    {"^(\\w+\\s?)*$", std::string(kProgNameSize - 1, 'a') + "!"},
    {"(a?){40}a{40}", std::string(kProgNameSize, 'a')},
};
constexpr int kCostlyCount = static_cast<int>(std::size(kCostly));

// range(0): the pattern; range(1): Ignore case.
cmd::RenameRule costlyRule(const benchmark::State &state)
{
    cmd::RenameRule rule;
    rule.replace = cmd::makeNameReplacer(kCostly[state.range(0)].pattern, "X", true,
                                         state.range(1) != 0)
                       .replacer;
    return rule;
}

void costlyArgs(benchmark::internal::Benchmark *b)
{
    for (int p = 0; p < kCostlyCount; ++p) {
        b->Args({p, 0});
        b->Args({p, 1});
    }
}

void costlyLabel(benchmark::State &state)
{
    state.SetLabel(std::string(kCostly[state.range(0)].pattern)
                   + (state.range(1) ? " icase" : ""));
}

// One name of 40 characters through the find/replace.
void BM_CostlyPatternOneName(benchmark::State &state)
{
    const cmd::RenameRule rule = costlyRule(state);
    const std::string &name = kCostly[state.range(0)].name;
    for (auto _ : state)
        benchmark::DoNotOptimize(rule.replace(name));
    costlyLabel(state);
}
BENCHMARK(BM_CostlyPatternOneName)->Apply(costlyArgs)->Unit(benchmark::kMicrosecond);

// The dialog's preview once the pattern is typed, over the largest list's own names.
void BM_CostlyPatternPreview(benchmark::State &state)
{
    const UserDb &db = largest();
    const EditState es;
    const cmd::RenameRule rule = costlyRule(state);
    const cmd::NameCodec c = codec();
    cmd::planRename(db, es, cmd::ProgScope::shown(), rule, c);
    for (auto _ : state) {
        const cmd::RenamePlan plan = cmd::planRename(db, es, cmd::ProgScope::shown(), rule, c);
        benchmark::DoNotOptimize(plan.renamed);
    }
    costlyLabel(state);
}
BENCHMARK(BM_CostlyPatternPreview)->Apply(costlyArgs)->Unit(benchmark::kMillisecond);

// The worst list for the pattern: all 7970 names are its 40-character name.
void BM_CostlyPatternPreviewWorst(benchmark::State &state)
{
    auto db = std::make_unique<UserDb>(largest());
    const std::string &name = kCostly[state.range(0)].name;
    for (int r = 0; r < db->numProgs(); ++r)
        std::memcpy(db->progs[static_cast<std::size_t>(r)].acName, name.data(), name.size());
    const EditState es;
    const cmd::RenameRule rule = costlyRule(state);
    const cmd::NameCodec c = codec();
    cmd::planRename(*db, es, cmd::ProgScope::shown(), rule, c);
    for (auto _ : state) {
        const cmd::RenamePlan plan = cmd::planRename(*db, es, cmd::ProgScope::shown(), rule, c);
        benchmark::DoNotOptimize(plan.renamed);
    }
    costlyLabel(state);
}
BENCHMARK(BM_CostlyPatternPreviewWorst)->Apply(costlyArgs)->Unit(benchmark::kMillisecond);

using benchsteps::Command;

EditState freeView()
{
    EditState es;
    es.search.freeOnly = true;
    return es;
}

Command command(int which)
{
    switch (which) {
    case 0: {
        auto plan = std::make_shared<cmd::RenamePlan>(
            cmd::planRename(largest(), EditState{}, cmd::ProgScope::shown(), swapRule(),
                            codec()));
        return [plan](UserDb &db, EditState &es) { return cmd::renamePrograms(db, es, *plan); };
    }
    case 1:
        return [](UserDb &db, EditState &es) {
            return cmd::setField(db, es, cmd::ProgScope::shown(), cmd::ProgField::CaSystemId,
                                 0x0100);
        };
    case 2:
        return [](UserDb &db, EditState &es) { return cmd::keepShown(db, es, true); };
    default:
        return [](UserDb &db, EditState &es) { return cmd::deleteShown(db, es, true); };
    }
}

const char *const kNames[] = {"Rename", "SetCaSystemId", "KeepShownFree", "DeleteShownFree"};

void BM_BulkApply(benchmark::State &state)
{
    auto db = std::make_unique<UserDb>(largest());
    EditState es = freeView();
    benchsteps::timeApply(state, *db, es, command(static_cast<int>(state.range(0))));
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_BulkApply)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_BulkUndo(benchmark::State &state)
{
    auto db = std::make_unique<UserDb>(largest());
    EditState es = freeView();
    benchsteps::timeUndo(state, *db, es, command(static_cast<int>(state.range(0))));
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_BulkUndo)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
