#pragma once
// A command timed as the editor's undo stack runs it: the snapshot taken before, the
// command, and the undo data built after ("apply"); and putting the changed rows back
// ("undo"). Both report the undo data's size as the counter "undoKB".

#include "commands.h"
#include "history.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace benchsteps {

using Command = std::function<cmd::Result(UserDb &, EditState &)>;

// The tables go back to the start between iterations through the undo data itself (the
// tests show it restores them byte for byte): far cheaper than copying the tables, which
// would make each iteration wait on an 830 KB copy that is not timed.
inline void timeApply(benchmark::State &state, UserDb &db, EditState &es,
                      const Command &command)
{
    DbSnapshot snapshot;
    DbUndoData undo;
    for (auto _ : state) {
        snapshot.take(db, es);
        const cmd::Result r = command(db, es);
        undo = DbUndoData(snapshot, db);
        benchmark::ClobberMemory();
        state.PauseTiming();
        if (!r.ok())
            state.SkipWithError(r.verdict.why.c_str());
        undo.restore(db, es);
        state.ResumeTiming();
    }
    state.counters["undoKB"] = static_cast<double>(undo.bytes()) / 1024.0;
}

// Runs the command once, then times its undo; the redo between iterations is not timed.
inline void timeUndo(benchmark::State &state, UserDb &db, EditState &es,
                     const Command &command)
{
    DbSnapshot snapshot;
    snapshot.take(db, es);
    if (!command(db, es).ok())
        state.SkipWithError("the command was refused");
    const DbUndoData undoData(snapshot, db);
    // The same rows the other way round: from the start to the tables after the command.
    snapshot.take(db, es);
    undoData.restore(db, es);
    const DbUndoData redoData(snapshot, db);
    redoData.restore(db, es);

    for (auto _ : state) {
        undoData.restore(db, es);
        benchmark::ClobberMemory();
        state.PauseTiming();
        redoData.restore(db, es);
        state.ResumeTiming();
    }
    state.counters["undoKB"] = static_cast<double>(undoData.bytes()) / 1024.0;
}

} // namespace benchsteps
