// The program dialog, driven through its real widgets.

#include "dialogs/CDialogProgEdit.h"
#include "dialogs/TpPicker.h"
#include "helpers/DialogTestUtil.h"
#include "helpers/FakePrompts.h"

#include <QTreeWidget>
#include <QtTest>

using namespace dlgtest;

namespace {

// A TV program that uses every field, reserved bytes included.
ProgRecord tvProgram()
{
    // Starts from all zeros, so bytes not set below have a known value when whole records are
    // compared.
    ProgRecord p{};
    p.u8Valid = 1;
    p.u8ProgType = kProgTypeTv;
    // The length 9 is given by hand because a plain literal would stop at the zero byte: 4
    // letters, the zero and 4 bytes of junk. The dialog must show only "CCTV" and clear the rest
    // when it stores.
    setName(p.acName, std::string_view("CCTV\0junk", 9));
    p.u16ProgIndex = 0;
    p.u16TpIndex = 0;
    p.u16ServiceId = 101;
    p.u16TsId = 102;
    p.u16OrigNetId = 103;
    // All bits set; the dialog shows this as the signed number -1 and must store it back
    // unchanged.
    p.u32ServiceType = 0xffffffff;
    // Shown in decimal, as 8191.
    p.u16VideoPid = 0x1fff;
    p.u16Audio1Pid = 201;
    p.u16Audio2Pid = 202;
    p.u16PcrPid = 203;
    // The largest value a 16-bit field can hold.
    p.u16PmtPid = 65535;
    p.u16CaSystemId = 0x0b00;
    p.u16SatIndex = 0;
    // Each reserved byte gets its own value, 0x58 to 0x5d in the first block for example, so a
    // lost, moved or swapped byte shows up in the hex comparison.
    for (int i = 0; i < 6; ++i) {
        p.au8Reserved58[i] = static_cast<uint8_t>(0x58 + i);
        p.au8Reserved66[i] = static_cast<uint8_t>(0x66 + i);
        p.au8Reserved74[i] = static_cast<uint8_t>(0x74 + i);
    }
    for (int i = 0; i < 4; ++i)
        p.au8Reserved88[i] = static_cast<uint8_t>(0x88 + i);
    return p;
}

// Two satellites, three transponders whose indexes are not their rows, a TV and a radio
// program.
struct Fixture
{
    std::unique_ptr<UserDb> db = makeDb();
    EditState es;
    FakePrompts prompts;

    Fixture()
    {
        // Satellite 0 owns the transponder TP-A, and satellite 1 owns the other two, which gives
        // the picker one group of one and one of two.
        db->sats[0] = defaultSatRecord();
        db->sats[1] = defaultSatRecord();
        db->sats[1].u16SatIndex = 1;
        db->counts.iNumNet = 2;
        // The arguments after the name are the transponder's index, its satellite, the two numbers
        // shown in the list and the polarization code. The indexes 0, 3 and 5 sit in rows 0, 1 and
        // 2, so code that mixes up row and index fails.
        db->tps[0] = tp("TP-A", 0, 0, 11778, 27500, 1);
        // The name is 中国 in GBK, two bytes a character, and must come out decoded in the list.
        db->tps[1] = tp("\xd6\xd0\xb9\xfa", 3, 1, 12000, 30000, 3);
        // A name of 16 characters, and a polarization code of 9 that has no name and is listed as
        // "Unknow".
        db->tps[2] = tp("LongTpName123456", 5, 1, 3800, 4, 9);
        db->counts.iNumTp = 3;
        db->progs[0] = tvProgram();
        ProgRecord radio{};
        radio.u8Valid = 1;
        radio.u8ProgType = kProgTypeRadio;
        setName(radio.acName, "Radio");
        radio.u16ProgIndex = 1;
        // Index 3 is the transponder in row 1.
        radio.u16TpIndex = 3;
        radio.u16SatIndex = 1;
        db->progs[1] = radio;
        db->counts.iNumTvProg = 1;
        db->counts.iNumRadioProg = 1;
    }

    // Call this before the dialog is built, as the tests read its fields straight after
    // construction. The key is the index of the program to edit or copy; the filter is a
    // transponder index that presets the list when a program is added.
    void open(uint8_t mode, uint32_t key, uint32_t filterTp = kFilterAll)
    {
        es.u8EditMode = mode;
        es.u32CurIndex = key;
        es.u32FilterTpId = filterTp;
    }
};

QLineEdit *edit(QDialog &d, const char *name)
{
    // Gives null if no line edit has this object name, and the callers use the result unchecked,
    // so names here must follow the dialog.
    return d.findChild<QLineEdit *>(QString::fromLatin1(name));
}
QComboBox *combo(QDialog &d, const char *name)
{
    return d.findChild<QComboBox *>(QString::fromLatin1(name));
}

// Everything that handles the number fields as a list relies on this order: the expected texts,
// the typed values and numberTexts(). Position 3 is the service type, the one 32-bit field; the
// others are 16 bits wide.
const char *const kNumberEdits[] = {"serviceIdEdit", "tsIdEdit", "origNetIdEdit",
                                     "serviceTypeEdit", "videoPidEdit", "audio1PidEdit",
                                     "audio2PidEdit", "pcrPidEdit", "pmtPidEdit",
                                     "caSystemIdEdit"};

QStringList numberTexts(QDialog &d)
{
    QStringList texts;
    for (const char *name : kNumberEdits)
        texts << edit(d, name)->text();
    return texts;
}

} // namespace

// The tests share one pattern: change the Fixture's records, call open(), build the dialog, work
// its widgets, press OK, then look at the messages or at m_progRecord. Whole records are compared
// as hex, so a change to a field that should have been left alone fails too.
class TestDialogProgEdit : public QObject
{
    Q_OBJECT

private slots:
    void listEntries()
    {
        Fixture f;
        f.open(EditMode::EditProg, 0);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        QCOMPARE(d.windowTitle(), QStringLiteral("Program"));
        QCOMPARE(entryTexts(combo(d, "progTypeCombo")),
                 (QStringList{u"PROGTYPE_OTHER"_qs, u"PROGTYPE_TV"_qs, u"PROGTYPE_RADIO"_qs,
                              u"PROGTYPE_ALL"_qs}));
        // The value behind each type entry is the number stored in u8ProgType.
        QCOMPARE(entryValues(combo(d, "progTypeCombo")), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(entryTexts(combo(d, "tpCombo")),
                 (QStringList{u"[TP-A]-11778-27500-Horizontal"_qs,
                              u"[中国]-12000-30000-RightCircular"_qs,
                              u"[LongTpName123456]-3800-4-Unknow"_qs}));
        // The entries carry transponder indexes, not rows: 0, 3 and 5 for rows 0, 1 and 2.
        QCOMPARE(entryValues(combo(d, "tpCombo")), (QList<int>{0, 3, 5}));
        QCOMPARE(entryTexts(combo(d, "audio1TrackCombo")),
                 (QStringList{u"STEREO_TYPE"_qs, u"LEFT_TYPE"_qs, u"RIGHT_TYPE"_qs}));
        QCOMPARE(entryValues(combo(d, "audio1TrackCombo")), (QList<int>{0, 1, 2}));
    }

    void editShowsProgramAndOkKeepsIt()
    {
        Fixture f;
        f.open(EditMode::EditProg, 0);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        // The text ends at the zero byte, so the junk behind it stays hidden.
        QCOMPARE(edit(d, "nameEdit")->text(), QStringLiteral("CCTV"));
        QCOMPARE(combo(d, "progTypeCombo")->currentText(), QStringLiteral("PROGTYPE_TV"));
        QCOMPARE(combo(d, "tpCombo")->currentIndex(), 0);
        // In the order of kNumberEdits. The hex values of the record appear in decimal: 0xffffffff
        // as -1, 0x1fff as 8191 and 0x0b00 as 2816.
        QCOMPARE(numberTexts(d), (QStringList{u"101"_qs, u"102"_qs, u"103"_qs, u"-1"_qs,
                                              u"8191"_qs, u"201"_qs, u"202"_qs, u"203"_qs,
                                              u"65535"_qs, u"2816"_qs}));
        QCOMPARE(combo(d, "audio1TrackCombo")->currentIndex(), 0);
        d.show();
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        ProgRecord expected = tvProgram();
        setName(expected.acName, "CCTV"); // zero padded over all 40 bytes
        // Pressing OK with nothing edited must return the same record, reserved bytes included,
        // apart from the cleaned name.
        QCOMPARE(hexOf(d.m_progRecord), hexOf(expected));
    }

    void editStoresEveryField()
    {
        Fixture f;
        f.open(EditMode::EditProg, 0);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        d.show();
        retype(edit(d, "nameEdit"), QStringLiteral("CCTV-1 HD"));
        choose(combo(d, "progTypeCombo"), 2);
        choose(combo(d, "tpCombo"), 2);
        // One value for each entry of kNumberEdits, in the same order, each different from what
        // the record held, so a field that isn't written is noticed.
        const QStringList typed{u"1"_qs,   u"2"_qs,   u"3"_qs,   u"25"_qs, u"512"_qs,
                                u"650"_qs, u"651"_qs, u"513"_qs, u"32"_qs, u"0"_qs};
        for (int i = 0; i < typed.size(); ++i)
            retype(edit(d, kNumberEdits[i]), typed[i]);
        choose(combo(d, "audio1TrackCombo"), 1); // not stored
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));

        // Starting from the stored program means that whatever isn't set below, such as the
        // reserved bytes and the program index, is expected to survive the edit.
        ProgRecord expected = tvProgram();
        setName(expected.acName, "CCTV-1 HD");
        expected.u8ProgType = kProgTypeRadio;
        expected.u16TpIndex = 5;      // the transponder's index, not its row
        expected.u16SatIndex = 0;     // kept, although the transponder is on satellite 1
        expected.u16ServiceId = 1;
        expected.u16TsId = 2;
        expected.u16OrigNetId = 3;
        expected.u32ServiceType = 25;
        expected.u16VideoPid = 512;
        expected.u16Audio1Pid = 650;
        expected.u16Audio2Pid = 651;
        expected.u16PcrPid = 513;
        expected.u16PmtPid = 32;
        expected.u16CaSystemId = 0;
        QCOMPARE(hexOf(d.m_progRecord), hexOf(expected));
    }

    void addWithoutProgramOrTransponder()
    {
        Fixture f;
        // No program has the index 99, so there is nothing to copy, and with no transponder filter
        // the first entry is preset.
        f.open(EditMode::AddProg, 99);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        d.show();
        QCOMPARE(edit(d, "nameEdit")->text(), QString());
        // An added program starts with zeros in the number boxes, not with empty ones, so they can
        // be accepted untouched.
        QCOMPARE(numberTexts(d), QStringList(10, u"0"_qs));
        QCOMPARE(combo(d, "progTypeCombo")->currentText(), QStringLiteral("PROGTYPE_OTHER"));
        QCOMPARE(combo(d, "tpCombo")->currentIndex(), 0);

        // A program of no type is refused until the user says TV or radio.
        pressOk(d);
        QCOMPARE(f.prompts.messages.size(), 1);
        QVERIFY(d.isVisible());
        choose(combo(d, "progTypeCombo"), 1);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Apart from the valid flag and the type, the new record is all zeros, its empty name
        // included.
        ProgRecord expected{};
        expected.u8Valid = 1;
        expected.u8ProgType = kProgTypeTv;
        expected.u16TpIndex = 0;
        QCOMPARE(hexOf(d.m_progRecord), hexOf(expected));
    }

    void addCopiesProgramAndPresetsTransponder()
    {
        Fixture f;
        // Copies program 0, with transponder index 3 as the filter.
        f.open(EditMode::AddProg, 0, 3);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        d.show();
        QCOMPARE(edit(d, "nameEdit")->text(), QStringLiteral("CCTV"));
        // Index 3 is in row 1. The filter wins over the index 0 that the copied program holds.
        QCOMPARE(combo(d, "tpCombo")->currentIndex(), 1);
        QCOMPARE(numberTexts(d)[0], QStringLiteral("101"));
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        ProgRecord expected = tvProgram();
        setName(expected.acName, "CCTV");
        // Only the transponder changes. The satellite index stays 0 as copied, although
        // transponder 3 belongs to satellite 1.
        expected.u16TpIndex = 3;
        QCOMPARE(hexOf(d.m_progRecord), hexOf(expected));
    }

    // Only TV and radio programs may leave the dialog.
    void programType_data()
    {
        // In each row the chosen type differs from the stored one, so a result can't come from the
        // old value by chance.
        QTest::addColumn<int>("storedType");
        QTest::addColumn<int>("chosen"); // -1: left as shown
        QTest::addColumn<int>("result"); // -1: refused
        QTest::newRow("PROGTYPE_OTHER") << 1 << 0 << -1;
        QTest::newRow("PROGTYPE_TV") << 2 << 1 << 1;
        QTest::newRow("PROGTYPE_RADIO") << 1 << 2 << 2;
        QTest::newRow("PROGTYPE_ALL") << 1 << 3 << -1;
        // No entry has the value 7, so the box shows no selection and OK must not let the program
        // through.
        QTest::newRow("stored type without entry") << 7 << -1 << -1;
    }

    void programType()
    {
        QFETCH(int, storedType);
        QFETCH(int, chosen);
        QFETCH(int, result);
        Fixture f;
        f.db->progs[0].u8ProgType = static_cast<uint8_t>(storedType);
        f.open(EditMode::EditProg, 0);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        d.show();
        QComboBox *type = combo(d, "progTypeCombo");
        if (chosen >= 0)
            choose(type, chosen);
        else
            QCOMPARE(type->currentIndex(), -1);
        pressOk(d);
        if (result < 0) {
            QCOMPARE(f.prompts.messages.size(), 1);
            QCOMPARE(f.prompts.messages[0].caption, QStringLiteral("Notice"));
            QVERIFY(f.prompts.messages[0].text.contains(u"PROGTYPE_TV"));
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), static_cast<QWidget *>(type));
            // A refused OK leaves the type in the result record as it was loaded.
            QCOMPARE(int(d.m_progRecord.u8ProgType), storedType);
            return;
        }
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(int(d.m_progRecord.u8ProgType), result);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        // qint64 has room for 0xffffffff next to the -1 that marks a refusal. A typed -1 in a
        // 16-bit field is refused like any other number out of range.
        QTest::addColumn<qint64>("stored"); // -1: refused
        const QString video = u"Video PID must be a whole number from 0 to 65535."_qs;
        QTest::newRow("70000") << u"videoPidEdit"_qs << u"70000"_qs << qint64(-1);
        QTest::newRow("-1") << u"videoPidEdit"_qs << u"-1"_qs << qint64(-1);
        // Only decimal digits count as a number; the same goes for the exponent form 1e3 below.
        QTest::newRow("hex") << u"videoPidEdit"_qs << u"0x1F"_qs << qint64(-1);
        // The leading blank is harmless, as the next row shows; it is the letters after the number
        // that cause the refusal.
        QTest::newRow("trailing letters") << u"videoPidEdit"_qs << u" 42abc"_qs << qint64(-1);
        QTest::newRow("leading space") << u"videoPidEdit"_qs << u" 42"_qs << qint64(42);
        // The service type also takes negative numbers and stores their 32-bit pattern, so -1
        // becomes 0xffffffff.
        QTest::newRow("service type -1") << u"serviceTypeEdit"_qs << u"-1"_qs
                                         << qint64(0xffffffff);
        // One more than the largest unsigned 32-bit number. It must be refused, not wrapped round
        // to 0.
        QTest::newRow("service type too big")
            << u"serviceTypeEdit"_qs << u"4294967296"_qs << qint64(-1);
        QTest::newRow("CA system id 65535") << u"caSystemIdEdit"_qs << u"65535"_qs
                                            << qint64(65535);
        QTest::newRow("TS id 1e3") << u"tsIdEdit"_qs << u"1e3"_qs << qint64(-1);
    }

    void numbers()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(qint64, stored);
        Fixture f;
        f.open(EditMode::EditProg, 0);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        d.show();
        auto *e = d.findChild<QLineEdit *>(name);
        retype(e, typed);
        pressOk(d);
        if (stored < 0) {
            QCOMPARE(f.prompts.messages.size(), 1);
            QCOMPARE(f.prompts.messages[0].caption, QStringLiteral("Notice"));
            // The service type accepts signed and unsigned 32-bit numbers alike, so its range runs
            // from the smallest signed to the largest unsigned value.
            const QString range = name == u"serviceTypeEdit" ? u"-2147483648 to 4294967295"_qs
                                                              : u"0 to 65535"_qs;
            // The message names the field by its accessible name, so the user reads the same words
            // as on its label.
            QCOMPARE(f.prompts.messages[0].text,
                     QStringLiteral("%1 must be a whole number from %2.")
                         .arg(e->accessibleName(), range));
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), static_cast<QWidget *>(e));
            return;
        }
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const ProgRecord &r = d.m_progRecord;
        // Covers just the fields that have an accepted row in numbers_data(). The last branch
        // takes any other name for the CA system ID, so an accepted row for a new field needs its
        // own branch here.
        const qint64 got = name == u"videoPidEdit"      ? qint64(r.u16VideoPid)
                           : name == u"serviceTypeEdit" ? qint64(r.u32ServiceType)
                                                        : qint64(r.u16CaSystemId);
        QCOMPARE(got, stored);
    }

    void firstBadFieldInTabOrderIsNamed()
    {
        Fixture f;
        f.open(EditMode::EditProg, 0);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        d.show();
        // The later field is spoiled first, so the test can tell tab order from the order of
        // typing. Only the first bad field is reported.
        retype(edit(d, "caSystemIdEdit"), QStringLiteral("x"));
        retype(edit(d, "origNetIdEdit"), QStringLiteral("x"));
        pressOk(d);
        QCOMPARE(f.prompts.messages.size(), 1);
        QVERIFY(f.prompts.messages[0].text.startsWith(u"Oriinal Net ID "));
        QCOMPARE(d.focusWidget(), static_cast<QWidget *>(edit(d, "origNetIdEdit")));
    }

    // The transponder list opens as a tree of satellites and narrows as the user types;
    // the keyboard alone picks an entry.
    void transponderPickerByKeyboard()
    {
        Fixture f;
        f.open(EditMode::EditProg, 0);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        d.show();
        // Waits until the window is on the screen before sending keys to it and to its popup.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // combo() returns the base class; the cast checks that the dialog really uses the picker,
        // whose popup the test needs.
        auto *tps = qobject_cast<TpPicker *>(combo(d, "tpCombo"));
        QVERIFY(tps);
        tps->setFocus();
        // Lists the visible lines of the tree from top to bottom, with transponders indented by
        // two blanks under their satellite.
        const auto shown = [tps] {
            QStringList texts;
            auto *tree = tps->findChild<QTreeWidget *>(u"tpPickerTree"_qs);
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                // Hiding a satellite does not mark its children as hidden, so the parent has to be
                // checked as well.
                if (!(*it)->isHidden() && (!(*it)->parent() || !(*it)->parent()->isHidden()))
                    texts << ((*it)->parent() ? u"  "_qs : QString()) + (*it)->text(0);
            }
            return texts;
        };

        // Typing on the closed box opens the list with the text in its filter.
        QTest::keyClick(tps, '3');
        QVERIFY(tps->pickerPopup() && tps->pickerPopup()->isVisible());
        // The first character went to the closed box; the keys that follow go to the filter, which
        // now has the input.
        auto *filter = tps->findChild<QLineEdit *>(u"tpFilterEdit"_qs);
        QTest::keyClicks(filter, u"800"_qs);
        // The "3" that opened the list must not be lost: "3" and "800" make "3800".
        QCOMPARE(filter->text(), u"3800"_qs);
        QCOMPARE(shown().size(), 2); // the satellite and its one match
        QVERIFY(shown().at(1).startsWith(u"  3800 ? 4"));
        // Return takes the one match, the transponder with index 5.
        QTest::keyClick(filter, Qt::Key_Return);
        QVERIFY(!tps->pickerPopup()->isVisible());
        QCOMPARE(tps->currentData().toInt(), 5);

        // Opened with Alt+Down on TP-A: Down passes over the next satellite's heading.
        tps->setCurrentIndex(0);
        QTest::keyClick(tps, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(tps->pickerPopup()->isVisible());
        // All five lines are back, so the "3800" typed earlier no longer narrows the list.
        QCOMPARE(shown().size(), 5); // two satellites, three transponders
        QTest::keyClick(filter, Qt::Key_Down);
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(tps->currentData().toInt(), 3);

        // Escape closes without a change; nothing matching leaves nothing to pick.
        QTest::keyClick(tps, 'x');
        // With no match the satellite headings disappear too.
        QVERIFY(shown().isEmpty());
        // Return has no entry to take here, so after Escape the box must still hold index 3.
        QTest::keyClick(filter, Qt::Key_Return);
        QTest::keyClick(filter, Qt::Key_Escape);
        QVERIFY(!tps->pickerPopup()->isVisible());
        QCOMPARE(tps->currentData().toInt(), 3);
        pressOk(d);
        // The picker's choice reaches the record as a transponder index, as with a plain list.
        QCOMPARE(d.m_progRecord.u16TpIndex, uint16_t(3));
    }

    void noTransponderRefusesOk()
    {
        Fixture f;
        // The records stay in the array; setting the count to 0 is enough to empty the list, so
        // the dialog must go by the count.
        f.db->counts.iNumTp = 0;
        // Program 0 is copied, so the type and the numbers are valid and the lacking transponder
        // is the only reason to refuse.
        f.open(EditMode::AddProg, 0);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        d.show();
        QComboBox *tps = combo(d, "tpCombo");
        QCOMPARE(tps->count(), 0);
        pressOk(d);
        QCOMPARE(f.prompts.messages.size(), 1);
        QVERIFY(f.prompts.messages[0].text.contains(u"no transponder"));
        QVERIFY(d.isVisible());
        QCOMPARE(d.focusWidget(), static_cast<QWidget *>(tps));
    }

    void otherModeLeavesFieldsEmpty()
    {
        Fixture f;
        // The dialog serves adding and editing; in a different mode it fills nothing in.
        f.open(EditMode::DeleteProg, 0);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        d.show();
        for (const char *name : {"progTypeCombo", "tpCombo", "audio1TrackCombo"})
            QVERIFY2(combo(d, name)->count() == 0, name);
        QCOMPARE(edit(d, "nameEdit")->text(), QString());
        // Empty texts, unlike the zeros of a newly added program.
        QCOMPARE(numberTexts(d), QStringList(10, QString()));
        pressOk(d);
        // Even with empty lists OK has to answer with a single message and keep the dialog open.
        QCOMPARE(f.prompts.messages.size(), 1);
        QVERIFY(d.isVisible());
    }

    void names_data()
    {
        // Stored names and expected results are raw bytes, because some are not valid text and the
        // padding counts.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown"); // null: not checked
        QTest::addColumn<QString>("typed"); // null: the box is left alone
        QTest::addColumn<QByteArray>("bytes");
        // Fills the field to its last byte, with no zero at the end. It is also longer than the 16
        // characters that can be typed, yet must be shown whole.
        const QByteArray longName("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd"); // 40 bytes
        // The literal is split because the letters C would otherwise be read as further hex digits
        // of \xff.
        const QByteArray invalid("\xfe\x30\xff" "CC");
        QTest::newRow("40 characters shown whole and kept")
            << longName << QString::fromLatin1(longName) << QString() << longName;
        // Bytes that can't be decoded must survive if the name isn't touched: 5 bytes and 35 zeros
        // make the 40 of the field.
        QTest::newRow("not GBK, kept") << invalid << QString() << QString()
                                       << invalid + QByteArray(35, '\0');
        // The limit counts characters, not bytes: 16 characters take 32 bytes in GBK, and 8 zeros
        // fill the field.
        QTest::newRow("16 Chinese characters typed")
            << QByteArray("X") << u"X"_qs << u"中国中国中国中国中国中国中国中国"_qs
            << QByteArray::fromHex(QByteArray("d6d0b9fa").repeated(8)) + QByteArray(8, '\0');
        // Of the 17 letters typed the last, Q, is dropped; 16 bytes and 24 zeros remain.
        QTest::newRow("typing stops at 16 characters")
            << QByteArray("X") << u"X"_qs << u"ABCDEFGHIJKLMNOPQ"_qs
            << QByteArray("ABCDEFGHIJKLMNOP") + QByteArray(24, '\0');
    }

    void names()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QByteArray, bytes);
        Fixture f;
        // The size is passed along, since the 40-byte name has no zero to end it.
        setName(f.db->progs[0].acName, std::string_view(stored.constData(), stored.size()));
        f.open(EditMode::EditProg, 0);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        d.show();
        if (!shown.isNull())
            QCOMPARE(edit(d, "nameEdit")->text(), shown);
        // A null text means the box is never touched, which is the case where the stored bytes
        // must be kept.
        if (!typed.isNull())
            retype(edit(d, "nameEdit"), typed);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Reads all 40 bytes whatever they hold, and compares them as hex so that a failure shows
        // the differing byte.
        QCOMPARE(QByteArray(d.m_progRecord.acName, 40).toHex(' '), bytes.toHex(' '));
    }

    void layoutAndKeyboard()
    {
        Fixture f;
        f.open(EditMode::EditProg, 0);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        d.show();
        // The result is empty if every field carries the label listed for it, and otherwise
        // describes the problem, which becomes the failure message.
        const QString problem =
            checkFieldLabels(d, {{u"nameEdit"_qs, u"Service Name"_qs},
                                 {u"progTypeCombo"_qs, u"TvRadioType"_qs},
                                 {u"tpCombo"_qs, u"Tp Index"_qs},
                                 {u"serviceIdEdit"_qs, u"Service ID"_qs},
                                 {u"tsIdEdit"_qs, u"TS ID"_qs},
                                 {u"origNetIdEdit"_qs, u"Oriinal Net ID"_qs},
                                 {u"serviceTypeEdit"_qs, u"Service Type"_qs},
                                 {u"videoPidEdit"_qs, u"Video PID"_qs},
                                 {u"audio1PidEdit"_qs, u"Audio1 PID"_qs},
                                 {u"audio1TrackCombo"_qs, u"Audio1 PID Track"_qs},
                                 {u"audio2PidEdit"_qs, u"Audio2 PID"_qs},
                                 {u"pcrPidEdit"_qs, u"PCR PID"_qs},
                                 {u"pmtPidEdit"_qs, u"PMT PID"_qs},
                                 {u"caSystemIdEdit"_qs, u"CA System ID"_qs}});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Three columns, left to right.
        QVERIFY(edit(d, "tsIdEdit")->x() < edit(d, "origNetIdEdit")->x());
        QVERIFY(combo(d, "audio1TrackCombo")->x() < edit(d, "audio2PidEdit")->x());
        QCOMPARE(edit(d, "nameEdit")->maxLength(), 16);
        // Room for far more than 5 digits, so a number that is too big can be typed in full and
        // refused with a message instead of being cut short to a valid one.
        QCOMPARE(edit(d, "videoPidEdit")->maxLength(), 32);

        QVERIFY(okButton(d)->isDefault());
        // Return works from inside a number box, through the default button.
        QTest::keyClick(edit(d, "pmtPidEdit"), Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void escapeCancels()
    {
        Fixture f;
        f.open(EditMode::EditProg, 0);
        CDialogProgEdit d(*f.db, f.es, f.prompts);
        d.show();
        retype(edit(d, "videoPidEdit"), QStringLiteral("1"));
        QTest::keyClick(edit(d, "videoPidEdit"), Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // What was typed before Escape must not show up in the record, which still holds the
        // loaded 0x1fff.
        QCOMPARE(d.m_progRecord.u16VideoPid, uint16_t(0x1fff));
    }
};

// Defines a main() of its own, so this test has to be built as a separate program from others that
// use the macro.
QTEST_MAIN(TestDialogProgEdit)
#include "tst_dialogprogedit.moc"
