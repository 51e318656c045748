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
#include "db/reference_order.h"
#include "dialogs/RenameProgramsDialog.h"
#include "text/CoreText.h"
#include "db/check.h"
#include "db/commands.h"
#include "scan_file.h"
#include "tables.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <set>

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
    void everyCheckMessageInChinese();
    void readersErrorsInChinese();
    void refusalsInChinese();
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

namespace {

// A message the Chinese window shows as Chinese: coreText found its pattern (the text
// changed) and left no English sentence in it (three Latin words in a row; "DVB-S LNB",
// "TS ID" and the values such as "S19.2E" stay as they are).
QString untranslated(const std::string &english)
{
    static const QRegularExpression sentence(
        QStringLiteral("[A-Za-z]{2,}(?:[ ,]+[A-Za-z]{2,}){2,}"));
    const QString shown = coreText(english);
    if (shown == QString::fromStdString(english) || sentence.match(shown).hasMatch())
        return shown;
    return {};
}

} // namespace

void TestTranslations::everyCheckMessageInChinese()
{
    TestSettings settings;
    QCOMPARE(Translations::install(Translations::simplifiedChinese), u"zh_CN"_qs);

    // Each case plants faults in the small list and names a code the check must report; every
    // message of the report, whatever else the list holds, must show in Chinese.
    struct Case
    {
        const char *name;
        check::Code code;
        std::function<void(DbBuilder &, LoadResult &)> plant;
    };
    const auto dropped = [](int n) {
        return [n](DbBuilder &, LoadResult &l) {
            l.droppedInvalidSats = l.droppedInvalidTps = l.droppedMissingSat = n;
            l.droppedInvalidProgs = l.droppedMissingTp = l.droppedOddType = n;
        };
    };
    const Case cases[] = {
        {"invalid records", check::Code::InvalidRecord, [](DbBuilder &b, LoadResult &) {
             b.db().sats[0].setValid(0);
             b.db().tps[0].u8Valid = 0;
             b.db().progs[0].u8Valid = 0;
         }},
        {"one record dropped", check::Code::BrokenReference, dropped(1)},
        {"records dropped", check::Code::ProgramType, dropped(2)},
        {"names", check::Code::NameEncoding, [](DbBuilder &b, LoadResult &) {
             b.db().sats[0].acName[0] = '\0';
             b.db().tps[0].acName[0] = '\0';
             b.db().progs[0].acName[0] = '\0';
             for (char *name : {b.db().sats[1].acName, b.db().tps[1].acName,
                                b.db().progs[1].acName})
                 std::memcpy(name, "\x81", 2);
         }},
        {"PIDs above the range", check::Code::PidRange, [](DbBuilder &b, LoadResult &) {
             ProgRecord &p = b.db().progs[0];
             p.u16VideoPid = p.u16Audio1Pid = p.u16Audio2Pid = p.u16PcrPid = p.u16PmtPid = 8200;
             b.db().tps[0].u16EmmPid = 8200;
         }},
        {"reserved PIDs", check::Code::PidReserved, [](DbBuilder &b, LoadResult &) {
             ProgRecord &p = b.db().progs[0];
             p.u16VideoPid = p.u16Audio1Pid = p.u16Audio2Pid = p.u16PcrPid = p.u16PmtPid = 16;
             b.db().tps[0].u16EmmPid = 16;
         }},
        {"satellite settings", check::Code::SettingRange, [](DbBuilder &b, LoadResult &) {
             SatRecord &s = b.db().sats[0];
             s.setTone22K(3);
             s.setMotorMode(3);
             s.setDiseqcMode(3);
             s.setLnbType(3);
         }},
        {"empty records", check::Code::EmptySatellite, [](DbBuilder &b, LoadResult &) {
             b.tp(b.sat(u"Empty"_qs), u"Empty"_qs, 11000);
             b.sat(u"No transponders"_qs);
         }},
        {"broken references", check::Code::BrokenReference, [](DbBuilder &b, LoadResult &) {
             b.db().tps[1].u16SatIndex = 9;
             b.db().progs[0].u16TpIndex = 99;
         }},
        {"same transponder index", check::Code::DuplicateTpIndex,
         [](DbBuilder &b, LoadResult &) { b.db().tps[2].u16TpIndex = b.db().tps[0].u16TpIndex; }},
        {"tuning out of range", check::Code::PolarizationCode, [](DbBuilder &b, LoadResult &) {
             b.db().tps[0].u16Freq = 5000;
             b.db().tps[1].u16SymbolRate = 0;
             b.db().tps[2].u8Pol = 7;
         }},
        {"LNB cannot reach", check::Code::LnbRange, [](DbBuilder &b, LoadResult &) {
             b.db().sats[0].u16LnbLowFreq = b.db().sats[0].u16LnbHighFreq = 5150;
         }},
        {"program type and service id", check::Code::ServiceIdZero,
         [](DbBuilder &b, LoadResult &) {
             b.db().progs[0].u8ProgType = 5;
             b.db().progs[1].u16ServiceId = 0;
         }},
        {"duplicates", check::Code::DuplicateProgram, [](DbBuilder &b, LoadResult &) {
             // ZDF again on its own transponder and on a copy of it 1 MHz off.
             const int copy = b.tp(0, u"Tp A again"_qs, 11748, 27500, 1);
             b.prog(0, u"ZDF"_qs, 1, 101);
             b.prog(copy, u"ZDF"_qs, 1, 101);
         }},
        {"too many radio programs", check::Code::TypeLimit, [](DbBuilder &b, LoadResult &) {
             for (int i = 0; i <= kMaxRadioProg; ++i)
                 b.prog(0, u"Radio"_qs, 2, 1000);
         }},
    };
    // Every transponder is off the public tables, so each one raises that note too.
    const PublicTableLookup noneListed = [](const UserDb &, const TpRecord &) {
        return PublicListing::NotListed;
    };
    for (const Case &c : cases) {
        DbBuilder b = smallList();
        b.db().sats[0].u32Longitude = 192;
        LoadResult load;
        c.plant(b, load);
        const check::Report report = check::checkLoaded(b.db(), load, noneListed);
        const bool raised = std::any_of(report.problems.begin(), report.problems.end(),
                                        [&](const check::Problem &p) { return p.code == c.code; });
        QVERIFY2(raised, c.name);
        std::set<std::string> seen;
        for (const check::Problem &p : report.problems) {
            if (!seen.insert(p.message).second)
                continue;
            const QString shown = untranslated(p.message);
            QVERIFY2(shown.isNull(), qPrintable(QStringLiteral("%1: %2\n%3").arg(
                QString::fromLatin1(c.name), QString::fromStdString(p.message), shown)));
        }
    }

    // A row the check names counts from 1 in the editor, as the Problems panel's places do.
    DbBuilder b = smallList();
    b.prog(0, u"ZDF"_qs, 1, 101);
    const check::Report report = check::checkList(b.db());
    const auto dup = std::find_if(report.problems.begin(), report.problems.end(),
                                  [](const check::Problem &p) {
                                      return p.code == check::Code::DuplicateProgram;
                                  });
    QVERIFY(dup != report.problems.end());
    QVERIFY(QString::fromStdString(dup->message).contains(u"as program row 0 on the same"_qs));
    QVERIFY2(coreText(dup->message).startsWith(u"该节目与节目 1 的服务 ID 101"_qs),
             qPrintable(coreText(dup->message)));
    // So do the rows the Move Satellite dialog's refusals name (the user typed 2, then 6).
    QCOMPARE(coreText(cmd::canMoveSat(b.db(), 1, 1).why), u"该卫星已经在第 2 行。"_qs);
    QCOMPARE(coreText(cmd::canMoveSat(b.db(), 1, 5).why),
             u"第 6 行卫星不存在（共有 2 颗卫星）。"_qs);
    Translations::remove();
}

void TestTranslations::readersErrorsInChinese()
{
    TestSettings settings;
    QCOMPARE(Translations::install(Translations::simplifiedChinese), u"zh_CN"_qs);
    QTemporaryDir dir;
    const auto file = [&dir](const char *name, const QByteArray &bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return f.fileName().toStdString();
    };
    // VDR channels.conf lines, each spoiling one field of a good one:
    // name:frequency:parameters:source:symbol rate:VPID:APID:TPID:CAID:SID:NID:TID:RID
    const QList<QByteArray> lines = {
        "ARD:x:HC34M2S0:S19.2E:27500:101:102:104:0:28106:1:1101:0",
        "ARD:11836:HC34M2S0:T:27500:101:102:104:0:28106:1:1101:0",
        "ARD:11836:C34M2S0:S19.2E:27500:101:102:104:0:28106:1:1101:0",
        "ARD:11836:HC34M2S0:S19.2E:rate:101:102:104:0:28106:1:1101:0",
        "ARD:11836:HC34M2S0:S19.2E:27500:v:102:104:0:28106:1:1101:0",
        "ARD:11836:HC34M2S0:S19.2E:27500:101+p:102:104:0:28106:1:1101:0",
        "ARD:11836:HC34M2S0:S19.2E:27500:101:a:104:0:28106:1:1101:0",
        "ARD:11836:HC34M2S0:S19.2E:27500:101:102:t:0:28106:1:1101:0",
        "ARD:11836:HC34M2S0:S19.2E:27500:101:102:104:zz:28106:1:1101:0",
        "ARD:11836:HC34M2S0:S19.2E:27500:101:102:104:0:99999:1:1101:0",
        "ARD:11836:HC34M2S0:S19.2E:27500:101:102:104:0:0:1:1101:0",
        "ARD:11836:HC34M2S0:S19.2E:27500:0:0:0:0:28106:1:1101:0",
        "ARD:11836:HC34M2S0:S19.2E:0:101:102:104:0:28106:1:1101:0",
        "ARD:70000:HC34M2S0:S19.2E:27500:101:102:104:0:28106:1:1101:0",
        "ARD:11836:HC34M2S0:S19.2E:70000:101:102:104:0:28106:1:1101:0",
        // A channel line after the first with fields missing.
        "ARD:11836:HC34M2S0:S19.2E:27500:101:102:104:0:0:1:1101:0\n"
        "ARD:11836:HC34M2S0:S19.2E:27500:101:102:104:0:28106",
    };
    // The error, and the reason for each entry left out.
    std::vector<std::string> errors;
    const auto read = [&errors](const ScanRead &scan) {
        errors.push_back(scan.error);
        for (const auto &skipped : scan.skipped)
            errors.push_back(skipped.reason);
    };
    for (const QByteArray &line : lines)
        read(readScanFile(file("channels.conf", line + '\n')));
    read(readScanFile(file("empty.conf", {})));
    read(readScanFile(file("odd.conf", "what is this\n")));
    read(readScanFile(dir.path().toStdString()));
    errors.push_back(listTableFiles(dir.filePath(u"none"_qs).toStdString()).error);
    // A DVBv5 file the library would misread, checked before it reads it.
    read(readScanFile(file("dvbv5.conf", "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n"
                                         "\tFREQUENCY = abc\n")));

    // The files an order is taken from: a CSV, a reference list or a channel list.
    const QByteArray header = "acName,u16ServiceId,u16TsId,u16OrigNetId\n";
    for (const QByteArray &bytes : {QByteArray("acName,u16TsId\n"), header + "A,1,2\n",
                                    header + "A,x,2,3\n", header + "\"A,1,2,3\n",
                                    QByteArray("# list\n1;A;1-2-x\n"),
                                    QByteArray("# list\nA;1-2-3\n"),
                                    QByteArray("\x01\x02\0\0", 4), QByteArray()}) {
        const RefReadResult ref =
            readOrderReference(file("reference", bytes), [](std::string_view s) {
                return std::string(s);
            });
        errors.push_back(ref.message);
    }
    for (const std::string &error : errors) {
        QVERIFY(!error.empty());
        const QString shown = untranslated(error);
        QVERIFY2(shown.isNull(), qPrintable(QString::fromStdString(error) + u'\n' + shown));
    }
    QCOMPARE(coreText(errors.front()),
             u"其中没有接收机可以调谐的服务（第 1 行：频率“x”不是数字）"_qs);
    // The loader's sentence inside the reason, with a small letter and no full stop.
    QCOMPARE(coreText(errors[errors.size() - 2]),
             u"它既不是频道列表，也不是节目 CSV 或参考列表（该文件不是频道列表：开头的字节"
             u"不是接收机频道列表的文件头，未载入任何内容）"_qs);
    Translations::remove();
}

void TestTranslations::refusalsInChinese()
{
    TestSettings settings;
    QCOMPARE(Translations::install(Translations::simplifiedChinese), u"zh_CN"_qs);
    DbBuilder b = smallList();
    const UserDb &db = b.db();
    const EditState es;
    TpRecord sameTp = db.tps[0];
    sameTp.u16TpIndex = 77;
    TpRecord takenIndex = db.tps[0];
    takenIndex.u16Freq = 11000;
    takenIndex.u16TpIndex = db.tps[1].u16TpIndex;
    ProgRecord oddType = db.progs[0];
    oddType.u8ProgType = 5;
    DbBuilder satOnly;
    satOnly.sat(u"Astra"_qs);
    const uint32_t first = 0;
    const auto all = cmd::ProgScope::shown();
    const std::string refusals[] = {
        cmd::canStoreNewTp(db, sameTp).why,
        cmd::canStoreNewTp(db, takenIndex).why,
        cmd::canStoreNewProgram(db, oddType).why,
        cmd::canAddTp(DbBuilder().db()).why,
        cmd::canAddProgram(satOnly.db()).why,
        cmd::canMoveProgramsTo(db, es, {&first, 1}, 99).why,
        cmd::canSetField(db, es, all, cmd::ProgField::VideoPid, 70000).why,
        cmd::canSetField(db, es, all, cmd::ProgField::Type, 5).why,
        cmd::canSetField(db, es, all, cmd::ProgField::VideoPid, 0).why,
    };
    for (const std::string &why : refusals) {
        QVERIFY(!why.empty());
        const QString shown = untranslated(why);
        QVERIFY2(shown.isNull(), qPrintable(QString::fromStdString(why) + u'\n' + shown));
    }
    QCOMPARE(coreText(refusals[0]),
             u"该卫星已有这个转发器（11747 MHz，27500 kS/s，水平），索引为 0。请修改频率、"
             u"符号率或极化方式。"_qs);
    Translations::remove();
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
