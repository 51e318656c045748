// Typing into the edit dialogs as a new user does: the dialog opens on the first field it
// makes sense to type into, with its preset selected; a name is refused when it is empty or
// holds characters GBK has not, and typing stops where the name field is full in bytes.

#include "dialogs/CDialogMove.h"
#include "dialogs/CDialogProgEdit.h"
#include "dialogs/CDialogSatEdit.h"
#include "dialogs/DialogTpEdit.h"
#include "helpers/DialogTestUtil.h"
#include "helpers/FakePrompts.h"

#include "text/gbk.h"

#include <QtTest>

#include <memory>

using namespace dlgtest;

namespace {

// Two satellites, two transponders, one TV program named "CCTV".
struct Fixture
{
    // The dialogs get the database by reference from here, so a Fixture has to outlive any dialog
    // that open() returns.
    std::unique_ptr<UserDb> db = makeDb();
    EditState es;
    FakePrompts prompts;

    // Writes the records straight into the arrays, so each count has to be kept in step by hand: a
    // record added here needs its counter raised too.
    Fixture()
    {
        for (int i = 0; i < 2; ++i) {
            db->sats[i] = defaultSatRecord();
            db->sats[i].u16SatIndex = static_cast<uint16_t>(i);
        }
        setName(db->sats[0].acName, "Astra");
        setName(db->sats[1].acName, "Hotbird");
        db->counts.iNumNet = 2;
        db->tps[0] = tp("TP-A", 0, 0, 11778, 27500, 1);
        db->tps[1] = tp("TP-B", 1, 1, 10971, 27500, 0);
        db->counts.iNumTp = 2;
        ProgRecord &p = db->progs[0];
        setName(p.acName, "CCTV");
        p.u8ProgType = kProgTypeTv;
        p.u8Valid = 1;
        p.u16TpIndex = 0;
        db->counts.iNumTvProg = 1;
        // The edit state has a transponder count of its own, which must agree with iNumTp above.
        es.u32CurTpCount = 2;
        es.u32NextTpId = 2;
    }

    // The dialog for kind ("new satellite", "edit transponder", "move satellite", ...).
    std::unique_ptr<QDialog> open(const QString &kind)
    {
        // The kind is matched by its first and last word. Both move cases must be tested before
        // the plain endsWith tests, because "move satellite" also ends in "satellite" and would
        // otherwise open the satellite editor. A kind that matches none of the tests ends up in
        // the program dialog.
        const bool edit = kind.startsWith(u"edit");
        if (kind.endsWith(u"satellite") && kind.startsWith(u"move")) {
            es.u8EditMode = EditMode::MoveSat;
            return std::make_unique<CDialogMove>(*db, es, prompts);
        }
        if (kind.endsWith(u"transponder") && kind.startsWith(u"move")) {
            es.u8EditMode = EditMode::MoveTp;
            return std::make_unique<CDialogMove>(*db, es, prompts);
        }
        if (kind.endsWith(u"satellite")) {
            es.u8EditMode = edit ? EditMode::EditSat : EditMode::AddSat;
            // Edit mode works on record 0, which is why the edit rows expect "Astra", "TP-A" and
            // "CCTV" as presets.
            es.u32CurIndex = 0;
            return std::make_unique<CDialogSatEdit>(*db, es, prompts);
        }
        if (kind.endsWith(u"transponder")) {
            es.u8EditMode = edit ? EditMode::EditTp : EditMode::AddTp;
            es.u32CurIndex = 0;
            return std::make_unique<DialogTpEdit>(*db, es, prompts);
        }
        es.u8EditMode = edit ? EditMode::EditProg : EditMode::AddProg;
        es.u32CurIndex = 0;
        return std::make_unique<CDialogProgEdit>(*db, es, prompts);
    }
};

// Gives null when the dialog has no line edit with that object name. The callers use the result
// unchecked, so a renamed widget has to be renamed here as well.
QLineEdit *edit(QDialog &d, const char *name)
{
    return d.findChild<QLineEdit *>(QString::fromLatin1(name));
}

} // namespace

// Each data row builds its own Fixture and dialog, so nothing typed or stored in one row reaches
// the next.
class TestDialogTyping : public QObject
{
    Q_OBJECT

private slots:
    void opensOnThePresetSelected_data();
    void opensOnThePresetSelected();
    void namesRefused_data();
    void namesRefused();
    void emptyNameFromTheFileStaysUntilEdited();
    void typingStopsWhereTheFieldIsFull_data();
    void typingStopsWhereTheFieldIsFull();
};

void TestDialogTyping::opensOnThePresetSelected_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");  // where the focus is when the dialog opens
    QTest::addColumn<QString>("preset"); // the text it holds, all of it selected
    QTest::addColumn<QString>("typed");
    QTest::newRow("move satellite") << u"move satellite"_qs << u"moveToEdit"_qs << u"1"_qs
                                    << u"2"_qs;
    QTest::newRow("move transponder") << u"move transponder"_qs << u"moveToEdit"_qs << u"0"_qs
                                      << u"1"_qs;
    QTest::newRow("new satellite") << u"new satellite"_qs << u"nameEdit"_qs
                                   << u"New Satellite"_qs << u"Turksat"_qs;
    // The typed text is the whole new name, not an addition: with the preset unselected the box
    // would hold both texts and the comparison would fail.
    QTest::newRow("edit satellite") << u"edit satellite"_qs << u"nameEdit"_qs << u"Astra"_qs
                                    << u"Astra 1"_qs;
    // Not the read-only "TP Index", where typing would be lost.
    QTest::newRow("edit transponder") << u"edit transponder"_qs << u"nameEdit"_qs
                                      << u"TP-A"_qs << u"TP-Z"_qs;
    QTest::newRow("edit program") << u"edit program"_qs << u"nameEdit"_qs << u"CCTV"_qs
                                  << u"CCTV-1"_qs;
}

void TestDialogTyping::opensOnThePresetSelected()
{
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(QString, preset);
    QFETCH(QString, typed);
    // Declared before the dialog so that it is destroyed after it; the dialog works on the
    // fixture's database, edit state and prompts.
    Fixture f;
    std::unique_ptr<QDialog> d = f.open(kind);
    d->show();
    // QApplication::focusWidget() is null until one of the application's windows is active, so the
    // focus can't be read before this.
    QVERIFY(QTest::qWaitForWindowActive(d.get()));

    // The cast gives null both when nothing has the focus and when some other kind of widget has
    // it.
    auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY2(box, "the focus is not in a text box");
    QCOMPARE(box->objectName(), field);
    QVERIFY(!box->isReadOnly());
    QCOMPARE(box->text(), preset);
    QCOMPARE(box->selectedText(), preset);
    // What the user types replaces the preset.
    typeText(box, typed);
    // For "move satellite" the preset "1" gives way to "2"; had it not been selected, both digits
    // would be in the box.
    QCOMPARE(box->text(), typed);
}

void TestDialogTyping::namesRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said"); // part of the message; empty: the name is taken
    for (const char *k : {"new satellite", "edit transponder", "edit program"}) {
        const QString kind = QString::fromLatin1(k);
        QTest::addRow("%s, empty", k) << kind << QString() << u"must not be empty"_qs;
        QTest::addRow("%s, spaces only", k) << kind << u"   "_qs << u"must not be empty"_qs;
        // The name has three ö and one ß, yet the message is expected to list each character once,
        // in order of first appearance.
        QTest::addRow("%s, umlauts", k)
            << kind << u"Köln ößö"_qs << u"\u201Cö\u201D, \u201Cß\u201D."_qs;
        QTest::addRow("%s, Chinese", k) << kind << u"中央"_qs << QString();
    }
}

void TestDialogTyping::namesRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    Fixture f;
    std::unique_ptr<QDialog> d = f.open(kind);
    d->show();
    QLineEdit *name = edit(*d, "nameEdit");
    retype(name, typed);
    // Leave the name box, as a user does on the way to OK.
    edit(*d, kind.endsWith(u"program") ? "serviceIdEdit" : kind.endsWith(u"satellite")
                                              ? "longitudeEdit"
                                              : "freqEdit")
        ->setFocus();
    // The focus is in another field by now, so finding it in the name box afterwards shows that
    // the refusal put it back.
    pressOk(*d);

    if (said.isEmpty()) {
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QVERIFY(f.prompts.messages.isEmpty());
        return;
    }
    // Exactly one message: leaving the box and pressing OK must not each complain.
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(f.prompts.messages.first().text.contains(said),
             qPrintable(f.prompts.messages.first().text));
    QVERIFY(d->isVisible());
    // Asks the dialog rather than the application, which also works when the window was never
    // activated.
    QCOMPARE(d->focusWidget(), static_cast<QWidget *>(name));
    // The refused text stays as typed, so three spaces are neither trimmed nor replaced by the old
    // name.
    QCOMPARE(name->text(), typed);
}

void TestDialogTyping::emptyNameFromTheFileStaysUntilEdited()
{
    Fixture f;
    // Must come before open(), so that the dialog starts with the empty name instead of "Astra".
    setName(f.db->sats[0].acName, "");
    std::unique_ptr<QDialog> d = f.open(u"edit satellite"_qs);
    d->show();
    pressOk(*d);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QVERIFY(f.prompts.messages.isEmpty());
    // The cast holds because open() makes a CDialogSatEdit for this kind. A zero first byte means
    // that no default name was filled in.
    QCOMPARE(static_cast<CDialogSatEdit &>(*d).m_satRecord.acName[0], '\0');
}

void TestDialogTyping::typingStopsWhereTheFieldIsFull_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // what the box takes, and exactly what is stored
    const QString nine = u"中央电视台综合频道一"_qs;
    // 17 bytes hold 8 Chinese characters and one more byte.
    QTest::newRow("satellite, 9 Chinese") << u"new satellite"_qs << nine << nine.left(8);
    // Eight characters at two bytes each take 16 bytes, "A" takes the 17th, and "B" no longer
    // fits.
    QTest::newRow("satellite, 8 Chinese and a letter")
        << u"new satellite"_qs << nine.left(8) + u"AB"_qs << nine.left(8) + u"A"_qs;
    QTest::newRow("transponder, 9 Chinese") << u"edit transponder"_qs << nine << nine.left(8);
    QTest::newRow("transponder, 16 letters")
        << u"edit transponder"_qs << u"ABCDEFGHIJKLMNOPQ"_qs << u"ABCDEFGHIJKLMNOP"_qs;
    // 40 bytes: the receiver's 16 characters are the limit there.
    QTest::newRow("program, 9 Chinese") << u"edit program"_qs << nine << nine;
}

void TestDialogTyping::typingStopsWhereTheFieldIsFull()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Fixture f;
    std::unique_ptr<QDialog> d = f.open(kind);
    d->show();
    QLineEdit *name = edit(*d, "nameEdit");
    retype(name, typed);
    // Compared before OK is pressed, so the limit must act during typing and not only when the
    // record is stored.
    QCOMPARE(name->text(), kept);
    pressOk(*d);
    QCOMPARE(d->result(), int(QDialog::Accepted));

    // One cast fits the kind of the row; if none did, this would stay empty and the last
    // comparison would fail.
    QByteArray stored;
    if (auto *sat = qobject_cast<CDialogSatEdit *>(d.get()))
        stored = QByteArray(sat->m_satRecord.acName, sizeof sat->m_satRecord.acName);
    else if (auto *t = qobject_cast<DialogTpEdit *>(d.get()))
        stored = QByteArray(t->m_tpRecord.acName, sizeof t->m_tpRecord.acName);
    else if (auto *p = qobject_cast<CDialogProgEdit *>(d.get()))
        stored = QByteArray(p->m_progRecord.acName, sizeof p->m_progRecord.acName);
    // The size is passed along, so decoding covers the whole field even when the name fills it to
    // the last byte.
    QCOMPARE(gbk::decodeField(stored.constData(), std::size_t(stored.size())), kept);
}

// Creates the QApplication the widgets need and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDialogTyping)
#include "tst_dialogtyping.moc"
