// Earlier versions in the editor (kept by saves, listed, compared, restored as one undo
// step) and the open file changed by another program (noticed, asked about once, each
// answer doing what it says, a save over it asking first).

#include "helpers/MainRoadFixture.h"

#include "commands/CompareCommands.h"
#include "commands/FileWatch.h"
#include "commands/VersionCommands.h"
#include "db/list_replace.h"
#include "db/version_settings.h"
#include "helpers/TestSettings.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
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
        QVERIFY(w.versions()->compareVersion(rows[3].path));
        auto *dock = w.frame->findChild<QDockWidget *>(QStringLiteral("differencesDock"));
        QVERIFY(dock && dock->isVisible());
        const UserDb before = w.db();
        QVERIFY(w.versions()->restoreVersion(rows[3].path));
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
        // The version is shown by the time its list was saved, not when it was replaced.
        const QDateTime saved(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
        QFile file(w.file());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.setFileTime(saved, QFileDevice::FileModificationTime));
        file.close();
        w.edit();
        QVERIFY(w.save());
        QString shownTime;
        w.prompts.dialogHandlers.enqueue([&](QDialog &d) {
            auto *list = d.findChild<QTreeWidget *>(QStringLiteral("versionsList"));
            if (!list || list->topLevelItemCount() != 1)
                return int(QDialog::Rejected);
            shownTime = list->topLevelItem(0)->text(0);
            d.findChild<QPushButton *>(QStringLiteral("restoreVersion"))->click();
            return d.result();
        });
        w.frame->action(QStringLiteral("actionVersions"))->trigger();
        QCOMPARE(w.prompts.dialogsShown, 1);
        QCOMPARE(shownTime, QLocale().toString(saved.toLocalTime(), QLocale::ShortFormat));
        QVERIFY(w.save());
        QCOMPARE(bytesOf(w.file()), first);
    }

    // The dialog acts on the version chosen, whatever happens to the list of versions while
    // it is open: another save keeps a newer one (the choice stays), or the one chosen is
    // dropped (refused, nothing changes).
    void theDialogActsOnTheVersionChosen_data()
    {
        QTest::addColumn<QString>("meanwhile"); // nothing, kept, gone
        QTest::addColumn<bool>("restore");      // else compare
        for (const char *m : {"nothing", "kept", "gone"}) {
            QTest::addRow("%s, restore", m) << QString::fromLatin1(m) << true;
            QTest::addRow("%s, compare", m) << QString::fromLatin1(m) << false;
        }
    }
    void theDialogActsOnTheVersionChosen()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, restore);
        Window w;
        const QByteArray first = bytesOf(w.file());
        for (int i = 0; i < 3; ++i) {
            w.edit();
            QVERIFY(w.save());
        }
        const QList<VersionCommands::Row> rows = w.versions()->rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(bytesOf(rows[2].path), first);
        const UserDb before = w.db();
        const int steps = w.app->doc().undoStack()->count();
        const auto messagesBefore = w.prompts.messages.size();
        bool stayedOpen = false;
        w.prompts.dialogHandlers.enqueue([&](QDialog &d) {
            auto *list = d.findChild<QTreeWidget *>(QStringLiteral("versionsList"));
            list->setCurrentItem(list->topLevelItem(2)); // the oldest: the file as opened
            if (meanwhile == QLatin1String("kept")) {
                // What a script's save does: one more version, listed first from now on.
                const KeptVersion k =
                    keepVersion(VersionCommands::store(), w.file().toStdString());
                if (!k.ok() || w.versions()->rows().size() != 4)
                    return int(QDialog::Rejected);
            } else if (meanwhile == QLatin1String("gone")) {
                QFile::remove(rows[2].path);
            }
            d.findChild<QPushButton *>(restore ? QStringLiteral("restoreVersion")
                                               : QStringLiteral("compareVersion"))
                ->click();
            stayedOpen = d.result() != QDialog::Accepted;
            return d.result();
        });
        w.frame->action(QStringLiteral("actionVersions"))->trigger();
        QCOMPARE(w.prompts.dialogsShown, 1);
        auto *dock = w.frame->findChild<QDockWidget *>(QStringLiteral("differencesDock"));
        if (meanwhile == QLatin1String("gone")) {
            QVERIFY(stayedOpen);
            QCOMPARE(w.prompts.messages.size(), messagesBefore + 1);
            const QString told = w.prompts.messages.last().text;
            QVERIFY(told.contains(QStringLiteral("no longer kept")));
            QVERIFY(told.contains(QStringLiteral("Nothing was changed")));
            QCOMPARE(w.app->doc().undoStack()->count(), steps);
            QVERIFY(sameTables(w.db(), before));
            QVERIFY(!dock || !dock->isVisible());
            return;
        }
        QVERIFY(!stayedOpen);
        QCOMPARE(w.prompts.messages.size(), messagesBefore);
        if (!restore) {
            QVERIFY(dock && dock->isVisible());
            return;
        }
        // The version chosen, not the one at its row now.
        QVERIFY(w.save());
        QCOMPARE(bytesOf(w.file()), first);
    }

    // qvt-cli reads the versions store's folder and limits from the editor's settings file
    // without Qt: it must find that file where QSettings keeps it, and read back what
    // QSettings wrote, whatever the folder's name holds.
    void qvtCliReadsTheStoreTheEditorSet_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QVariant>("maxPerFile");
        QTest::addColumn<QVariant>("maxTotalMB");
        QTest::newRow("plain") << QStringLiteral("/srv/versions") << QVariant(7) << QVariant(3);
        QTest::newRow("separators and spaces")
            << QStringLiteral(" /a b;c,d=e\\f\"g ") << QVariant(QStringLiteral("12"))
            << QVariant(250);
        QTest::newRow("not ASCII, leading @") << QStringLiteral("@/\u00e9t\u00e9/\u9891\u9053\t")
                                              << QVariant(0) << QVariant(-5);
        QTest::newRow("defaults") << QString() << QVariant() << QVariant();
    }
    void qvtCliReadsTheStoreTheEditorSet()
    {
        QFETCH(QString, folder);
        QFETCH(QVariant, maxPerFile);
        QFETCH(QVariant, maxTotalMB);
        TestSettings settings;
        {
            QSettings s;
            s.setValue(QStringLiteral("Workspace/ApplicationLook"), 211);
            if (!folder.isEmpty())
                s.setValue(QStringLiteral("versions/folder"), folder);
            if (maxPerFile.isValid())
                s.setValue(QStringLiteral("versions/maxPerFile"), maxPerFile);
            if (maxTotalMB.isValid())
                s.setValue(QStringLiteral("versions/maxTotalMB"), maxTotalMB);
        }
        const VersionStore editor = VersionCommands::store();
        const VersionStore cli = versionsettings::readVersionStore(
            QSettings().fileName().toStdString(), editor.root.empty() ? "" : editor.root);
        if (!folder.isEmpty())
            QCOMPARE(QString::fromStdString(editor.root), folder);
        QCOMPARE(cli.root, editor.root);
        QCOMPARE(cli.limits.maxPerFile, editor.limits.maxPerFile);
        QCOMPARE(cli.limits.maxTotalBytes, editor.limits.maxTotalBytes);

        // The editor's settings file (native, outside tests) is where qvt-cli looks: the
        // same name in the configuration folder, which is $XDG_CONFIG_HOME outside tests.
        const QString configHome =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
        const std::string named = versionsettings::editorSettingsFile();
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(QString::fromStdString(named),
                 QSettings(QSettings::NativeFormat, QSettings::UserScope,
                           Settings::organisationName(), Settings::applicationName())
                     .fileName());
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

    // The check of the file on disk reads what is there when it reads, whatever the stat
    // before said: a file cut short, emptied, grown or removed between the two steps gives
    // the stamp of what was read (as a fresh check sees it), never a crash.
    void theContentCheckReadsWhatIsThere_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<qint64>("sizeAfter"); // -1: removed
        QTest::newRow("cut short") << "resize" << qint64(100);
        QTest::newRow("emptied") << "resize" << qint64(0);
        QTest::newRow("grown") << "resize" << qint64(3 * 1024 * 1024 + 17);
        QTest::newRow("removed") << "remove" << qint64(-1);
    }
    void theContentCheckReadsWhatIsThere()
    {
        QFETCH(QString, change);
        QFETCH(qint64, sizeAfter);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("userdb.bin"));
        QByteArray bytes(826864, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + i / 251);
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const FileStamp original = FileStamp::of(file, true);
        QVERIFY(original.hashed);
        QCOMPARE(original.size, qint64(bytes.size()));

        const FileStamp during = FileStamp::of(file, true, [&] {
            if (change == QLatin1String("remove"))
                QFile::remove(file);
            else
                QFile::resize(file, sizeAfter);
        });
        const FileStamp after = FileStamp::of(file, true);
        if (sizeAfter < 0) {
            QVERIFY(!during.hashed);
            QVERIFY(!after.exists);
            return;
        }
        QVERIFY(during.hashed);
        QCOMPARE(during.size, sizeAfter);
        QCOMPARE(during.contentHash, after.contentHash);
        QVERIFY(during.contentHash != original.contentHash);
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
