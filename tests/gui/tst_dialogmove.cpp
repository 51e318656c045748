// The "Move to" dialog, driven through its real widgets.

#include "dialogs/CDialogMove.h"
#include "helpers/DialogTestUtil.h"
#include "helpers/FakePrompts.h"

#include <QtTest>

using namespace dlgtest;

namespace {

// 7 satellites; 5 programs in the list's view when it shows TV and radio (3 TV,
// 2 radio); the transponder being moved has 12 siblings in all.
struct Fixture
{
    // A fresh database and state for each test, so one test's counts, mode or messages can't reach
    // the next.
    std::unique_ptr<UserDb> db = makeDb();
    EditState es;
    FakePrompts prompts;

    // The mode, and whatever else a test changes in es, has to be in place before the dialog is
    // built: the tests read the hint straight after construction.
    explicit Fixture(uint8_t mode)
    {
        db->counts.iNumNet = 7;
        db->counts.iNumTvProg = 3;
        db->counts.iNumRadioProg = 2;
        // Rows 0 to 2 become TV and rows 3 and 4 radio, in step with the counts above. A type mask
        // of 3 therefore lists 5 programs and a mask of 2 lists 2.
        for (int row = 0; row < 5; ++row) {
            db->progs[row].u8Valid = 1;
            db->progs[row].u8ProgType = row < 3 ? kProgTypeTv : kProgTypeRadio;
            db->progs[row].u16ProgIndex = static_cast<uint16_t>(row);
        }
        es.u8EditMode = mode;
        // Transponder places count from 0, so 12 siblings give the range 0-11.
        es.u32CurTpCount = 12;
    }
};

QLineEdit *moveToEdit(QDialog &d)
{
    // The search goes by type and object name and gives null if either differs, so the name must
    // stay equal to the one set in the dialog.
    return d.findChild<QLineEdit *>(QStringLiteral("moveToEdit"));
}
QLabel *rangeLabel(QDialog &d)
{
    return d.findChild<QLabel *>(QStringLiteral("rangeLabel"));
}

} // namespace

// Slots ending in _data fill the rows for the slot of the same name, which runs once for each row
// with a new Fixture and dialog.
class TestDialogMove : public QObject
{
    Q_OBJECT

private slots:
    void rangeHintAndFirstText_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("typeMask");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("text");
        // Satellites and programs are counted from 1, transponders from 0. The first text is the
        // low end of the range.
        QTest::newRow("satellite") << int(EditMode::MoveSat) << 3 << u"1-7"_qs << u"1"_qs;
        QTest::newRow("transponder") << int(EditMode::MoveTp) << 3 << u"0-11"_qs << u"0"_qs;
        QTest::newRow("programs") << int(EditMode::MoveProg) << 3 << u"1-5"_qs << u"1"_qs;
        QTest::newRow("programs, radio shown")
            << int(EditMode::MoveProg) << 2 << u"1-2"_qs << u"1"_qs;
        // A mode that moves nothing gives neither a hint nor a first text.
        QTest::newRow("other mode") << int(EditMode::EditSat) << 3 << QString() << QString();
    }

    void rangeHintAndFirstText()
    {
        QFETCH(int, mode);
        QFETCH(int, typeMask);
        QFETCH(QString, hint);
        QFETCH(QString, text);
        Fixture f(static_cast<uint8_t>(mode));
        f.es.u8ProgTypeMask = static_cast<uint8_t>(typeMask);
        CDialogMove d(*f.db, f.es, f.prompts);
        QCOMPARE(d.windowTitle(), QStringLiteral("Move to"));
        QCOMPARE(rangeLabel(d)->text(), hint);
        QCOMPARE(moveToEdit(d)->text(), text);
    }

    void ok_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");  // "<as shown>": the first text is left alone
        // qint64 holds both the -1 marker and the largest 32-bit number, 4294967295.
        QTest::addColumn<qint64>("moveTo"); // -1: refused
        QTest::addColumn<QString>("message");
        const int sat = EditMode::MoveSat;
        const int tp = EditMode::MoveTp;
        const QString satRange = u"Enter a number from 1 to 7."_qs;
        const QString tpRange = u"Enter a number from 0 to 11."_qs;
        QTest::newRow("first text") << sat << u"<as shown>"_qs << qint64(1) << QString();
        QTest::newRow("last satellite") << sat << u"7"_qs << qint64(7) << QString();
        // Blanks around the number are ignored, while "12x" below is refused as a whole rather
        // than read as 12.
        QTest::newRow("spaces") << sat << u" 3 "_qs << qint64(3) << QString();
        QTest::newRow("past the last satellite") << sat << u"8"_qs << qint64(-1) << satRange;
        QTest::newRow("satellite 0") << sat << u"0"_qs << qint64(-1) << satRange;
        QTest::newRow("abc") << sat << u"abc"_qs << qint64(-1) << satRange;
        QTest::newRow("12x") << tp << u"12x"_qs << qint64(-1) << tpRange;
        QTest::newRow("-1") << tp << u"-1"_qs << qint64(-1) << tpRange;
        QTest::newRow("empty") << tp << QString() << qint64(-1) << tpRange;
        QTest::newRow("last transponder") << tp << u"11"_qs << qint64(11) << QString();
        QTest::newRow("past the last transponder") << tp << u"12"_qs << qint64(-1)
                                                   << tpRange;
        QTest::newRow("program") << int(EditMode::MoveProg) << u"5"_qs << qint64(5)
                                 << QString();
        // Without a range of its own, a mode takes any unsigned 32-bit number.
        QTest::newRow("other mode, any number")
            << int(EditMode::EditSat) << u"4294967295"_qs << qint64(4294967295) << QString();
        QTest::newRow("other mode, not a number")
            << int(EditMode::EditSat) << u"x"_qs << qint64(-1)
            << u"Enter a number from 0 to 4294967295."_qs;
    }

    void ok()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(qint64, moveTo);
        QFETCH(QString, message);
        Fixture f(static_cast<uint8_t>(mode));
        CDialogMove d(*f.db, f.es, f.prompts);
        d.show();
        QLineEdit *e = moveToEdit(d);
        // An empty string can't mean "leave alone", because the "empty" row really clears the box.
        if (typed != u"<as shown>")
            retype(e, typed);
        pressOk(d);
        // A refusal shows exactly one message, keeps the dialog open and puts the focus back in
        // the box.
        if (moveTo < 0) {
            QCOMPARE(f.prompts.messages.size(), 1);
            QCOMPARE(f.prompts.messages[0].caption, QStringLiteral("Notice"));
            QCOMPARE(f.prompts.messages[0].text, message);
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), static_cast<QWidget *>(e));
            return;
        }
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Widened to qint64 so that 4294967295 is compared as a positive number.
        QCOMPARE(qint64(d.m_u32MoveTo), moveTo);
    }

    void transponderWithoutPlaceRefusesEveryNumber()
    {
        Fixture f(EditMode::MoveTp);
        f.es.u32CurTpCount = 0;
        CDialogMove d(*f.db, f.es, f.prompts);
        d.show();
        // The hint is "0-" followed by the last place, here 0 - 1 = -1, hence the two dashes.
        QCOMPARE(rangeLabel(d)->text(), QStringLiteral("0--1"));
        // The first text is left as it is; with no valid place even that is refused, and the
        // message differs from the usual range text.
        pressOk(d);
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages[0].text, QStringLiteral("There is no place to move to."));
        QVERIFY(d.isVisible());
    }

    void labelAndKeyboard()
    {
        Fixture f(EditMode::MoveSat);
        CDialogMove d(*f.db, f.es, f.prompts);
        d.show();
        QLineEdit *e = moveToEdit(d);
        const QLabel *label = nullptr;
        // The range hint is a QLabel too, so the caption is found through its buddy, the link that
        // makes Alt+M jump to the box.
        for (const QLabel *l : d.findChildren<QLabel *>())
            if (l->buddy() == e)
                label = l;
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("&Move to :"));
        // The accessible name drops the ampersand and the colon of the caption, and the range hint
        // is repeated as the description.
        QCOMPARE(e->accessibleName(), QStringLiteral("Move to"));
        QCOMPARE(e->accessibleDescription(), QStringLiteral("1-7"));
        QVERIFY(okButton(d)->isDefault());

        retype(e, QStringLiteral("2"));
        // Return in the box works through the default button, which is why that is checked first.
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.m_u32MoveTo, 2u);

        // The first dialog is already accepted, so Escape needs a new one.
        CDialogMove cancelled(*f.db, f.es, f.prompts);
        cancelled.show();
        QTest::keyClick(moveToEdit(cancelled), Qt::Key_Escape);
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    }
};

// The macro supplies main(). The moc file has to be included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestDialogMove)
#include "tst_dialogmove.moc"
