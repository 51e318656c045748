// The satellite dialog, driven through its real widgets.

#include "dialogs/CDialogSatEdit.h"
#include "helpers/DialogTestUtil.h"
#include "helpers/FakePrompts.h"

#include <QGroupBox>
#include <QtTest>

using namespace dlgtest;

namespace {

// A C-band satellite that uses every bit: tone OFF, LNB power off, 12 V on, West, edited
// flag clear, motor DiSEqC 1.2; every reserved bit and byte set; valid bit clear.
SatRecord storedSat()
{
    // Value initialization zeroes the whole record, so a byte that is not set below is 0. The
    // packed bytes are written as raw hex instead of through setters, which ties the tests to the
    // real bit positions.
    SatRecord s{};
    // From the top bit down 0x99 is 10 0 1 1 0 01: motor mode in bits 6-7, edited flag in bit 5,
    // West in bit 4, 12 V in bit 3, LNB power in bit 2, tone in bits 0-1. The expected values of
    // u8Byte0 further down use the same layout.
    s.u8Byte0 = 0x99;            // tone 1, power 0, 12 V 1, West, edited 0, motor 2
    // The DiSEqC mode starts right above the two reserved bits, so this is 2 << 2 | 3.
    s.u8Byte1 = 0x0b;            // reserved bits 0-1 set, DiSEqC mode 2
    // The 1.1 port takes bits 0-3 and the 1.0 port bits 4-5: 0xc0 | 3 << 4 | 15. Both ports hold
    // their highest value.
    s.u8Byte2 = 0xff;            // reserved bits 6-7 set, 1.0 port 3, 1.1 port 15
    s.u8MotorPos = 200;
    setName(s.acName, "Astra 19.2E");
    s.au8Reserved21[0] = 0x21;
    s.au8Reserved21[1] = 0x22;
    s.au8Reserved21[2] = 0x23;
    // The field is unsigned but carries a two's complement number: 0x100000000 - 130 = 0xffffff7e.
    // The longitude box has to turn it back into -130.
    s.u32Longitude = 0xffffff7e; // -130
    s.u16LnbLowFreq = 5150;
    s.u16LnbHighFreq = 5750;
    // The LNB type starts at bit 4, so type 0 leaves the upper half empty; type 2 with the valid
    // bit set would make this 0x2f.
    s.u8Byte32 = 0x0e;           // valid 0, reserved bits 1-3 set, LNB type 0
    s.u8Reserved33 = 0x5a;
    s.u16SatIndex = 1;
    return s;
}

// Holds the objects that are passed to the dialog's constructor. A test declares it before the
// dialog, so it is destroyed after the dialog and outlives any reference kept there. Passing a
// record selects edit mode, passing null selects new mode.
struct Fixture
{
    std::unique_ptr<UserDb> db = makeDb();
    EditState es;
    FakePrompts prompts;

    // Edit mode on row 1 holding sat; row 0 holds something else.
    explicit Fixture(const SatRecord *sat = nullptr)
    {
        // New mode needs no satellite rows, so the database stays as makeDb() built it.
        if (!sat) {
            es.u8EditMode = EditMode::AddSat;
            return;
        }
        db->sats[0] = defaultSatRecord();
        db->sats[1] = *sat;
        // Two rows are in use, so row 1, which u32CurIndex names below, lies inside the count.
        db->counts.iNumNet = 2;
        es.u8EditMode = EditMode::EditSat;
        es.u32CurIndex = 1;
    }
};

// findChild searches the dialog's whole widget tree and matches both the type and the object name;
// it gives null when either differs. The name strings in these tests must therefore equal the
// object names set by the dialog.
template<typename W>
W *field(QDialog &d, const char *name)
{
    return d.findChild<W *>(QString::fromLatin1(name));
}

QLineEdit *edit(QDialog &d, const char *name) { return field<QLineEdit>(d, name); }
QComboBox *combo(QDialog &d, const char *name) { return field<QComboBox>(d, name); }

// Takes two hex digits per byte. A Chinese character is two bytes in GBK, so "d6d0b9fa" is 中国.
QByteArray gbkBytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot
// without that ending, which then runs once per row. Each run builds its own Fixture and dialog,
// so no edits carry over from one row to the next.
class TestDialogSatEdit : public QObject
{
    Q_OBJECT

private slots:
    void newModeShowsDefaultRecord()
    {
        Fixture f;
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        QCOMPARE(d.windowTitle(), QStringLiteral("Satellite"));
        QCOMPARE(edit(d, "nameEdit")->text(), QStringLiteral("New Satellite"));
        QCOMPARE(edit(d, "longitudeEdit")->text(), QStringLiteral("0"));
        QCOMPARE(combo(d, "westEastCombo")->currentText(), QStringLiteral("East"));
        QCOMPARE(combo(d, "motorModeCombo")->currentText(), QStringLiteral("Disable"));
        QCOMPARE(edit(d, "motorPosEdit")->text(), QStringLiteral("0"));
        QCOMPARE(combo(d, "lnbTypeCombo")->currentText(), QStringLiteral("LNB_TYPE_KUBAND"));
        // The default LNB type is Ku band, for which the 22 kHz list is cut down to AUTO. That one
        // entry sits at index 0 but stands for the value 2, so the entry's value and not its index
        // has to be stored.
        QCOMPARE(entryTexts(combo(d, "tone22kCombo")), QStringList{u"TONE22K_AUTO"_qs});
        QCOMPARE(entryValues(combo(d, "tone22kCombo")), QList<int>{2});
        QCOMPARE(combo(d, "tone22kCombo")->currentIndex(), 0);
        QCOMPARE(combo(d, "lnbPowerCombo")->currentText(), QStringLiteral("LNBPOWER_ON"));
        QCOMPARE(edit(d, "lnbLowFreqEdit")->text(), QStringLiteral("9750"));
        QCOMPARE(edit(d, "lnbHighFreqEdit")->text(), QStringLiteral("10600"));
        QCOMPARE(combo(d, "diseqcModeCombo")->currentText(), QStringLiteral("DISEQC_NONE"));
        QCOMPARE(combo(d, "diseqc10Combo")->currentText(), QStringLiteral("DisEqc_A"));
        QCOMPARE(combo(d, "diseqc11Combo")->currentText(), QStringLiteral("DisEqc_1"));
    }

    void newModeOkAtOnce()
    {
        Fixture f;
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        d.show();
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));

        SatRecord expected{};
        // Tone 2 | power 0x04 | edited 0x20 = 0x26. The tone becomes AUTO on OK although the user
        // touched nothing.
        expected.u8Byte0 = 0x26; // tone AUTO, power on, edited
        setName(expected.acName, "New Satellite");
        expected.u16LnbLowFreq = 9750;
        expected.u16LnbHighFreq = 10600;
        // LNB type 1 (Ku band) in the upper half and the valid bit: 1 << 4 | 1.
        expected.u8Byte32 = 0x11;
        QCOMPARE(hexOf(d.m_satRecord), hexOf(expected));
        QVERIFY(f.prompts.messages.isEmpty());
    }

    void editModeShowsStoredRecord()
    {
        const SatRecord sat = storedSat();
        Fixture f(&sat);
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        QCOMPARE(edit(d, "nameEdit")->text(), QStringLiteral("Astra 19.2E"));
        QCOMPARE(edit(d, "longitudeEdit")->text(), QStringLiteral("-130"));
        QCOMPARE(combo(d, "westEastCombo")->currentText(), QStringLiteral("West"));
        QCOMPARE(combo(d, "motorModeCombo")->currentText(), QStringLiteral("DiSEqC 1.2"));
        QCOMPARE(edit(d, "motorPosEdit")->text(), QStringLiteral("200"));
        QCOMPARE(combo(d, "lnbTypeCombo")->currentText(), QStringLiteral("LNB_TYPE_CBAND"));
        QCOMPARE(combo(d, "tone22kCombo")->currentText(), QStringLiteral("TONE22K_OFF"));
        QCOMPARE(combo(d, "lnbPowerCombo")->currentText(), QStringLiteral("LNBPOWER_OFF"));
        // This list is hidden and disabled for the user, yet it still has to show the stored bit.
        QCOMPARE(combo(d, "volt12Combo")->currentText(), QStringLiteral("TONEVolt12_ON"));
        QCOMPARE(edit(d, "lnbLowFreqEdit")->text(), QStringLiteral("5150"));
        QCOMPARE(edit(d, "lnbHighFreqEdit")->text(), QStringLiteral("5750"));
        QCOMPARE(combo(d, "diseqcModeCombo")->currentText(), QStringLiteral("DISEQC_10_11"));
        QCOMPARE(combo(d, "diseqc10Combo")->currentText(), QStringLiteral("DisEqc_D"));
        // The labels count from 1 and the stored ports from 0, so stored 15 appears as DisEqc_16.
        QCOMPARE(combo(d, "diseqc11Combo")->currentText(), QStringLiteral("DisEqc_16"));
    }

    void listEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("values");
        QStringList ports;
        QList<int> portValues;
        // Label i goes with value i - 1: DisEqc_1 stores 0 and DisEqc_16 stores 15, which just
        // fits the four bits of the port.
        for (int i = 1; i <= 16; ++i) {
            ports << QStringLiteral("DisEqc_%1").arg(i);
            portValues << i - 1;
        }
        QTest::newRow("LNB type")
            << u"lnbTypeCombo"_qs
            << QStringList{u"LNB_TYPE_CBAND"_qs, u"LNB_TYPE_KUBAND"_qs, u"LNB_TYPE_USER"_qs}
            << QList<int>{0, 1, 2};
        QTest::newRow("22K, not Ku band")
            << u"tone22kCombo"_qs
            << QStringList{u"TONE22K_ON"_qs, u"TONE22K_OFF"_qs, u"TONE22K_AUTO"_qs}
            << QList<int>{0, 1, 2};
        QTest::newRow("LNB power") << u"lnbPowerCombo"_qs
                                   << QStringList{u"LNBPOWER_OFF"_qs, u"LNBPOWER_ON"_qs}
                                   << QList<int>{0, 1};
        QTest::newRow("12 V") << u"volt12Combo"_qs
                              << QStringList{u"TONEVolt12_OFF"_qs, u"TONEVolt12_ON"_qs}
                              << QList<int>{0, 1};
        QTest::newRow("direction") << u"westEastCombo"_qs
                                   << QStringList{u"East"_qs, u"West"_qs} << QList<int>{0, 1};
        QTest::newRow("motor mode")
            << u"motorModeCombo"_qs << QStringList{u"Disable"_qs, u"USALS"_qs, u"DiSEqC 1.2"_qs}
            << QList<int>{0, 1, 2};
        QTest::newRow("DiSEqC mode")
            << u"diseqcModeCombo"_qs
            << QStringList{u"DISEQC_NONE"_qs, u"DISEQC_10"_qs, u"DISEQC_10_11"_qs}
            << QList<int>{0, 1, 2};
        QTest::newRow("DiSEqC 1.0")
            << u"diseqc10Combo"_qs
            << QStringList{u"DisEqc_A"_qs, u"DisEqc_B"_qs, u"DisEqc_C"_qs, u"DisEqc_D"_qs}
            << QList<int>{0, 1, 2, 3};
        QTest::newRow("DiSEqC 1.1") << u"diseqc11Combo"_qs << ports << portValues;
    }

    void listEntries()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, values);
        const SatRecord sat = storedSat(); // C band, so the 22K list is complete
        Fixture f(&sat);
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        auto *c = d.findChild<QComboBox *>(name);
        QVERIFY(c);
        QCOMPARE(entryTexts(c), texts);
        // The values attached to the entries are compared as well as the texts, because a list
        // with the right texts but shifted values would store the wrong number.
        QCOMPARE(entryValues(c), values);
    }

    // OK without any edit may change just two bits: 0x99 | 0x20 = 0xb9 for the edited flag and
    // 0x0e | 0x01 = 0x0f for the valid flag. The comparison covers the whole record, so a reserved
    // bit or byte that gets lost on the way fails it too.
    void okKeepsUneditedBitsAndSetsFlags()
    {
        const SatRecord sat = storedSat();
        Fixture f(&sat);
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        d.show();
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        SatRecord expected = sat;
        expected.u8Byte0 = 0xb9;  // edited flag set; 12 V still on
        expected.u8Byte32 = 0x0f; // valid set
        QCOMPARE(hexOf(d.m_satRecord), hexOf(expected));
    }

    void okStoresEveryField()
    {
        const SatRecord sat = storedSat();
        Fixture f(&sat);
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        d.show();
        retype(edit(d, "nameEdit"), QStringLiteral("Hotbird"));
        retype(edit(d, "longitudeEdit"), QStringLiteral("130"));
        // Direction and sign are independent: the direction is a bit of u8Byte0, and the longitude
        // keeps whatever sign was typed.
        choose(combo(d, "westEastCombo"), 0);
        choose(combo(d, "motorModeCombo"), 1);
        retype(edit(d, "motorPosEdit"), QStringLiteral("7"));
        // The LNB type must be chosen before the tone. The end of a type selection rebuilds the
        // tone list from the stored record, so in the reverse order the AUTO picked here would
        // fall back to the stored OFF and u8Byte0 would end as 0x6d.
        choose(combo(d, "lnbTypeCombo"), 2);
        choose(combo(d, "tone22kCombo"), 2);
        choose(combo(d, "lnbPowerCombo"), 1);
        retype(edit(d, "lnbLowFreqEdit"), QStringLiteral("9750"));
        retype(edit(d, "lnbHighFreqEdit"), QStringLiteral("65535"));
        choose(combo(d, "diseqcModeCombo"), 1);
        choose(combo(d, "diseqc10Combo"), 1);
        choose(combo(d, "diseqc11Combo"), 4);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));

        SatRecord expected = sat;
        // 2 | 0x04 | 0x08 | 0x20 | 1 << 6 = 0x6e. The 0x08 is the 12 V bit, which comes through
        // from the stored record.
        expected.u8Byte0 = 0x6e;  // tone 2, power on, 12 V kept, East, edited, USALS
        expected.u8Byte1 = 0x07;  // reserved bits kept, DiSEqC 1.0
        // 0xc0 | 1 << 4 | 4 = 0xd4. Port 5 is entry 4 and is stored as 4.
        expected.u8Byte2 = 0xd4;  // reserved bits kept, port B, port 5
        expected.u8MotorPos = 7;
        setName(expected.acName, "Hotbird");
        expected.u32Longitude = 130;
        expected.u16LnbLowFreq = 9750;
        expected.u16LnbHighFreq = 65535;
        expected.u8Byte32 = 0x2f; // LNB type 2, reserved bits kept, valid
        QCOMPARE(hexOf(d.m_satRecord), hexOf(expected));
    }

    // The 22 kHz list is rebuilt from the stored record on every end of an LNB type
    // selection. Steps: "type:N" ends a selection on LNB type entry N, "tone:N" picks tone
    // entry N.
    void toneFollowsLnbType_data()
    {
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<int>("storedType");
        // The two stored values are applied only in edit mode. In the rows for new mode they
        // merely state what the default record holds: Ku band with tone ON.
        QTest::addColumn<int>("storedTone");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("tones");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("storedToneAfterOk");
        const QStringList all{u"TONE22K_ON"_qs, u"TONE22K_OFF"_qs, u"TONE22K_AUTO"_qs};
        const QStringList autoOnly{u"TONE22K_AUTO"_qs};
        // The default record stores tone 0 even though new mode shows AUTO. Leaving Ku band brings
        // the full list back and selects that stored 0, not the AUTO that was on screen.
        QTest::newRow("new, to C band") << false << 1 << 0 << u"type:0"_qs << all
                                        << u"TONE22K_ON"_qs << 0;
        QTest::newRow("new, OK unchanged") << false << 1 << 0 << QString() << autoOnly
                                           << u"TONE22K_AUTO"_qs << 2;
        QTest::newRow("C band OFF, to Ku") << true << 0 << 1 << u"type:1"_qs << autoOnly
                                           << u"TONE22K_AUTO"_qs << 2;
        // The user picks ON, goes to Ku band and returns. The rebuilt list selects the stored OFF,
        // so the earlier pick is lost and 1 is stored.
        QTest::newRow("to Ku and back gives the stored tone")
            << true << 0 << 1 << u"tone:0 type:1 type:0"_qs << all << u"TONE22K_OFF"_qs << 1;
        // The type does not change here, yet the picked AUTO is still replaced by the stored OFF.
        // The rebuild therefore has to hang on the end of a selection and not on a change of
        // index.
        QTest::newRow("same type again gives the stored tone")
            << true << 0 << 1 << u"tone:2 type:0"_qs << all << u"TONE22K_OFF"_qs << 1;
        // A Ku band record that holds tone 0 is rewritten to 2 by a plain OK, since AUTO is the
        // one entry offered.
        QTest::newRow("Ku stored with tone ON, OK unchanged")
            << true << 1 << 0 << QString() << autoOnly << u"TONE22K_AUTO"_qs << 2;
        QTest::newRow("Ku stored with tone ON, to user type")
            << true << 1 << 0 << u"type:2"_qs << all << u"TONE22K_ON"_qs << 0;
        // Tone 3 fits the two bits but has no entry. The rebuilt list then has no selection and an
        // empty text, and OK must leave the 3 in place.
        QTest::newRow("stored tone without entry is kept")
            << true << 0 << 3 << u"type:2"_qs << all << QString() << 3;
    }

    void toneFollowsLnbType()
    {
        QFETCH(bool, editMode);
        QFETCH(int, storedType);
        QFETCH(int, storedTone);
        QFETCH(QString, steps);
        QFETCH(QStringList, tones);
        QFETCH(QString, selected);
        QFETCH(int, storedToneAfterOk);
        SatRecord sat = storedSat();
        // The setters change just their own bits, so the rest of the record keeps the pattern from
        // storedSat().
        sat.setLnbType(storedType);
        sat.setTone22K(storedTone);
        Fixture f(editMode ? &sat : nullptr);
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        d.show();
        // SkipEmptyParts makes an empty step string give no steps. Without it the split would
        // yield one empty part, and parts[1] below would be out of range.
        for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
            const QStringList parts = step.split(u':');
            choose(combo(d, parts[0] == u"type" ? "lnbTypeCombo" : "tone22kCombo"),
                   parts[1].toInt());
        }
        QComboBox *tone = combo(d, "tone22kCombo");
        QCOMPARE(entryTexts(tone), tones);
        QCOMPARE(tone->currentText(), selected);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(int(d.m_satRecord.u8Tone22K()), storedToneAfterOk);
    }

    // Values that the lists have no entry for show as no selection and come back as
    // stored; the other fields still take what the user chose.
    void listWithoutEntryKeepsStoredValue()
    {
        // Each value fits its bit field but lies past the end of its list: the LNB type, motor
        // mode and tone lists end at 2, and so does the DiSEqC mode list.
        SatRecord sat = storedSat();
        sat.setLnbType(3);
        sat.setMotorMode(3);
        sat.setTone22K(3);
        sat.setDiseqcMode(5);
        Fixture f(&sat);
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        d.show();
        for (const char *name : {"lnbTypeCombo", "motorModeCombo", "tone22kCombo",
                                 "diseqcModeCombo"})
            QVERIFY2(combo(d, name)->currentIndex() == -1, name);
        // Power shares u8Byte0 with the motor mode and the tone, both of which have no selection
        // here. Setting its bit must not disturb the two neighbours, which stay at 3.
        choose(combo(d, "lnbPowerCombo"), 1);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(int(d.m_satRecord.u8LnbType()), 3);
        QCOMPARE(int(d.m_satRecord.u8MotorMode()), 3);
        QCOMPARE(int(d.m_satRecord.u8Tone22K()), 3);
        QCOMPARE(int(d.m_satRecord.u8DiseqcMode()), 5);
        QCOMPARE(int(d.m_satRecord.u8LnbPower()), 1);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        // A 64-bit column keeps the marker -1 apart from a stored 0xffffffff, which is 4294967295
        // here. A typed "-1" is accepted and is not the marker.
        QTest::addColumn<qint64>("stored");  // -1: refused
        QTest::addColumn<QString>("message");
        // The longitude range joins the signed and the unsigned 32-bit ranges, so each bit pattern
        // can be entered. Each message starts with the label of its field, as checked in
        // layoutAndKeyboard().
        const QString lon = u"Longtitude must be a whole number from -2147483648 to 4294967295."_qs;
        const QString pos = u"Position must be a whole number from 0 to 255."_qs;
        const QString low = u"LNB Low Freq must be a whole number from 0 to 65535."_qs;
        const QString high = u"LNB High Freq must be a whole number from 0 to 65535."_qs;
        QTest::newRow("longitude -1") << u"longitudeEdit"_qs << u"-1"_qs
                                      << qint64(0xffffffff) << QString();
        // The lowest accepted number is stored as its two's complement, 0x80000000; the row
        // "longitude below" goes one further and is refused.
        QTest::newRow("longitude lowest")
            << u"longitudeEdit"_qs << u"-2147483648"_qs << qint64(0x80000000) << QString();
        QTest::newRow("longitude highest")
            << u"longitudeEdit"_qs << u"4294967295"_qs << qint64(0xffffffff) << QString();
        // Spaces around the number and a leading plus sign are accepted.
        QTest::newRow("longitude spaces and plus")
            << u"longitudeEdit"_qs << u" +192 "_qs << qint64(192) << QString();
        QTest::newRow("longitude above") << u"longitudeEdit"_qs << u"4294967296"_qs
                                         << qint64(-1) << lon;
        QTest::newRow("longitude below") << u"longitudeEdit"_qs << u"-2147483649"_qs
                                         << qint64(-1) << lon;
        QTest::newRow("position 255") << u"motorPosEdit"_qs << u"255"_qs << qint64(255)
                                      << QString();
        // 300 must be refused and not cut to eight bits, which would store 44.
        QTest::newRow("position 300") << u"motorPosEdit"_qs << u"300"_qs << qint64(-1) << pos;
        QTest::newRow("position -1") << u"motorPosEdit"_qs << u"-1"_qs << qint64(-1) << pos;
        QTest::newRow("low 70000") << u"lnbLowFreqEdit"_qs << u"70000"_qs << qint64(-1) << low;
        QTest::newRow("low abc") << u"lnbLowFreqEdit"_qs << u"abc"_qs << qint64(-1) << low;
        // An empty box is an error; it does not count as 0.
        QTest::newRow("low empty") << u"lnbLowFreqEdit"_qs << QString() << qint64(-1) << low;
        QTest::newRow("high hex") << u"lnbHighFreqEdit"_qs << u"0x1F"_qs << qint64(-1) << high;
        QTest::newRow("high trailing") << u"lnbHighFreqEdit"_qs << u"12x"_qs << qint64(-1)
                                       << high;
        // Sixteen digits are far beyond 32 bits, so the parser must notice the excess and not wrap
        // around into the range.
        QTest::newRow("high huge") << u"lnbHighFreqEdit"_qs << u"9999999999999999"_qs
                                   << qint64(-1) << high;
        QTest::newRow("high 65535") << u"lnbHighFreqEdit"_qs << u"65535"_qs << qint64(65535)
                                    << QString();
    }

    void numbers()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(qint64, stored);
        QFETCH(QString, message);
        const SatRecord sat = storedSat();
        Fixture f(&sat);
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        d.show();
        auto *e = d.findChild<QLineEdit *>(name);
        retype(e, typed);
        pressOk(d);

        // A refused number gives exactly one message, and the dialog stays open with the focus in
        // the offending box so that the user can correct it.
        if (stored < 0) {
            QCOMPARE(f.prompts.messages.size(), 1);
            QCOMPARE(f.prompts.messages[0].caption, QStringLiteral("Notice"));
            QCOMPARE(f.prompts.messages[0].text, message);
            QVERIFY(d.isVisible());
            QVERIFY(d.result() != QDialog::Accepted);
            // focusWidget() of the dialog names its focused child even when the window is not
            // active, so the check does not depend on the desktop giving the window the focus.
            QCOMPARE(d.focusWidget(), static_cast<QWidget *>(e));
            // A refusal must leave the record whole: no other field is written, and the edited and
            // valid flags stay clear.
            QCOMPARE(hexOf(d.m_satRecord), hexOf(sat));
            return;
        }
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const SatRecord &r = d.m_satRecord;
        // The stored field is widened from its unsigned type, so 0xffffffff compares as 4294967295
        // and not as -1.
        const qint64 got = name == u"longitudeEdit" ? qint64(r.u32Longitude)
                           : name == u"motorPosEdit" ? qint64(r.u8MotorPos)
                           : name == u"lnbLowFreqEdit" ? qint64(r.u16LnbLowFreq)
                                                        : qint64(r.u16LnbHighFreq);
        QCOMPARE(got, stored);
    }

    // "-1" and "4294967295" are both accepted and store the same bits, so the sign cannot be
    // recovered from the record. The box settles on the signed form: whoever typed 4294967295 sees
    // -1 next time.
    void storedNegativeLongitudeShownSigned()
    {
        SatRecord sat = storedSat();
        sat.u32Longitude = 0xffffffff;
        Fixture f(&sat);
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        QCOMPARE(edit(d, "longitudeEdit")->text(), QStringLiteral("-1"));
    }

    void typedNameIsCutToField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("bytes"); // all 17 bytes of the field
        // Nine characters would need 18 bytes. Eight take 16, and the last byte is the terminator.
        QTest::newRow("9 Chinese characters keep 8")
            << u"中国中国中国中国中"_qs
            << gbkBytes("d6d0b9fad6d0b9fad6d0b9fad6d0b9fa00");
        // 1 + 8 * 2 = 17 bytes, so the name fills the field and no terminator is stored.
        QTest::newRow("A and 8 Chinese characters fill the field")
            << u"A中国中国中国中国"_qs << gbkBytes("41d6d0b9fad6d0b9fad6d0b9fad6d0b9fa");
        // 2 + 8 * 2 = 18 bytes is one too many. The cut goes back to a character boundary, 2 + 7 *
        // 2 = 16, and the byte left over is zero.
        QTest::newRow("AB and 8 Chinese characters keep 7, never half of one")
            << u"AB中国中国中国中国"_qs << gbkBytes("4142d6d0b9fad6d0b9fad6d0b9fad6d000");
        // The box stops at 16 characters although 17 single-byte ones would fit the field. The
        // length is passed to QByteArray because the expected bytes include the final zero.
        QTest::newRow("typing stops at 16 characters")
            << u"ABCDEFGHIJKLMNOPQ"_qs << QByteArray("ABCDEFGHIJKLMNOP\0", 17);
    }

    void typedNameIsCutToField()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, bytes);
        Fixture f;
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        d.show();
        retype(edit(d, "nameEdit"), typed);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The length is given explicitly because a full field has no terminator to stop at. Hex
        // makes a mismatch readable.
        QCOMPARE(QByteArray(d.m_satRecord.acName, 17).toHex(' '), bytes.toHex(' '));
    }

    // Names that cannot be typed again (too long, not GBK) survive an OK that leaves the
    // name box alone; once edited, the typed text counts.
    void storedNameKeptUnlessEdited_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");   // null: not checked
        QTest::addColumn<QString>("newText"); // null: the box is left alone
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray full("ABCDEFGHIJKLMNOPQ", 17);
        // The literal is split because a hex escape takes in all hex digits that follow, and the C
        // and D would otherwise become part of \xff.
        const QByteArray invalid("AB\xfe\x30\xff" "CD", 7);
        // The stored name is shown with all 17 characters even though typing stops at 16; cutting
        // it for display would lose the last one on OK.
        QTest::newRow("17 characters shown whole and kept")
            << full << u"ABCDEFGHIJKLMNOPQ"_qs << QString() << full;
        QTest::newRow("17 characters, one deleted")
            << full << QString() << u"ABCDEFGHIJKLMNOP"_qs
            << QByteArray("ABCDEFGHIJKLMNOP\0", 17);
        // Decoding and encoding these bytes again could not be relied on to give them back, so an
        // untouched box must leave the stored bytes alone.
        QTest::newRow("not GBK, kept byte for byte")
            << invalid << QString() << QString() << invalid + QByteArray(10, '\0');
        QTest::newRow("not GBK, replaced by typing")
            << invalid << QString() << u"Sky"_qs << QByteArray("Sky") + QByteArray(14, '\0');
        QTest::newRow("Chinese kept")
            << gbkBytes("d6d0b9facec0d0c7") << u"中国卫星"_qs << QString()
            << gbkBytes("d6d0b9facec0d0c7") + QByteArray(9, '\0');
    }

    void storedNameKeptUnlessEdited()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QString, newText);
        QFETCH(QByteArray, bytes);
        SatRecord sat = storedSat();
        setName(sat.acName, std::string_view(stored.constData(), stored.size()));
        Fixture f(&sat);
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        d.show();
        QLineEdit *name = edit(d, "nameEdit");
        if (!shown.isNull())
            QCOMPARE(name->text(), shown);
        if (!newText.isNull()) {
            // A new text that is one character shorter is reached with a real Backspace, so a
            // single small edit has to count as an edit: 17 characters become 16. Other texts
            // replace the content as a whole.
            if (newText.size() == name->text().size() - 1) {
                // Moves the cursor to the end and drops any selection. Backspace on selected text
                // would delete all of it instead of one character.
                name->end(false);
                QTest::keyClick(name, Qt::Key_Backspace);
                QCOMPARE(name->text(), newText);
            } else {
                retype(name, newText);
            }
        }
        pressOk(d);
        QCOMPARE(QByteArray(d.m_satRecord.acName, 17).toHex(' '), bytes.toHex(' '));
    }

    void layoutAndKeyboard()
    {
        Fixture f;
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        d.show();
        QStringList groups;
        for (const QGroupBox *g : d.findChildren<QGroupBox *>())
            groups << g->title();
        QCOMPARE(groups, (QStringList{u"Satellite setting"_qs, u"Motor Setting"_qs,
                                      u"Antenna Setting"_qs}));
        const QString problem = checkFieldLabels(
            d, {{u"nameEdit"_qs, u"Name"_qs},
                {u"longitudeEdit"_qs, u"Longtitude"_qs},
                {u"westEastCombo"_qs, u"Position East/West"_qs},
                {u"motorModeCombo"_qs, u"Motor mode"_qs},
                {u"motorPosEdit"_qs, u"Position"_qs},
                {u"lnbTypeCombo"_qs, u"LNB TYPE"_qs},
                {u"tone22kCombo"_qs, u"22K"_qs},
                {u"lnbPowerCombo"_qs, u"LNB Power"_qs},
                {u"lnbLowFreqEdit"_qs, u"LNB Low Freq"_qs},
                {u"lnbHighFreqEdit"_qs, u"LNB High Freq"_qs},
                {u"diseqcModeCombo"_qs, u"DiSEqC Mode"_qs},
                {u"diseqc10Combo"_qs, u"DiSEqC1.0"_qs},
                {u"diseqc11Combo"_qs, u"DiSEqC1.1"_qs}});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(edit(d, "nameEdit")->maxLength(), 16);
        QCOMPARE(edit(d, "longitudeEdit")->maxLength(), 32);
        QCOMPARE(edit(d, "motorPosEdit")->maxLength(), 8);
        QCOMPARE(edit(d, "lnbLowFreqEdit")->maxLength(), 16);

        // The 12 V list and its label are there but out of the user's reach.
        QComboBox *volt12 = combo(d, "volt12Combo");
        // The dialog is already shown, so isHidden() is true only for a widget that was hidden
        // itself. The list stays in the dialog because it carries the stored 12 V bit.
        QVERIFY(volt12->isHidden());
        QVERIFY(!volt12->isEnabled());
        // The label has no object name to look for here, so it is recognized by its buddy.
        for (const QLabel *l : d.findChildren<QLabel *>())
            if (l->buddy() == volt12)
                QVERIFY(l->isHidden());

        QVERIFY(okButton(d)->isDefault());
        // QLineEdit passes Return on to the dialog, which clicks its default button. This takes
        // the same path as a click on OK, including the checks of the fields.
        QTest::keyClick(edit(d, "lnbLowFreqEdit"), Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void escapeCancels()
    {
        const SatRecord sat = storedSat();
        Fixture f(&sat);
        CDialogSatEdit d(*f.db, f.es, f.prompts);
        d.show();
        retype(edit(d, "nameEdit"), QStringLiteral("Changed"));
        QTest::keyClick(edit(d, "nameEdit"), Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // A dialog that was never closed also reports Rejected, so the visibility proves that
        // Escape really ended it.
        QVERIFY(!d.isVisible());
        // Typed text reaches the record only through OK, so the changed name is not found in it.
        QCOMPARE(hexOf(d.m_satRecord), hexOf(sat));
    }
};

// Provides main() with the application object that widgets need. The moc include has to follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDialogSatEdit)
#include "tst_dialogsatedit.moc"
