// Editor benchmarks on the largest channel list (100 satellites, 2500 transponders,
// 7970 programs), in a real main window on the offscreen platform. Each case runs until
// the window shows its final frame (gui_frame.h), so the deferred layouts and paints of
// the views are counted too.
//
//   QT_QPA_PLATFORM=offscreen ./build-gui-rel/bench/qvtgui_bench

#include "app/CMainFrame.h"
#include "app/CQVTApp.h"
#include "gui_frame.h"
#include "db/qvtdb.h"
#include "views/CQVTFormView.h"
#include "views/CQVTListView.h"
#include "views/CQVTTreeView.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <memory>
#include <vector>

namespace {

struct Editor
{
    QTemporaryDir dir;
    // Two copies of the largest list, opened in turn, so every open also puts its file at
    // the head of the recent-files list (a settings write) as a first open does.
    QString file;
    QString otherFile;
    std::unique_ptr<CQVTApp> app;
    std::unique_ptr<CMainFrame> frame;

    Editor()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        app = std::make_unique<CQVTApp>();
        file = dir.filePath(QStringLiteral("max.bin"));
        auto db = std::make_unique<UserDb>();
        makeDemoDb(*db, true);
        EditState es;
        otherFile = dir.filePath(QStringLiteral("max2.bin"));
        if (writeDbFile(*db, es, QFile::encodeName(file).toStdString()) != 0
            || writeDbFile(*db, es, QFile::encodeName(otherFile).toStdString()) != 0)
            qFatal("cannot write the benchmark files");
        frame = std::make_unique<CMainFrame>(*app);
        frame->show();
        benchframe::settle();
        if (!frame->openFile(file))
            qFatal("cannot open the benchmark file");
        benchframe::settle();
    }
};

// Made at the first benchmark that needs it and destroyed before QApplication is.
std::unique_ptr<Editor> g_editor;

Editor &editor()
{
    if (!g_editor)
        g_editor = std::make_unique<Editor>();
    return *g_editor;
}

// Open (read, load, tree rebuild, list fill, recent-files entry) until the window shows the
// new list.
void BM_OpenMaxFile(benchmark::State &state)
{
    Editor &e = editor();
    int i = 0;
    for (auto _ : state) {
        const bool ok = e.frame->openFile(i++ % 2 ? e.file : e.otherFile);
        benchmark::DoNotOptimize(ok);
        benchframe::showFrame(*e.frame);
    }
    state.counters["programs"] = e.frame->listView()->model().rowCount();
}
BENCHMARK(BM_OpenMaxFile)->Unit(benchmark::kMillisecond);

void BM_TreeClickRoot(benchmark::State &state)
{
    Editor &e = editor();
    CQVTTreeView *tree = e.frame->treeView();
    for (auto _ : state) {
        tree->clickItem(tree->rootItem());
        benchframe::showFrame(*e.frame);
    }
    state.counters["rows"] = e.frame->listView()->model().rowCount();
}
BENCHMARK(BM_TreeClickRoot)->Unit(benchmark::kMillisecond);

void BM_FilterButtonChange(benchmark::State &state)
{
    Editor &e = editor();
    e.frame->treeView()->clickItem(e.frame->treeView()->rootItem());
    benchframe::settle();
    QRadioButton *buttons[] = {e.frame->formView()->tvButton(),
                               e.frame->formView()->tvRadioButton()};
    int i = 0;
    for (auto _ : state) {
        buttons[i++ % 2]->click();
        benchframe::showFrame(*e.frame);
    }
    e.frame->formView()->tvRadioButton()->click();
    benchframe::settle();
}
BENCHMARK(BM_FilterButtonChange)->Unit(benchmark::kMillisecond);

void BM_RebuildTree(benchmark::State &state)
{
    Editor &e = editor();
    CQVTTreeView *tree = e.frame->treeView();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tree->rebuildTree(100, 2500));
        benchframe::showFrame(*e.frame);
    }
    state.counters["items"] = 1 + 100 + 2500;
}
BENCHMARK(BM_RebuildTree)->Unit(benchmark::kMillisecond);

// Page Down through the whole list of 7970 programs, one page a frame: each key press is
// timed to its frame. Reports the median, the 99th percentile and the longest frame, and
// the share of frames over 16 ms, in wall time and in the thread's CPU time (on a loaded
// machine the wall time includes waiting for a core).
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void reportFrames(benchmark::State &state, std::vector<double> frames, const char *suffix)
{
    if (frames.empty())
        return;
    std::sort(frames.begin(), frames.end());
    const auto at = [&frames](double q) {
        return frames[std::min(frames.size() - 1,
                               static_cast<std::size_t>(q * double(frames.size())))];
    };
    const std::string s(suffix);
    state.counters["median" + s] = at(0.5);
    state.counters["p99" + s] = at(0.99);
    state.counters["max" + s] = frames.back();
    state.counters["over16pct" + s] =
        100.0 * double(frames.end() - std::upper_bound(frames.begin(), frames.end(), 16.0))
        / double(frames.size());
}

void BM_PageDownList(benchmark::State &state)
{
    Editor &e = editor();
    CQVTListView *list = e.frame->listView();
    e.frame->treeView()->clickItem(e.frame->treeView()->rootItem());
    list->setFocus(Qt::OtherFocusReason);
    benchframe::settle();
    const auto press = [list](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(list, &down);
    };
    std::vector<double> wall;
    std::vector<double> cpu;
    const int rows = list->model().rowCount();
    for (auto _ : state) {
        state.PauseTiming();
        press(Qt::Key_Home, Qt::ControlModifier);
        benchframe::settle();
        state.ResumeTiming();
        while (list->currentIndex().row() < rows - 1) {
            const auto start = std::chrono::steady_clock::now();
            const double startCpu = threadCpuMs();
            press(Qt::Key_PageDown);
            benchframe::showFrame(*e.frame);
            cpu.push_back(threadCpuMs() - startCpu);
            wall.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    state.counters["pages"] = double(wall.size()) / double(state.iterations());
    reportFrames(state, wall, "_wall");
    reportFrames(state, cpu, "_cpu");
}
BENCHMARK(BM_PageDownList)->Unit(benchmark::kMillisecond);

} // namespace

// The benchmarks of every bench/gui_*.cpp run from this one main.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The loader's diagnostics would flood the report.
    setDiagSink({});
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_editor.reset();
    return 0;
}
