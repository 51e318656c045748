// Editing benchmarks on the largest channel list (100 satellites, 2500 transponders,
// 7970 programs) in a real main window on the offscreen platform. Each case runs the
// command as the context menu does, with its dialog answered at once, and includes what
// follows it: the tree update, the refill of the program list and its counters, and the
// event processing (layout and painting). The tables are put back between runs, untimed.
//
//   QT_QPA_PLATFORM=offscreen ./build-rel/bench/qvtgui_bench --benchmark_filter=Edit

#include "app/CMainFrame.h"
#include "app/CQVTApp.h"
#include "dialogs/UserPrompts.h"
#include "db/qvtdb.h"
#include "views/CQVTListView.h"
#include "views/CQVTTreeView.h"

#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Answers the move dialog with a fixed row and counts the messages.
class BenchPrompts : public UserPrompts
{
public:
    QString moveTo;
    int messages = 0;

    QString getOpenFileName(QWidget *, const QString &) override { return {}; }
    QString getSaveFileName(QWidget *, const QString &, const QString &) override
    {
        return {};
    }
    void message(QWidget *, const QString &, const QString &) override { ++messages; }
    SaveChoice askSaveChanges(QWidget *) override { return SaveChoice::Discard; }
    int execDialog(QDialog &dialog) override
    {
        if (auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("moveToEdit")))
            edit->setText(moveTo);
        dialog.accept();
        return dialog.result();
    }
};

struct EditBench
{
    QTemporaryDir dir;
    BenchPrompts prompts;
    std::unique_ptr<UserDb> pristine = std::make_unique<UserDb>();
    std::unique_ptr<CQVTApp> app;
    std::unique_ptr<CMainFrame> frame;

    EditBench()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        makeDemoDb(*pristine, true);
        app = std::make_unique<CQVTApp>();
        app->setPrompts(&prompts);
        frame = std::make_unique<CMainFrame>(*app);
        frame->show();
        reset();
    }

    CQVTTreeView *tree() const { return frame->treeView(); }
    CQVTListView *list() const { return frame->listView(); }
    void run(const char *action) { frame->action(QString::fromLatin1(action))->trigger(); }

    // The largest list as just opened: all programs listed, nothing selected.
    void reset()
    {
        app->db() = *pristine;
        EditState &es = app->editState();
        es.u32NextTpId = static_cast<uint32_t>(pristine->counts.iNumTp);
        es.u8ProgTypeMask = 3;
        // As after an open: no history, the views rebuilt.
        app->doc().resetHistory();
        QApplication::processEvents();
    }

    // Selects 2000 list rows spread over the whole list (every third row from the top), as
    // Ctrl+clicks would.
    void selectSpread()
    {
        QItemSelection rows;
        const ProgListModel &m = list()->model();
        for (int i = 0; i < kMaxSelProg; ++i)
            rows.select(m.index(3 * i, 0), m.index(3 * i, kProgColumnCount - 1));
        list()->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect
                                                   | QItemSelectionModel::Rows);
        // The selection is painted before the command starts.
        QApplication::processEvents();
    }

    // Right-clicks the satellite item of row satRow (which selects it and lists its
    // programs), ready for a satellite command.
    void chooseSatellite(int satRow)
    {
        tree()->clickItem(tree()->satItem(satRow));
        QApplication::processEvents();
    }
};

EditBench &bench()
{
    // Made once and never destroyed: the main window must not outlive the QApplication
    // that main() owns, and static objects are destroyed after main() returns.
    static EditBench *b = new EditBench;
    return *b;
}

void BM_EditDelete2000Programs(benchmark::State &state)
{
    EditBench &b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        b.selectSpread();
        state.ResumeTiming();
        b.run("actionDeleteProg");
        QApplication::processEvents();
    }
    state.counters["rowsLeft"] = b.list()->model().rowCount();
}
BENCHMARK(BM_EditDelete2000Programs)->Unit(benchmark::kMillisecond);

void BM_EditMove2000Programs(benchmark::State &state)
{
    EditBench &b = bench();
    // The block of 2000 goes to the end of the list: every program moves.
    b.prompts.moveTo = QString::number(kMaxProg - kMaxSelProg + 1);
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        b.selectSpread();
        state.ResumeTiming();
        b.run("actionMoveProg");
        QApplication::processEvents();
    }
    state.counters["refused"] = b.prompts.messages;
}
BENCHMARK(BM_EditMove2000Programs)->Unit(benchmark::kMillisecond);

void BM_EditDeleteSatellite(benchmark::State &state)
{
    EditBench &b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        b.chooseSatellite(0);
        state.ResumeTiming();
        b.run("actionDeleteSat");
        QApplication::processEvents();
    }
    state.counters["satellites"] = b.app->db().counts.iNumNet;
}
BENCHMARK(BM_EditDeleteSatellite)->Unit(benchmark::kMillisecond);

void BM_EditMoveSatellite(benchmark::State &state)
{
    EditBench &b = bench();
    // The first satellite to the end: every satellite is renumbered and every program
    // regrouped.
    b.prompts.moveTo = QString::number(kMaxSat);
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        b.chooseSatellite(0);
        state.ResumeTiming();
        b.run("actionMoveSat");
        QApplication::processEvents();
    }
    state.counters["refused"] = b.prompts.messages;
}
BENCHMARK(BM_EditMoveSatellite)->Unit(benchmark::kMillisecond);

} // namespace
