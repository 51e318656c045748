// The check before every save of whether another program changed the open file, on the
// largest list: unchanged (the common case: one stat) and rewritten with the same size
// (the content is hashed to tell a real change from a touch).

#include "commands/FileWatch.h"
#include "db/demo.h"
#include "db/writer.h"
#include "doc/CQVTDoc.h"
#include "dialogs/UserPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class NoPrompts : public UserPrompts
{
public:
    QString getOpenFileName(QWidget *, const QString &) override { return {}; }
    QString getSaveFileName(QWidget *, const QString &, const QString &) override { return {}; }
    void message(QWidget *, const QString &, const QString &) override {}
    SaveChoice askSaveChanges(QWidget *) override { return SaveChoice::Cancel; }
    int execDialog(QDialog &) override { return 0; }
    ProblemChoice askSaveWithProblems(QWidget *, const QString &) override
    {
        return ProblemChoice::Cancel;
    }
};

void changeCheck(benchmark::State &state, bool touched)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("userdb.bin"));
    auto db = std::make_unique<UserDb>();
    makeDemoDb(*db, true);
    EditState es;
    writeDbFile(*db, es, QFile::encodeName(file).toStdString());
    CQVTDoc doc;
    NoPrompts prompts;
    FileWatch watch(doc, prompts, nullptr);
    watch.fileIsCurrent(file);
    if (touched) {
        // The same bytes written again: new times, so the content decides.
        QFile f(file);
        f.open(QIODevice::ReadWrite);
        const QByteArray bytes = f.readAll();
        f.seek(0);
        f.write(bytes);
        f.close();
    }
    for (auto _ : state) {
        const bool changed = watch.changedOnDisk();
        if (changed)
            state.SkipWithError("no change was made");
        benchmark::DoNotOptimize(changed);
    }
}

void BM_ChangeCheckUnchanged(benchmark::State &state) { changeCheck(state, false); }
void BM_ChangeCheckTouchedLargest(benchmark::State &state) { changeCheck(state, true); }
BENCHMARK(BM_ChangeCheckUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeCheckTouchedLargest)->Unit(benchmark::kMicrosecond);

} // namespace
