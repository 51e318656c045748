// The transponder dialog, driven through its real widgets.

#include "dialogs/DialogTpEdit.h"
#include "helpers/DialogTestUtil.h"
#include "helpers/FakePrompts.h"

#include <QtTest>

using namespace dlgtest;

namespace {

// Three satellites (one with a Chinese name) and transponders whose indexes are not
// their rows, as after deletes and moves.
struct Fixture
{
    std::unique_ptr<UserDb> db = makeDb();
    EditState es;
    FakePrompts prompts;

    Fixture()
    {
        // Names are stored in GBK, so 中国 is spelled as its four bytes.
        const std::string_view satNames[] = {"Astra", "\xd6\xd0\xb9\xfa", "Hotbird"};
        for (int i = 0; i < 3; ++i) {
            db->sats[i] = defaultSatRecord();
            setName(db->sats[i].acName, satNames[i]);
            // The satellites' indexes equal their rows, unlike those of the transponders, so an
            // expected list entry can be read directly as a satellite index.
            db->sats[i].u16SatIndex = static_cast<uint16_t>(i);
        }
        db->counts.iNumNet = 3;
        db->tps[0] = tp("TP-A", 0, 0, 11778, 27500, 1);
        db->tps[1] = tp("TP-B", 1, 2, 10971, 29700, 0);
        // Index 7 sits in row 2. Code that took the index for a row would read past the four
        // transponders in use.
        db->tps[2] = tp("TP-C", 7, 1, 12012, 30000, 3);
        db->tps[3] = tp("Orphan", 4, 9, 3800, 4000, 0); // its satellite is gone
        db->counts.iNumTp = 4;
        // TP-C carries values in the bytes that no field edits.
        TpRecord &c = db->tps[2];
        // The explicit length of 9 carries the bytes behind the terminator into the record. They
        // are not part of the name and have to be gone after OK.
        setName(c.acName, std::string_view("TP-C\0junk", 9));
        c.u8Fec = 5;
        c.u8Reserved26 = 0x77;
        c.u8Valid = 0x03;
        c.u16EmmPid = 0x1fff;
        c.u16NetId = 318;
        c.au8Reserved32[0] = 1;
        c.au8Reserved32[3] = 4;
        // The counter is wider than the 16-bit index of a transponder, so a new one gets 0x10005 &
        // 0xffff = 5.
        es.u32NextTpId = 0x10005;
    }

    // Takes the transponder's index, not its row: editTp(7) opens TP-C.
    void editTp(int tpIndex)
    {
        es.u8EditMode = EditMode::EditTp;
        es.u32CurIndex = static_cast<uint32_t>(tpIndex);
    }
    // Here the index does not choose a record to edit; it names the transponder whose satellite
    // the new one should start with.
    void newTp(uint32_t curIndex)
    {
        es.u8EditMode = EditMode::AddTp;
        es.u32CurIndex = curIndex;
    }
};

QLineEdit *edit(QDialog &d, const char *name)
{
    return d.findChild<QLineEdit *>(QString::fromLatin1(name));
}
QComboBox *combo(QDialog &d, const char *name)
{
    return d.findChild<QComboBox *>(QString::fromLatin1(name));
}

} // namespace

class TestDialogTpEdit : public QObject
{
    Q_OBJECT

private slots:
    void newModeShowsDefaultRecord()
    {
        Fixture f;
        // No transponder has index 99, so the satellite list falls back to its first entry.
        f.newTp(99);
        DialogTpEdit d(*f.db, f.es, f.prompts);
        QCOMPARE(d.windowTitle(), QStringLiteral("Transponder"));
        QCOMPARE(edit(d, "tpIndexEdit")->text(), QStringLiteral("5")); // low 16 bits
        QVERIFY(edit(d, "tpIndexEdit")->isReadOnly());
        QCOMPARE(edit(d, "nameEdit")->text(), QStringLiteral("New Tp"));
        QCOMPARE(edit(d, "freqEdit")->text(), QStringLiteral("0"));
        QCOMPARE(edit(d, "symbolRateEdit")->text(), QStringLiteral("0"));
        QCOMPARE(combo(d, "polCombo")->currentText(), QStringLiteral("Vertical"));
        QCOMPARE(edit(d, "fecEdit")->text(), QStringLiteral("0"));
        QCOMPARE(edit(d, "emmPidEdit")->text(), QStringLiteral("0"));
        QCOMPARE(edit(d, "netIdEdit")->text(), QStringLiteral("0"));

        QComboBox *sats = combo(d, "satCombo");
        QCOMPARE(entryTexts(sats), (QStringList{u"Astra"_qs, u"中国"_qs, u"Hotbird"_qs}));
        QCOMPARE(entryValues(sats), (QList<int>{0, 1, 2}));
        QCOMPARE(sats->currentIndex(), 0);
        QComboBox *pol = combo(d, "polCombo");
        QCOMPARE(entryTexts(pol), (QStringList{u"Vertical"_qs, u"Horizontal"_qs,
                                               u"Left_circular"_qs, u"Right_circular"_qs}));
        QCOMPARE(entryValues(pol), (QList<int>{0, 1, 2, 3}));
    }

    // New mode reads u32CurIndex as a TP index and preselects that transponder's
    // satellite when both exist.
    void newModeSatellitePreselection_data()
    {
        QTest::addColumn<uint>("curIndex");
        QTest::addColumn<int>("selected");
        // Index 1 is TP-B, which belongs to satellite 2.
        QTest::newRow("transponder of the third satellite") << 1u << 2;
        // Index 7 is TP-C in row 2, which belongs to satellite 1.
        QTest::newRow("index that is not the row") << 7u << 1;
        QTest::newRow("no such transponder") << 99u << 0;
        // Index 4 is found, but its satellite 9 is not in the list, so the first entry is
        // selected.
        QTest::newRow("satellite of the transponder is gone") << 4u << 0;
        // Cut to 16 bits this would be 1 and would select the satellite of TP-B. Expecting entry 0
        // requires a comparison at full width.
        QTest::newRow("beyond 16 bits") << 0x10001u << 0;
    }

    void newModeSatellitePreselection()
    {
        QFETCH(uint, curIndex);
        QFETCH(int, selected);
        Fixture f;
        f.newTp(curIndex);
        DialogTpEdit d(*f.db, f.es, f.prompts);
        QCOMPARE(combo(d, "satCombo")->currentIndex(), selected);
    }

    // The satellite comes from TP-B and the index from the counter. Apart from these, the name and
    // the valid byte, the new record is all zero.
    void newModeOkAtOnce()
    {
        Fixture f;
        f.newTp(1);
        DialogTpEdit d(*f.db, f.es, f.prompts);
        d.show();
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        TpRecord expected{};
        setName(expected.acName, "New Tp");
        expected.u16TpIndex = 5;
        expected.u16SatIndex = 2;
        expected.u8Valid = 1;
        QCOMPARE(hexOf(d.m_tpRecord), hexOf(expected));
    }

    // The call reports whether the satellite is in the list. A failed call must leave the earlier
    // selection alone, and OK stores a selection made this way like one made by the user.
    void selectSatellite()
    {
        Fixture f;
        f.newTp(99);
        DialogTpEdit d(*f.db, f.es, f.prompts);
        QVERIFY(d.selectSatellite(2));
        QCOMPARE(combo(d, "satCombo")->currentIndex(), 2);
        QVERIFY(!d.selectSatellite(3));
        QCOMPARE(combo(d, "satCombo")->currentIndex(), 2);
        d.show();
        pressOk(d);
        QCOMPARE(d.m_tpRecord.u16SatIndex, uint16_t(2));
    }

    // Opens the record with the unusual bytes, so that OK shows which are kept and which are
    // normalized. Unlike the satellite dialog, which keeps reserved bits, this one clears them.
    void editOkWithoutChanges()
    {
        Fixture f;
        f.editTp(7);
        DialogTpEdit d(*f.db, f.es, f.prompts);
        QCOMPARE(edit(d, "tpIndexEdit")->text(), QStringLiteral("7"));
        QCOMPARE(edit(d, "nameEdit")->text(), QStringLiteral("TP-C"));
        QCOMPARE(combo(d, "satCombo")->currentText(), QStringLiteral("中国"));
        QCOMPARE(edit(d, "freqEdit")->text(), QStringLiteral("12012"));
        QCOMPARE(edit(d, "symbolRateEdit")->text(), QStringLiteral("30000"));
        QCOMPARE(combo(d, "polCombo")->currentText(), QStringLiteral("Right_circular"));
        QCOMPARE(edit(d, "fecEdit")->text(), QStringLiteral("5"));
        QCOMPARE(edit(d, "emmPidEdit")->text(), QStringLiteral("8191"));
        QCOMPARE(edit(d, "netIdEdit")->text(), QStringLiteral("318"));
        d.show();
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));

        // Fields as stored; the name zero padded; reserved bytes cleared; valid is 1.
        TpRecord expected = f.db->tps[2];
        // Removes the bytes behind the terminator, which came along with the copy of the stored
        // record.
        setName(expected.acName, "TP-C");
        expected.u8Reserved26 = 0;
        // The whole byte is set, so the stored 0x03 becomes 1 and its second bit is dropped.
        expected.u8Valid = 1;
        std::memset(expected.au8Reserved32, 0, 4);
        QCOMPARE(hexOf(d.m_tpRecord), hexOf(expected));
    }

    void editStoresEveryField()
    {
        Fixture f;
        f.editTp(0);
        DialogTpEdit d(*f.db, f.es, f.prompts);
        d.show();
        retype(edit(d, "nameEdit"), QStringLiteral("Moved"));
        choose(combo(d, "satCombo"), 2);
        retype(edit(d, "freqEdit"), QStringLiteral("65535"));
        // The spaces around the number are ignored. The other numbers include the highest accepted
        // values, 65535 for a 16-bit field and 255 for the FEC byte.
        retype(edit(d, "symbolRateEdit"), QStringLiteral(" 22000 "));
        choose(combo(d, "polCombo"), 2);
        retype(edit(d, "fecEdit"), QStringLiteral("255"));
        retype(edit(d, "emmPidEdit"), QStringLiteral("100"));
        retype(edit(d, "netIdEdit"), QStringLiteral("1"));
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        TpRecord expected = tp("Moved", 0, 2, 65535, 22000, 2);
        expected.u8Fec = 255;
        expected.u16EmmPid = 100;
        expected.u16NetId = 1;
        QCOMPARE(hexOf(d.m_tpRecord), hexOf(expected));
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("frequency 70000")
            << u"freqEdit"_qs << u"70000"_qs
            << u"Frequency must be a whole number from 0 to 65535."_qs;
        QTest::newRow("symbol rate x") << u"symbolRateEdit"_qs << u"x"_qs
                                       << u"Symbol rate must be a whole number from 0 to 65535."_qs;
        // FEC is a single byte, so its limit is 255 while the other boxes go up to 65535.
        QTest::newRow("FEC 300") << u"fecEdit"_qs << u"300"_qs
                                 << u"FEC must be a whole number from 0 to 255."_qs;
        QTest::newRow("EMM PID -1") << u"emmPidEdit"_qs << u"-1"_qs
                                    << u"EMMPID must be a whole number from 0 to 65535."_qs;
        // An empty box is refused instead of being read as 0.
        QTest::newRow("network id empty") << u"netIdEdit"_qs << QString()
                                          << u"NetID must be a whole number from 0 to 65535."_qs;
    }

    void numbers()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Fixture f;
        f.editTp(0);
        DialogTpEdit d(*f.db, f.es, f.prompts);
        d.show();
        auto *e = d.findChild<QLineEdit *>(name);
        retype(e, typed);
        pressOk(d);
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages[0].caption, QStringLiteral("Notice"));
        QCOMPARE(f.prompts.messages[0].text, message);
        QVERIFY(d.isVisible());
        QVERIFY(d.result() != QDialog::Accepted);
        QCOMPARE(d.focusWidget(), static_cast<QWidget *>(e));
        // The result record is still all zero although a stored transponder is open: this dialog
        // fills it only when OK succeeds, whereas the satellite dialog holds the stored record
        // from the start.
        QCOMPARE(hexOf(d.m_tpRecord), hexOf(TpRecord{}));
    }

    void noSatelliteRefusesOk()
    {
        Fixture f;
        // The satellite rows still hold data, so the list has to follow the count. Transponder 0
        // exists, but its satellite is no longer among those counted.
        f.db->counts.iNumNet = 0;
        f.newTp(0);
        DialogTpEdit d(*f.db, f.es, f.prompts);
        d.show();
        QComboBox *sats = combo(d, "satCombo");
        QCOMPARE(sats->count(), 0);
        // A transponder needs a satellite, so OK is refused with a message, and the focus goes to
        // the empty list.
        pressOk(d);
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages[0].caption, QStringLiteral("Notice"));
        QVERIFY(f.prompts.messages[0].text.contains(u"no satellite"));
        QVERIFY(d.isVisible());
        QCOMPARE(d.focusWidget(), static_cast<QWidget *>(sats));
    }

    void polarizationWithoutEntryKept()
    {
        Fixture f;
        // The list ends at 3, so 6 has no entry. It shows as no selection, and OK must write the
        // stored 6 back and not the -1 of the empty selection.
        f.db->tps[0].u8Pol = 6;
        f.editTp(0);
        DialogTpEdit d(*f.db, f.es, f.prompts);
        d.show();
        QCOMPARE(combo(d, "polCombo")->currentIndex(), -1);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(int(d.m_tpRecord.u8Pol), 6);
    }

    void names_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed"); // null: the box is left alone
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray sixteen("ABCDEFGHIJKLMNOP");
        const QByteArray invalid("\xfe\x30\xff" "X");
        // This field has 16 bytes, one fewer than the satellite's name, so a name of 16 letters
        // fills it and has no terminator.
        QTest::newRow("16 characters, no terminator")
            << sixteen << u"ABCDEFGHIJKLMNOP"_qs << QString() << sixteen;
        QTest::newRow("16 characters typed") << QByteArray("TP") << u"TP"_qs
                                             << u"ABCDEFGHIJKLMNOP"_qs << sixteen;
        // 1 + 8 * 2 = 17 bytes is one too many. Seven Chinese characters make 15, and the last
        // byte stays zero instead of taking half a character.
        QTest::newRow("A and 8 Chinese characters keep 7")
            << QByteArray("TP") << u"TP"_qs << u"A中国中国中国中国"_qs
            << QByteArray::fromHex("41d6d0b9fad6d0b9fad6d0b9fad6d000");
        // The box already stops at 16 characters, but nine Chinese ones need 18 bytes, so the byte
        // limit decides: eight fill the field exactly.
        QTest::newRow("9 Chinese characters keep 8")
            << QByteArray("TP") << u"TP"_qs << u"中国中国中国中国中"_qs
            << QByteArray::fromHex("d6d0b9fad6d0b9fad6d0b9fad6d0b9fa");
        // These bytes are no valid GBK text, so they survive only if an untouched box leads to the
        // stored bytes being reused.
        QTest::newRow("not GBK, kept") << invalid << QString() << QString()
                                       << invalid + QByteArray(12, '\0');
    }

    void names()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QByteArray, bytes);
        Fixture f;
        setName(f.db->tps[0].acName, std::string_view(stored.constData(), stored.size()));
        f.editTp(0);
        DialogTpEdit d(*f.db, f.es, f.prompts);
        d.show();
        if (!shown.isNull())
            QCOMPARE(edit(d, "nameEdit")->text(), shown);
        if (!typed.isNull())
            retype(edit(d, "nameEdit"), typed);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Reads all 16 bytes by length, since a full name has no terminator.
        QCOMPARE(QByteArray(d.m_tpRecord.acName, 16).toHex(' '), bytes.toHex(' '));
    }

    void layoutAndKeyboard()
    {
        Fixture f;
        f.editTp(0);
        DialogTpEdit d(*f.db, f.es, f.prompts);
        // The dialog has to be shown first: the positions compared below are set when the layout
        // runs.
        d.show();
        const QString problem = checkFieldLabels(d, {{u"tpIndexEdit"_qs, u"TP Index"_qs},
                                                     {u"nameEdit"_qs, u"Name"_qs},
                                                     {u"satCombo"_qs, u"Sat index"_qs},
                                                     {u"freqEdit"_qs, u"Frequency"_qs},
                                                     {u"symbolRateEdit"_qs, u"Symbol rate"_qs},
                                                     {u"polCombo"_qs, u"Polarization"_qs},
                                                     {u"fecEdit"_qs, u"FEC"_qs},
                                                     {u"emmPidEdit"_qs, u"EMMPID"_qs},
                                                     {u"netIdEdit"_qs, u"NetID"_qs}});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Left column beside the right one.
        QVERIFY(edit(d, "symbolRateEdit")->x() < combo(d, "polCombo")->x());
        QCOMPARE(edit(d, "nameEdit")->maxLength(), 16);
        QCOMPARE(edit(d, "freqEdit")->maxLength(), 32);

        // Escape closes the dialog without any prompt, so cancelling asks for no confirmation.
        QTest::keyClick(edit(d, "fecEdit"), Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(f.prompts.messages.isEmpty());
    }
};

// Supplies main() with the application object for the widgets; the moc include after it is needed
// because the test class lives in this source file.
QTEST_MAIN(TestDialogTpEdit)
#include "tst_dialogtpedit.moc"
