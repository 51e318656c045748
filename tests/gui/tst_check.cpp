// "Check List" in the editor: the Problems panel fills with what the check finds, choosing
// a problem shows its record, and saving a list with errors asks first.

#include "helpers/MainRoadFixture.h"

#include "commands/CheckCommands.h"
#include "views/ProblemsView.h"

#include "tables.h"

#include <QDockWidget>
#include <QtTest>

#include <filesystem>
#include <memory>

namespace {

// The small list with planted problems: a transponder with symbol rate 0 (an error), a
// program without a name (a warning), an empty satellite (a note).
DbBuilder plantedList()
{
    DbBuilder b = smallList();
    b.db().tps[1].u16SymbolRate = 0;          // Tp B
    b.db().progs[4].acName[0] = '\0';         // 中国之声
    b.sat(QStringLiteral("Empty"));
    return b;
}

ProblemsView *problemsView(MainRoad &r)
{
    return r.frame->problemsDock()->findChild<ProblemsView *>();
}

// The panel's row whose code and place read so.
QTreeWidgetItem *problemRow(MainRoad &r, const QString &code, const QString &where)
{
    ProblemsView *view = problemsView(r);
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = view->topLevelItem(i);
        if (item->text(1) == code && item->text(2).startsWith(where))
            return item;
    }
    return nullptr;
}

} // namespace

class TestCheck : public QObject
{
    Q_OBJECT

private slots:
    void panelShowsEveryProblem();
    void choosingAProblemShowsItsRecord();
    void saveAsksOnlyWithErrors_data();
    void saveAsksOnlyWithErrors();
    void transpondersThePublicTableLacks();
    void installedPublicTables();
};

void TestCheck::panelShowsEveryProblem()
{
    MainRoad r;
    DbBuilder b = plantedList();
    QVERIFY(r.openBuilt(b));
    QVERIFY(r.frame->problemsDock()->isHidden());

    QTest::keyClick(r.frame.get(), Qt::Key_F7);

    QVERIFY(r.frame->problemsDock()->isVisible());
    ProblemsView *view = problemsView(r);
    const check::Report expected = check::checkList(r.db());
    QCOMPARE(view->topLevelItemCount(), int(expected.problems.size()));
    QVERIFY(problemRow(r, u"symbol-rate-range"_qs, u"Transponder 1"_qs));
    QVERIFY(problemRow(r, u"empty-name"_qs, u"Program 4"_qs));
    QVERIFY(problemRow(r, u"empty-satellite"_qs, u"Satellite 2"_qs));
    QCOMPARE(problemRow(r, u"symbol-rate-range"_qs, u"Transponder 1"_qs)->text(0), u"error"_qs);
    QVERIFY(view->summary().startsWith(u"1 error"_qs));

    // Sorting by severity puts the errors first.
    view->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(view->topLevelItem(0)->text(0), u"error"_qs);
}

void TestCheck::choosingAProblemShowsItsRecord()
{
    MainRoad r;
    DbBuilder b = plantedList();
    QVERIFY(r.openBuilt(b));
    QTest::keyClick(r.frame.get(), Qt::Key_F7);
    ProblemsView *view = problemsView(r);

    // A transponder's problem, double-clicked: the tree chooses it and the list shows its
    // programs.
    QTreeWidgetItem *tp = problemRow(r, u"symbol-rate-range"_qs, u"Transponder 1"_qs);
    emit view->itemDoubleClicked(tp, 3);
    QCOMPARE(r.tree()->currentIndex(), r.tpItem(0, 1));
    QCOMPARE(r.names(), qsl({"Arte"}));

    // A program outside the view (a radio program while TV is listed): the list switches
    // to all programs and selects it.
    QTest::mouseClick(r.form()->tvButton(), Qt::LeftButton);
    QTreeWidgetItem *prog = problemRow(r, u"empty-name"_qs, u"Program 4"_qs);
    view->setCurrentItem(prog);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(r.es().u8ProgTypeMask, uint8_t(3));
    QVERIFY(r.form()->tvRadioButton()->isChecked());
    QCOMPARE(r.selectedKeys(), QList<uint32_t>{4});
}

void TestCheck::saveAsksOnlyWithErrors_data()
{
    QTest::addColumn<bool>("planted");
    QTest::addColumn<int>("choice"); // UserPrompts::ProblemChoice
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("panelShown");
    using C = UserPrompts::ProblemChoice;
    QTest::newRow("clean list: no question") << false << int(C::Cancel) << true << false;
    QTest::newRow("errors, save anyway") << true << int(C::SaveAnyway) << true << false;
    QTest::newRow("errors, show problems") << true << int(C::ShowProblems) << false << true;
    QTest::newRow("errors, cancel") << true << int(C::Cancel) << false << false;
}

void TestCheck::saveAsksOnlyWithErrors()
{
    QFETCH(bool, planted);
    QFETCH(int, choice);
    QFETCH(bool, saved);
    QFETCH(bool, panelShown);
    MainRoad r;
    DbBuilder b = planted ? plantedList() : smallList();
    QVERIFY(r.openBuilt(b));
    r.prompts.problemChoices.enqueue(UserPrompts::ProblemChoice(choice));
    const QString out = r.path(u"out.bin"_qs);
    r.prompts.saveFiles.enqueue(out);

    QCOMPARE(r.frame->saveDocument(), saved);

    QCOMPARE(r.prompts.problemQuestions.size(), planted ? 1 : 0);
    if (planted)
        QVERIFY2(r.prompts.problemQuestions.first().contains(u"1 error"_qs),
                 qPrintable(r.prompts.problemQuestions.first()));
    // The file name is asked only for a save that goes on.
    QCOMPARE(r.prompts.saveAsked, saved ? 1 : 0);
    QCOMPARE(QFile::exists(out), saved);
    QCOMPARE(r.frame->problemsDock()->isVisible(), panelShown);
}

namespace {

QStringList notedRows(MainRoad &r)
{
    QStringList rows;
    ProblemsView *view = problemsView(r);
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        if (view->topLevelItem(i)->text(1) == u"not-in-public-table"_qs)
            rows << view->topLevelItem(i)->text(2);
    }
    rows.sort();
    return rows;
}

} // namespace

void TestCheck::transpondersThePublicTableLacks()
{
    // A table for 19.2E with two horizontal transponders, 11836 and 12000 MHz.
    QTemporaryDir tables;
    QFile table(tables.filePath(u"Test-19.2E"_qs));
    QVERIFY(table.open(QIODevice::WriteOnly));
    for (const char *freq : {"11836000", "12000000"}) {
        table.write(QByteArray("[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = ") + freq
                    + "\n\tPOLARIZATION = HORIZONTAL\n\tSYMBOL_RATE = 27500000\n\n");
    }
    table.close();

    DbBuilder b;
    const int astra = b.sat(u"Astra"_qs);
    b.db().sats[0].u32Longitude = 192;
    const int other = b.sat(u"Other"_qs);
    b.db().sats[1].u32Longitude = 1005;
    b.tp(astra, u"2 MHz off"_qs, 11838, 27500, 1);       // listed
    b.tp(astra, u"3 MHz off"_qs, 12003, 27500, 1);       // not listed
    b.tp(astra, u"vertical"_qs, 11836, 27500, 0);        // not listed
    b.tp(other, u"no table there"_qs, 11836, 27500, 1);  // no table for 100.5E
    MainRoad r;
    QVERIFY(r.openBuilt(b));
    const std::string dir = tables.path().toStdString();
    r.frame->checkCommands()->setPublicTables([dir] {
        auto t = std::make_shared<PublicTables>(dir);
        return PublicTableLookup(
            [t](const UserDb &db, const TpRecord &tp) { return t->lookup(db, tp); });
    });

    QTest::keyClick(r.frame.get(), Qt::Key_F7);

    QCOMPARE(notedRows(r), qsl({"Transponder 1, u16Freq", "Transponder 2, u16Freq"}));
    // The tables are read for each check: a table gone is no longer held against the list.
    QVERIFY(QFile::remove(table.fileName()));
    QTest::keyClick(r.frame.get(), Qt::Key_F7);
    QCOMPARE(notedRows(r), QStringList());
}

void TestCheck::installedPublicTables()
{
    // The editor's own table folder, as dtv-scan-tables installs it.
    if (!std::filesystem::exists(std::string(kDvbSTableDir) + "/Astra-19.2E"))
        QSKIP("dtv-scan-tables is not installed");
    DbBuilder b;
    const int astra = b.sat(u"Astra"_qs);
    b.db().sats[0].u32Longitude = 192;
    b.tp(astra, u"SDT info"_qs, 11362, 22000, 1);   // the Astra-19.2E table's entry
    b.tp(astra, u"nowhere"_qs, 10705, 22000, 0);    // in no table at 19.2E
    MainRoad r;
    QVERIFY(r.openBuilt(b));

    QTest::keyClick(r.frame.get(), Qt::Key_F7);

    QCOMPARE(notedRows(r), qsl({"Transponder 1, u16Freq"}));
}

QTEST_MAIN(TestCheck)
#include "tst_check.moc"
