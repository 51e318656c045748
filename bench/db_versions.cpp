// Versions on the largest list: what keeping the replaced file adds to a save, listing 50
// versions with the difference of each from the open list (what "Versions..." shows).
// Files go to a folder under the system's temporary folder (TMPDIR), on the same file
// system as the saved file, as the user's data folder usually is.

#include "demo.h"
#include "diag.h"
#include "diff.h"
#include "loader.h"
#include "versions.h"
#include "writer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

const bool g_quiet = (setDiagSink({}), true);

namespace fs = std::filesystem;

struct Scratch
{
    Scratch()
    {
        dir = fs::temp_directory_path() / ("qvt-bench-versions-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        db = std::make_unique<UserDb>();
        makeDemoDb(*db, true);
        file = (dir / "userdb.bin").string();
        store.root = (dir / "versions").string();
        EditState es;
        UserDb copy = *db;
        writeDbFile(copy, es, file);
    }
    ~Scratch() { fs::remove_all(dir); }
    fs::path dir;
    std::unique_ptr<UserDb> db;
    std::string file;
    VersionStore store;
};

void saveLargest(benchmark::State &state, bool keep)
{
    Scratch s;
    auto copy = std::make_unique<UserDb>();
    SaveOptions options;
    if (keep)
        options.versions = &s.store;
    for (auto _ : state) {
        state.PauseTiming();
        *copy = *s.db;
        state.ResumeTiming();
        EditState es;
        if (writeDbFile(*copy, es, s.file, nullptr, options) != 0)
            state.SkipWithError("save failed");
    }
}

// A save of the largest list as the editor saves it, without and with the version kept:
// the difference is what keeping adds (the two share the disk's sync time).
void BM_SaveLargest(benchmark::State &state) { saveLargest(state, false); }
void BM_SaveLargestKeepingVersion(benchmark::State &state) { saveLargest(state, true); }
BENCHMARK(BM_SaveLargest)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SaveLargestKeepingVersion)->Unit(benchmark::kMillisecond)->MinTime(2);

// The keeping alone, with 50 versions already there: the hard link and the limits'
// pruning (which drops the oldest each time).
void BM_KeepVersionOf50(benchmark::State &state)
{
    Scratch s;
    for (int i = 0; i < 50; ++i)
        keepVersion(s.store, s.file);
    for (auto _ : state) {
        const KeptVersion k = keepVersion(s.store, s.file);
        if (!k.ok())
            state.SkipWithError(k.note.c_str());
    }
}
BENCHMARK(BM_KeepVersionOf50)->Unit(benchmark::kMicrosecond);

// Listing 50 versions of the largest list with the counts of their difference from the
// open list: each read with the loader and compared with diffLists.
void BM_List50VersionsWithSummaries(benchmark::State &state)
{
    Scratch s;
    for (int i = 0; i < 50; ++i)
        keepVersion(s.store, s.file);
    auto version = std::make_unique<UserDb>();
    for (auto _ : state) {
        std::size_t total = 0;
        const std::vector<VersionInfo> list = listVersions(s.store.root, s.file);
        for (const VersionInfo &v : list) {
            EditState es;
            if (!loadDbFile(*version, es, v.path).ok())
                continue;
            const ListDiff d = diffLists(*version, *s.db);
            total += d.added.size() + d.removed.size() + d.changed.size() + d.moved.size();
        }
        if (list.size() != 50)
            state.SkipWithError("expected 50 versions");
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_List50VersionsWithSummaries)->Unit(benchmark::kMillisecond);

} // namespace
