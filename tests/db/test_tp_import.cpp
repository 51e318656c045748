// Transponders from a public table: positions as lists and file names write them, the
// preview's marks (new, already in the list, repeated) and the import command's indexes
// and refusals.

#include "builders.h"
#include "positions.h"
#include "tp_import.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// ---- positions ------------------------------------------------------------------------

struct ParseCase
{
    const char *text;
    // Signed tenths of a degree, east positive and west negative; nullopt means the text has to be
    // refused.
    std::optional<int> tenths;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case. The
// quotes keep the empty text and a leading space visible.
void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class ParsePosition : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsePosition, ReadsWhatUsersAndFileNamesWrite)
{
    EXPECT_EQ(parsePosition(GetParam().text), GetParam().tenths) << GetParam().text;
}

// A missing letter means east, and a minus sign means west, so a sign together with a letter is
// refused. 19.25E is 192.5 tenths and rounds up to 193. 180W stays -1800 and is not folded onto
// 1800. The last text has more digits than a 32-bit int can hold and must come back as nullopt,
// not as a wrapped number.
INSTANTIATE_TEST_SUITE_P(
    Positions, ParsePosition,
    testing::Values(ParseCase{"105.5E", 1055}, ParseCase{"30W", -300}, ParseCase{"30.0w", -300},
                    ParseCase{"105.5", 1055}, ParseCase{"-30", -300}, ParseCase{"0", 0},
                    ParseCase{"180W", -1800}, ParseCase{"19.25E", 193},
                    ParseCase{"180.1E", std::nullopt}, ParseCase{"-30E", std::nullopt},
                    ParseCase{"10.E", std::nullopt}, ParseCase{" 10E", std::nullopt},
                    ParseCase{"E", std::nullopt}, ParseCase{"", std::nullopt},
                    ParseCase{"99999999999E", std::nullopt}));

TEST(Positions, SatelliteSideTextAndDistance)
{
    SatRecord s = tb::sat();
    s.u32Longitude = 1055;
    EXPECT_EQ(satPosition(s), 1055);
    s.setWestEast(1);
    s.u32Longitude = 300;
    EXPECT_EQ(satPosition(s), -300);
    // West typed as a negative number, the flag left on East.
    s.setWestEast(0);
    // 2^32 - 130, which is what -130 leaves in an unsigned 32-bit field. Read as signed it is
    // 13.0W, even though the flag says East.
    s.u32Longitude = 0xffffff7e;
    EXPECT_EQ(satPosition(s), -130);
    s.u32Longitude = 0x80000000; // the most negative number typed: no overflow
    // Only the lower bound is asked for, so the exact result for such input is left open.
    EXPECT_GE(satPosition(s), -1800);

    EXPECT_EQ(positionText(1055), "105.5E");
    EXPECT_EQ(positionText(-300), "30.0W");
    EXPECT_EQ(positionText(0), "0.0E");
    // Around the orbit, not across it.
    EXPECT_EQ(positionDistance(1795, -1795), 10);
    // The plain difference is below 1800, half the orbit, so it stands. For the pair above it is
    // 3590, and the short way round is 3600 - 3590 = 10.
    EXPECT_EQ(positionDistance(1055, -300), 1355);
}

TEST(TableTpName, ExactFrequencyAndPolarizationLetter)
{
    // The kilohertz value is written in MHz with trailing zeros dropped, so 12187500 gives 12187.5
    // while 10714001 keeps all three decimals.
    EXPECT_EQ(tableTpName(3642000, 1), "3642 H");
    EXPECT_EQ(tableTpName(11747250, 0), "11747.25 V");
    EXPECT_EQ(tableTpName(12187500, 2), "12187.5 L");
    EXPECT_EQ(tableTpName(10714001, 3), "10714.001 R");
    EXPECT_EQ(tableTpName(65535999, 3).size(), 11u); // fits the 16-byte name field
}

// ---- preview --------------------------------------------------------------------------

TableEntry entry(uint32_t freqKHz, uint8_t pol, uint16_t ksps = 27500)
{
    TableEntry e;
    e.freqKHz = freqKHz;
    e.symbolRate = uint32_t{ksps} * 1000;
    // Rounds to the nearest MHz: 11002001 kHz becomes 11002 and 11501500 becomes 11502. The exact
    // value survives only in freqKHz and in the name.
    e.rec.u16Freq = static_cast<uint16_t>((freqKHz + 500) / 1000);
    e.rec.u16SymbolRate = ksps;
    e.rec.u8Pol = pol;
    e.rec.u8Valid = 1;
    tb::setName(e.rec.acName, tableTpName(freqKHz, pol));
    return e;
}

// Values of u8Pol, matching the letters tableTpName gives for 0 and 1; 2 and 3 are L and R there.
constexpr uint8_t V = 0;
constexpr uint8_t H = 1;

// Satellite 0 has 11000 H (index 0) and 12000 V (index 1); satellite 1 has 11500 H.
std::unique_ptr<UserDb> twoSatellites()
{
    auto db = tb::newDb();
    tb::addSat(*db, "A");
    tb::addSat(*db, "B");
    tb::addTp(*db, 0, 11000);
    // addTp is given no polarization, so it is set on the row afterwards.
    db->tps[0].u8Pol = H;
    tb::addTp(*db, 0, 12000);
    db->tps[1].u8Pol = V;
    tb::addTp(*db, 1, 11500);
    db->tps[2].u8Pol = H;
    return db;
}

TEST(TpImportPreview, MarksByPolarizationWithinTwoMegahertz)
{
    struct Row
    {
        uint32_t freqKHz;
        uint8_t pol;
        ImportMark mark;
        int tpIndex;   // InList
        int repeats;   // Repeated
    };
    // The 11002001 row shows that the comparison uses kHz: its record rounds to 11002, which would
    // still match 11000. It is also only 1 kHz from the second row yet New, so an entry already
    // marked InList does not make a later one Repeated. The 11501500 row lies 1.5 MHz from the new
    // entry at position 5, and repeats holds that position in the source.
    const Row rows[] = {
        {11000000, H, ImportMark::InList, 0, -1},
        {11002000, H, ImportMark::InList, 0, -1},  // 2 MHz above: still the same
        {10998000, H, ImportMark::InList, 0, -1},  // 2 MHz below
        {11002001, H, ImportMark::New, -1, -1},    // 1 kHz further
        {11000000, V, ImportMark::New, -1, -1},    // other polarization
        {11500000, H, ImportMark::New, -1, -1},    // only the other satellite has it
        {11501500, H, ImportMark::Repeated, -1, 5},
        {12001000, V, ImportMark::InList, 1, -1},
    };
    std::vector<TableEntry> entries;
    for (const Row &r : rows)
        entries.push_back(entry(r.freqKHz, r.pol));
    auto db = twoSatellites();

    const TpImportPreview p = previewTpImport(*db, 0, entries);

    // Items come back in source order, one for each entry. The size is asserted first because the
    // loop indexes both arrays together.
    ASSERT_EQ(p.items.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.items[i].mark, rows[i].mark);
        EXPECT_EQ(p.items[i].tpIndex, rows[i].tpIndex);
        EXPECT_EQ(p.items[i].repeats, rows[i].repeats);
    }
    EXPECT_EQ(p.newCount, 3);
    EXPECT_EQ(p.inListCount, 4);
    EXPECT_EQ(p.repeatedCount, 1);

    // What "import every new one" hands to the command: the satellite set, file order.
    const std::vector<TpRecord> recs = p.newRecords();
    ASSERT_EQ(recs.size(), 3u);
    // The record's own frequency is rounded to 11002; the name still tells the exact one.
    EXPECT_EQ(std::string(recs[0].acName), "11002.001 H");
    EXPECT_EQ(recs[1].u8Pol, V);
    EXPECT_EQ(recs[2].u16Freq, 11500);
    for (const TpRecord &r : recs)
        EXPECT_EQ(r.u16SatIndex, 0);
    // The dialog's check boxes choose any items, a repeated or known one too.
    EXPECT_EQ(p.records({false, false, false, false, false, false, true}).size(), 1u);
}

TEST(TpImportPreview, AgainstSatelliteOneAndANonexistentRow)
{
    auto db = twoSatellites();
    const std::vector<TableEntry> entries = {entry(11500000, H), entry(11000000, H)};
    const TpImportPreview onB = previewTpImport(*db, 1, entries);
    EXPECT_EQ(onB.items[0].mark, ImportMark::InList);
    EXPECT_EQ(onB.items[0].tpIndex, 2);
    EXPECT_EQ(onB.items[1].mark, ImportMark::New);
    // Only rows 0 and 1 exist. The preview accepts the bad row and finds nothing to match, so both
    // entries are new; the import command is what refuses such a row.
    const TpImportPreview nowhere = previewTpImport(*db, 7, entries);
    EXPECT_EQ(nowhere.newCount, 2);
}

// ---- the import command ---------------------------------------------------------------

TEST(ImportTps, IndexesAreThoseOfAddingOneByOne)
{
    auto db = twoSatellites();
    // The indexes become 0, 5 and 9, so an index no longer equals its row, and the highest one in
    // use is 9.
    db->tps[1].u16TpIndex = 5;
    db->tps[2].u16TpIndex = 9;
    EditState es;
    es.u32NextTpId = 5; // taken: the add command goes above the highest, to 10
    const std::vector<TpRecord> recs = {entry(10700000, V).rec, entry(10750000, H).rec};

    const cmd::Result r = cmd::importTps(*db, es, 1, recs);

    ASSERT_TRUE(r.ok()) << r.verdict.why;
    EXPECT_EQ(db->counts.iNumTp, 5);
    EXPECT_EQ(db->tps[3].u16TpIndex, 10);
    EXPECT_EQ(db->tps[4].u16TpIndex, 11);
    // The same as the add command, one transponder at a time.
    auto oneByOne = twoSatellites();
    oneByOne->tps[1].u16TpIndex = 5;
    oneByOne->tps[2].u16TpIndex = 9;
    EditState es2;
    es2.u32NextTpId = 5;
    // Copied by value because satellite and index are filled in for each add. The index has to be
    // prepared anew each round, since the add before it has just used one.
    for (TpRecord rec : recs) {
        rec.u16SatIndex = 1;
        rec.u16TpIndex = static_cast<uint16_t>(cmd::prepareNextTpId(*oneByOne, es2));
        ASSERT_TRUE(cmd::addTp(*oneByOne, es2, rec).ok());
    }
    EXPECT_TRUE(tb::sameBytes(*db, *oneByOne));
    EXPECT_EQ(es.u32NextTpId, es2.u32NextTpId);
    EXPECT_EQ(db->tps[3].u16SatIndex, 1);
    EXPECT_EQ(db->tps[4].u16SatIndex, 1);
    EXPECT_EQ(db->tps[3].u16Freq, 10700);
    EXPECT_EQ(std::string(db->tps[4].acName), "10750 H");
    EXPECT_EQ(db->tps[4].u8Valid, 1);
    EXPECT_EQ(es.u32NextTpId, 12u);
    EXPECT_EQ(r.change.tables, cmd::kTps);
    // For a batch the change reports the first index given, 10, not the last.
    EXPECT_EQ(r.change.tpIndex, 10);
    EXPECT_EQ(r.change.satRow, 1);
}

TEST(ImportTps, IndexWrapsPastTheLastSixteenBitValue)
{
    auto db = twoSatellites();
    // The highest index is already the largest 16-bit value, so the search goes on from 0. That is
    // taken too, which leaves 1.
    db->tps[0].u16TpIndex = 65535;
    db->tps[1].u16TpIndex = 0;
    EditState es;
    es.u32NextTpId = 65535;
    ASSERT_TRUE(cmd::importTps(*db, es, 0, {entry(10700000, V).rec}).ok());
    EXPECT_EQ(db->tps[3].u16TpIndex, 1);
    EXPECT_EQ(es.u32NextTpId, 2u);
}

TEST(ImportTps, EmptyBatchChangesNothing)
{
    auto db = twoSatellites();
    const auto before = std::make_unique<UserDb>(*db);
    EditState es;
    const cmd::Result r = cmd::importTps(*db, es, 0, {});
    EXPECT_TRUE(r.ok());
    // An empty batch for an existing satellite succeeds but reports no changed table.
    EXPECT_EQ(r.change.tables, 0u);
    EXPECT_TRUE(tb::sameBytes(*db, *before));
}

struct RefusalCase
{
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *name;
    int satRow;
    int fillTo;                    // transponders in the table before the import (0: as built)
    std::vector<TpRecord> recs;
    cmd::Refusal refusal;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class ImportRefused : public testing::TestWithParam<RefusalCase> {};

TEST_P(ImportRefused, NothingChanges)
{
    const RefusalCase &c = GetParam();
    auto db = twoSatellites();
    // The filler goes to satellite 1, so it cannot clash with the imports into satellite 0; its
    // frequencies are just the row numbers.
    for (int i = db->counts.iNumTp; i < c.fillTo; ++i)
        tb::addTp(*db, 1, static_cast<uint16_t>(i));
    EditState es;
    es.u32NextTpId = static_cast<uint32_t>(db->counts.iNumTp);
    const auto before = std::make_unique<UserDb>(*db);
    const EditState esBefore = es;

    // The check and the command must give the same refusal.
    EXPECT_EQ(cmd::canImportTps(*db, c.satRow, c.recs).refusal, c.refusal);
    const cmd::Result r = cmd::importTps(*db, es, c.satRow, c.recs);

    EXPECT_EQ(r.verdict.refusal, c.refusal);
    EXPECT_FALSE(r.verdict.why.empty());
    EXPECT_TRUE(tb::sameBytes(*db, *before));
    EXPECT_EQ(es.u32NextTpId, esBefore.u32NextTpId);
}

// Works on its own copy, so a case can spoil one field of an otherwise valid record inside the
// table below.
TpRecord withPol(TpRecord t, uint8_t pol)
{
    t.u8Pol = pol;
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    TpImport, ImportRefused,
    testing::Values(
        RefusalCase{"NoSatellite", 2, 0, {entry(10700000, V).rec}, cmd::Refusal::NoSatellite},
        RefusalCase{"NegativeRow", -1, 0, {}, cmd::Refusal::NoSatellite},
        // 2499 transponders leave room for one: two are refused whole.
        RefusalCase{"Overflow", 0, 2499, {entry(10700000, V).rec, entry(10750000, V).rec},
                    cmd::Refusal::TableFull},
        RefusalCase{"StoredDuplicate", 0, 0, {entry(11000000, H).rec},
                    cmd::Refusal::Duplicate},
        RefusalCase{"DuplicateInBatch", 0, 0,
                    {entry(10700000, V).rec, entry(10750000, V).rec, entry(10700000, V).rec},
                    cmd::Refusal::Duplicate},
        RefusalCase{"UnknownPolarization", 0, 0, {withPol(entry(10700000, V).rec, 4)},
                    cmd::Refusal::BadValue}),
    [](const testing::TestParamInfo<RefusalCase> &i) { return i.param.name; });

TEST(ImportTps, FillsTheTableToExactlyItsCapacity)
{
    auto db = twoSatellites();
    // 2498 and two more make exactly kMaxTp. With the Overflow case above, where 2499 and two are
    // refused, this pins both sides of the limit.
    for (int i = db->counts.iNumTp; i < 2498; ++i)
        tb::addTp(*db, 1, static_cast<uint16_t>(i));
    EditState es;
    es.u32NextTpId = 2498;
    ASSERT_TRUE(cmd::importTps(*db, es, 0, {entry(10700000, V).rec, entry(10750000, V).rec}).ok());
    EXPECT_EQ(db->counts.iNumTp, kMaxTp);
}

} // namespace
