// Earlier versions in the editor (kept by saves, listed, compared, restored as one undo
// step) and the open file changed by another program (noticed, asked about once, each
// answer doing what it says, a save over it asking first).

#include "helpers/MainRoadFixture.h"

#include "commands/CompareCommands.h"
#include "commands/FileWatch.h"
#include "commands/VersionCommands.h"
#include "db/list_replace.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool sameTables(const UserDb &a, const UserDb &b)
{
    return cmd::canReplaceList(a, b).refusal == cmd::Refusal::SamePlace;
}

} // namespace

class TestVersions : public QObject
{
    Q_OBJECT

    struct Window : MainRoad
    {
        Window()
        {
            QSettings().setValue(QStringLiteral("versions/folder"), versionsDir.path());
            DbBuilder b = smallList();
            if (!openBuilt(b))
                qWarning("the list did not open");
        }
        VersionCommands *versions() const { return frame->findChild<VersionCommands *>(); }
        FileWatch *watch() const { return frame->findChild<FileWatch *>(); }
        QString file() const { return app->doc().filePath(); }
        // One edit: a satellite added, as the tree's command adds one.
        void edit()
        {
            app->doc().apply(QStringLiteral("Add"), [](UserDb &db, EditState &es) {
                return cmd::addSat(db, es, defaultSatRecord());
            });
        }
        bool save()
        {
            prompts.saveFiles.enqueue(file());
            frame->action(QStringLiteral("actionSaveAs"))->trigger();
            return !app->doc().isModified();
        }
        // Another program writes the file: a list of one satellite fewer, through a shell.
        void rewriteOutside()
        {
            DbBuilder other;
            other.sat(QStringLiteral("Other"));
            other.write(path(QStringLiteral("other.bin")));
            QProcess::execute(QStringLiteral("sh"),
                              {QStringLiteral("-c"), QStringLiteral("cat \"$0\" > \"$1\""),
                               path(QStringLiteral("other.bin")), file()});
        }
        QTemporaryDir versionsDir;
    };

private slots:
    void savesKeepVersionsAndRestoreIsOneUndoableStep()
    {
        Window w;
        QByteArray saved[6];
        saved[0] = bytesOf(w.file());
        for (int i = 1; i <= 5; ++i) {
            w.edit();
            QVERIFY(w.save());
            saved[i] = bytesOf(w.file());
        }
        const QList<VersionCommands::Row> rows = w.versions()->rows();
        QCOMPARE(rows.size(), 5);
        // Newest first: the file before the fifth save is the fourth save's.
        QCOMPARE(bytesOf(rows[0].path), saved[4]);
        QCOMPARE(bytesOf(rows[3].path), saved[1]);
        QCOMPARE(rows[3].summary, QStringLiteral("4 added, 0 removed, 0 changed, 0 moved"));

        // The second version: compared first, then restored.
        QVERIFY(w.versions()->compareVersion(3));
        auto *dock = w.frame->findChild<QDockWidget *>(QStringLiteral("differencesDock"));
        QVERIFY(dock && dock->isVisible());
        const UserDb before = w.db();
        QVERIFY(w.versions()->restoreVersion(3));
        QVERIFY(w.app->doc().isModified());
        QCOMPARE(bytesOf(w.file()), saved[5]); // nothing written yet
        w.app->doc().undoStack()->undo();
        QVERIFY(sameTables(w.db(), before));
        w.app->doc().undoStack()->redo();
        QVERIFY(w.save());
        QCOMPARE(bytesOf(w.file()), saved[1]);
        // That save kept the fifth as a version in turn.
        QCOMPARE(bytesOf(w.versions()->rows()[0].path), saved[5]);
    }

    void theDialogListsTheVersionsAndRestores()
    {
        Window w;
        const QByteArray first = bytesOf(w.file());
        w.edit();
        QVERIFY(w.save());
        w.prompts.dialogHandlers.enqueue([](QDialog &d) {
            auto *list = d.findChild<QTreeWidget *>(QStringLiteral("versionsList"));
            if (!list || list->topLevelItemCount() != 1)
                return int(QDialog::Rejected);
            d.findChild<QPushButton *>(QStringLiteral("restoreVersion"))->click();
            return d.result();
        });
        w.frame->action(QStringLiteral("actionVersions"))->trigger();
        QCOMPARE(w.prompts.dialogsShown, 1);
        QVERIFY(w.save());
        QCOMPARE(bytesOf(w.file()), first);
    }

    void aFolderThatCannotBeWrittenLeavesANoteAndTheSaveWorks()
    {
        Window w;
        // A file where the folder would be: nothing can be kept, whoever runs the test.
        const QString blocked = w.path(QStringLiteral("blocked"));
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QSettings().setValue(QStringLiteral("versions/folder"), blocked + QStringLiteral("/v"));
        w.edit();
        QVERIFY(w.save());
        QVERIFY(w.frame->statusBar()->currentMessage().contains(
            QStringLiteral("No earlier version was kept")));
        QVERIFY(w.versions()->rows().isEmpty());
    }

    void aChangedFileIsAskedAboutOnceAndEachAnswerDoesWhatItSays_data()
    {
        QTest::addColumn<QString>("change");   // rewrite, delete, rename
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<int>("answer");       // UserPrompts::ChangedFileChoice
        QTest::addColumn<int>("questions");    // changed-file questions asked
        QTest::addColumn<int>("messages");     // messages (the deleted/renamed report)
        QTest::addColumn<int>("satsAfter");    // satellites of the open list afterwards
        QTest::addColumn<int>("versionsAfter");

        using C = UserPrompts::ChangedFileChoice;
        // smallList has two satellites; an edit adds one; the other program's file has one.
        QTest::newRow("rewritten, reload") << "rewrite" << false << int(C::Reload) << 1 << 0 << 1 << 0;
        QTest::newRow("rewritten, keep mine") << "rewrite" << false << int(C::KeepMine) << 1 << 0 << 2 << 0;
        // Unsaved edits given up for the file stay as a version.
        QTest::newRow("rewritten, edits, reload") << "rewrite" << true << int(C::Reload) << 1 << 0 << 1 << 1;
        QTest::newRow("rewritten, edits, keep mine") << "rewrite" << true << int(C::KeepMine) << 1 << 0 << 3 << 0;
        QTest::newRow("rewritten, edits, compare") << "rewrite" << true << int(C::Compare) << 1 << 0 << 3 << 0;
        QTest::newRow("deleted") << "delete" << false << int(C::Reload) << 0 << 1 << 2 << 0;
        QTest::newRow("deleted, edits") << "delete" << true << int(C::Reload) << 0 << 1 << 3 << 0;
        QTest::newRow("renamed, edits") << "rename" << true << int(C::Reload) << 0 << 1 << 3 << 0;
    }
    void aChangedFileIsAskedAboutOnceAndEachAnswerDoesWhatItSays()
    {
        QFETCH(QString, change);
        QFETCH(bool, unsaved);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(int, messages);
        QFETCH(int, satsAfter);
        QFETCH(int, versionsAfter);
        Window w;
        const QString file = w.file();
        if (unsaved)
            w.edit();
        w.prompts.changedChoices.enqueue(UserPrompts::ChangedFileChoice(answer));
        const auto messagesBefore = w.prompts.messages.size();
        if (change == QLatin1String("rewrite"))
            w.rewriteOutside();
        else if (change == QLatin1String("delete"))
            QVERIFY(QFile::remove(file));
        else
            QVERIFY(QFile::rename(file, file + QStringLiteral(".moved")));

        // The watcher sees it; the check also runs once more by hand: still one question.
        QTRY_COMPARE(w.prompts.changedQuestions.size() + w.prompts.messages.size()
                         - messagesBefore,
                     questions + messages);
        w.watch()->check();
        QCOMPARE(w.prompts.changedQuestions.size(), questions);
        QCOMPARE(int(w.prompts.messages.size() - messagesBefore), messages);
        if (questions)
            QCOMPARE(w.prompts.changedQuestions.first().contains(QStringLiteral("unsaved")),
                     unsaved);
        QCOMPARE(w.db().counts.iNumNet, satsAfter);
        QCOMPARE(int(w.versions()->rows().size()), versionsAfter);
        if (answer == int(UserPrompts::ChangedFileChoice::Compare)) {
            auto *dock = w.frame->findChild<QDockWidget *>(QStringLiteral("differencesDock"));
            QVERIFY(dock && dock->isVisible());
        }
        if (change != QLatin1String("rewrite")) {
            // A save then writes the file anew, without asking.
            w.edit();
            QVERIFY(w.save());
            QVERIFY(w.prompts.saveOverQuestions.isEmpty());
            QVERIFY(QFile::exists(file));
        }
    }

    void aSaveOverAChangedFileAsksFirst_data()
    {
        QTest::addColumn<bool>("saveAnyway");
        QTest::newRow("no") << false;
        QTest::newRow("save anyway") << true;
    }
    void aSaveOverAChangedFileAsksFirst()
    {
        QFETCH(bool, saveAnyway);
        Window w;
        w.edit();
        w.rewriteOutside();
        // Before the watcher's question: the check before the save still finds the change.
        const QByteArray outside = bytesOf(w.file());
        w.prompts.saveOverChoices.enqueue(saveAnyway);
        QCOMPARE(w.save(), saveAnyway);
        QCOMPARE(w.prompts.saveOverQuestions.size(), 1);
        QCOMPARE(bytesOf(w.file()) == outside, !saveAnyway);
        if (saveAnyway) // the other program's file is a version now
            QCOMPARE(bytesOf(w.versions()->rows()[0].path), outside);
        // Answered "Keep Mine" to the watcher as well: the next save asks again.
        w.prompts.changedChoices.enqueue(UserPrompts::ChangedFileChoice::KeepMine);
        QTest::qWait(400);
        if (!saveAnyway) {
            w.prompts.saveOverChoices.enqueue(false);
            QVERIFY(!w.save());
            QCOMPARE(w.prompts.saveOverQuestions.size(), 2);
        }
    }
};

QTEST_MAIN(TestVersions)
#include "tst_versions.moc"
