// The difference between two lists, each second list made from the first by known edits
// through the record operations; every reported item is checked. The moves are checked
// against a plain longest-common-subsequence count on seeded random orders.

#include "demo.h"
#include "diff.h"
#include "lists.h"
#include "operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

std::string show(const StoredValue &v)
{
    switch (v.kind) {
    case StoredValue::Kind::Number: return std::to_string(v.number);
    case StoredValue::Kind::Name: return "\"" + v.bytes + "\"";
    case StoredValue::Kind::Hex: return "0x" + v.bytes;
    }
    return {};
}

// "programs a3 b3 u16VideoPid 305>512 ..." per item.
std::vector<std::string> show(const std::vector<DiffItem> &items)
{
    std::vector<std::string> out;
    for (const DiffItem &i : items) {
        std::string s = dbTableName(i.table);
        if (i.rowA >= 0)
            s += " a" + std::to_string(i.rowA);
        if (i.rowB >= 0)
            s += " b" + std::to_string(i.rowB);
        for (const FieldChange &f : i.fields)
            s += std::string(" ") + f.field + " " + show(f.before) + ">" + show(f.after);
        out.push_back(s);
    }
    return out;
}

using Items = std::vector<std::string>;

struct DiffCase
{
    const char *label;
    std::function<void(UserDb &)> edit;  // turns a copy of the clean list into b
    Items added;
    Items removed;
    Items changed;
    Items moved;
};

void PrintTo(const DiffCase &c, std::ostream *os)
{
    *os << c.label;
}

void moveTo(UserDb &db, uint32_t key, uint32_t row1)
{
    EditState es;
    ASSERT_TRUE(moveSelectedPrograms(db, es, std::span(&key, 1), row1).ok());
}

// The clean list: transponders 0 ARD 11836 H, 1 ZDF 11953 H (Astra), 2 CCTV 3840 V
// (AsiaSat); programs 0 Das Erste, 1 BR (ARD), 2 ZDF, 3 3sat (ZDF), 4 CCTV-1, 5 CNR (CCTV).
const DiffCase kDiffCases[] = {
    {"identical", [](UserDb &) {}, {}, {}, {}, {}},
    {"program deleted",
     [](UserDb &db) {
         const uint32_t key = 1;
         deleteSelectedPrograms(db, std::span(&key, 1));
     },
     {}, {"programs a1"}, {}, {}},
    {"program added",
     [](UserDb &db) { lists::addService(db, 1, "ZDFneo", kProgTypeTv, {28014, 1079, 1}); },
     {"programs b6"}, {}, {}, {}},
    {"program fields changed",
     [](UserDb &db) {
         tb::setName(db.progs[3].acName, "3sat HD");
         db.progs[3].u16VideoPid = 512;
     },
     {}, {}, {"programs a3 b3 acName \"3sat\">\"3sat HD\" u16VideoPid 369>512"}, {}},
    {"reserved bytes changed", [](UserDb &db) { db.progs[0].au8Reserved58[0] = 0xab; },
     {}, {}, {"programs a0 b0 au8Reserved58 0x000000000000>0xab0000000000"}, {}},
    {"last program moved to the top", [](UserDb &db) { moveTo(db, 5, 1); },
     {}, {}, {}, {"programs a5 b0"}},
    {"first two programs moved to the end",
     [](UserDb &db) {
         const uint32_t keys[] = {0, 1};
         EditState es;
         ASSERT_TRUE(moveSelectedPrograms(db, es, keys, 5).ok());
     },
     {}, {}, {}, {"programs a0 b4", "programs a1 b5"}},
    {"transponder 2 MHz up: the same transponder", [](UserDb &db) { db.tps[1].u16Freq += 2; },
     {}, {}, {"transponders a1 b1 u16Freq 11953>11955"}, {}},
    {"a new transponder 1 MHz from one that stays",
     [](UserDb &db) {
         // The new one comes first in b's table; ARD must still find its exact match.
         for (int t = db.counts.iNumTp; t > 0; --t)
             db.tps[t] = db.tps[t - 1];
         ++db.counts.iNumTp;
         db.tps[0] = db.tps[1];
         tb::setName(db.tps[0].acName, "ARD 2");
         db.tps[0].u16Freq = 11837;
         db.tps[0].u16TpIndex = 9;
     },
     {"transponders b0"}, {}, {}, {}},
    {"transponder 3 MHz up: another transponder", [](UserDb &db) { db.tps[1].u16Freq += 3; },
     {"transponders b1", "programs b2", "programs b3"},
     {"transponders a1", "programs a2", "programs a3"}, {}, {}},
    {"symbol rate changed: another transponder",
     [](UserDb &db) { db.tps[2].u16SymbolRate = 30000; },
     {"transponders b2", "programs b4", "programs b5"},
     {"transponders a2", "programs a4", "programs a5"}, {}, {}},
    {"satellite renamed: another satellite",
     [](UserDb &db) { tb::setName(db.sats[1].acName, "AsiaSat 9"); },
     {"satellites b1", "transponders b2", "programs b4", "programs b5"},
     {"satellites a1", "transponders a2", "programs a4", "programs a5"}, {}, {}},
    {"satellite settings changed",
     [](UserDb &db) {
         db.sats[0].setTone22K(2);
         db.sats[0].u16LnbHighFreq = 10700;
     },
     {}, {}, {"satellites a0 b0 u8Tone22K 0>2 u16LnbHighFreq 10600>10700"}, {}},
    {"indexes and references renumbered, names padded differently",
     [](UserDb &db) {
         for (int t = 0; t < db.counts.iNumTp; ++t)
             db.tps[t].u16TpIndex = static_cast<uint16_t>(t + 7);
         for (int p = 0; p < db.numProgs(); ++p) {
             db.progs[p].u16TpIndex = static_cast<uint16_t>(db.progs[p].u16TpIndex + 7);
             db.progs[p].u16ProgIndex = 0;
             db.progs[p].u16SatIndex = 0;
         }
         db.progs[0].acName[30] = 'x'; // after the terminator: never shown
     },
     {}, {}, {}, {}},
};

class Diff : public testing::TestWithParam<DiffCase>
{
};

TEST_P(Diff, ReportsExactlyTheEdit)
{
    const DiffCase &c = GetParam();
    const auto a = lists::cleanList();
    const auto b = std::make_unique<UserDb>(*a);
    c.edit(*b);
    const ListDiff d = diffLists(*a, *b);
    EXPECT_EQ(show(d.added), c.added);
    EXPECT_EQ(show(d.removed), c.removed);
    EXPECT_EQ(show(d.changed), c.changed);
    EXPECT_EQ(show(d.moved), c.moved);
    EXPECT_EQ(d.same(), c.added.empty() && c.removed.empty() && c.changed.empty()
                            && c.moved.empty());
}

INSTANTIATE_TEST_SUITE_P(Lists, Diff, testing::ValuesIn(kDiffCases),
                         [](const testing::TestParamInfo<DiffCase> &info) {
                             std::string name;
                             for (const char c : std::string(info.param.label))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(DiffLists, MovedSatelliteIsOneMoveAndItsReferencesAreNotChanges)
{
    const auto a = lists::cleanList();
    tb::addSat(*a, "Thor");
    const auto b = std::make_unique<UserDb>(*a);
    ASSERT_EQ(moveSat(*b, 0, 2), 1); // renumbers every satellite and sorts the programs
    const ListDiff d = diffLists(*a, *b);
    EXPECT_TRUE(d.added.empty());
    EXPECT_TRUE(d.removed.empty());
    EXPECT_TRUE(d.changed.empty()) << show(d.changed)[0];
    // One satellite moved; the sort took AsiaSat's two programs to the top and swapped the
    // rest about, which at least four program moves explain.
    std::vector<std::string> moved = show(d.moved);
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved[0], "satellites a0 b2");
    EXPECT_EQ(std::count_if(moved.begin(), moved.end(),
                            [](const std::string &s) { return s.rfind("programs", 0) == 0; }),
              4);
}

TEST(DiffLists, SeveralEditsOnTheLargestList)
{
    auto a = tb::newDb();
    makeDemoDb(*a, true);
    const auto b = std::make_unique<UserDb>(*a);
    moveTo(*b, 5000, 1);                     // a5000 to the top
    const uint32_t gone[] = {11, 21};        // a10 and a20, one row down after the move
    deleteSelectedPrograms(*b, gone);
    b->progs[99].u16PmtPid = 4000;           // a100: down one for the move, up two for the
    ASSERT_EQ(b->progs[99].u16ServiceId, a->progs[100].u16ServiceId); // deletions
    b->tps[7].u16NetId = 77;

    const ListDiff d = diffLists(*a, *b);
    EXPECT_EQ(show(d.added), Items{});
    EXPECT_EQ(show(d.removed), (Items{"programs a10", "programs a20"}));
    EXPECT_EQ(show(d.changed),
              (Items{"transponders a7 b7 u16NetId " + std::to_string(a->tps[7].u16NetId) + ">77",
                     "programs a100 b99 u16PmtPid " + std::to_string(a->progs[100].u16PmtPid)
                         + ">4000"}));
    EXPECT_EQ(show(d.moved), Items{"programs a5000 b0"});
}

// Length of a longest common subsequence, the plain quadratic way.
int lcsLength(const std::vector<int> &x, const std::vector<int> &y)
{
    std::vector<std::vector<int>> t(x.size() + 1, std::vector<int>(y.size() + 1, 0));
    for (std::size_t i = 1; i <= x.size(); ++i) {
        for (std::size_t j = 1; j <= y.size(); ++j)
            t[i][j] = x[i - 1] == y[j - 1] ? t[i - 1][j - 1] + 1
                                           : std::max(t[i - 1][j], t[i][j - 1]);
    }
    return t[x.size()][y.size()];
}

TEST(DiffLists, MovesAreTheFewestThatExplainTheNewOrder)
{
    // 60 programs with distinct services on one transponder, reordered at random: partly
    // shuffled (a few swaps) and fully shuffled.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto a = tb::newDb();
        tb::addSat(*a, "S");
        lists::addTp(*a, 0, "T", 11000, 1);
        for (int i = 0; i < 60; ++i)
            lists::addService(*a, 0, "P" + std::to_string(i), kProgTypeTv,
                              {static_cast<uint16_t>(i + 1), 1, 1});
        std::vector<int> order(60);
        std::iota(order.begin(), order.end(), 0);
        std::mt19937 rng(seed);
        if (seed % 2) {
            std::shuffle(order.begin(), order.end(), rng);
        } else {
            for (int k = 0; k < 3; ++k)
                std::swap(order[rng() % 60], order[rng() % 60]);
        }
        const auto b = std::make_unique<UserDb>(*a);
        for (int r = 0; r < 60; ++r)
            b->progs[r] = a->progs[order[static_cast<std::size_t>(r)]];

        const ListDiff d = diffLists(*a, *b);
        EXPECT_TRUE(d.added.empty() && d.removed.empty() && d.changed.empty());
        std::vector<int> identity(60);
        std::iota(identity.begin(), identity.end(), 0);
        EXPECT_EQ(static_cast<int>(d.moved.size()), 60 - lcsLength(identity, order));
        // Each move names the same program in both lists, and the programs left in place
        // keep their order.
        std::vector<char> moved(60, 0);
        for (const DiffItem &m : d.moved) {
            EXPECT_EQ(order[static_cast<std::size_t>(m.rowB)], m.rowA);
            moved[static_cast<std::size_t>(m.rowB)] = 1;
        }
        int last = -1;
        for (int r = 0; r < 60; ++r) {
            if (moved[static_cast<std::size_t>(r)])
                continue;
            EXPECT_GT(order[static_cast<std::size_t>(r)], last);
            last = order[static_cast<std::size_t>(r)];
        }
    }
}

TEST(DiffLists, DuplicatesAreMatchedInTableOrder)
{
    // Two stored copies of one service; b drops the second. The first copies match, so the
    // second of a is the one removed.
    const auto a = lists::cleanList();
    const int copy = lists::addService(*a, 0, "Das Erste", kProgTypeTv, {28106, 1101, 1});
    const auto b = std::make_unique<UserDb>(*a);
    const uint32_t key = static_cast<uint32_t>(copy);
    deleteSelectedPrograms(*b, std::span(&key, 1));
    const ListDiff d = diffLists(*a, *b);
    EXPECT_EQ(show(d.removed), Items{"programs a6"});
    EXPECT_TRUE(d.added.empty() && d.changed.empty() && d.moved.empty());
}

} // namespace
