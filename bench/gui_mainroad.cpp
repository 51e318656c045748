// Editor benchmarks on the largest channel list (100 satellites, 2500 transponders,
// 7970 programs), in a real main window on the offscreen platform. Each case includes the
// event processing that follows it, so layout and painting of the views are counted too.
//
//   QT_QPA_PLATFORM=offscreen ./build-gui-rel/bench/qvtgui_bench

#include "app/CMainFrame.h"
#include "app/CQVTApp.h"
#include "db/qvtdb.h"
#include "views/CQVTFormView.h"
#include "views/CQVTListView.h"
#include "views/CQVTTreeView.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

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
        QApplication::processEvents();
        if (!frame->openFile(file))
            qFatal("cannot open the benchmark file");
        QApplication::processEvents();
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

// Until the tables, the tree, the list and the counters are filled (read, load, rebuild,
// fill, recent-files entry).
void BM_OpenMaxFile(benchmark::State &state)
{
    Editor &e = editor();
    int i = 0;
    for (auto _ : state) {
        const bool ok = e.frame->openFile(i++ % 2 ? e.file : e.otherFile);
        benchmark::DoNotOptimize(ok);
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["programs"] = e.frame->listView()->model().rowCount();
}
BENCHMARK(BM_OpenMaxFile)->Unit(benchmark::kMillisecond);

// The same, and the window painted with the new contents.
void BM_OpenMaxFileAndPaint(benchmark::State &state)
{
    Editor &e = editor();
    int i = 0;
    for (auto _ : state) {
        const bool ok = e.frame->openFile(i++ % 2 ? e.file : e.otherFile);
        QApplication::processEvents();
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_OpenMaxFileAndPaint)->Unit(benchmark::kMillisecond);

void BM_TreeClickRoot(benchmark::State &state)
{
    Editor &e = editor();
    CQVTTreeView *tree = e.frame->treeView();
    for (auto _ : state) {
        tree->clickItem(tree->rootItem());
        QApplication::processEvents();
    }
    state.counters["rows"] = e.frame->listView()->model().rowCount();
}
BENCHMARK(BM_TreeClickRoot)->Unit(benchmark::kMillisecond);

void BM_FilterButtonChange(benchmark::State &state)
{
    Editor &e = editor();
    e.frame->treeView()->clickItem(e.frame->treeView()->rootItem());
    QRadioButton *buttons[] = {e.frame->formView()->tvButton(),
                               e.frame->formView()->tvRadioButton()};
    int i = 0;
    for (auto _ : state) {
        buttons[i++ % 2]->click();
        QApplication::processEvents();
    }
    e.frame->formView()->tvRadioButton()->click();
}
BENCHMARK(BM_FilterButtonChange)->Unit(benchmark::kMillisecond);

void BM_RebuildTree(benchmark::State &state)
{
    Editor &e = editor();
    CQVTTreeView *tree = e.frame->treeView();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tree->rebuildTree(100, 2500));
        QApplication::processEvents();
    }
    state.counters["items"] = 1 + 100 + 2500;
}
BENCHMARK(BM_RebuildTree)->Unit(benchmark::kMillisecond);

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
