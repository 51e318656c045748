// The real message boxes and file dialogs behind UserPrompts: the keys that answer them,
// their icons, their default answers and where the save dialog starts.

#include "dialogs/UserPrompts.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs see on the message box once it is shown modally, then lets the box go.
void whenShown(std::function<void(QMessageBox &)> see)
{
    QTimer::singleShot(0, [see] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QFAIL("no message box is shown");
            return;
        }
        // Mnemonics reach only the active window.
        QVERIFY(QTest::qWaitForWindowActive(box));
        see(*box);
        // A mnemonic clicks its button the animated way, a moment later.
        (void)QTest::qWaitFor([box] { return !box->isVisible(); }, 1000);
        if (box->isVisible())
            box->reject();
    });
}

} // namespace

class TestPrompts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveChangesAnswersByMnemonic_data();
    void saveChangesAnswersByMnemonic();
    void messageIcons();
    void changedFileEnterKeepsUnsavedEdits_data();
    void changedFileEnterKeepsUnsavedEdits();
    void saveDialogStartsInTheOpenFilesFolder_data();
    void saveDialogStartsInTheOpenFilesFolder();

private:
    QTemporaryDir m_settings;
};

void TestPrompts::initTestCase()
{
    // Qt's file dialog keeps the folder it was last in among Qt's own settings: those of
    // this test go to a folder of its own.
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestPrompts::saveChangesAnswersByMnemonic_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("Alt+S saves") << int(Qt::Key_S) << int(UserPrompts::SaveChoice::Save);
    QTest::newRow("Alt+D discards") << int(Qt::Key_D) << int(UserPrompts::SaveChoice::Discard);
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << int(UserPrompts::SaveChoice::Cancel);
}

void TestPrompts::saveChangesAnswersByMnemonic()
{
    QFETCH(int, key);
    QFETCH(int, answer);
    WidgetPrompts prompts;
    QStringList texts;
    whenShown([&](QMessageBox &box) {
        for (QAbstractButton *b : box.buttons())
            texts << b->text();
        QTest::keyClick(&box, Qt::Key(key),
                        key == Qt::Key_Escape ? Qt::NoModifier : Qt::AltModifier);
    });
    QCOMPARE(int(prompts.askSaveChanges(nullptr)), answer);
    QVERIFY2(texts.contains(u"&Save"_qs), qPrintable(texts.join(u", ")));
    QVERIFY2(texts.contains(u"&Discard"_qs), qPrintable(texts.join(u", ")));
}

void TestPrompts::messageIcons()
{
    WidgetPrompts prompts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenShown([&](QMessageBox &box) { icon = box.icon(); });
    prompts.warning(nullptr, u"Notice"_qs, u"Could not open"_qs);
    QCOMPARE(icon, QMessageBox::Warning);
    whenShown([&](QMessageBox &box) { icon = box.icon(); });
    prompts.message(nullptr, u"Notice"_qs, u"Saved"_qs);
    QCOMPARE(icon, QMessageBox::Information);
}

void TestPrompts::changedFileEnterKeepsUnsavedEdits_data()
{
    QTest::addColumn<bool>("unsavedEdits");
    QTest::addColumn<int>("answer");
    using C = UserPrompts::ChangedFileChoice;
    QTest::newRow("no edits: Enter reloads") << false << int(C::Reload);
    QTest::newRow("unsaved edits: Enter keeps them") << true << int(C::KeepMine);
}

void TestPrompts::changedFileEnterKeepsUnsavedEdits()
{
    QFETCH(bool, unsavedEdits);
    QFETCH(int, answer);
    WidgetPrompts prompts;
    whenShown([](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Return); });
    QCOMPARE(int(prompts.askFileChanged(nullptr, u"changed"_qs, unsavedEdits)), answer);
}

void TestPrompts::saveDialogStartsInTheOpenFilesFolder_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("lastElsewhere");   // the dialog was last used in another folder
    QTest::newRow("first use") << false << false;
    QTest::newRow("last used elsewhere") << false << true;
    QTest::newRow("over the open userdb.bin, last used elsewhere") << true << true;
}

void TestPrompts::saveDialogStartsInTheOpenFilesFolder()
{
    QFETCH(bool, fileExists);
    QFETCH(bool, lastElsewhere);
    QTemporaryDir lists;
    QTemporaryDir elsewhere;
    const QString proposed = lists.filePath(u"userdb.bin"_qs);
    if (fileExists) {
        QFile f(proposed);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QSettings(QSettings::UserScope, u"QtProject"_qs).clear();
    if (lastElsewhere) {
        // As Qt's file dialog leaves it after it was used in another folder.
        QFileDialog used(nullptr, QString(), elsewhere.path());
        used.show();
        used.reject();
    }
    WidgetPrompts prompts;
    QString folder;
    QStringList chosen;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QFAIL("no file dialog is shown");
            return;
        }
        folder = dialog->directory().absolutePath();
        chosen = dialog->selectedFiles();
        dialog->reject();
    });
    QVERIFY(prompts.getSaveFileName(nullptr, proposed, u"Channel lists (*.bin)"_qs).isEmpty());
    QCOMPARE(folder, QDir(lists.path()).absolutePath());
    QCOMPARE(chosen, QStringList{proposed});
}

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
