// Queries and display texts: the current view, the duplicate test, lookups, transponder
// labels and the program list's cells.

#include "builders.h"
#include "queries.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The index starts at 0; a test that needs another one sets u16TpIndex afterwards.
TpRecord namedTp(std::string_view name, uint16_t freq, uint16_t sr, uint8_t pol)
{
    TpRecord t = tb::tp(0, 0, freq, name);
    t.u16SymbolRate = sr;
    t.u8Pol = pol;
    return t;
}

TEST(Texts, PolarizationNames)
{
    // Codes outside 0 to 3, negative ones included, share one fallback text, and the labels below
    // expect its exact spelling.
    const std::pair<int, std::string> cases[] = {
        {0, "Vertical"}, {1, "Horizontal"}, {2, "LeftCircular"}, {3, "RightCircular"},
        {4, "Unknow"},   {-1, "Unknow"},    {255, "Unknow"},
    };
    for (const auto &[code, name] : cases)
        EXPECT_EQ(polarizationName(code), name) << code;
}

TEST(Texts, TransponderLabels)
{
    auto db = tb::newDb();
    tb::addSat(*db);
    db->tps[0] = namedTp("TP1", 11778, 27500, 1);
    db->tps[1] = namedTp("ABCDEFGHIJKLMNOP", 12000, 30000, 9); // no terminator in the field
    // Index and row now differ, which tells a lookup by index from one by row: 5 finds this record
    // and 1 finds none.
    db->tps[1].u16TpIndex = 5;
    db->counts.iNumTp = 2;

    EXPECT_EQ(tpLabel(*db, 0), "TP1-11778-27500-Horizontal");
    EXPECT_EQ(tpLabel(*db, 5), "ABCDEFGHIJKLMNOP-12000-30000-Unknow");
    EXPECT_EQ(tpLabel(*db, 1), "");
    // Rows past the ones in use are never looked at.
    db->tps[2] = namedTp("ghost", 1, 1, 0);
    db->tps[2].u16TpIndex = 7;
    EXPECT_EQ(tpLabel(*db, 7), "");

    // Values are padded on the right to a minimum width: 4 for position and index, 16 for the
    // name, 5 for the numbers, 10 for the polarization. The position comes from the caller, not
    // from the record.
    EXPECT_EQ(formatTpLabel(3, db->tps[1]),
              "[position:3   ]-[index:5   ]-[ABCDEFGHIJKLMNOP]-[12000]-[30000]-[Unknow    ]");
    EXPECT_EQ(formatTpLabel(12, db->tps[0]),
              "[position:12  ]-[index:0   ]-[TP1             ]-[11778]-[27500]-[Horizontal]");
    EXPECT_EQ(progDialogTpText(db->tps[0]), "[TP1]-11778-27500-Horizontal");
}

// The labels are built without printf; they must read as its formats would print them, at
// the widths' edges too: empty and full names, numbers that fill or overflow their fields.
TEST(Texts, TransponderLabelsReadAsTheirPrintfFormats)
{
    struct Case
    {
        unsigned position;
        uint16_t index, freq, sr;
        uint8_t pol;
        const char *name;
    };
    // 9999 fills its four places and 10000 widens the field; 99999 % 65536 is 34463, five digits
    // that fit 16 bits; 15 letters get one blank and 16 get none. The position 4000000000 becomes
    // -294967296 when cast to int for printf, and the label must read the same.
    const Case cases[] = {
        {0, 0, 0, 0, 0, ""},
        {9999, 9999, 99999 % 65536, 9999, 1, "ABCDEFGHIJKLMNO"},
        {10000, 65535, 65535, 65535, 3, "ABCDEFGHIJKLMNOP"},
        {4000000000u, 12, 10000, 12345, 255, "a b  "},
    };
    for (const Case &c : cases) {
        TpRecord t = namedTp(c.name, c.freq, c.sr, c.pol);
        t.u16TpIndex = c.index;
        // Copied into a string because %s needs a terminator, which a name filling the whole field
        // lacks.
        const std::string name(fieldText(t.acName));
        char expected[256];
        std::snprintf(expected, sizeof expected,
                      "[position:%-4d]-[index:%-4d]-[%-16s]-[%-5d]-[%-5d]-[%-10s]",
                      static_cast<int>(c.position), int(c.index), name.c_str(), int(c.freq),
                      int(c.sr), polarizationName(c.pol));
        EXPECT_EQ(formatTpLabel(c.position, t), expected) << c.position;

        auto db = tb::newDb();
        tb::addSat(*db);
        db->tps[0] = t;
        db->counts.iNumTp = 1;
        std::snprintf(expected, sizeof expected, "%s-%d-%d-%s", name.c_str(), int(c.freq),
                      int(c.sr), polarizationName(c.pol));
        EXPECT_EQ(tpLabel(*db, c.index), expected) << c.position;
    }
}

TEST(Views, MembershipByTypeThenTransponderThenSatellite)
{
    // Type 3, transponder 4, satellite 2. Once a transponder filter is set the satellite filter no
    // longer counts: satellite 1 with transponder 4 matches, satellite 2 with transponder 5 does
    // not.
    ProgRecord p = tb::prog(3, 4, "x", 2);
    EXPECT_TRUE(inView(p, 1, kFilterAll, kFilterAll));  // type 3 shares a bit with TV
    EXPECT_TRUE(inView(p, 2, kFilterAll, kFilterAll));  // ... and with radio
    EXPECT_TRUE(inView(p, 3, 2, kFilterAll));
    EXPECT_FALSE(inView(p, 3, 1, kFilterAll));
    EXPECT_TRUE(inView(p, 3, 1, 4));                    // the transponder filter wins
    EXPECT_FALSE(inView(p, 3, 2, 5));
    // Type 0 shares no bit with even a full mask, so no type mask can show it.
    p.u8ProgType = 0;
    EXPECT_FALSE(inView(p, 0xFF, kFilterAll, kFilterAll));
}

TEST(Views, CountFollowsTheRowsTheListShows)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a0 B1 c1 D2 e3 F3");
    EditState es;
    EXPECT_EQ(countViewPrograms(*db, es), 6);
    es.u8ProgTypeMask = 2;
    EXPECT_EQ(countViewPrograms(*db, es), db->counts.iNumRadioProg);
    es.u8ProgTypeMask = 3;
    es.u32FilterSatId = 1; // odd transponders belong to satellite 1
    // B, c, e and F remain; the transponder filter below leaves e and F.
    EXPECT_EQ(countViewPrograms(*db, es), 4);
    es.u32FilterTpId = 3;
    EXPECT_EQ(countViewPrograms(*db, es), 2);

    // The satellite filter looks at the program's own copy of the satellite index.
    es.u32FilterTpId = kFilterAll;
    // a joins the view of satellite 1 although its transponder is still 0.
    db->progs[0].u16SatIndex = 1;
    EXPECT_EQ(countViewPrograms(*db, es), 5);

    // A type changed by an edit without touching the counts: the count is what is shown.
    es = EditState{};
    es.u8ProgTypeMask = 1;
    // c turns into radio, which leaves a and e in the TV view while the stored TV count still says
    // 3.
    db->progs[2].u8ProgType = kProgTypeRadio;
    EXPECT_EQ(countViewPrograms(*db, es), 2);
    es.u8ProgTypeMask = 0;
    EXPECT_EQ(countViewPrograms(*db, es), 0);
}

TEST(Lookups, DuplicateTransponders)
{
    auto db = tb::newDb();
    tb::addSat(*db);
    tb::addTp(*db, 0, 11000, "one");
    tb::addTp(*db, 0, 12000, "two");
    EditState es;

    // A copy of row 1 under another name and index is still a duplicate, so neither of those
    // decides; a different polarization does.
    TpRecord candidate = db->tps[1];
    tb::setName(candidate.acName, "other name");
    candidate.u16TpIndex = 9;
    EXPECT_EQ(isDuplicateTp(*db, es, candidate), 1);
    candidate.u8Pol = 1;
    EXPECT_EQ(isDuplicateTp(*db, es, candidate), 0);

    // Editing transponder 1: its own row is no duplicate, another equal row still is.
    candidate = db->tps[1];
    // The candidate carries index 1, the row being edited. Row 0 gets index 0 back after the copy
    // below, so that just one row bears the edited index.
    es.u8EditMode = EditMode::EditTp;
    EXPECT_EQ(isDuplicateTp(*db, es, candidate), 0);
    db->tps[0] = db->tps[1];
    db->tps[0].u16TpIndex = 0;
    EXPECT_EQ(isDuplicateTp(*db, es, candidate), 1);
    // Row 0 no longer matches, so the hit is row 1 itself: when adding, a row with the candidate's
    // own index is not exempt.
    es.u8EditMode = EditMode::AddTp;
    db->tps[0].u16Freq = 1;
    EXPECT_EQ(isDuplicateTp(*db, es, candidate), 1);
}

TEST(Lookups, GetTakesTheFirstMatchAndLeavesTheDestinationOtherwise)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a b c");
    db->tps[3].u16TpIndex = 2; // two transponders say 2: the first row wins
    TpRecord t = namedTp("keep", 1, 1, 0);
    // The destination comes before the index here, but after it in getProgram. Frequency 10002
    // shows that row 2 was taken.
    getTp(*db, t, 2);
    EXPECT_EQ(t.u16Freq, 10002);
    t = namedTp("keep", 1, 1, 0);
    getTp(*db, t, 77);
    EXPECT_EQ(fieldText(t.acName), "keep");
    EXPECT_EQ(findTpRow(*db, 77), -1);

    ProgRecord p = tb::prog(1, 0, "keep");
    EXPECT_EQ(getProgram(*db, 2, p), 1);
    EXPECT_EQ(fieldText(p.acName), "c");
    p = tb::prog(1, 0, "keep");
    EXPECT_EQ(getProgram(*db, 3, p), 0);
    EXPECT_EQ(getProgram(*db, -1, p), 0);
    EXPECT_EQ(fieldText(p.acName), "keep");
    // Cut to 16 bits this key would be 1 and find b, so the whole value must be compared.
    EXPECT_EQ(findProgRow(*db, 0x10001), -1);
}

TEST(ProgramList, ColumnTitlesAndWidths)
{
    // Sized by the column count: a column added without an entry here gets a null title and a
    // width of 0, and the test fails.
    const std::pair<const char *, int> expected[kProgColumnCount] = {
        {"Index", 6},         {"Service Name", 13}, {"TvRadioType", 12},
        {"Tp Index", 9},      {"Service ID", 11},   {"TS ID", 6},
        {"Original Net ID", 16}, {"Service Type", 13}, {"Video PID", 10},
        {"Audio1 PID", 11},   {"Audio1 PID Track", 17}, {"Audio2 PID", 11},
        {"PCR PID", 8},       {"PMT PID", 8},       {"CA System ID", 13},
        {"Program Num", 18},  {"Service Reserved", 17},
    };
    for (int c = 0; c < kProgColumnCount; ++c) {
        EXPECT_STREQ(progColumnTitle(c), expected[c].first);
        EXPECT_EQ(progColumnWidthChars(c), expected[c].second) << c;
    }
    EXPECT_STREQ(progColumnTitle(kProgColumnCount), "");
}

TEST(ProgramList, CellTexts)
{
    auto db = tb::newDb();
    tb::addSat(*db);
    db->tps[0] = namedTp("TP1", 11778, 27500, 1);
    db->counts.iNumTp = 1;
    ProgRecord p = tb::prog(kProgTypeRadio, 0, "\xD6\xD0\xCE\xC4"); // GBK bytes stay bytes
    // The numeric fields hold different values, so a cell that reads its neighbour's field shows
    // up.
    p.u16ServiceId = 65535;
    p.u16TsId = 2;
    p.u16OrigNetId = 3;
    // With the top bit set the cell reads as a signed number, -2147483647, while the 16-bit 65535
    // above stays positive.
    p.u32ServiceType = 0x80000001u;
    p.u16VideoPid = 4;
    p.u16Audio1Pid = 5;
    p.u16Audio2Pid = 6;
    p.u16PcrPid = 7;
    p.u16PmtPid = 8;
    p.u16CaSystemId = 9;
    // Appears under "Program Num". The "Index" cell is instead the list row passed in plus one, so
    // 12 reads "13".
    p.u16ProgIndex = 41;

    const std::string expected[kProgColumnCount] = {
        "13", "\xD6\xD0\xCE\xC4", "Radio", "TP1-11778-27500-Horizontal", "65535", "2", "3",
        "-2147483647", "4", "5", "Stereo", "6", "7", "8", "9", "41", "",
    };
    for (int c = 0; c < kProgColumnCount; ++c)
        EXPECT_EQ(progCellText(*db, p, c, 12), expected[c]) << progColumnTitle(c);

    // Type 3 passes both the TV and the radio mask, yet its cell names neither.
    p.u8ProgType = 3;
    // No transponder has index 8, so the cell stays empty.
    p.u16TpIndex = 8;
    std::memset(p.acName, 'n', sizeof p.acName); // 40 bytes, no terminator
    EXPECT_EQ(progCellText(*db, p, int(ProgColumn::TvRadioType), 0), "Unknow");
    EXPECT_EQ(progCellText(*db, p, int(ProgColumn::TpIndex), 0), "");
    EXPECT_EQ(progCellText(*db, p, int(ProgColumn::ServiceName), 0), std::string(40, 'n'));
    p.u8ProgType = kProgTypeTv;
    EXPECT_EQ(progCellText(*db, p, int(ProgColumn::TvRadioType), 0), "TV");
}

} // namespace
