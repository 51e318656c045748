// Public DVB data on the largest list (100 satellites, 2500 transponders, 7970 programs):
// reading the largest installed transponder table and previewing it against a satellite,
// working out and applying a reference order of 7970 programs against 7970, reading such a
// reference from a CSV, exporting the whole list as a DVBv5 channel file, as a reference list
// and as SAT>IP playlists, reading such a reference list back, and the channel guide's page.

#include "channel_guide.h"
#include "check.h"
#include "demo.h"
#include "diag.h"
#include "dvbv5_export.h"
#include "program_csv.h"
#include "reference_order.h"
#include "share_lists.h"
#include "tables.h"
#include "tp_import.h"

#include "gbk_bytes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>

namespace {

const bool g_quiet = (setDiagSink({}), true);

const UserDb &maxDb()
{
    static const std::unique_ptr<UserDb> db = [] {
        auto d = std::make_unique<UserDb>();
        makeDemoDb(*d, true);
        return d;
    }();
    return *db;
}

// The largest installed table: the worst case of "read a table file and preview it".
std::string largestTable()
{
    std::string best;
    std::uintmax_t size = 0;
    for (const TableFile &f : listTableFiles().files) {
        const std::uintmax_t s = std::filesystem::file_size(f.path);
        if (s > size) {
            size = s;
            best = f.path;
        }
    }
    return best;
}

void BM_ReadTableAndPreview(benchmark::State &state)
{
    const std::string file = largestTable();
    if (file.empty()) {
        state.SkipWithError("no table installed (dtv-scan-tables)");
        return;
    }
    const UserDb &db = maxDb();
    std::size_t items = 0;
    for (auto _ : state) {
        const TableRead t = readTableFile(file, state.range(0) ? LibraryRun::InChild
                                                               : LibraryRun::InProcess);
        const TpImportPreview p = previewTpImport(db, 0, t.entries);
        items = p.items.size();
        benchmark::DoNotOptimize(p.newCount);
    }
    state.SetLabel(std::filesystem::path(file).filename().string() + ", "
                   + std::to_string(items) + " entries");
}
// Arg 0: the library reading in this process; arg 1: in a child process, as the front ends
// read (the cost of the fork and of the result's trip back).
BENCHMARK(BM_ReadTableAndPreview)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ListTableFolder(benchmark::State &state)
{
    for (auto _ : state) {
        TableFolder f = listTableFiles();
        sortNearest(f.files, 1055);
        benchmark::DoNotOptimize(f.files.data());
    }
}
BENCHMARK(BM_ListTableFolder)->Unit(benchmark::kMicrosecond);

// The list check with the not-in-public-table note on the largest list, whose satellites
// stand all around the orbit. Arg 0: as Check List runs it, the folder listed and each
// position's tables read afresh; arg 1: the tables already read, the rule's own cost.
void BM_CheckListWithPublicTables(benchmark::State &state)
{
    if (!listTableFiles().ok()) {
        state.SkipWithError("no table folder");
        return;
    }
    const UserDb &db = maxDb();
    PublicTables warm;
    int notes = 0;
    for (auto _ : state) {
        std::optional<PublicTables> cold;
        PublicTables &tables = state.range(0) ? warm : cold.emplace();
        const check::Report r = check::checkList(db, tables.lookupFunction());
        notes = r.notes;
        benchmark::DoNotOptimize(r.problems.data());
    }
    state.SetLabel(std::to_string(notes) + " notes");
}
BENCHMARK(BM_CheckListWithPublicTables)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The reference: the largest list's programs in a shuffled order. With zeroKeys every key
// is cleared, so all 7970 match by name (or stay unmatched where names repeat).
OrderReference shuffledReference(bool zeroKeys)
{
    OrderReference ref = referenceFromDb(maxDb());
    std::mt19937 rng(7);
    std::shuffle(ref.entries.begin(), ref.entries.end(), rng);
    if (zeroKeys) {
        for (OrderRefEntry &e : ref.entries)
            e.serviceId = e.tsId = e.origNetId = 0;
    }
    return ref;
}

void BM_PlanOrder(benchmark::State &state)
{
    const OrderReference ref = shuffledReference(state.range(0) != 0);
    const UserDb &db = maxDb();
    for (auto _ : state) {
        const OrderPlan plan = planOrder(db, ref, Placement::UnmatchedAfter);
        benchmark::DoNotOptimize(plan.order.data());
    }
    const OrderPlan plan = planOrder(db, ref, Placement::UnmatchedAfter);
    state.SetLabel(std::to_string(plan.matchedByKey) + " by key, "
                   + std::to_string(plan.matchedByName) + " by name");
}
BENCHMARK(BM_PlanOrder)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Plan and apply, as the dialog's preview and its OK do; a fresh copy each time, not timed.
void BM_PlanAndApplyOrder(benchmark::State &state)
{
    const OrderReference ref = shuffledReference(false);
    auto db = std::make_unique<UserDb>();
    EditState es;
    for (auto _ : state) {
        state.PauseTiming();
        *db = maxDb();
        state.ResumeTiming();
        const OrderPlan plan = planOrder(*db, ref, Placement::UnmatchedAfter);
        const cmd::Result r = cmd::applyOrder(*db, es, plan);
        benchmark::DoNotOptimize(r.change.progKeys.data());
    }
}
BENCHMARK(BM_PlanAndApplyOrder)->Unit(benchmark::kMicrosecond);

std::string utf8ToGbk(std::string_view utf8)
{
    return gbk::fromUtf8Cut(utf8, kProgNameSize);
}

// A saved CSV of the largest list, read back as a reference (names through the GBK conversion).
void BM_ReadCsvReference(benchmark::State &state)
{
    std::vector<int> rows(static_cast<std::size_t>(maxDb().numProgs()));
    std::iota(rows.begin(), rows.end(), 0);
    std::ostringstream out;
    cli::writeProgramCsv(out, maxDb(), rows);
    const std::string text = out.str();
    for (auto _ : state) {
        const RefReadResult r = referenceFromCsv(text, utf8ToGbk);
        benchmark::DoNotOptimize(r.ref.entries.data());
    }
    state.SetLabel(std::to_string(text.size() / 1024) + " KB");
}
BENCHMARK(BM_ReadCsvReference)->Unit(benchmark::kMicrosecond);

void BM_ExportDvbv5(benchmark::State &state)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / "qvt-bench-export.conf").string();
    const NameDecoder decode = [](std::string_view bytes) { return gbk::toUtf8(bytes); };
    for (auto _ : state) {
        const Dvbv5Export r = exportDvbv5(maxDb(), path, decode);
        if (!r.ok())
            state.SkipWithError(r.error.c_str());
    }
    state.SetLabel(std::to_string(std::filesystem::file_size(path) / 1024) + " KB");
    std::filesystem::remove(path);
}
BENCHMARK(BM_ExportDvbv5)->Unit(benchmark::kMicrosecond);

// The text of every program, and (second arg 1) its file written as the front ends write
// it: temporary file, sync, rename. First arg: 0 reference list, 1 M3U, 2 XSPF.
void BM_ExportToShare(benchmark::State &state)
{
    const bool write = state.range(1) != 0;
    const share::Format formats[] = {share::Format::Reference, share::Format::M3u,
                                     share::Format::Xspf};
    const share::Format format = formats[state.range(0)];
    const std::string path =
        (std::filesystem::temp_directory_path() / "qvt-bench-share.txt").string();
    share::Options options;
    options.listName = "big.bin";
    options.date = "2026-01-01";
    int entries = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const share::Text t = share::makeText(maxDb(), format, options);
        if (write) {
            const std::string error = share::writeFile(path, t.text);
            if (!error.empty())
                state.SkipWithError(error.c_str());
        }
        entries = t.entries;
        bytes = t.text.size();
    }
    state.SetLabel(std::to_string(entries) + " programs, " + std::to_string(bytes / 1024)
                   + " KB");
    if (write)
        std::filesystem::remove(path);
}
BENCHMARK(BM_ExportToShare)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_ReadReferenceList(benchmark::State &state)
{
    share::Options options;
    options.listName = "big.bin";
    options.date = "2026-01-01";
    const std::string text = share::makeText(maxDb(), share::Format::Reference, options).text;
    for (auto _ : state) {
        const RefReadResult r = referenceFromText(text, utf8ToGbk);
        benchmark::DoNotOptimize(r.ref.entries.data());
    }
    state.SetLabel(std::to_string(text.size() / 1024) + " KB");
}
BENCHMARK(BM_ReadReferenceList)->Unit(benchmark::kMicrosecond);

// The channel guide's HTML page of every program (what qvt-cli guide writes and the editor
// lays out for printing). First arg: 0 by satellite, 1 by type; second: 0 by number, 1 by
// name.
void BM_ChannelGuide(benchmark::State &state)
{
    guide::Options options;
    options.listName = "big.bin";
    options.date = "2026-01-01";
    options.group = state.range(0) ? guide::Group::Type : guide::Group::Satellite;
    options.sort = state.range(1) ? guide::Sort::Name : guide::Sort::Number;
    guide::Guide g;
    for (auto _ : state) {
        g = guide::makeGuide(maxDb(), options);
        benchmark::DoNotOptimize(g.html.data());
    }
    state.SetLabel(std::to_string(g.programs) + " programs, " + std::to_string(g.html.size() / 1024)
                   + " KB");
}
BENCHMARK(BM_ChannelGuide)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
