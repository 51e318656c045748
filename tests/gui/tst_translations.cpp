// The interface language: the editor started as main() starts it, with the language chosen in
// the settings or taken from the system, shows its menus, list and dialogs (Qt's own buttons
// included) in that language; the View menu's Language entries store the choice.
//
// The case systemLanguage runs under LANGUAGE=zh_CN and cLocaleGetsEnglish under
// LANG=C.UTF-8 (their own ctest entries); elsewhere they skip.

#include "helpers/MainRoadFixture.h"
#include "helpers/TestSettings.h"

#include "settings/Settings.h"
#include "settings/Translations.h"
#include "db/bulk.h"
#include "db/loader.h"
#include "db/queries.h"
#include "dialogs/RenameProgramsDialog.h"
#include "text/CoreText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

QStringList menuTitles(const QMainWindow &window)
{
    QStringList titles;
    for (QAction *a : window.menuBar()->actions())
        titles << a->text();
    return titles;
}

QString actionText(const CMainFrame &frame, const char *actionName)
{
    const QAction *action = frame.action(QString::fromLatin1(actionName));
    return action ? action->text() : QString();
}

QString menuTitle(const CMainFrame &frame, const char *menuName)
{
    const auto *menu = frame.findChild<QMenu *>(QString::fromLatin1(menuName));
    return menu ? menu->title() : QString();
}

} // namespace

// The editor as main() starts it: settings, the application, the stored or system language,
// then the window, here with a small channel list open.
class Started
{
public:
    explicit Started(const QString &storedLanguage)
    {
        m_settings.clear();
        Settings::setLanguage(storedLanguage);
        app = std::make_unique<CQVTApp>();
        language = Translations::installChosen();
        app->setPrompts(&prompts);
        frame = std::make_unique<CMainFrame>(*app);
        DbBuilder list = smallList();
        const QString file = m_files.filePath(QStringLiteral("userdb.bin"));
        list.write(file);
        loaded = frame->openFile(file);
    }
    ~Started() { Translations::remove(); }

    // The buttons of the edit dialog for the first satellite, as the tree's command opens it.
    QStringList satelliteDialogButtons()
    {
        QStringList texts;
        prompts.dialogHandlers.enqueue([&texts](QDialog &dialog) {
            const auto *box = dialog.findChild<QDialogButtonBox *>();
            if (box) {
                for (QAbstractButton *b : box->buttons())
                    texts << b->text();
            }
            return int(QDialog::Rejected);
        });
        frame->treeView()->setCurrentIndex(frame->treeView()->satItem(0));
        frame->action(QStringLiteral("actionEditSat"))->trigger();
        return texts;
    }

    QString language;
    bool loaded = false;
    FakePrompts prompts;
    std::unique_ptr<CQVTApp> app;
    std::unique_ptr<CMainFrame> frame;

private:
    TestSettings m_settings;
    QTemporaryDir m_files;
};

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void chosenLanguage_data();
    void chosenLanguage();
    void systemLanguage();
    void cLocaleGetsEnglish();
    void chineseListColumns();
    void languageMenu();
    void chineseCoreMessages();
};

void TestTranslations::chosenLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("appearance");
    QTest::addColumn<QStringList>("dialogButtons"); // Qt's own, from qtbase_<language>.qm

    QTest::newRow("简体中文") << QStringLiteral("zh_CN") << QStringLiteral("zh_CN")
                          << qsl({"文件(&F)", "编辑(&E)", "查看(&V)", "工具(&T)", "帮助(&H)"})
                          << QStringLiteral("应用程序外观(&A)") << qsl({"确定", "取消"});
    // English corrects the source texts' spelling and keeps everything else.
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("en")
                             << qsl({"File(&F)", "Edit(&E)", "View(&V)", "Tools(&T)", "Help(&H)"})
                             << QStringLiteral("Application Appearance(&A)")
                             << qsl({"OK", "Cancel"});
    // A language without a translation gets the English one, not the source texts.
    QTest::newRow("unknown") << QStringLiteral("xx") << QStringLiteral("en")
                             << qsl({"File(&F)", "Edit(&E)", "View(&V)", "Tools(&T)", "Help(&H)"})
                             << QStringLiteral("Application Appearance(&A)")
                             << qsl({"OK", "Cancel"});
}

void TestTranslations::chosenLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    QFETCH(QStringList, titles);
    QFETCH(QString, appearance);
    QFETCH(QStringList, dialogButtons);

    Started s(stored);
    QCOMPARE(s.language, loaded);
    QVERIFY(s.loaded);
    QCOMPARE(menuTitles(*s.frame), titles);
    QCOMPARE(menuTitle(*s.frame, "menuAppLook"), appearance);
    QCOMPARE(s.satelliteDialogButtons(), dialogButtons);
}

void TestTranslations::systemLanguage()
{
    if (!qEnvironmentVariable("LANGUAGE").startsWith(QLatin1String("zh_CN")))
        QSKIP("runs under LANGUAGE=zh_CN (ctest: gui.tst_translations.system)");
    // Nothing stored: the system's language, as a first start has it.
    Started s{QString()};
    QCOMPARE(s.language, QStringLiteral("zh_CN"));
    QCOMPARE(menuTitles(*s.frame),
             qsl({"文件(&F)", "编辑(&E)", "查看(&V)", "工具(&T)", "帮助(&H)"}));
    QCOMPARE(s.satelliteDialogButtons(), qsl({"确定", "取消"}));
    // A stored choice overrides the system's.
    Translations::remove();
    Started english(QStringLiteral("en"));
    QCOMPARE(menuTitles(*english.frame).first(), QStringLiteral("File(&F)"));
}

void TestTranslations::cLocaleGetsEnglish()
{
    if (qEnvironmentVariable("LANG") != QLatin1String("C.UTF-8"))
        QSKIP("runs under LANG=C.UTF-8 (ctest: gui.tst_translations.c_locale)");
    // A first start on a system in the C locale, as many Debian machines are.
    Started s{QString()};
    QCOMPARE(s.language, QStringLiteral("en"));
    const auto *ready = s.frame->findChild<QLabel *>(QStringLiteral("statusReady"));
    QVERIFY(ready);
    QCOMPARE(ready->text(), QStringLiteral("Ready"));
    QCOMPARE(menuTitle(*s.frame, "menuAppLook"), QStringLiteral("Application Appearance(&A)"));
    QCOMPARE(QCoreApplication::translate("ImportCommands", "%n new programs", nullptr, 1),
             QStringLiteral("1 new program"));
    QCOMPARE(QCoreApplication::translate("ImportCommands", "%n new programs", nullptr, 2),
             QStringLiteral("2 new programs"));
}

void TestTranslations::chineseListColumns()
{
    // The list's titles and some of its cells come from the core in English; each one must
    // have a Chinese text (a title renamed in the core would otherwise stay English).
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/i18n/velorin_zh_CN.qm")));
    Started s(QStringLiteral("zh_CN"));
    const ProgListModel &model = s.frame->listView()->model();
    for (int c = 0; c < kProgColumnCount; ++c) {
        const QString translated = chinese.translate("ProgListModel", progColumnTitle(c));
        QVERIFY2(!translated.isEmpty(), progColumnTitle(c));
        QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), translated);
    }
    QVERIFY(model.rowCount() > 0);
    QCOMPARE(model.index(0, static_cast<int>(ProgColumn::TvRadioType)).data().toString(),
             QStringLiteral("电视"));
    QCOMPARE(actionText(*s.frame, "actionOpen"), QStringLiteral("打开(&O)..."));
}

void TestTranslations::languageMenu()
{
    Started s(QStringLiteral("en"));
    auto *menu = s.frame->findChild<QMenu *>(QStringLiteral("menuLanguage"));
    QVERIFY(menu);
    QVERIFY(s.frame->findChild<QMenu *>(QStringLiteral("menuView"))->actions().contains(
        menu->menuAction()));
    QAction *system = s.frame->action(QStringLiteral("actionLanguageSystem"));
    QAction *english = s.frame->action(QStringLiteral("actionLanguageEnglish"));
    QAction *chinese = s.frame->action(QStringLiteral("actionLanguageChinese"));
    QCOMPARE(menu->actions(), (QList<QAction *>{system, english, chinese}));
    QCOMPARE(chinese->text(), QStringLiteral("简体中文(&C)"));
    // The stored choice is marked.
    QVERIFY(english->isChecked() && !system->isChecked() && !chinese->isChecked());

    // A new choice is stored at once and the user learns when it applies.
    chinese->trigger();
    QCOMPARE(Settings::language(), QStringLiteral("zh_CN"));
    QVERIFY(chinese->isChecked() && !english->isChecked());
    QCOMPARE(s.prompts.messages.size(), 1);
    QVERIFY(s.prompts.messages.first().text.contains(QLatin1String("next start")));
    // Choosing it again changes nothing and says nothing; a second click keeps the mark.
    chinese->trigger();
    QVERIFY(chinese->isChecked());
    QCOMPARE(s.prompts.messages.size(), 1);
    system->trigger();
    QCOMPARE(Settings::language(), QString());
    QCOMPARE(s.prompts.messages.size(), 2);
}

void TestTranslations::chineseCoreMessages()
{
    // The core writes its messages in English, as qvt-cli prints them; the Chinese window
    // shows them in Chinese with their values: RE2's reason inside the rename refusal.
    const std::string english =
        cmd::makeNameReplacer("(abc", "", true, false).error;
    QCOMPARE(QString::fromStdString(english),
             u"The regular expression \"(abc\" is not valid: missing ): (abc."_qs);
    Started s(QStringLiteral("zh_CN"));
    QString shown;
    s.prompts.dialogHandlers.enqueue([&shown](QDialog &dialog) {
        auto *d = qobject_cast<RenameProgramsDialog *>(&dialog);
        if (!d)
            return int(QDialog::Rejected);
        d->regexCheck()->setChecked(true);
        d->findEdit()->setText(QStringLiteral("(abc"));
        if (!QTest::qWaitFor([d] { return !d->errorLabel()->text().isEmpty(); }, 5000))
            return int(QDialog::Rejected);
        shown = d->errorLabel()->text();
        d->reject();
        return int(QDialog::Rejected);
    });
    s.frame->action(QStringLiteral("actionRenameProgs"))->trigger();
    QCOMPARE(shown, u"正则表达式“(abc”无效：缺少 )：(abc。"_qs);

    // A load refusal with its numbers, and a text the table does not know, kept as it is.
    LoadResult cut;
    cut.error = LoadError::TooShort;
    cut.actualSize = 10;
    cut.expectedSize = 24;
    QCOMPARE(coreText(loadErrorText(cut)),
             u"文件只有 10 字节，比频道列表 24 字节的文件头和计数块还短，因此不是频道列表。"_qs);
    // A check message, the kind of record inside it translated too.
    QCOMPARE(coreText(std::string("The transponder has no name, so the receiver shows an "
                                  "empty line for it; give it a name.")),
             u"该转发器没有名称，接收机会为它显示一个空行；请给它起个名称。"_qs);
    QCOMPARE(coreText(std::string("Something new.")), u"Something new."_qs);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
