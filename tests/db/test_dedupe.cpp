// The duplicate search and "Remove Duplicates": which rows form a group, what removing
// leaves (hand-worked, with the default and with changed keepers), the refusals, and the
// table rules on seeded random lists full of near duplicates.

#include "check.h"
#include "dedupe.h"
#include "duplicates.h"
#include "history.h"
#include "lists.h"
#include "operations.h"
#include "queries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The two polarization values used here; the random lists draw the same pair with pick(2). Two
// transponders 1 MHz apart on one satellite stay separate when these differ.
constexpr uint8_t H = 1;
constexpr uint8_t V = 0;

// One transponder row. Only satellite and frequency must be given, so a search case spells out
// polarization or validity only where it matters.
struct TpSpec
{
    int sat;
    uint16_t freq;
    uint8_t pol = H;
    bool valid = true;
};

struct ProgSpec
{
    // Row of the transponder in the same case's list, so it must be smaller than the number of
    // transponders there.
    int tp;
    uint16_t sid;
    uint16_t ts = 1;
    uint8_t type = kProgTypeTv;
    bool valid = true;
};

using Groups = std::vector<std::vector<int>>;

// One row of the search table: the list to build and the groups expected from it, as row numbers.
// An empty group list means the search must find nothing of that kind.
struct SearchCase
{
    const char *label;
    std::vector<TpSpec> tps;
    std::vector<ProgSpec> progs;
    Groups tpGroups;
    Groups progGroups;
};

// Two satellites; transponders and programs as given, named by their row.
std::unique_ptr<UserDb> build(const std::vector<TpSpec> &tps, const std::vector<ProgSpec> &progs)
{
    // Satellites go in first, then transponders, then programs, because each kind refers to the
    // one before it by row. In a fresh list the first row is 0.
    auto db = tb::newDb();
    tb::addSat(*db, "S0");
    tb::addSat(*db, "S1");
    for (const TpSpec &t : tps) {
        // The name takes the count before the row is added, so row 0 is T0 and row 1 is T1.
        const int r = lists::addTp(*db, t.sat, "T" + std::to_string(db->counts.iNumTp), t.freq,
                                   t.pol);
        // The flag is cleared only after the row was added normally, so an invalid row still takes
        // up its place and later rows keep the numbers the case expects.
        db->tps[r].u8Valid = t.valid;
    }
    for (const ProgSpec &p : progs) {
        // The triple holds service id, transport stream id and original network id. The last is 1
        // throughout, so cases differ only in the first two.
        const int r = lists::addService(*db, p.tp, "P" + std::to_string(db->numProgs()), p.type,
                                        {p.sid, p.ts, 1});
        db->progs[r].u8Valid = p.valid;
    }
    return db;
}

// Reduces groups to bare row lists for comparison and checks the default keeper on the way. It
// therefore suits only plans fresh from the search, not ones whose keepers were changed.
Groups rowsOf(const std::vector<DuplicateGroup> &groups)
{
    Groups out;
    for (const DuplicateGroup &g : groups) {
        out.push_back(g.rows);
        EXPECT_EQ(g.keeper, g.rows.front()) << "the first in table order is kept by default";
    }
    return out;
}

// Frequencies up to 2 MHz apart belong together, and the relation carries on through neighbours:
// 11000 and 11004 are 4 MHz apart, yet 11002 between them joins all three. The rows of a group are
// listed in table order, not by frequency. For programs the type does not count, while the
// transport stream and the transponder group do.
const SearchCase kSearchCases[] = {
    {"2 MHz apart", {{0, 11000}, {0, 11002}}, {}, {{0, 1}}, {}},
    {"3 MHz apart", {{0, 11000}, {0, 11003}}, {}, {}, {}},
    {"a chain, rows out of frequency order", {{0, 11004}, {0, 11000}, {0, 11002}}, {},
     {{0, 1, 2}}, {}},
    {"other polarization", {{0, 11000, H}, {0, 11001, V}}, {}, {}, {}},
    {"other satellite", {{0, 11000}, {1, 11000}}, {}, {}, {}},
    {"an invalid transponder is not searched", {{0, 11000}, {0, 11000, H, false}}, {}, {}, {}},
    {"groups in the order of their first row", {{0, 12000}, {0, 11000}, {0, 11001}, {0, 12002}},
     {}, {{0, 3}, {1, 2}}, {}},
    {"one service twice, and a third copy", {{0, 11000}}, {{0, 5}, {0, 6}, {0, 5}, {0, 5}}, {},
     {{0, 2, 3}}},
    {"TV and radio copies of one service", {{0, 11000}},
     {{0, 5, 1, kProgTypeTv}, {0, 5, 1, kProgTypeRadio}}, {}, {{0, 1}}},
    {"same service id, other transport stream", {{0, 11000}}, {{0, 5, 1}, {0, 5, 2}}, {}, {}},
    {"one service on two transponders", {{0, 11000}, {0, 11010}}, {{0, 5}, {1, 5}}, {}, {}},
    {"one service on duplicate transponders", {{0, 11000}, {0, 11001}}, {{0, 5}, {1, 5}},
     {{0, 1}}, {{0, 1}}},
    {"service id 0 identifies nothing", {{0, 11000}}, {{0, 0}, {0, 0}}, {}, {}},
    {"programs the receiver drops are not searched", {{0, 11000}},
     {{0, 5}, {0, 5, 1, 3}, {0, 5, 1, kProgTypeTv, false}}, {}, {}},
};

// GoogleTest finds this overload through the type's namespace and prints the label instead of the
// raw bytes of the case.
void PrintTo(const SearchCase &c, std::ostream *os)
{
    *os << c.label;
}

class Search : public testing::TestWithParam<SearchCase>
{
};

// Both group lists are compared in every case, so a case about transponders also proves that no
// program group appears, and the other way round.
TEST_P(Search, FindsTheGroups)
{
    const SearchCase &c = GetParam();
    auto db = build(c.tps, c.progs);
    const DedupePlan plan = findDuplicates(*db);
    EXPECT_EQ(rowsOf(plan.transponders), c.tpGroups);
    EXPECT_EQ(rowsOf(plan.programs), c.progGroups);
}

INSTANTIATE_TEST_SUITE_P(Duplicates, Search, testing::ValuesIn(kSearchCases),
                         [](const testing::TestParamInfo<SearchCase> &info) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name and needs each name to be unique, so "2 MHz apart" becomes
                             // 2_MHz_apart. Two labels differing only in punctuation would
                             // collide.
                             std::string name;
                             for (const char c : std::string(info.param.label))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// "name:transponder" for every program, in table order.
std::string ownership(const UserDb &db)
{
    std::string out;
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[r];
        // The stored index is looked up rather than used as a row, since the two can differ once
        // transponders were removed. A program without a transponder shows as "?" instead of
        // reading outside the table.
        const int t = findTpRow(db, p.u16TpIndex);
        out += (r ? " " : "") + std::string(fieldText(p.acName)) + ":"
               + (t < 0 ? std::string("?") : std::string(fieldText(db.tps[t].acName)));
    }
    return out;
}

std::string tpNames(const UserDb &db)
{
    std::string out;
    for (int r = 0; r < db.counts.iNumTp; ++r)
        out += (r ? " " : "") + std::string(fieldText(db.tps[r].acName));
    return out;
}

// The rules every command leaves: counts by type, keys equal rows, references that lead
// somewhere, satellite copies equal to the transponder's.
void expectValidTables(const UserDb &db)
{
    int tv = 0;
    int radio = 0;
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[r];
        // The comparison adds 1 or 0, so a program of another type raises neither count.
        tv += p.u8ProgType == kProgTypeTv;
        radio += p.u8ProgType == kProgTypeRadio;
        EXPECT_EQ(p.u16ProgIndex, r);
        const int t = findTpRow(db, p.u16TpIndex);
        // Stops the helper before a negative row is used to read the transponder table below.
        ASSERT_GE(t, 0) << "program row " << r;
        EXPECT_EQ(p.u16SatIndex, db.tps[t].u16SatIndex) << "program row " << r;
    }
    EXPECT_EQ(db.counts.iNumTvProg, tv);
    EXPECT_EQ(db.counts.iNumRadioProg, radio);
    for (int t = 0; t < db.counts.iNumTp; ++t)
        EXPECT_LT(db.tps[t].u16SatIndex, db.counts.iNumNet);
    // Rows that fell out of use are cleared, as every removal leaves them.
    EXPECT_EQ(db.progs[static_cast<std::size_t>(db.numProgs())].u8Valid, 0);
    // The count is also the number of the first unused row, so this check needs a table that is
    // not filled to its end.
    EXPECT_EQ(db.tps[static_cast<std::size_t>(db.counts.iNumTp)].u8Valid, 0);
}

// On satellite S0: A 11000 and its duplicate A2 11001, B 12000 and its duplicate B2 12002;
// on S1: C 11000. Programs (c is radio):
//   a:A b:A2 c:A2 d:B e:B2 f:C g:A
// c and g are the service of a (c on a duplicate transponder); f is the same service on
// another satellite.
std::unique_ptr<UserDb> duplicatesList()
{
    auto db = tb::newDb();
    tb::addSat(*db, "S0");
    tb::addSat(*db, "S1");
    // The rows become 0 A, 1 B, 2 A2, 3 B2, 4 C, and the services below name their transponder by
    // these numbers. The two groups interleave, so removal has to close gaps between rows that
    // stay.
    lists::addTp(*db, 0, "A", 11000, H);
    lists::addTp(*db, 0, "B", 12000, H);
    lists::addTp(*db, 0, "A2", 11001, H);
    lists::addTp(*db, 0, "B2", 12002, H);
    lists::addTp(*db, 1, "C", 11000, H);
    // Programs a to g take rows 0 to 6 in this order. The tests use those numbers as keys and
    // keepers, so inserting a service in between would change their meaning.
    lists::addService(*db, 0, "a", kProgTypeTv, {1, 1, 1});
    lists::addService(*db, 2, "b", kProgTypeTv, {2, 1, 1});
    lists::addService(*db, 2, "c", kProgTypeRadio, {1, 1, 1});
    lists::addService(*db, 1, "d", kProgTypeTv, {5, 1, 1});
    lists::addService(*db, 3, "e", kProgTypeTv, {6, 1, 1});
    lists::addService(*db, 4, "f", kProgTypeTv, {1, 1, 1});
    lists::addService(*db, 0, "g", kProgTypeTv, {1, 1, 1});
    return db;
}

TEST(RemoveDuplicates, KeepsTheFirstOfEachGroupAndMovesProgramsToTheKeptTransponder)
{
    auto db = duplicatesList();
    EditState es;
    es.u32FilterTpId = db->tps[3].u16TpIndex; // the list shows B2
    // Key 4 is e, which survives the removal but moves to row 3. The old key would then name f,
    // and the test expects the selection to be emptied.
    es.u32SelProgKeys = {4};

    const DedupePlan plan = findDuplicates(*db);
    EXPECT_EQ(rowsOf(plan.transponders), (Groups{{0, 2}, {1, 3}}));
    // The group spans A and A2 because these are duplicates themselves. The radio program c
    // belongs to it despite its type, while f stays out because of its satellite.
    EXPECT_EQ(rowsOf(plan.programs), (Groups{{0, 2, 6}}));
    EXPECT_EQ(plan.transpondersToRemove(), 2);
    EXPECT_EQ(plan.programsToRemove(), 2);
    ASSERT_TRUE(cmd::canRemoveDuplicates(*db, plan));

    const cmd::Result r = cmd::removeDuplicates(*db, es, plan);
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    EXPECT_EQ(tpNames(*db), "A B C");
    EXPECT_EQ(ownership(*db), "a:A b:A d:B e:B f:C");
    // Of six TV programs g goes, and the only radio program c goes too, leaving five and none.
    EXPECT_EQ(db->counts.iNumTvProg, 5);
    EXPECT_EQ(db->counts.iNumRadioProg, 0);
    expectValidTables(*db);

    EXPECT_EQ(r.change.tables, cmd::kTps | cmd::kProgs);
    // Keys are rows after the removal: with c gone, d moves from 3 to 2 and e from 4 to 3.
    EXPECT_EQ(r.change.progKeys, (std::vector<uint32_t>{0, 1, 3})); // a kept, b and e moved
    EXPECT_EQ(r.change.tpIndex, db->tps[0].u16TpIndex);
    EXPECT_TRUE(r.change.filterChanged);
    EXPECT_FALSE(r.change.filterReset);
    EXPECT_EQ(es.u32FilterTpId, db->tps[1].u16TpIndex); // B2's programs are on B now
    EXPECT_TRUE(es.u32SelProgKeys.empty());

    // A second search finds nothing, so one pass is enough.
    EXPECT_TRUE(findDuplicates(*db).empty());
}

TEST(RemoveDuplicates, ChangedKeepersDecideWhatStays)
{
    auto db = duplicatesList();
    EditState es;
    DedupePlan plan = findDuplicates(*db);
    // A keeper is a table row, not a position within the group: the group is {0, 2}, and 2 means
    // A2.
    plan.transponders[0].keeper = 2; // A2 instead of A
    plan.programs[0].keeper = 2;     // c instead of a
    const cmd::Result r = cmd::removeDuplicates(*db, es, plan);
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    // The kept rows hold their old order, so B now comes before A2. The second group still has its
    // default keeper, which is why e ends up on B.
    EXPECT_EQ(tpNames(*db), "B A2 C");
    EXPECT_EQ(ownership(*db), "b:A2 c:A2 d:B e:B f:C");
    EXPECT_EQ(db->counts.iNumTvProg, 4);
    EXPECT_EQ(db->counts.iNumRadioProg, 1);
    expectValidTables(*db);
}

TEST(RemoveDuplicates, RefusesAStalePlanOrAForeignKeeperAndChangesNothing)
{
    struct Case
    {
        const char *label;
        // Makes the plan unusable by changing either the list or the plan itself after the search.
        std::function<void(UserDb &, DedupePlan &)> spoil;
        cmd::Refusal refusal;
    };
    const Case cases[] = {
        {"a program deleted after the search",
         [](UserDb &db, DedupePlan &) {
             // Program d is in no group, but deleting it moves g from row 6 to row 5, so the rows
             // recorded in the plan no longer fit the list.
             const uint32_t key = 3;
             deleteSelectedPrograms(db, std::span(&key, 1));
         },
         cmd::Refusal::NoSuchRecord},
        {"a duplicate added after the search",
         [](UserDb &db, DedupePlan &) { lists::addTp(db, 1, "C2", 11002, H); },
         cmd::Refusal::NoSuchRecord},
        {"a keeper from outside its group",
         [](UserDb &, DedupePlan &plan) { plan.transponders[1].keeper = 0; },
         cmd::Refusal::BadValue},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        auto db = duplicatesList();
        DedupePlan plan = findDuplicates(*db);
        // The last case writes to the second transponder group, so that group must exist before
        // the plan is spoiled.
        ASSERT_EQ(plan.transponders.size(), 2u);
        c.spoil(*db, plan);
        // Copied after the spoiling, so the comparison below covers only what the refused command
        // itself might change.
        const auto before = std::make_unique<UserDb>(*db);
        EditState es;
        // A value other than the default, so that a refused command touching the edit state would
        // show.
        es.u32FilterTpId = 3;
        // The check and the command must give the same refusal for the same plan.
        const cmd::Verdict v = cmd::canRemoveDuplicates(*db, plan);
        EXPECT_EQ(v.refusal, c.refusal);
        EXPECT_FALSE(v.why.empty());
        const cmd::Result r = cmd::removeDuplicates(*db, es, plan);
        EXPECT_EQ(r.verdict.refusal, c.refusal);
        EXPECT_TRUE(tb::sameBytes(*db, *before));
        EXPECT_EQ(es.u32FilterTpId, 3u);
    }
}

TEST(RemoveDuplicates, UndoPutsTheListBackByteForByte)
{
    auto db = duplicatesList();
    EditState es;
    // The filter points at A2, which the removal deletes, so undo has to bring back the filter as
    // well as the rows.
    es.u32FilterTpId = db->tps[2].u16TpIndex;
    const auto before = std::make_unique<UserDb>(*db);
    DbSnapshot snapshot;
    // The snapshot must be taken before the command and the undo data built after it, since the
    // latter is made from the old state and the changed list.
    snapshot.take(*db, es);
    ASSERT_TRUE(cmd::removeDuplicates(*db, es, findDuplicates(*db)).ok());
    const DbUndoData undo(snapshot, *db);
    EXPECT_TRUE(undo.changedTables());
    undo.restore(*db, es);
    EXPECT_TRUE(tb::sameBytes(*db, *before));
    EXPECT_EQ(es.u32FilterTpId, db->tps[2].u16TpIndex);
}

TEST(RemoveDuplicates, NothingToRemoveChangesNothing)
{
    auto db = lists::cleanList();
    const auto before = std::make_unique<UserDb>(*db);
    EditState es;
    const DedupePlan plan = findDuplicates(*db);
    EXPECT_TRUE(plan.empty());
    // An empty plan is not refused: the command succeeds and reports no changed table.
    const cmd::Result r = cmd::removeDuplicates(*db, es, plan);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.change.tables, 0u);
    EXPECT_TRUE(tb::sameBytes(*db, *before));
}

// A service as the receiver tunes it: satellite, polarization, the frequency of the
// transponder that stays for its group, and the three ids.
using Service = std::tuple<int, int, int, int, int, int>;

TEST(RemoveDuplicates, RandomListsEndFreeOfDuplicatesWithEveryService)
{
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The standard fixes this generator's output for a given seed, so a failing seed can be
        // repeated anywhere.
        std::mt19937 rng(seed);
        // Gives 0 to n - 1. The generator is captured by reference, so each call moves on to the
        // next number.
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        // Few frequencies and ids, so that near and exact duplicates are common.
        std::vector<TpSpec> tps;
        // Thirty transponders share 48 combinations of satellite, frequency (11000 to 11011) and
        // polarization. Braced values are evaluated left to right, which keeps each draw in its
        // field.
        for (int i = 0; i < 30; ++i)
            tps.push_back({pick(2), static_cast<uint16_t>(11000 + pick(12)),
                           static_cast<uint8_t>(pick(2))});
        std::vector<ProgSpec> progs;
        // Service ids run from 0 to 11, so some programs carry the id 0 that identifies nothing.
        // About one in four is radio.
        for (int i = 0; i < 200; ++i)
            progs.push_back({pick(30), static_cast<uint16_t>(pick(12)),
                             static_cast<uint16_t>(1 + pick(2)),
                             pick(4) ? kProgTypeTv : kProgTypeRadio});
        auto db = build(tps, progs);
        const DedupePlan plan = findDuplicates(*db);

        // What must be left: the services (each once) and the rows not removed, in order.
        std::vector<int> keeperFreq(static_cast<std::size_t>(db->counts.iNumTp));
        // Every transponder starts with its own frequency; members of a group then take their
        // keeper's. With 11000 kept, a service on 11001 is expected at 11000.
        for (int t = 0; t < db->counts.iNumTp; ++t)
            keeperFreq[static_cast<std::size_t>(t)] = db->tps[t].u16Freq;
        for (const DuplicateGroup &g : plan.transponders) {
            for (const int t : g.rows)
                keeperFreq[static_cast<std::size_t>(t)] = db->tps[g.keeper].u16Freq;
        }
        std::set<int> removed;
        for (const DuplicateGroup &g : plan.programs) {
            for (const int r : g.rows) {
                // The keeper is the one row of its group that stays.
                if (r != g.keeper)
                    removed.insert(r);
            }
        }
        // The set folds all copies of a service into one entry, which is what the list should hold
        // afterwards.
        std::set<Service> services;
        std::vector<std::string> keptNames;
        for (int r = 0; r < db->numProgs(); ++r) {
            const ProgRecord &p = db->progs[r];
            // Uses the stored index directly as a row, which relies on the list being freshly
            // built. After the removal the lookup goes through findTpRow.
            const TpRecord &t = db->tps[p.u16TpIndex];
            // Programs with id 0 have no identity to compare, so they are followed only through
            // the list of names.
            if (p.u16ServiceId != 0) {
                services.insert({t.u16SatIndex, t.u8Pol, keeperFreq[p.u16TpIndex],
                                 p.u16ServiceId, p.u16TsId, p.u16OrigNetId});
            }
            if (!removed.count(r))
                keptNames.emplace_back(fieldText(p.acName));
        }

        EditState es;
        ASSERT_TRUE(cmd::removeDuplicates(*db, es, plan).ok());
        expectValidTables(*db);
        EXPECT_EQ(db->counts.iNumTp, 30 - plan.transpondersToRemove());
        // A vector, not a set, so that a copy left behind would appear as an extra entry and fail
        // the comparison.
        std::vector<Service> after;
        std::vector<std::string> names;
        for (int r = 0; r < db->numProgs(); ++r) {
            const ProgRecord &p = db->progs[r];
            const TpRecord &t = db->tps[findTpRow(*db, p.u16TpIndex)];
            if (p.u16ServiceId != 0) {
                after.push_back({t.u16SatIndex, t.u8Pol, t.u16Freq, p.u16ServiceId, p.u16TsId,
                                 p.u16OrigNetId});
            }
            names.emplace_back(fieldText(p.acName));
        }
        EXPECT_EQ(names, keptNames);
        // The set iterates in ascending order, so the survivors are sorted the same way before
        // comparing.
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, std::vector<Service>(services.begin(), services.end()));

        // The list check serves as a second opinion on duplicates. Problems of other kinds are let
        // through, as random lists may well have them.
        for (const check::Problem &p : check::checkList(*db).problems) {
            EXPECT_NE(p.code, check::Code::DuplicateProgram) << p.message;
            EXPECT_NE(p.code, check::Code::DuplicateTransponder) << p.message;
        }
    }
}

} // namespace
