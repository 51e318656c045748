// Editing benchmarks on the largest channel list (100 satellites, 2500 transponders,
// 7970 programs) in a real main window on the offscreen platform. Each case runs the
// command as the context menu does, with its dialog answered at once, and includes what
// follows it: the tree update, the refill of the program list and its counters, and the
// layout and painting up to the window's final frame (gui_frame.h). The tables are put
// back between runs, untimed.
//
//   QT_QPA_PLATFORM=offscreen ./build-rel/bench/qvtgui_bench --benchmark_filter=Edit

#include "app/CMainFrame.h"
#include "app/CQVTApp.h"
#include "commands/SourceCommands.h"
#include "dialogs/UserPrompts.h"
#include "db/qvtdb.h"
#include "views/CQVTFormView.h"
#include "views/CQVTListView.h"
#include "views/CQVTTreeView.h"
#include "views/SourceListPanel.h"

#include "gui_frame.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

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
    ProblemChoice askSaveWithProblems(QWidget *, const QString &) override
    {
        return ProblemChoice::SaveAnyway;
    }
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
    // The rows of the spread selection: a large pick by hand.
    static constexpr int kSpread = 2000;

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
        benchframe::settle();
    }

    // Selects 2000 list rows spread over the whole list (every third row from the top), as
    // Ctrl+clicks would.
    void selectSpread()
    {
        QItemSelection rows;
        const ProgListModel &m = list()->model();
        for (int i = 0; i < kSpread; ++i)
            rows.select(m.index(3 * i, 0), m.index(3 * i, kProgColumnCount - 1));
        list()->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect
                                                   | QItemSelectionModel::Rows);
        // The selection is painted before the command starts.
        benchframe::settle();
    }

    // Ctrl+A: every program of the list; with allButFirst, then a Ctrl+click on the first
    // row takes it out again.
    void selectAll(bool allButFirst = false)
    {
        list()->selectAll();
        if (allButFirst) {
            const ProgListModel &m = list()->model();
            list()->selectionModel()->select(m.index(0, 0), QItemSelectionModel::Deselect
                                                                | QItemSelectionModel::Rows);
        }
        benchframe::settle();
    }

    // Right-clicks the satellite item of row satRow (which selects it and lists its
    // programs), ready for a satellite command.
    void chooseSatellite(int satRow)
    {
        tree()->clickItem(tree()->satItem(satRow));
        benchframe::settle();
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
        benchframe::showFrame(*b.frame);
    }
    state.counters["rowsLeft"] = b.list()->model().rowCount();
}
BENCHMARK(BM_EditDelete2000Programs)->Unit(benchmark::kMillisecond);

void BM_EditMove2000Programs(benchmark::State &state)
{
    EditBench &b = bench();
    // The block of 2000 goes to the end of the list: every program moves.
    b.prompts.moveTo = QString::number(kMaxProg - EditBench::kSpread + 1);
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        b.selectSpread();
        state.ResumeTiming();
        b.run("actionMoveProg");
        benchframe::showFrame(*b.frame);
    }
    state.counters["refused"] = b.prompts.messages;
}
BENCHMARK(BM_EditMove2000Programs)->Unit(benchmark::kMillisecond);

// Ctrl+A on the largest list: the selection handed to the commands (every key), their
// entries enabled for it, and the repaint.
void BM_EditSelectAll(benchmark::State &state)
{
    EditBench &b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
        b.list()->selectAll();
        benchframe::showFrame(*b.frame);
    }
    state.counters["selected"] = double(b.app->editState().u32SelProgKeys.size());
}
BENCHMARK(BM_EditSelectAll)->Unit(benchmark::kMillisecond);

void BM_EditDeleteAllPrograms(benchmark::State &state)
{
    EditBench &b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        b.selectAll();
        state.ResumeTiming();
        b.run("actionDeleteProg");
        benchframe::showFrame(*b.frame);
    }
    state.counters["rowsLeft"] = b.list()->model().rowCount();
}
BENCHMARK(BM_EditDeleteAllPrograms)->Unit(benchmark::kMillisecond);

// Every program but the first goes to row 1: the first one ends last, every row moves.
void BM_EditMoveAllButFirst(benchmark::State &state)
{
    EditBench &b = bench();
    b.prompts.moveTo = QStringLiteral("1");
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        b.selectAll(true);
        state.ResumeTiming();
        b.run("actionMoveProg");
        benchframe::showFrame(*b.frame);
    }
    state.counters["refused"] = b.prompts.messages;
}
BENCHMARK(BM_EditMoveAllButFirst)->Unit(benchmark::kMillisecond);

void BM_EditDeleteSatellite(benchmark::State &state)
{
    EditBench &b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        b.chooseSatellite(0);
        state.ResumeTiming();
        b.run("actionDeleteSat");
        benchframe::showFrame(*b.frame);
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
        benchframe::showFrame(*b.frame);
    }
    state.counters["refused"] = b.prompts.messages;
}
BENCHMARK(BM_EditMoveSatellite)->Unit(benchmark::kMillisecond);

// Undo and redo of the same four edits: the edit runs untimed, then its undo (or, after an
// untimed undo, its redo) is timed with the views' refresh.
struct UndoCase
{
    const char *action;
    void (*prepare)(EditBench &);
};

void prepareSpread(EditBench &b)
{
    b.selectSpread();
}

void prepareSatellite(EditBench &b)
{
    b.chooseSatellite(0);
}

void undoRedo(benchmark::State &state, const UndoCase &c, const QString &moveTo, bool redo)
{
    EditBench &b = bench();
    b.prompts.moveTo = moveTo;
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        c.prepare(b);
        b.run(c.action);
        benchframe::settle();
        if (redo) {
            b.run("actionUndo");
            benchframe::settle();
        }
        state.ResumeTiming();
        b.run(redo ? "actionRedo" : "actionUndo");
        benchframe::showFrame(*b.frame);
    }
    state.counters["historyKB"] = double(b.app->doc().historyBytes()) / 1024.0;
}

void BM_EditUndoDelete2000Programs(benchmark::State &state)
{
    undoRedo(state, {"actionDeleteProg", prepareSpread}, {}, false);
}
BENCHMARK(BM_EditUndoDelete2000Programs)->Unit(benchmark::kMillisecond);

void BM_EditRedoDelete2000Programs(benchmark::State &state)
{
    undoRedo(state, {"actionDeleteProg", prepareSpread}, {}, true);
}
BENCHMARK(BM_EditRedoDelete2000Programs)->Unit(benchmark::kMillisecond);

void BM_EditUndoMove2000Programs(benchmark::State &state)
{
    undoRedo(state, {"actionMoveProg", prepareSpread},
             QString::number(kMaxProg - EditBench::kSpread + 1), false);
}
BENCHMARK(BM_EditUndoMove2000Programs)->Unit(benchmark::kMillisecond);

void BM_EditRedoMove2000Programs(benchmark::State &state)
{
    undoRedo(state, {"actionMoveProg", prepareSpread},
             QString::number(kMaxProg - EditBench::kSpread + 1), true);
}
BENCHMARK(BM_EditRedoMove2000Programs)->Unit(benchmark::kMillisecond);

void BM_EditUndoDeleteSatellite(benchmark::State &state)
{
    undoRedo(state, {"actionDeleteSat", prepareSatellite}, {}, false);
}
BENCHMARK(BM_EditUndoDeleteSatellite)->Unit(benchmark::kMillisecond);

void BM_EditRedoDeleteSatellite(benchmark::State &state)
{
    undoRedo(state, {"actionDeleteSat", prepareSatellite}, {}, true);
}
BENCHMARK(BM_EditRedoDeleteSatellite)->Unit(benchmark::kMillisecond);

void BM_EditUndoMoveSatellite(benchmark::State &state)
{
    undoRedo(state, {"actionMoveSat", prepareSatellite}, QString::number(kMaxSat), false);
}
BENCHMARK(BM_EditUndoMoveSatellite)->Unit(benchmark::kMillisecond);

void BM_EditRedoMoveSatellite(benchmark::State &state)
{
    undoRedo(state, {"actionMoveSat", prepareSatellite}, QString::number(kMaxSat), true);
}
BENCHMARK(BM_EditRedoMoveSatellite)->Unit(benchmark::kMillisecond);

// Runs the event loop until nothing is left to do (layout, painting), within reason: a
// blinking caret would keep it busy for ever.
void settle()
{
    for (int i = 0; i < 100; ++i) {
        QCoreApplication::sendPostedEvents();
        if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
            break;
    }
}

// Hands an event to a view's viewport handling, as the window does with a real drag's
// events.
struct ViewportAccess : QAbstractScrollArea
{
    using QAbstractScrollArea::viewportEvent;
};

// 2000 rows spread over the list (every third row) dragged and dropped onto the top edge
// of row 7000: one block move through the document, the refill, the selection of the
// block where it landed, and the repaint.
void BM_EditDrop2000Programs(benchmark::State &state)
{
    EditBench &b = bench();
    int moved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        b.selectSpread();
        CQVTListView *list = b.list();
        const std::vector<int> rows = list->selectedRowNumbers();
        QModelIndexList indexes;
        for (const int r : rows)
            indexes << list->model().index(r, 0);
        std::unique_ptr<QMimeData> data(list->model().mimeData(indexes));
        const QModelIndex target = list->model().index(7000, 1);
        list->scrollTo(target);
        settle();
        const QPoint at = list->visualRect(target).topLeft() + QPoint(4, 1);
        state.ResumeTiming();
        QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
        bool (QAbstractScrollArea::*viewportEvent)(QEvent *) = &ViewportAccess::viewportEvent;
        (list->*viewportEvent)(&drop);
        settle();
        moved += drop.isAccepted() ? 1 : 0;
    }
    state.counters["dropped"] = moved;
    state.counters["steps"] = b.app->doc().undoStack()->count();
}
BENCHMARK(BM_EditDrop2000Programs)->Unit(benchmark::kMillisecond);

// Alt+Down with 2000 rows selected across the list: the block gathers below the last
// selected row, with the view's update.
void BM_EditAltDown2000Programs(benchmark::State &state)
{
    EditBench &b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        b.selectSpread();
        settle();
        state.ResumeTiming();
        b.run("actionMoveProgDown");
        settle();
    }
    state.counters["steps"] = b.app->doc().undoStack()->count();
}
BENCHMARK(BM_EditAltDown2000Programs)->Unit(benchmark::kMillisecond);

// 1,000 programs of another largest list (service ids moved, every twentieth of the first
// 2,000 transponders 5 MHz off, so some are created) dragged from the source panel onto the
// end of the largest list with room for them (the last 2,000 programs and 100 transponders
// removed): the copy through the document, the refill, the Differences panel's comparison
// with the list before, and the repaint.
void BM_EditCopy1000FromSource(benchmark::State &state)
{
    EditBench &b = bench();
    static const std::shared_ptr<const UserDb> source = [&b] {
        auto d = std::make_shared<UserDb>(*b.pristine);
        for (int r = 0; r < d->numProgs(); ++r)
            d->progs[r].u16ServiceId = static_cast<uint16_t>(d->progs[r].u16ServiceId + 30000);
        for (int r = 0; r < 100; ++r)
            d->tps[r * 20].u16Freq = static_cast<uint16_t>(d->tps[r * 20].u16Freq + 5);
        return d;
    }();
    static const std::unique_ptr<UserDb> room = [&b] {
        auto d = std::make_unique<UserDb>(*b.pristine);
        EditState es;
        for (int i = 0; i < 100; ++i)
            cmd::deleteTransponder(*d, es, d->tps[d->counts.iNumTp - 1].u16TpIndex);
        std::vector<uint32_t> keys;
        for (int r = d->numProgs() - 1; r >= 0 && keys.size() < 2000; --r)
            keys.push_back(d->progs[r].u16ProgIndex);
        cmd::deletePrograms(*d, es, keys);
        return d;
    }();
    SourceListPanel *panel = b.frame->sourceCommands()->panel();
    panel->setList(source, QStringLiteral("source.bin"));
    CopyRequest request;
    for (int r = 0; r < 1000; ++r)
        request.progKeys.push_back(source->progs[r * 5].u16ProgIndex);
    int copied = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.app->db() = *room;
        b.app->doc().resetHistory();
        settle();
        std::unique_ptr<QMimeData> data(sourcedrag::make(panel->listId(), request));
        CQVTListView *list = b.list();
        const QPoint at(8, list->viewport()->height() - 2);
        state.ResumeTiming();
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
        bool (QAbstractScrollArea::*viewportEvent)(QEvent *) = &ViewportAccess::viewportEvent;
        (list->*viewportEvent)(&drop);
        settle();
        copied += b.app->doc().undoStack()->count();
    }
    state.counters["copies"] = copied;
    state.counters["messages"] = b.prompts.messages;
    b.reset();
}
BENCHMARK(BM_EditCopy1000FromSource)->Unit(benchmark::kMillisecond);

// A thousand edits on the largest list: each moves one program from the end to the top,
// so every step holds the whole program table's changed rows.
void BM_EditThousandStepsHistory(benchmark::State &state)
{
    EditBench &b = bench();
    b.prompts.moveTo = QStringLiteral("1");
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            const uint32_t last = static_cast<uint32_t>(b.app->db().numProgs() - 1);
            b.app->doc().apply(QStringLiteral("move"), [last](UserDb &db, EditState &es) {
                const uint32_t keys[] = {last};
                return cmd::movePrograms(db, es, keys, 1);
            });
        }
    }
    state.counters["historyMB"] = double(b.app->doc().historyBytes()) / (1024.0 * 1024.0);
    state.counters["undoable"] =
        double(b.app->doc().undoStack()->count() - b.app->doc().undoFloor());
}
BENCHMARK(BM_EditThousandStepsHistory)->Unit(benchmark::kMillisecond)->Iterations(1);

// One keystroke in the find field on the largest list, with the list's refill, its
// counters and the event processing that paints it. The keystrokes type a name part and
// then clear it (Escape), so the cases run from the whole list to a handful of rows and
// back: "c", "cc", "cct", "cctv", "cctv ", "cctv 1", then the whole list again. Arg 1:
// a Chinese part typed through an input method (two characters, then cleared).
void BM_ListFindKeystroke(benchmark::State &state)
{
    EditBench &b = bench();
    b.reset();
    QLineEdit *find = b.frame->formView()->findEdit();
    const QString text = state.range(0) == 0 ? QStringLiteral("cctv 1")
                                             : QString::fromUtf8("\xe5\x8d\xab\xe8\xa7\x86");
    qsizetype typed = 0;
    for (auto _ : state) {
        typed = typed == text.size() ? 0 : typed + 1;
        find->setText(text.left(typed));
        QApplication::processEvents();
    }
    state.counters["shown"] = b.list()->model().rowCount();
    find->clear();
    QApplication::processEvents();
}
BENCHMARK(BM_ListFindKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A click on a column title of the largest list: the sort, the refill and the painting.
// Between runs the list goes back to channel order, untimed.
void BM_ListSortByColumn(benchmark::State &state)
{
    EditBench &b = bench();
    b.reset();
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        b.list()->columnTitleClicked(column);
        QApplication::processEvents();
        state.PauseTiming();
        b.list()->showChannelOrder();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListSortByColumn)
    ->Arg(static_cast<int>(ProgColumn::ServiceName))
    ->Arg(static_cast<int>(ProgColumn::TpIndex))
    ->Arg(static_cast<int>(ProgColumn::ServiceId))
    ->Arg(static_cast<int>(ProgColumn::TvRadioType))
    ->Unit(benchmark::kMillisecond);

// "Sort Programs" by name on the largest list, as one undoable step with the refill.
void BM_ListSortProgramsByName(benchmark::State &state)
{
    EditBench &b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
        b.app->doc().apply(QStringLiteral("sort"), [](UserDb &db, EditState &es) {
            return cmd::sortPrograms(db, es, ProgSortKey::Name, false);
        });
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ListSortProgramsByName)->Unit(benchmark::kMillisecond);

} // namespace
