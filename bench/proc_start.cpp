// Whole processes, timed from outside as a user's shell would see them, on the largest list
// (`qvt-cli demo --max`: 100 satellites, 2500 transponders, 7970 programs):
// - the editor from its start to the first frame of its window with the list filled
//   (qvt FILE with QVT_EXIT_AFTER_FIRST_FRAME; offscreen, or the platform that
//   QVT_BENCH_PLATFORM names);
// - `qvt-cli edit IN OUT` (load and save) beside the floor program (floor_edit.c), which
//   does only the same read, write, sync and rename.
//
//   ./build-rel/bench/qvtproc_bench --benchmark_repetitions=15

#include "qvtdb.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;

struct Files
{
    fs::path folder;
    std::string in;
    std::string out;

    Files()
    {
        char pattern[] = "/tmp/qvtproc.XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        folder = pattern;
        in = (folder / "max.bin").string();
        out = (folder / "out.bin").string();
        auto db = std::make_unique<UserDb>();
        makeDemoDb(*db, true);
        EditState es;
        if (writeDbFile(*db, es, in) != 0)
            std::abort();
        fs::create_directories(folder / "config");
    }
    ~Files()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

Files &files()
{
    static Files f;
    return f;
}

// The CPU time (user and system) of the children run so far, in ms.
double g_childCpuMs = 0;

// Runs the program to its end; false when it did not exit with 0. On a loaded machine the
// wall time includes waiting for a core, so the child's CPU time is kept too.
bool run(const std::vector<std::string> &args, const std::vector<std::string> &extraEnv = {})
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (char **e = environ; *e; ++e)
        envp.push_back(*e);
    for (const std::string &e : extraEnv)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid)
        return false;
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    g_childCpuMs += ms(usage.ru_utime) + ms(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void reportChildCpu(benchmark::State &state)
{
    state.counters["child_cpu_ms"] =
        benchmark::Counter(g_childCpuMs, benchmark::Counter::kAvgIterations);
    g_childCpuMs = 0;
}

void BM_StartToFilledWindow(benchmark::State &state)
{
    Files &f = files();
    // Offscreen unless QVT_BENCH_PLATFORM names another platform (xcb under Xvfb, say, where
    // the window system's part of the start shows: the icon, the window's mapping).
    const char *platform = std::getenv("QVT_BENCH_PLATFORM");
    const std::vector<std::string> env = {
        std::string("QT_QPA_PLATFORM=") + (platform && *platform ? platform : "offscreen"),
        "QVT_EXIT_AFTER_FIRST_FRAME=1",
        "XDG_CONFIG_HOME=" + (f.folder / "config").string()};
    if (std::string(QVT_PATH).empty()) {
        state.SkipWithError("built without the editor");
        return;
    }
    for (auto _ : state) {
        if (!run({QVT_PATH, f.in}, env))
            state.SkipWithError("qvt failed");
    }
    reportChildCpu(state);
}
BENCHMARK(BM_StartToFilledWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliEditLoadSave(benchmark::State &state)
{
    Files &f = files();
    for (auto _ : state) {
        if (!run({QVT_CLI_PATH, "edit", f.in, f.out}))
            state.SkipWithError("qvt-cli failed");
    }
    reportChildCpu(state);
}
BENCHMARK(BM_CliEditLoadSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FloorLoadSave(benchmark::State &state)
{
    Files &f = files();
    for (auto _ : state) {
        if (!run({QVT_FLOOR_PATH, f.in, f.out}))
            state.SkipWithError("the floor program failed");
    }
    reportChildCpu(state);
}
BENCHMARK(BM_FloorLoadSave)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
