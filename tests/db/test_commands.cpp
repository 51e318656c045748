// The user's commands as table effects: for each command a table of cases saying what it
// changes, or what it refuses and why, on a small list and on full tables; then long
// seeded random sequences of commands undone and redone through the undo data, byte for
// byte.

#include "builders.h"
#include "commands.h"
#include "demo.h"
#include "history.h"
#include "queries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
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
// consistent() instead.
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

template<typename T, std::size_t N>
bool clearFrom(const std::array<T, N> &rows, int from)
{
    const T zero{};
    for (std::size_t r = static_cast<std::size_t>(from); r < N; ++r) {
        if (std::memcmp(&rows[r], &zero, sizeof zero) != 0)
            return false;
    }
    return true;
}

// What every command keeps true: counts within what a file may hold, satellite indexes and
// program keys equal to rows, transponder indexes unique, every reference naming a record
// in use, a program's satellite that of its transponder, the TV and radio counts those of
// the rows, and nothing past the rows in use.
testing::AssertionResult consistent(const UserDb &db)
{
    const DbCounts &c = db.counts;
    if (c.iNumNet < 0 || c.iNumNet > kMaxSat || c.iNumTp < 0 || c.iNumTp > kMaxTp
        || c.iNumTvProg < 0 || c.iNumTvProg > kMaxTvProg || c.iNumRadioProg < 0
        || c.iNumRadioProg > kMaxRadioProg)
        return testing::AssertionFailure() << "counts out of range";
    for (int s = 0; s < c.iNumNet; ++s) {
        if (db.sats[s].u16SatIndex != s)
            return testing::AssertionFailure() << "satellite row " << s << " has another index";
    }
    std::vector<int> tpSat(0x10000, -1);
    for (int t = 0; t < c.iNumTp; ++t) {
        const TpRecord &tp = db.tps[t];
        if (tp.u16SatIndex >= c.iNumNet)
            return testing::AssertionFailure() << "transponder row " << t << " lost its satellite";
        if (tpSat[tp.u16TpIndex] >= 0)
            return testing::AssertionFailure() << "index " << tp.u16TpIndex << " used twice";
        tpSat[tp.u16TpIndex] = tp.u16SatIndex;
    }
    int tv = 0;
    int radio = 0;
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[r];
        tv += p.u8ProgType == kProgTypeTv;
        radio += p.u8ProgType == kProgTypeRadio;
        if (p.u16ProgIndex != r)
            return testing::AssertionFailure() << "program row " << r << " has key "
                                               << p.u16ProgIndex;
        if (tpSat[p.u16TpIndex] < 0)
            return testing::AssertionFailure() << "program row " << r << " lost its transponder";
        if (p.u16SatIndex != tpSat[p.u16TpIndex])
            return testing::AssertionFailure() << "program row " << r << " left its satellite";
    }
    if (tv != c.iNumTvProg || radio != c.iNumRadioProg)
        return testing::AssertionFailure() << "type counts " << c.iNumTvProg << "/"
                                           << c.iNumRadioProg << ", rows " << tv << "/" << radio;
    if (!clearFrom(db.sats, c.iNumNet) || !clearFrom(db.tps, c.iNumTp)
        || !clearFrom(db.progs, db.numProgs()))
        return testing::AssertionFailure() << "a row past those in use is not clear";
    return testing::AssertionSuccess();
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
    EXPECT_TRUE(consistent(*db));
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
    EXPECT_TRUE(consistent(*db));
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

// ---- undo and redo ------------------------------------------------------------------------

// One command with everything it needs, so that it can be run again from the same state
// (redo) and give the same result.
struct Command
{
    enum Kind {
        AddSat, EditSat, DeleteSat, MoveSat, AddTp, EditTp, DeleteTp, MoveTp, AddProg,
        EditProg, DeleteProgs, MoveProgs, SetView, KindCount
    };
    Kind kind = AddSat;
    int a = 0;
    int b = 0;
    SatRecord sat{};
    TpRecord tp{};
    ProgRecord prog{};
    std::vector<uint32_t> keys;
    EditValues view;
    bool freshTpIndex = true; // AddTp: the index prepareNextTpId gives, not tp.u16TpIndex
};

// The command's own check, as a menu or a dialog asks it before running the command.
cmd::Verdict check(const Command &c, UserDb &db, EditState &es)
{
    switch (c.kind) {
    case Command::AddSat: return cmd::canAddSat(db);
    case Command::EditSat: return cmd::canEditSat(db, c.a);
    case Command::DeleteSat: return cmd::canDeleteSat(db, c.a);
    case Command::MoveSat: return cmd::canMoveSat(db, c.a, c.b);
    case Command::AddTp: {
        TpRecord t = c.tp;
        if (c.freshTpIndex) {
            EditState scratch = es;
            t.u16TpIndex = static_cast<uint16_t>(cmd::prepareNextTpId(db, scratch));
        }
        return cmd::canStoreNewTp(db, t);
    }
    case Command::EditTp: return cmd::canStoreEditedTp(db, c.a, c.tp);
    case Command::DeleteTp: return cmd::canDeleteTp(db, c.a);
    case Command::MoveTp: return cmd::canMoveTp(db, c.a, c.b);
    case Command::AddProg: return cmd::canStoreNewProgram(db, c.prog);
    case Command::EditProg: return cmd::canStoreEditedProgram(db, static_cast<uint32_t>(c.a),
                                                              c.prog);
    case Command::DeleteProgs: return {};
    case Command::MoveProgs:
        return cmd::canMoveProgramsTo(db, es, c.keys, static_cast<uint32_t>(c.a));
    case Command::SetView:
    case Command::KindCount: break;
    }
    return {};
}

cmd::Result run(const Command &c, UserDb &db, EditState &es)
{
    switch (c.kind) {
    case Command::AddSat: return cmd::addSat(db, es, c.sat);
    case Command::EditSat: return cmd::editSat(db, es, c.a, c.sat);
    case Command::DeleteSat: return cmd::deleteSatellite(db, es, c.a);
    case Command::MoveSat: return cmd::moveSatellite(db, es, c.a, c.b);
    case Command::AddTp: {
        TpRecord t = c.tp;
        if (c.freshTpIndex)
            t.u16TpIndex = static_cast<uint16_t>(cmd::prepareNextTpId(db, es));
        return cmd::addTp(db, es, t);
    }
    case Command::EditTp: return cmd::editTp(db, es, c.a, c.tp);
    case Command::DeleteTp: return cmd::deleteTransponder(db, es, c.a);
    case Command::MoveTp: return cmd::moveTransponder(db, es, c.a, c.b);
    case Command::AddProg: return cmd::addProgram(db, es, c.prog);
    case Command::EditProg: return cmd::editProgram(db, es, static_cast<uint32_t>(c.a), c.prog);
    case Command::DeleteProgs: return cmd::deletePrograms(db, es, c.keys);
    case Command::MoveProgs:
        return cmd::movePrograms(db, es, c.keys, static_cast<uint32_t>(c.a));
    case Command::SetView:
    case Command::KindCount: break;
    }
    // Not a command but the user clicking in the tree: the filter is an edit value that
    // undo puts back, so the sequence changes it between commands too.
    c.view.storeIn(es);
    return {};
}

// Random commands, most of them valid for the current tables, some refused on purpose:
// rows and indexes one past the end, duplicates, odd types, keys that name nothing.
class CommandMaker
{
public:
    explicit CommandMaker(unsigned seed) : m_rng(seed) {}

    Command make(const UserDb &db, const EditState &es)
    {
        Command c;
        c.kind = static_cast<Command::Kind>(pick(Command::KindCount));
        // Deleting a satellite takes a lot; keep the tables from running dry.
        if (c.kind == Command::DeleteSat && chance(2))
            c.kind = Command::AddSat;
        if (c.kind == Command::DeleteTp && chance(2))
            c.kind = Command::AddTp;
        const int sats = db.counts.iNumNet;
        const int tps = db.counts.iNumTp;
        const int progs = db.numProgs();
        switch (c.kind) {
        case Command::AddSat:
            c.sat = randomBytes<SatRecord>();
            break;
        case Command::EditSat:
            c.a = around(sats);
            c.sat = randomBytes<SatRecord>();
            break;
        case Command::DeleteSat:
            c.a = around(sats);
            break;
        case Command::MoveSat:
            c.a = around(sats);
            c.b = around(sats);
            break;
        case Command::AddTp:
            c.tp = tpRecord(sats);
            c.freshTpIndex = !chance(10);
            if (!c.freshTpIndex)
                c.tp.u16TpIndex = tpIndex(db);
            break;
        case Command::EditTp:
            c.a = tpIndex(db);
            c.tp = tpRecord(sats);
            break;
        case Command::DeleteTp:
            c.a = tpIndex(db);
            break;
        case Command::MoveTp:
            c.a = tpIndex(db);
            c.b = chance(4) ? c.a : tpIndex(db);
            break;
        case Command::AddProg:
        case Command::EditProg:
            c.a = around(progs);
            c.prog = randomBytes<ProgRecord>();
            c.prog.u8ProgType = chance(10) ? static_cast<uint8_t>(pick(4))
                                           : static_cast<uint8_t>(1 + pick(2));
            c.prog.u16TpIndex = tps > 0 && !chance(10) ? db.tps[pick(tps)].u16TpIndex
                                                       : static_cast<uint16_t>(pick(0x10000));
            break;
        case Command::DeleteProgs:
        case Command::MoveProgs:
            c.keys = selection(db, es);
            c.a = pick(countViewPrograms(db, es) + 2);
            break;
        case Command::SetView:
            c.view = EditValues::of(es);
            c.view.u8ProgTypeMask = static_cast<uint8_t>(1 + pick(3));
            c.view.u32FilterSatId = kFilterAll;
            c.view.u32FilterTpId = kFilterAll;
            if (sats > 0 && chance(3))
                c.view.u32FilterSatId = static_cast<uint32_t>(pick(sats));
            else if (tps > 0 && chance(2))
                c.view.u32FilterTpId = db.tps[pick(tps)].u16TpIndex;
            break;
        case Command::KindCount:
            break;
        }
        return c;
    }

private:
    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(m_rng() % static_cast<unsigned>(n)); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    // A row in use, now and then one just outside.
    int around(int n) { return chance(12) ? (chance(2) ? -1 : n) : pick(n); }

    template<typename T>
    T randomBytes()
    {
        T rec;
        auto *bytes = reinterpret_cast<uint8_t *>(&rec);
        for (std::size_t i = 0; i < sizeof rec; ++i)
            bytes[i] = static_cast<uint8_t>(m_rng());
        return rec;
    }

    // Few frequencies and symbol rates, so duplicates come up.
    TpRecord tpRecord(int sats)
    {
        TpRecord t = randomBytes<TpRecord>();
        t.u16SatIndex = static_cast<uint16_t>(around(sats));
        t.u16Freq = static_cast<uint16_t>(11000 + pick(8));
        t.u16SymbolRate = chance(2) ? 27500 : 22000;
        t.u8Pol = static_cast<uint8_t>(pick(2));
        return t;
    }

    int tpIndex(const UserDb &db)
    {
        const int tps = db.counts.iNumTp;
        if (tps == 0 || chance(12))
            return pick(0x10000);
        return db.tps[pick(tps)].u16TpIndex;
    }

    // Mostly programs of the current view, in random order, sometimes with keys that name
    // nothing or a program twice; now and then a large selection.
    std::vector<uint32_t> selection(const UserDb &db, const EditState &es)
    {
        std::vector<uint32_t> view;
        std::vector<uint32_t> all;
        for (int r = 0; r < db.numProgs(); ++r) {
            all.push_back(db.progs[r].u16ProgIndex);
            if (inView(db.progs[r], es))
                view.push_back(db.progs[r].u16ProgIndex);
        }
        const std::vector<uint32_t> &from = chance(8) || view.empty() ? all : view;
        std::vector<uint32_t> keys;
        const int n = chance(10) ? pick(300) : 1 + pick(5);
        for (int i = 0; i < n && !from.empty(); ++i)
            keys.push_back(from[pick(static_cast<int>(from.size()))]);
        if (chance(6))
            keys.push_back(static_cast<uint32_t>(db.numProgs() + pick(3)));
        return keys;
    }

    std::mt19937 m_rng;
};

std::size_t stateHash(const UserDb &db, const EditState &es)
{
    const EditValues v = EditValues::of(es);
    const std::size_t h = std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char *>(&db), sizeof db));
    const uint32_t values[] = {v.u32NextTpId, v.u32FilterSatId, v.u32FilterTpId,
                               v.u8ProgTypeMask};
    return h ^ (std::hash<std::string_view>()(std::string_view(
                    reinterpret_cast<const char *>(values), sizeof values)) * 31);
}

// Whether the result reports every table whose rows or counts differ from the snapshot,
// and a filter change exactly when the filter moved.
testing::AssertionResult reportsItsChange(const cmd::Result &res, const DbSnapshot &before,
                                          const UserDb &db, const EditState &es)
{
    const UserDb &old = before.db();
    auto differs = [](const auto &a, const auto &b) {
        return std::memcmp(&a, &b, sizeof a) != 0;
    };
    if (differs(old.sats, db.sats) && !(res.change.tables & cmd::kSats))
        return testing::AssertionFailure() << "satellites changed unreported";
    if (differs(old.tps, db.tps) && !(res.change.tables & cmd::kTps))
        return testing::AssertionFailure() << "transponders changed unreported";
    if (differs(old.progs, db.progs) && !(res.change.tables & cmd::kProgs))
        return testing::AssertionFailure() << "programs changed unreported";
    if (differs(old.counts, db.counts) && res.change.tables == 0)
        return testing::AssertionFailure() << "counts changed unreported";
    const EditValues now = EditValues::of(es);
    const bool moved = now.u32FilterSatId != before.values().u32FilterSatId
        || now.u32FilterTpId != before.values().u32FilterTpId;
    if (moved != res.change.filterChanged)
        return testing::AssertionFailure() << "filter change " << moved << " reported as "
                                           << res.change.filterChanged;
    return testing::AssertionSuccess();
}

struct History
{
    std::vector<Command> commands;
    std::vector<DbUndoData> undo;
    std::vector<std::size_t> hashBefore;
    std::vector<std::size_t> hashAfter;
};

// Runs command i again from the state before it (a redo), with fresh undo data, and checks
// that it gives the same state as the first time.
void redo(History &h, std::size_t i, UserDb &db, EditState &es, DbSnapshot &snap)
{
    ASSERT_EQ(stateHash(db, es), h.hashBefore[i]) << "step " << i;
    snap.take(db, es);
    run(h.commands[i], db, es);
    h.undo[i] = DbUndoData(snap, db);
    ASSERT_EQ(stateHash(db, es), h.hashAfter[i]) << "redo of step " << i;
}

void undo(History &h, std::size_t i, UserDb &db, EditState &es)
{
    ASSERT_EQ(stateHash(db, es), h.hashAfter[i]) << "step " << i;
    h.undo[i].restore(db, es);
    ASSERT_EQ(stateHash(db, es), h.hashBefore[i]) << "undo of step " << i;
}

struct SequenceCase
{
    const char *name;
    bool maxList;
    unsigned seed;
    int steps;
};

void PrintTo(const SequenceCase &c, std::ostream *os)
{
    *os << c.name;
}

class UndoRedo : public testing::TestWithParam<SequenceCase> {};

// Applies a long random sequence, each command with a snapshot before and its undo data
// after; undoes all (the start, byte for byte), redoes all by running the commands again
// (the end, byte for byte), then walks back and forth at random.
TEST_P(UndoRedo, RandomSequenceUndoesAndRedoesByteForByte)
{
    const SequenceCase &sc = GetParam();
    auto db = tb::newDb();
    makeDemoDb(*db, sc.maxList);
    EditState es;
    es.u32NextTpId = static_cast<uint32_t>(db->counts.iNumTp);
    ASSERT_TRUE(consistent(*db));
    const auto start = std::make_unique<UserDb>(*db);
    const EditValues startValues = EditValues::of(es);

    CommandMaker maker(sc.seed);
    History h;
    DbSnapshot snap;
    int refusals = 0;
    for (int i = 0; i < sc.steps; ++i) {
        const Command c = maker.make(*db, es);
        SCOPED_TRACE("step " + std::to_string(i) + ", kind " + std::to_string(c.kind));
        h.hashBefore.push_back(stateHash(*db, es));
        snap.take(*db, es);
        const cmd::Verdict verdict = check(c, *db, es);
        const cmd::Result res = run(c, *db, es);
        // The check a menu asks and the command's own refusal never disagree.
        ASSERT_EQ(verdict.refusal, res.verdict.refusal) << res.verdict.why;
        ASSERT_EQ(verdict.why, res.verdict.why);
        h.undo.emplace_back(snap, *db);
        if (!res.ok()) {
            ++refusals;
            ASSERT_TRUE(tb::sameBytes(*db, snap.db()));
            ASSERT_EQ(EditValues::of(es), snap.values());
            ASSERT_FALSE(h.undo.back().changedTables());
        }
        ASSERT_TRUE(consistent(*db));
        if (c.kind != Command::SetView) {
            ASSERT_TRUE(reportsItsChange(res, snap, *db, es));
        }
        h.commands.push_back(c);
        h.hashAfter.push_back(stateHash(*db, es));
    }
    // Both kinds of step must have been exercised for the test to mean anything.
    EXPECT_GT(refusals, sc.steps / 20);
    EXPECT_LT(refusals, sc.steps / 2);
    const auto end = std::make_unique<UserDb>(*db);
    const EditValues endValues = EditValues::of(es);
    const std::size_t n = h.commands.size();

    for (std::size_t i = n; i-- > 0;)
        ASSERT_NO_FATAL_FAILURE(undo(h, i, *db, es));
    EXPECT_TRUE(tb::sameBytes(*db, *start));
    EXPECT_EQ(EditValues::of(es), startValues);

    for (std::size_t i = 0; i < n; ++i)
        ASSERT_NO_FATAL_FAILURE(redo(h, i, *db, es, snap));
    EXPECT_TRUE(tb::sameBytes(*db, *end));
    EXPECT_EQ(EditValues::of(es), endValues);

    // Interleaved: back k steps, forward j <= k, again and again, then all the way.
    std::mt19937 rng(sc.seed + 1);
    std::size_t pos = n;
    for (int round = 0; round < 60; ++round) {
        const std::size_t k = std::min<std::size_t>(pos, 1 + rng() % 25);
        for (std::size_t s = 0; s < k; ++s)
            ASSERT_NO_FATAL_FAILURE(undo(h, --pos, *db, es));
        const std::size_t j = rng() % (k + 1);
        for (std::size_t s = 0; s < j; ++s)
            ASSERT_NO_FATAL_FAILURE(redo(h, pos++, *db, es, snap));
    }
    while (pos < n)
        ASSERT_NO_FATAL_FAILURE(redo(h, pos++, *db, es, snap));
    EXPECT_TRUE(tb::sameBytes(*db, *end));
    while (pos > 0)
        ASSERT_NO_FATAL_FAILURE(undo(h, --pos, *db, es));
    EXPECT_TRUE(tb::sameBytes(*db, *start));
    EXPECT_EQ(EditValues::of(es), startValues);
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoRedo,
                         testing::Values(SequenceCase{"SmallList", false, 1, 400},
                                         SequenceCase{"SmallListOtherSeed", false, 77, 400},
                                         SequenceCase{"FullList", true, 5, 120}),
                         [](const auto &info) { return std::string(info.param.name); });

// The undo data holds the changed rows only: a one-row edit keeps about one row, however
// large the list.
TEST(UndoData, HoldsTheChangedRowsOnly)
{
    auto db = tb::newDb();
    makeDemoDb(*db, true);
    EditState es;
    DbSnapshot snap;
    snap.take(*db, es);
    ProgRecord p = db->progs[4000];
    p.acName[0] = 'Z';
    ASSERT_TRUE(cmd::editProgram(*db, es, 4000, p).ok());
    const DbUndoData one(snap, *db);
    EXPECT_TRUE(one.changedTables());
    EXPECT_LT(one.bytes(), sizeof(DbUndoData) + 2 * sizeof(ProgRecord));

    snap.take(*db, es);
    const DbUndoData none(snap, *db);
    EXPECT_FALSE(none.changedTables());
    EXPECT_EQ(none.bytes(), sizeof(DbUndoData));
}

} // namespace
