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
    void placesCountFromOne();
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
    QVERIFY(problemRow(r, u"symbol-rate-range"_qs, u"Transponder 2"_qs));
    QVERIFY(problemRow(r, u"empty-name"_qs, u"Program 5"_qs));
    QVERIFY(problemRow(r, u"empty-satellite"_qs, u"Satellite 3"_qs));
    QCOMPARE(problemRow(r, u"symbol-rate-range"_qs, u"Transponder 2"_qs)->text(0), u"error"_qs);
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
    QTreeWidgetItem *tp = problemRow(r, u"symbol-rate-range"_qs, u"Transponder 2"_qs);
    emit view->itemDoubleClicked(tp, 3);
    QCOMPARE(r.tree()->currentIndex(), r.tpItem(0, 1));
    QCOMPARE(r.names(), qsl({"Arte"}));

    // A program outside the view (a radio program while TV is listed): the list switches
    // to all programs and selects it.
    QTest::mouseClick(r.form()->tvButton(), Qt::LeftButton);
    QTreeWidgetItem *prog = problemRow(r, u"empty-name"_qs, u"Program 5"_qs);
    view->setCurrentItem(prog);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(r.es().u8ProgTypeMask, uint8_t(3));
    QVERIFY(r.form()->tvRadioButton()->isChecked());
    QCOMPARE(r.selectedKeys(), QList<uint32_t>{4});
}

void TestCheck::placesCountFromOne()
{
    // The first program without a name: the panel calls it program 1, as the list's Index
    // column does, and choosing it selects that program.
    MainRoad r;
    DbBuilder b = plantedList();
    b.db().progs[0].acName[0] = '\0';
    QVERIFY(r.openBuilt(b));
    QTest::mouseClick(r.form()->radioButton(), Qt::LeftButton);
    QTest::keyClick(r.frame.get(), Qt::Key_F7);
    ProblemsView *view = problemsView(r);
    QTreeWidgetItem *first = problemRow(r, u"empty-name"_qs, u"Program 1,"_qs);
    QVERIFY(first);
    QCOMPARE(first->text(2), u"Program 1, acName"_qs);
    view->setCurrentItem(first);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(r.selectedKeys(), QList<uint32_t>{0});

    // Sorted by place, the rows keep the list's order: table by table, row by row, not the
    // text's order, which would put "Program 10" before "Program 2".
    for (int i = 0; i < 10; ++i)
        b.prog(0, QString(), 1, 900 + i);
    QVERIFY(r.openBuilt(b));
    QTest::keyClick(r.frame.get(), Qt::Key_F7);
    view->sortByColumn(2, Qt::AscendingOrder);
    QStringList programs;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QString where = view->topLevelItem(i)->text(2);
        if (view->topLevelItem(i)->text(1) == u"empty-name"_qs)
            programs << where.section(u',', 0, 0);
    }
    QCOMPARE(programs, qsl({"Program 1", "Program 5", "Program 7", "Program 8", "Program 9",
                            "Program 10", "Program 11", "Program 12", "Program 13",
                            "Program 14", "Program 15", "Program 16"}));

    // A program the list does not show (neither TV nor radio) has no number there.
    check::Problem odd;
    odd.code = check::Code::ProgramType;
    odd.table = DbTable::Programs;
    odd.row = 0;
    odd.field = "u8ProgType";
    check::Report report;
    report.problems = {odd};
    view->setReport(report, {0});
    QCOMPARE(view->topLevelItem(0)->text(2), u"Program (not in the list), u8ProgType"_qs);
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

    QCOMPARE(notedRows(r), qsl({"Transponder 2, u16Freq", "Transponder 3, u16Freq"}));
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

    QCOMPARE(notedRows(r), qsl({"Transponder 2, u16Freq"}));
}

QTEST_MAIN(TestCheck)
#include "tst_check.moc"
