// The user's commands as table effects: for each command a table of cases saying what it
// changes, or what it refuses and why, on a small list and on full tables.

#include "builders.h"
#include "commands.h"
#include "demo.h"
#include "history.h"
#include "invariants.h"
#include "queries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using cmd::Refusal;

// ---- notation ---------------------------------------------------------------------------

// Satellites A B C; transponders 0 and 1 on A, 2 on B, 3 on C (frequency 11000 + index,
// symbol rate 27500, vertical); programs a B c d E f (lower case TV, upper case radio) on
// transponders 0 2 1 3 0 2.
std::unique_ptr<UserDb> fixture()
{
    auto db = tb::newDb();
    for (const char *name : {"A", "B", "C"})
        tb::addSat(*db, name);
    for (const int sat : {0, 0, 1, 2})
        tb::addTp(*db, sat, static_cast<uint16_t>(11000 + db->counts.iNumTp));
    const struct
    {
        char name;
        int tp;
    } progs[] = {{'a', 0}, {'B', 2}, {'c', 1}, {'d', 3}, {'E', 0}, {'f', 2}};
    for (const auto &p : progs) {
        const bool radio = std::isupper(static_cast<unsigned char>(p.name));
        tb::addProg(*db, radio ? kProgTypeRadio : kProgTypeTv, p.tp, std::string(1, p.name));
    }
    return db;
}

std::string viewText(const EditState &es)
{
    if (es.u32FilterTpId != kFilterAll)
        return "tp " + std::to_string(es.u32FilterTpId);
    if (es.u32FilterSatId != kFilterAll)
        return "sat " + std::to_string(es.u32FilterSatId);
    return "all";
}

// The state in one line: satellites by name | transponders in table order as index and
// satellite name | programs in table order as name and transponder index | the list
// filter | the next transponder index. Keys, indexes and counts are checked by
// tb::consistent() instead.
std::string describe(const UserDb &db, const EditState &es)
{
    std::string out;
    for (int s = 0; s < db.counts.iNumNet; ++s)
        out += (s ? " " : "") + std::string(fieldText(db.sats[s].acName));
    out += " |";
    for (int t = 0; t < db.counts.iNumTp; ++t) {
        const TpRecord &tp = db.tps[t];
        out += " " + std::to_string(tp.u16TpIndex);
        out += tp.u16SatIndex < db.counts.iNumNet ? fieldText(db.sats[tp.u16SatIndex].acName)
                                                  : std::string_view("?");
    }
    out += " |";
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[r];
        out += " " + std::string(fieldText(p.acName)) + std::to_string(p.u16TpIndex);
    }
    return out + " | " + viewText(es) + " | next " + std::to_string(es.u32NextTpId);
}

ProgRecord progRec(uint8_t type, uint16_t tpIndex, std::string_view name)
{
    return tb::prog(type, tpIndex, name);
}

TpRecord tpRec(uint16_t sat, uint16_t index, uint16_t freq, std::string_view name = "T")
{
    return tb::tp(sat, index, freq, name);
}

// ---- the case tables --------------------------------------------------------------------

using Run = std::function<cmd::Result(UserDb &, EditState &)>;

struct View
{
    uint32_t sat = kFilterAll;
    uint32_t tp = kFilterAll;
    uint8_t mask = 3;
};

struct Case
{
    const char *name;
    View view;
    Run run;
    // describe() afterwards; nullptr when the command is refused with the refusal below.
    const char *after;
    Refusal refusal = Refusal::None;
    unsigned tables = 0;                // the Table bits the result reports
    std::vector<uint32_t> progKeys = {};  // the keys the result reports
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

constexpr const char *kFixture = "A B C | 0A 1A 2B 3C | a0 B2 c1 d3 E0 f2 | all | next 4";
constexpr unsigned kAllTables = cmd::kSats | cmd::kTps | cmd::kProgs;

class Commands : public testing::TestWithParam<Case> {};

// Runs a case on the fixture: a refused command changes nothing, not even the edit values;
// a command that runs leaves the tables consistent, and its result reports the tables
// it touched and whether the filter moved.
TEST_P(Commands, ChangeOrRefuse)
{
    const Case &c = GetParam();
    auto db = fixture();
    EditState es;
    es.u32NextTpId = static_cast<uint32_t>(db->counts.iNumTp);
    es.u32FilterSatId = c.view.sat;
    es.u32FilterTpId = c.view.tp;
    es.u8ProgTypeMask = c.view.mask;
    const auto before = std::make_unique<UserDb>(*db);
    const EditValues valuesBefore = EditValues::of(es);

    const cmd::Result res = c.run(*db, es);
    if (!c.after) {
        EXPECT_EQ(res.verdict.refusal, c.refusal) << res.verdict.why;
        EXPECT_FALSE(res.verdict.why.empty());
        EXPECT_TRUE(tb::sameBytes(*db, *before));
        EXPECT_EQ(EditValues::of(es), valuesBefore);
        return;
    }
    ASSERT_TRUE(res.ok()) << res.verdict.why;
    EXPECT_EQ(describe(*db, es), c.after);
    EXPECT_TRUE(tb::consistent(*db));
    EXPECT_EQ(res.change.tables, c.tables);
    EXPECT_EQ(res.change.progKeys, c.progKeys);
    const bool filterMoved = es.u32FilterSatId != valuesBefore.u32FilterSatId
        || es.u32FilterTpId != valuesBefore.u32FilterTpId;
    EXPECT_EQ(res.change.filterChanged, filterMoved);
    EXPECT_EQ(res.change.filterReset,
              filterMoved && es.u32FilterSatId == kFilterAll && es.u32FilterTpId == kFilterAll);
}

const Case kSatCases[] = {
    // A satellite's index is its row, whatever the record carried.
    {"AddSatAppends", {},
     [](UserDb &db, EditState &es) {
         SatRecord s = tb::sat("D");
         s.u16SatIndex = 7;
         return cmd::addSat(db, es, s);
     },
     "A B C D | 0A 1A 2B 3C | a0 B2 c1 d3 E0 f2 | all | next 4", {}, cmd::kSats},
    {"EditSatKeepsRowAsIndex", {},
     [](UserDb &db, EditState &es) {
         SatRecord s = tb::sat("X");
         s.u16SatIndex = 0;
         return cmd::editSat(db, es, 1, s);
     },
     "A X C | 0A 1A 2X 3C | a0 B2 c1 d3 E0 f2 | all | next 4", {}, cmd::kSats},
    {"EditSatMissingRow", {},
     [](UserDb &db, EditState &es) { return cmd::editSat(db, es, 3, tb::sat("X")); },
     nullptr, Refusal::NoSuchRecord},
    {"EditSatNegativeRow", {},
     [](UserDb &db, EditState &es) { return cmd::editSat(db, es, -1, tb::sat("X")); },
     nullptr, Refusal::NoSuchRecord},
    {"DeleteSatTakesItsTransponders", {},
     [](UserDb &db, EditState &es) { return cmd::deleteSatellite(db, es, 1); },
     "A C | 0A 1A 3C | a0 c1 d3 E0 | all | next 4", {}, kAllTables},
    {"DeleteSatFilteredOnIt", {1},
     [](UserDb &db, EditState &es) { return cmd::deleteSatellite(db, es, 1); },
     "A C | 0A 1A 3C | a0 c1 d3 E0 | all | next 4", {}, kAllTables},
    {"DeleteSatFilteredOnItsTransponder", {kFilterAll, 2},
     [](UserDb &db, EditState &es) { return cmd::deleteSatellite(db, es, 1); },
     "A C | 0A 1A 3C | a0 c1 d3 E0 | all | next 4", {}, kAllTables},
    // The filter keeps naming C, now one row up.
    {"DeleteSatFilterOnLaterSatFollows", {2},
     [](UserDb &db, EditState &es) { return cmd::deleteSatellite(db, es, 1); },
     "A C | 0A 1A 3C | a0 c1 d3 E0 | sat 1 | next 4", {}, kAllTables},
    {"DeleteSatFilterOnEarlierSatStays", {0},
     [](UserDb &db, EditState &es) { return cmd::deleteSatellite(db, es, 1); },
     "A C | 0A 1A 3C | a0 c1 d3 E0 | sat 0 | next 4", {}, kAllTables},
    {"DeleteSatFilterOnOtherTransponderStays", {kFilterAll, 3},
     [](UserDb &db, EditState &es) { return cmd::deleteSatellite(db, es, 1); },
     "A C | 0A 1A 3C | a0 c1 d3 E0 | tp 3 | next 4", {}, kAllTables},
    {"DeleteSatMissingRow", {},
     [](UserDb &db, EditState &es) { return cmd::deleteSatellite(db, es, 3); }, nullptr,
     Refusal::NoSuchRecord},
    // The programs are then ordered by satellite as the exchange sort leaves them (B f d c
    // E a, not B f d a c E) and renumbered; the filter on A follows it to row 2.
    {"MoveSatSortsAndFilterFollows", {0},
     [](UserDb &db, EditState &es) { return cmd::moveSatellite(db, es, 0, 2); },
     "B C A | 0A 1A 2B 3C | B2 f2 d3 c1 E0 a0 | sat 2 | next 4", {}, kAllTables},
    {"MoveSatFilterBetweenShifts", {2},
     [](UserDb &db, EditState &es) { return cmd::moveSatellite(db, es, 2, 0); },
     "C A B | 0A 1A 2B 3C | d3 c1 a0 E0 B2 f2 | sat 0 | next 4", {}, kAllTables},
    {"MoveSatOntoItself", {},
     [](UserDb &db, EditState &es) { return cmd::moveSatellite(db, es, 1, 1); }, nullptr,
     Refusal::SamePlace},
    {"MoveSatPastLastRow", {},
     [](UserDb &db, EditState &es) { return cmd::moveSatellite(db, es, 0, 3); }, nullptr,
     Refusal::OutOfRange},
    {"MoveSatMissingRow", {},
     [](UserDb &db, EditState &es) { return cmd::moveSatellite(db, es, 3, 0); }, nullptr,
     Refusal::NoSuchRecord},
};

INSTANTIATE_TEST_SUITE_P(Satellites, Commands, testing::ValuesIn(kSatCases),
                         [](const auto &info) { return std::string(info.param.name); });

const Case kTpCases[] = {
    {"AddTpMovesNextIndexPast", {},
     [](UserDb &db, EditState &es) { return cmd::addTp(db, es, tpRec(1, 4, 12000)); },
     "A B C | 0A 1A 2B 3C 4B | a0 B2 c1 d3 E0 f2 | all | next 5", {}, cmd::kTps},
    // The duplicate rule: satellite, frequency, symbol rate and polarization together.
    {"AddTpSameFrequencyOtherSat", {},
     [](UserDb &db, EditState &es) { return cmd::addTp(db, es, tpRec(0, 9, 11002)); },
     "A B C | 0A 1A 2B 3C 9A | a0 B2 c1 d3 E0 f2 | all | next 10", {}, cmd::kTps},
    {"AddTpOtherPolarization", {},
     [](UserDb &db, EditState &es) {
         TpRecord t = tpRec(1, 4, 11002);
         t.u8Pol = 1;
         return cmd::addTp(db, es, t);
     },
     "A B C | 0A 1A 2B 3C 4B | a0 B2 c1 d3 E0 f2 | all | next 5", {}, cmd::kTps},
    {"AddTpDuplicate", {},
     [](UserDb &db, EditState &es) { return cmd::addTp(db, es, tpRec(1, 4, 11002)); },
     nullptr, Refusal::Duplicate},
    {"AddTpIndexInUse", {},
     [](UserDb &db, EditState &es) { return cmd::addTp(db, es, tpRec(1, 3, 12000)); },
     nullptr, Refusal::BadValue},
    {"AddTpMissingSat", {},
     [](UserDb &db, EditState &es) { return cmd::addTp(db, es, tpRec(3, 4, 12000)); },
     nullptr, Refusal::NoSatellite},
    // The record's index is ignored: the transponder keeps its own.
    {"EditTpSameSat", {},
     [](UserDb &db, EditState &es) { return cmd::editTp(db, es, 2, tpRec(1, 7, 12000, "N")); },
     "A B C | 0A 1A 2B 3C | a0 B2 c1 d3 E0 f2 | all | next 4", {}, cmd::kTps},
    {"EditTpToOtherSatTakesPrograms", {1},
     [](UserDb &db, EditState &es) { return cmd::editTp(db, es, 2, tpRec(2, 2, 12000)); },
     "A B C | 0A 1A 2C 3C | a0 B2 c1 d3 E0 f2 | sat 1 | next 4", {},
     cmd::kTps | cmd::kProgs},
    // Its own stored row is no duplicate of the edited transponder.
    {"EditTpUnchangedIsNoDuplicate", {},
     [](UserDb &db, EditState &es) { return cmd::editTp(db, es, 3, db.tps[3]); },
     kFixture, {}, cmd::kTps},
    {"EditTpDuplicateOfAnother", {},
     [](UserDb &db, EditState &es) { return cmd::editTp(db, es, 2, tpRec(2, 2, 11003)); },
     nullptr, Refusal::Duplicate},
    {"EditTpMissing", {},
     [](UserDb &db, EditState &es) { return cmd::editTp(db, es, 4, tpRec(0, 4, 12000)); },
     nullptr, Refusal::NoSuchRecord},
    {"EditTpMissingSat", {},
     [](UserDb &db, EditState &es) { return cmd::editTp(db, es, 2, tpRec(5, 2, 12000)); },
     nullptr, Refusal::NoSatellite},
    {"DeleteTpTakesItsPrograms", {1},
     [](UserDb &db, EditState &es) { return cmd::deleteTransponder(db, es, 2); },
     "A B C | 0A 1A 3C | a0 c1 d3 E0 | sat 1 | next 4", {}, cmd::kTps | cmd::kProgs},
    {"DeleteTpFilteredOnIt", {kFilterAll, 2},
     [](UserDb &db, EditState &es) { return cmd::deleteTransponder(db, es, 2); },
     "A B C | 0A 1A 3C | a0 c1 d3 E0 | all | next 4", {}, cmd::kTps | cmd::kProgs},
    {"DeleteTpMissing", {},
     [](UserDb &db, EditState &es) { return cmd::deleteTransponder(db, es, 4); }, nullptr,
     Refusal::NoSuchRecord},
    {"MoveTpTakesTargetRow", {},
     [](UserDb &db, EditState &es) { return cmd::moveTransponder(db, es, 3, 0); },
     "A B C | 3C 0A 1A 2B | a0 B2 c1 d3 E0 f2 | all | next 4", {}, cmd::kTps},
    {"MoveTpDown", {},
     [](UserDb &db, EditState &es) { return cmd::moveTransponder(db, es, 0, 1); },
     "A B C | 1A 0A 2B 3C | a0 B2 c1 d3 E0 f2 | all | next 4", {}, cmd::kTps},
    {"MoveTpOntoItself", {},
     [](UserDb &db, EditState &es) { return cmd::moveTransponder(db, es, 1, 1); }, nullptr,
     Refusal::SamePlace},
    {"MoveTpMissingTarget", {},
     [](UserDb &db, EditState &es) { return cmd::moveTransponder(db, es, 1, 7); }, nullptr,
     Refusal::NoSuchRecord},
    {"MoveTpMissing", {},
     [](UserDb &db, EditState &es) { return cmd::moveTransponder(db, es, 70000, 1); },
     nullptr, Refusal::NoSuchRecord},
};

INSTANTIATE_TEST_SUITE_P(Transponders, Commands, testing::ValuesIn(kTpCases),
                         [](const auto &info) { return std::string(info.param.name); });

const std::vector<uint32_t> kFDE = {5, 3, 4};

const Case kProgCases[] = {
    // The program's satellite follows its transponder, whatever the record said.
    {"AddProgramAppends", {},
     [](UserDb &db, EditState &es) {
         ProgRecord p = progRec(kProgTypeTv, 3, "g");
         p.u16SatIndex = 0;
         p.u16ProgIndex = 40;
         return cmd::addProgram(db, es, p);
     },
     "A B C | 0A 1A 2B 3C | a0 B2 c1 d3 E0 f2 g3 | all | next 4", {}, cmd::kProgs, {6}},
    {"AddRadioProgram", {},
     [](UserDb &db, EditState &es) {
         return cmd::addProgram(db, es, progRec(kProgTypeRadio, 1, "G"));
     },
     "A B C | 0A 1A 2B 3C | a0 B2 c1 d3 E0 f2 G1 | all | next 4", {}, cmd::kProgs, {6}},
    {"AddProgramOtherType", {},
     [](UserDb &db, EditState &es) { return cmd::addProgram(db, es, progRec(0, 1, "g")); },
     nullptr, Refusal::BadValue},
    {"AddProgramTypeAll", {},
     [](UserDb &db, EditState &es) { return cmd::addProgram(db, es, progRec(3, 1, "g")); },
     nullptr, Refusal::BadValue},
    {"AddProgramMissingTp", {},
     [](UserDb &db, EditState &es) {
         return cmd::addProgram(db, es, progRec(kProgTypeTv, 4, "g"));
     },
     nullptr, Refusal::NoTransponder},
    // TV to radio on another satellite's transponder: the counts and the satellite follow.
    {"EditProgramTypeAndTransponder", {},
     [](UserDb &db, EditState &es) {
         return cmd::editProgram(db, es, 0, progRec(kProgTypeRadio, 3, "X"));
     },
     "A B C | 0A 1A 2B 3C | X3 B2 c1 d3 E0 f2 | all | next 4", {}, cmd::kProgs, {0}},
    {"EditProgramMissingKey", {},
     [](UserDb &db, EditState &es) {
         return cmd::editProgram(db, es, 6, progRec(kProgTypeTv, 3, "X"));
     },
     nullptr, Refusal::NoSuchRecord},
    {"EditProgramOtherType", {},
     [](UserDb &db, EditState &es) { return cmd::editProgram(db, es, 1, progRec(0, 3, "X")); },
     nullptr, Refusal::BadValue},
    {"EditProgramMissingTp", {},
     [](UserDb &db, EditState &es) {
         return cmd::editProgram(db, es, 1, progRec(kProgTypeTv, 9, "X"));
     },
     nullptr, Refusal::NoTransponder},
    {"DeleteProgramsInAnyOrder", {},
     [](UserDb &db, EditState &es) {
         const std::vector<uint32_t> keys = {3, 1, 99};
         return cmd::deletePrograms(db, es, keys);
     },
     "A B C | 0A 1A 2B 3C | a0 c1 E0 f2 | all | next 4", {}, cmd::kProgs},
    // Nothing to delete is no failure (a script may select nothing), and changes nothing.
    {"DeleteProgramsNoneNamed", {},
     [](UserDb &db, EditState &es) {
         const std::vector<uint32_t> keys = {6, 70000};
         return cmd::deletePrograms(db, es, keys);
     },
     kFixture, {}, 0},
    {"MoveProgramsBlockInSelectionOrder", {},
     [](UserDb &db, EditState &es) { return cmd::movePrograms(db, es, kFDE, 1); },
     "A B C | 0A 1A 2B 3C | f2 d3 E0 a0 B2 c1 | all | next 4", {}, cmd::kProgs, {0, 1, 2}},
    // In A's view (a c E) the block lands at that view's row 2, before c.
    {"MoveProgramsInSatelliteView", {0},
     [](UserDb &db, EditState &es) {
         const std::vector<uint32_t> keys = {4};
         return cmd::movePrograms(db, es, keys, 2);
     },
     "A B C | 0A 1A 2B 3C | a0 B2 E0 c1 d3 f2 | sat 0 | next 4", {}, cmd::kProgs, {2}},
    {"MoveProgramsRadioView", {kFilterAll, kFilterAll, 2},
     [](UserDb &db, EditState &es) {
         const std::vector<uint32_t> keys = {4};
         return cmd::movePrograms(db, es, keys, 1);
     },
     "A B C | 0A 1A 2B 3C | a0 E0 B2 c1 d3 f2 | all | next 4", {}, cmd::kProgs, {1}},
    {"MoveProgramsNoneNamed", {},
     [](UserDb &db, EditState &es) {
         const std::vector<uint32_t> keys = {8};
         return cmd::movePrograms(db, es, keys, 0);
     },
     kFixture, {}, 0},
    {"MoveProgramsNotInView", {kFilterAll, kFilterAll, 1},
     [](UserDb &db, EditState &es) { return cmd::movePrograms(db, es, kFDE, 1); }, nullptr,
     Refusal::NotInView},
    {"MoveProgramsNotOnSatellite", {1},
     [](UserDb &db, EditState &es) { return cmd::movePrograms(db, es, kFDE, 1); }, nullptr,
     Refusal::NotInView},
    {"MoveProgramsBlockPastEnd", {},
     [](UserDb &db, EditState &es) { return cmd::movePrograms(db, es, kFDE, 5); }, nullptr,
     Refusal::OutOfRange},
    {"MoveProgramsRowZero", {},
     [](UserDb &db, EditState &es) { return cmd::movePrograms(db, es, kFDE, 0); }, nullptr,
     Refusal::OutOfRange},
};

INSTANTIATE_TEST_SUITE_P(Programs, Commands, testing::ValuesIn(kProgCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Commands, EditProgramMarksTheServiceTypeEdited)
{
    auto db = fixture();
    EditState es;
    ProgRecord p = db->progs[2];
    p.u32ServiceType = 0x19;
    ASSERT_TRUE(cmd::editProgram(*db, es, 2, p).ok());
    EXPECT_EQ(db->progs[2].u32ServiceType, 0x19u | cmd::kEditedServiceType);
    // An add stores the record as it comes.
    ASSERT_TRUE(cmd::addProgram(*db, es, p).ok());
    EXPECT_EQ(db->progs[6].u32ServiceType, 0x19u);
}

TEST(Commands, ChangeNamesTheRecordToSelect)
{
    auto db = fixture();
    EditState es;
    cmd::Result r = cmd::addSat(*db, es, tb::sat("D"));
    EXPECT_EQ(r.change.satRow, 3);
    r = cmd::moveSatellite(*db, es, 3, 1);
    EXPECT_EQ(r.change.satRow, 1);
    r = cmd::addTp(*db, es, tpRec(2, 4, 12000));
    EXPECT_EQ(r.change.satRow, 2);
    EXPECT_EQ(r.change.tpIndex, 4);
    r = cmd::editTp(*db, es, 4, tpRec(3, 4, 12000));
    EXPECT_EQ(r.change.satRow, 3);
    EXPECT_EQ(r.change.tpIndex, 4);
    r = cmd::moveTransponder(*db, es, 4, 0);
    EXPECT_EQ(r.change.satRow, 3);
    EXPECT_EQ(r.change.tpIndex, 4);
}

// A transponder index no transponder has, for the transponder dialog of a new one.
TEST(Commands, PrepareNextTpIdFindsAFreeIndex)
{
    struct Row
    {
        std::vector<uint16_t> indexes;
        uint32_t next;      // es.u32NextTpId before
        uint32_t expected;
    };
    const Row rows[] = {
        {{}, 5, 5},                     // free as it is
        {{}, 70000, 0},                 // past 16 bits, nothing in use
        {{0, 1, 2}, 3, 3},
        {{0, 1, 2}, 1, 3},              // in use: one past the largest
        {{4, 0}, 0, 5},
        {{0, 65535, 1}, 65535, 2},      // the largest is 65535: the smallest free one
        {{0, 65535, 1}, 65536, 2},
    };
    for (const Row &row : rows) {
        auto db = tb::newDb();
        tb::addSat(*db);
        for (const uint16_t x : row.indexes) {
            const int r = tb::addTp(*db, 0, static_cast<uint16_t>(10000 + db->counts.iNumTp));
            db->tps[r].u16TpIndex = x;
        }
        EditState es;
        es.u32NextTpId = row.next;
        EXPECT_EQ(cmd::prepareNextTpId(*db, es), row.expected) << row.next;
        EXPECT_EQ(es.u32NextTpId, row.expected);
    }
}

TEST(Commands, TransponderPositionsUnderTheirSatellite)
{
    auto db = fixture();
    EditState es;
    ASSERT_TRUE(cmd::moveTransponder(*db, es, 3, 0).ok()); // 3C 0A 1A 2B
    EXPECT_EQ(cmd::satTpCount(*db, 0), 2);
    EXPECT_EQ(cmd::satTpCount(*db, 3), 0);
    EXPECT_EQ(cmd::tpIndexAtPosition(*db, 0, 1), 1);
    EXPECT_EQ(cmd::tpIndexAtPosition(*db, 2, 0), 3);
    EXPECT_EQ(cmd::tpIndexAtPosition(*db, 0, 2), -1);
    EXPECT_EQ(cmd::tpIndexAtPosition(*db, 0, -1), -1);
    EXPECT_EQ(cmd::tpPosition(*db, 1), 1);
    EXPECT_EQ(cmd::tpPosition(*db, 2), 0);
    EXPECT_EQ(cmd::tpPosition(*db, 9), -1);
}

// The tree's move to a place is the dialog's move onto the transponder at that place, on a
// table where the satellites' transponders interleave; places outside the satellite's
// transponders and its own place are refused.
TEST(Commands, TransponderMoveToPlaceIsMoveOntoItsTransponder)
{
    auto start = tb::newDb();
    tb::addSat(*start, "A");
    tb::addSat(*start, "B");
    for (const int sat : {0, 1, 0, 0, 1, 0})
        tb::addTp(*start, sat, static_cast<uint16_t>(11000 + start->counts.iNumTp));
    for (int tp = 0; tp < start->counts.iNumTp; ++tp) {
        const int sat = start->tps[static_cast<std::size_t>(tp)].u16SatIndex;
        const int count = cmd::satTpCount(*start, sat);
        for (int pos = -1; pos <= count; ++pos) {
            auto byPlace = std::make_unique<UserDb>(*start);
            auto byTarget = std::make_unique<UserDb>(*start);
            EditState es;
            const cmd::Result placed = cmd::moveTransponderToPosition(*byPlace, es, tp, pos);
            const int target = cmd::tpIndexAtPosition(*start, sat, pos);
            const cmd::Result onto = cmd::moveTransponder(*byTarget, es, tp, target);
            SCOPED_TRACE("tp " + std::to_string(tp) + " to " + std::to_string(pos));
            EXPECT_EQ(placed.ok(), onto.ok());
            EXPECT_EQ(cmd::canMoveTpToPosition(*start, tp, pos).ok(), placed.ok());
            EXPECT_EQ(std::memcmp(byPlace.get(), byTarget.get(), sizeof(UserDb)), 0);
            if (placed.ok()) {
                EXPECT_EQ(cmd::tpPosition(*byPlace, tp), pos);
                EXPECT_EQ(placed.change.tpIndex, tp);
                EXPECT_EQ(placed.change.satRow, sat);
                EXPECT_TRUE(placed.change.focusRecord);
            } else {
                const bool own = pos == cmd::tpPosition(*start, tp);
                EXPECT_EQ(placed.verdict.refusal, own ? Refusal::SamePlace : Refusal::OutOfRange);
            }
        }
    }
    EXPECT_EQ(cmd::canMoveTpToPosition(*start, 9, 0).refusal, Refusal::NoSuchRecord);
}

TEST(Commands, SelectionChecks)
{
    auto db = fixture();
    EditState es;
    const std::vector<uint32_t> none = {6, 70000};
    const std::vector<uint32_t> some = {70000, 2};
    EXPECT_EQ(cmd::canDeletePrograms(*db, none).refusal, Refusal::NoSuchRecord);
    EXPECT_EQ(cmd::canMovePrograms(*db, es, none).refusal, Refusal::NoSuchRecord);
    EXPECT_TRUE(cmd::canDeletePrograms(*db, some));
    EXPECT_TRUE(cmd::canMovePrograms(*db, es, some));
    EXPECT_FALSE(cmd::canDeletePrograms(*db, {}));
}

// ---- full tables and type limits ----------------------------------------------------------

struct FullCase
{
    const char *name;
    // Makes room first: deletes this program row (-1: nothing) of the largest list.
    int freeRow;
    Run run;
    Refusal refusal;  // None: the command runs
};

void PrintTo(const FullCase &c, std::ostream *os)
{
    *os << c.name;
}

class FullTables : public testing::TestWithParam<FullCase> {};

TEST_P(FullTables, RefuseOnlyWhatDoesNotFit)
{
    const FullCase &c = GetParam();
    static const std::unique_ptr<UserDb> maxDb = [] {
        auto db = tb::newDb();
        makeDemoDb(*db, true);
        return db;
    }();
    auto db = std::make_unique<UserDb>(*maxDb);
    EditState es;
    es.u32NextTpId = static_cast<uint32_t>(db->counts.iNumTp);
    if (c.freeRow >= 0) {
        const std::vector<uint32_t> key = {static_cast<uint32_t>(c.freeRow)};
        ASSERT_TRUE(cmd::deletePrograms(*db, es, key).ok());
    }
    const auto before = std::make_unique<UserDb>(*db);
    const cmd::Result res = c.run(*db, es);
    EXPECT_EQ(res.verdict.refusal, c.refusal) << res.verdict.why;
    if (c.refusal != Refusal::None) {
        EXPECT_TRUE(tb::sameBytes(*db, *before));
        return;
    }
    EXPECT_TRUE(tb::consistent(*db));
    EXPECT_EQ(db->counts.iNumTvProg + db->counts.iNumRadioProg, kMaxProg);
}

// Rows of the largest list: the first is a TV program, the last a radio program.
constexpr int kTvRow = 0;
constexpr int kRadioRow = kMaxProg - 1;

const FullCase kFullCases[] = {
    {"SatelliteTable", -1,
     [](UserDb &db, EditState &es) { return cmd::addSat(db, es, tb::sat("D")); },
     Refusal::TableFull},
    {"TransponderTable", -1,
     [](UserDb &db, EditState &es) {
         return cmd::addTp(db, es, tpRec(0, static_cast<uint16_t>(cmd::prepareNextTpId(db, es)),
                                         1));
     },
     Refusal::TableFull},
    {"ProgramTable", -1,
     [](UserDb &db, EditState &es) {
         return cmd::addProgram(db, es, progRec(kProgTypeTv, 0, "g"));
     },
     Refusal::TableFull},
    // 6500 TV programs and one radio row free: a radio program fits, a TV one does not.
    {"TvLimitOnAdd", kRadioRow,
     [](UserDb &db, EditState &es) {
         return cmd::addProgram(db, es, progRec(kProgTypeTv, 0, "g"));
     },
     Refusal::TypeLimit},
    {"RadioFitsBesideFullTv", kRadioRow,
     [](UserDb &db, EditState &es) {
         return cmd::addProgram(db, es, progRec(kProgTypeRadio, 0, "G"));
     },
     Refusal::None},
    {"RadioLimitOnAdd", kTvRow,
     [](UserDb &db, EditState &es) {
         return cmd::addProgram(db, es, progRec(kProgTypeRadio, 0, "G"));
     },
     Refusal::TypeLimit},
    {"TvFitsBesideFullRadio", kTvRow,
     [](UserDb &db, EditState &es) {
         return cmd::addProgram(db, es, progRec(kProgTypeTv, 0, "g"));
     },
     Refusal::None},
    // Editing moves a program between the counts: into a full type it is refused, within
    // its own type it is not.
    {"TvToRadioWithRadioFull", -1,
     [](UserDb &db, EditState &es) {
         return cmd::editProgram(db, es, kTvRow, progRec(kProgTypeRadio, 0, "G"));
     },
     Refusal::TypeLimit},
    {"RadioToTvWithTvFull", -1,
     [](UserDb &db, EditState &es) {
         return cmd::editProgram(db, es, kRadioRow, progRec(kProgTypeTv, 0, "g"));
     },
     Refusal::TypeLimit},
    {"TvStaysTvWithTvFull", -1,
     [](UserDb &db, EditState &es) {
         return cmd::editProgram(db, es, kTvRow, progRec(kProgTypeTv, 5, "g"));
     },
     Refusal::None},
};

INSTANTIATE_TEST_SUITE_P(Commands, FullTables, testing::ValuesIn(kFullCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
