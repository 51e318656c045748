// The real message boxes behind UserPrompts: the keys that answer them and their icons.

#include "dialogs/UserPrompts.h"

#include <QAbstractButton>
#include <QMessageBox>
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
    void saveChangesAnswersByMnemonic_data();
    void saveChangesAnswersByMnemonic();
    void messageIcons();
};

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

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
