// Refreshing a satellite's transponders from a public source: the band the comparison keeps
// to, the 2 MHz rule at its edges, the changed/new/gone groups, and the command that
// applies a choice of them as one step (satellite untouched, programs kept or deleted
// with their transponder, undone byte for byte).

#include "builders.h"
#include "demo.h"
#include "history.h"
#include "invariants.h"
#include "positions.h"
#include "queries.h"
#include "tp_refresh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr uint8_t V = 0;
constexpr uint8_t H = 1;

TableEntry entry(uint32_t freqKHz, uint8_t pol, uint16_t ksps = 27500, uint8_t fec = 0)
{
    TableEntry e;
    e.freqKHz = freqKHz;
    e.symbolRate = uint32_t{ksps} * 1000;
    e.rec.u16Freq = static_cast<uint16_t>((freqKHz + 500) / 1000);
    e.rec.u16SymbolRate = ksps;
    e.rec.u8Pol = pol;
    e.rec.u8Fec = fec;
    e.rec.u8Valid = 1;
    tb::setName(e.rec.acName, tableTpName(freqKHz, pol));
    return e;
}

// Satellite 0 (a Ku-band one with set DiSEqC and LNB) and satellite 1 beside it; each
// transponder of satellite 0 carries programs.
struct Fixture
{
    std::unique_ptr<UserDb> db = tb::newDb();
    EditState es;

    Fixture()
    {
        tb::addSat(*db, "Astra");
        db->sats[0].u32Longitude = 192;
        db->sats[0].setDiseqc10Port(2);
        db->sats[0].u16LnbLowFreq = 9750;
        db->sats[0].u16LnbHighFreq = 10600;
        tb::addSat(*db, "Other");
        db->sats[1].u32Longitude = 130;
    }
    int tp(int sat, uint16_t freq, uint8_t pol, uint16_t ksps = 27500, uint8_t fec = 3,
           int programs = 1)
    {
        const int row = tb::addTp(*db, sat, freq);
        db->tps[row].u8Pol = pol;
        db->tps[row].u16SymbolRate = ksps;
        db->tps[row].u8Fec = fec;
        for (int i = 0; i < programs; ++i)
            tb::addProg(*db, kProgTypeTv, row);
        return row;
    }
};

std::string kinds(const RefreshPlan &p)
{
    std::string out;
    for (const RefreshItem &i : p.items) {
        out += i.kind == RefreshKind::Changed ? 'c' : i.kind == RefreshKind::New ? 'n' : 'g';
    }
    return out;
}

// ---- codes ----------------------------------------------------------------------------

TEST(FecCodes, NamesAndTextAgreeAndUnknownIsNotGiven)
{
    for (uint8_t c = 1; c <= kFecLastCode; ++c)
        EXPECT_EQ(fecFromText(fecName(c)), c) << int{c};
    EXPECT_EQ(fecFromText("AUTO"), kFecNotGiven);
    EXPECT_EQ(fecFromText("NONE"), kFecNotGiven);
    EXPECT_EQ(fecFromText("7/9"), kFecNotGiven);
    EXPECT_STREQ(fecName(15), "");

    // A DVBv5 table gives its FEC as a left-out field; a record code past the table is
    // not given.
    TableEntry e = entry(11000000, H);
    e.leftOut.push_back({"INNER_FEC", "5/6"});
    EXPECT_EQ(entryFec(e), 4);
    e.rec.u8Fec = 15;
    EXPECT_EQ(entryFec(e), kFecNotGiven);
}

// ---- the plan -------------------------------------------------------------------------

TEST(TpRefreshPlan, ClassifiesWithinTwoMegahertz)
{
    Fixture f;
    f.tp(0, 11000, H);                  // unchanged (entry 2 MHz above)
    f.tp(0, 11100, H, 27500, 3, 2);     // symbol rate changed
    f.tp(0, 11200, V, 27500, 3);        // FEC changed
    f.tp(0, 11300, V, 22000, 2, 3);     // gone: the nearest entry is 2.001 MHz away
    f.tp(0, 11400, H, 27500, 3);        // turned to V
    f.tp(1, 11500, H);                  // another satellite's: never gone, never matched
    const std::vector<TableEntry> source = {
        entry(11002000, H, 27500, 3),
        entry(11099000, H, 29900, 3),
        entry(11200000, V, 27500, 5),
        entry(11302001, V, 22000, 2),
        entry(11401000, V, 27500, 0),    // no FEC given: the list's FEC stays
        entry(11500000, H),              // new here, though satellite 1 has it
    };

    const RefreshPlan p = planTpRefresh(*f.db, 0, source);

    EXPECT_EQ(kinds(p), "cccnng");
    EXPECT_EQ(p.changedCount, 3);
    EXPECT_EQ(p.newCount, 2);
    EXPECT_EQ(p.goneCount, 1);
    EXPECT_EQ(p.sameCount, 1);

    const RefreshItem &rate = p.items[0];
    EXPECT_EQ(rate.tpIndex, 1);
    EXPECT_TRUE(rate.symbolRateDiffers);
    EXPECT_FALSE(rate.fecDiffers);
    EXPECT_EQ(rate.before.u16SymbolRate, 27500);
    EXPECT_EQ(rate.after.u16SymbolRate, 29900);
    EXPECT_EQ(rate.after.u16Freq, 11100);   // within the rule the frequency stays
    EXPECT_EQ(rate.programs, 2);
    EXPECT_TRUE(p.items[1].fecDiffers);
    EXPECT_EQ(p.items[1].after.u8Fec, 5);
    const RefreshItem &turned = p.items[2];
    EXPECT_EQ(turned.tpIndex, 4);
    EXPECT_TRUE(turned.polDiffers);
    EXPECT_FALSE(turned.fecDiffers);
    EXPECT_EQ(turned.after.u8Pol, V);
    EXPECT_EQ(turned.after.u8Fec, 3);

    EXPECT_EQ(p.items[3].after.u16Freq, 11302);
    EXPECT_EQ(p.items[3].after.u16SatIndex, 0);
    EXPECT_EQ(p.items[4].after.u16Freq, 11500);
    EXPECT_EQ(p.items[5].tpIndex, 3);
    EXPECT_EQ(p.items[5].programs, 3);

    EXPECT_EQ(p.defaultChoice(), (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(p.choiceOf(false, false, true),
              (std::vector<bool>{false, false, false, false, false, true}));
}

TEST(TpRefreshPlan, SecondEntryOrDuplicateTransponderIsNeitherNewNorGone)
{
    Fixture f;
    f.tp(0, 11000, H);
    f.tp(0, 11001, H);   // entered twice in the list, a MHz apart
    const std::vector<TableEntry> source = {entry(11000000, H), entry(11000500, H)};
    const RefreshPlan p = planTpRefresh(*f.db, 0, source);
    EXPECT_EQ(kinds(p), "");
    EXPECT_EQ(p.sameCount, 2);
    EXPECT_EQ(p.repeatedCount, 1);
}

TEST(TpRefreshPlan, KeepsToTheSatellitesBand)
{
    // A C-band satellite beside a Ku-band table at its position: nothing to compare,
    // nothing gone.
    Fixture f;
    f.tp(0, 3700, H);
    f.tp(0, 3740, V);
    const std::vector<TableEntry> ku = {entry(11000000, H), entry(11100000, V)};
    const RefreshPlan cOnly = planTpRefresh(*f.db, 0, ku);
    EXPECT_EQ(cOnly.band, Band::C);
    EXPECT_TRUE(cOnly.noEntriesOfBand);
    EXPECT_TRUE(cOnly.items.empty());
    EXPECT_EQ(cOnly.sourceOtherBand, 2);

    // A mixed source: the C-band entries are compared, the Ku-band ones left aside; a
    // stray Ku-band transponder of the C-band satellite is never gone.
    f.tp(0, 12000, H);
    const std::vector<TableEntry> mixed = {entry(3700000, H, 30000), entry(3800000, H),
                                           entry(11000000, H)};
    const RefreshPlan p = planTpRefresh(*f.db, 0, mixed);
    EXPECT_FALSE(p.noEntriesOfBand);
    EXPECT_EQ(kinds(p), "cng");
    EXPECT_EQ(p.items[2].before.u16Freq, 3740);
    EXPECT_EQ(p.listOtherBand, 1);
    EXPECT_EQ(p.sourceOtherBand, 1);
}

TEST(TpRefreshPlan, IntelsatOfTheLargestDemoListIsCBand)
{
    auto db = tb::newDb();
    makeDemoDb(*db, true);
    int row = -1;
    for (int s = 0; s < db->counts.iNumNet; ++s) {
        if (std::string(fieldText(db->sats[s].acName)) == "Intelsat 4")
            row = s;
    }
    ASSERT_GE(row, 0);
    ASSERT_EQ(satPosition(db->sats[row]), 524);
    // A Ku-band table at 52.5E, as dtv-scan-tables has there.
    const std::vector<TableEntry> ku = {entry(11727000, V), entry(12015000, H)};
    const RefreshPlan p = planTpRefresh(*db, row, ku);
    EXPECT_EQ(p.band, Band::C);
    EXPECT_TRUE(p.noEntriesOfBand);
    EXPECT_TRUE(p.items.empty());
}

// ---- the command ----------------------------------------------------------------------

TEST(RefreshTps, AppliesTheChoiceAndKeepsSatelliteAndPrograms)
{
    Fixture f;
    f.tp(0, 11100, H, 27500, 3, 2);   // changed
    f.tp(0, 11300, V, 22000, 2, 3);   // gone
    f.tp(1, 11500, H);
    f.es.u32NextTpId = 3;
    const SatRecord satBefore = f.db->sats[0];
    const std::vector<TableEntry> source = {entry(11100000, H, 29900, 5),
                                            entry(11600000, V, 30000, 2)};
    const RefreshPlan p = planTpRefresh(*f.db, 0, source);
    ASSERT_EQ(kinds(p), "cng");

    // The default: changed and new; the gone one stays with its programs.
    auto db = tb::newDb();
    *db = *f.db;
    EditState es = f.es;
    const cmd::Result r = cmd::refreshTps(*db, es, p, p.defaultChoice());
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    EXPECT_EQ(std::memcmp(&db->sats[0], &satBefore, sizeof satBefore), 0);
    EXPECT_EQ(db->counts.iNumTp, 4);
    EXPECT_EQ(db->tps[0].u16SymbolRate, 29900);
    EXPECT_EQ(db->tps[0].u8Fec, 5);
    EXPECT_EQ(db->tps[0].u16TpIndex, 0);
    EXPECT_STREQ(db->tps[0].acName, "Tp");
    EXPECT_EQ(db->tps[3].u16Freq, 11600);
    EXPECT_EQ(db->tps[3].u8Fec, 2);
    EXPECT_EQ(db->tps[3].u16TpIndex, 3);
    EXPECT_EQ(tb::programs(*db), tb::programs(*f.db));
    EXPECT_TRUE(tb::consistent(*db));

    // Everything, gone included: its programs go with it; undo gives the bytes back.
    DbSnapshot before;
    before.take(*f.db, f.es);
    const cmd::Result all = cmd::refreshTps(*f.db, f.es, p, p.choiceOf(true, true, true));
    ASSERT_TRUE(all.ok()) << all.verdict.why;
    EXPECT_EQ(f.db->counts.iNumTp, 3);
    EXPECT_EQ(f.db->numProgs(), 3);
    EXPECT_EQ(findTpRow(*f.db, 1), -1);
    EXPECT_TRUE(tb::consistent(*f.db));
    DbUndoData undo(before, *f.db);
    undo.restore(*f.db, f.es);
    EXPECT_TRUE(tb::sameBytes(*f.db, before.db()));
}

TEST(RefreshTps, RefusesAndChangesNothing)
{
    struct Case
    {
        const char *what;
        std::function<void(Fixture &, RefreshPlan &)> spoil;
        cmd::Refusal refusal;
    };
    const Case cases[] = {
        {"the transponder changed after the comparison",
         [](Fixture &f, RefreshPlan &) { f.db->tps[0].u16SymbolRate = 1000; },
         cmd::Refusal::NoSuchRecord},
        {"the satellite is gone",
         [](Fixture &, RefreshPlan &p) { p.satRow = 5; }, cmd::Refusal::NoSatellite},
        {"the table is full",
         [](Fixture &f, RefreshPlan &) {
             while (f.db->counts.iNumTp < kMaxTp)
                 tb::addTp(*f.db, 1, static_cast<uint16_t>(12000 + f.db->counts.iNumTp));
         },
         cmd::Refusal::TableFull},
        {"a turned transponder meets one already there",
         [](Fixture &f, RefreshPlan &) {
             f.tp(0, 11100, V, 29900, 3, 0);
         },
         cmd::Refusal::Duplicate},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.tp(0, 11100, H, 27500, 3);
        RefreshPlan p = planTpRefresh(*f.db, 0, std::vector<TableEntry>{
                                                    entry(11100000, V, 29900),
                                                    entry(11600000, V)});
        ASSERT_EQ(kinds(p), "cn");
        c.spoil(f, p);
        auto copy = tb::newDb();
        *copy = *f.db;
        EditState es = f.es;
        const cmd::Result r = cmd::refreshTps(*f.db, es, p, p.defaultChoice());
        EXPECT_EQ(r.verdict.refusal, c.refusal) << r.verdict.why;
        EXPECT_FALSE(r.verdict.why.empty());
        EXPECT_TRUE(tb::sameBytes(*f.db, *copy));
    }
}

TEST(RefreshTps, DeletingTheFilteredTransponderResetsTheFilter)
{
    Fixture f;
    f.tp(0, 11000, H);
    f.tp(0, 11300, V);
    f.es.u32FilterSatId = 0;
    f.es.u32FilterTpId = 1;
    const RefreshPlan p = planTpRefresh(*f.db, 0, std::vector<TableEntry>{entry(11000000, H)});
    const cmd::Result r = cmd::refreshTps(*f.db, f.es, p, p.choiceOf(false, false, true));
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.change.filterReset);
    EXPECT_EQ(f.es.u32FilterTpId, kFilterAll);
}

} // namespace
