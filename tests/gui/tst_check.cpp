// "Check List" in the editor: the Problems panel fills with what the check finds, choosing
// a problem shows its record, and saving a list with errors asks first.

#include "helpers/MainRoadFixture.h"

#include "views/ProblemsView.h"

#include <QDockWidget>
#include <QtTest>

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
    QCOMPARE(r.tree()->currentItem(), r.tpItem(0, 1));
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

QTEST_MAIN(TestCheck)
#include "tst_check.moc"
