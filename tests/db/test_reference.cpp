// The fast procedures against their literal versions (literal.h): one case table run on
// both, then seeded random tables on which both must leave the very same bytes.

#include "builders.h"
#include "demo.h"
#include "literal.h"
#include "loader.h"
#include "operations.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Rng = std::mt19937;

// Needs lo <= hi, or the distribution's behaviour is undefined. The generator's raw numbers are
// the same everywhere for one seed, but how they map to a range is up to the standard library, so
// a failing round number may not carry over to another platform.
int pick(Rng &rng, int lo, int hi) // inclusive
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// A consistent random database: indexes equal rows, every reference leads somewhere, only
// TV and radio programs (the literal procedures' quirks with other types are not the
// behaviour the fast ones keep). Programs are in random satellite order.
void randomDb(Rng &rng, UserDb &db, int maxSat, int maxTp, int maxProg)
{
    db.clear();
    // At least one satellite and one transponder, so that the references drawn below have a target
    // and callers can pick a row from 0 to count - 1. Only the programs may be none.
    const int nSat = pick(rng, 1, maxSat);
    for (int s = 0; s < nSat; ++s)
        tb::addSat(db, "S" + std::to_string(s));
    const int nTp = pick(rng, 1, maxTp);
    for (int t = 0; t < nTp; ++t)
        tb::addTp(db, pick(rng, 0, nSat - 1), static_cast<uint16_t>(10000 + t));
    const int nProg = pick(rng, 0, maxProg);
    for (int p = 0; p < nProg; ++p) {
        const int row = tb::addProg(db, pick(rng, 0, 1) ? kProgTypeTv : kProgTypeRadio,
                                    pick(rng, 0, nTp - 1));
        db.progs[row].u16ServiceId = static_cast<uint16_t>(p); // tells equal keys apart
    }
}

::testing::AssertionResult same(const UserDb &fast, const UserDb &slow)
{
    // This comparison alone decides the result; the ones below only look for the first difference
    // to name. If none of them finds it, the bare failure is returned.
    if (tb::sameBytes(fast, slow))
        return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure();
    if (std::memcmp(&fast.counts, &slow.counts, sizeof fast.counts) != 0)
        return r << "counts differ";
    // The loops run over the whole capacity, not the rows in use, so stale bytes left behind the
    // last used row count as a difference too.
    for (int i = 0; i < kMaxSat; ++i) {
        if (std::memcmp(&fast.sats[i], &slow.sats[i], sizeof(SatRecord)) != 0)
            return r << "satellite row " << i << " differs";
    }
    for (int i = 0; i < kMaxTp; ++i) {
        if (std::memcmp(&fast.tps[i], &slow.tps[i], sizeof(TpRecord)) != 0)
            return r << "transponder row " << i << " differs";
    }
    for (int i = 0; i < kMaxProg; ++i) {
        if (std::memcmp(&fast.progs[i], &slow.progs[i], sizeof(ProgRecord)) != 0)
            return r << "program row " << i << " differs";
    }
    return r;
}

// One case table for both sorts.
struct FastSort
{
    // A typed test is chosen by type, not by function, so each sort is wrapped in a struct with
    // the same static signature.
    static void sort(ProgRecord *p, int n) { sortProgramsBySat(p, n); }
};
struct LiteralSort
{
    static void sort(ProgRecord *p, int n) { literal::sortProgramsBySat(p, n); }
};

template<typename Impl>
class SortBySat : public testing::Test {};
using SortImpls = testing::Types<FastSort, LiteralSort>;
TYPED_TEST_SUITE(SortBySat, SortImpls);

// Pins the order of equal keys, which is not the starting order and which a stable sort would get
// wrong.
TYPED_TEST(SortBySat, ExchangeOrder)
{
    struct Case
    {
        std::vector<uint16_t> keys;
        std::string after; // programs are named a, b, c, ... in their starting order
    };
    // The results match swapping the first smallest remaining program into each place in turn. For
    // 2 0 2 1 0: b swaps with a (b a c d e), e with a (b e c d a), then d with c (b e d c a), so c
    // ends before a although both have key 2.
    const Case cases[] = {
        {{1, 1, 0}, "c b a"},
        {{0, 1, 2}, "a b c"},
        {{2, 1, 0}, "c b a"},
        {{1, 0, 1, 0}, "b d c a"},
        {{3, 3, 3}, "a b c"},
        {{2, 0, 2, 1, 0}, "b e d c a"},
        {{7}, "a"},
        {{}, ""},
    };
    for (const Case &c : cases) {
        auto db = tb::newDb();
        const int n = static_cast<int>(c.keys.size());
        for (int i = 0; i < n; ++i)
            db->progs[i] = tb::prog(kProgTypeTv, 0, std::string(1, char('a' + i)), c.keys[i]);
        // The sort is given n directly; the count is for tb::programs, which receives nothing but
        // the database.
        db->counts.iNumTvProg = n;
        TypeParam::sort(db->progs.data(), n);
        EXPECT_EQ(tb::programs(*db), c.after);
    }
}

TEST(Reference, SortMatchesOnRandomKeys)
{
    Rng rng(20240611);
    auto fast = tb::newDb();
    auto slow = tb::newDb();
    for (int round = 0; round < 300; ++round) {
        const int n = pick(rng, 0, 400);
        // Every third round draws from up to 400 keys, the others from at most 6, so long runs of
        // equal keys are common.
        const int distinct = pick(rng, 1, round % 3 == 0 ? 400 : 6); // many ties or few
        fast->clear();
        for (int i = 0; i < n; ++i) {
            // The product is cut to 16 bits: pick 66 gives 65802, stored as 266. As 997 is odd,
            // different picks stay different keys, but their order is no longer that of the picks
            // and both key bytes are used.
            fast->progs[i] = tb::prog(kProgTypeTv, 0, "p",
                                      static_cast<uint16_t>(pick(rng, 0, distinct - 1) * 997));
            // The rows are otherwise alike when their keys are equal, so this number is what
            // reveals a different order among ties.
            fast->progs[i].u16ServiceId = static_cast<uint16_t>(i);
        }
        *slow = *fast;
        sortProgramsBySat(fast->progs.data(), n);
        literal::sortProgramsBySat(slow->progs.data(), n);
        ASSERT_TRUE(same(*fast, *slow)) << "round " << round;
    }
}

TEST(Reference, SortMatchesOnAFullShuffledTable)
{
    Rng rng(3);
    auto fast = tb::newDb();
    // Every row is used, with at most 100 different keys, so the sort has no spare row behind the
    // data and many ties to order.
    for (int i = 0; i < kMaxProg; ++i) {
        fast->progs[i] = tb::prog(kProgTypeTv, 0, "p", static_cast<uint16_t>(pick(rng, 0, 99)));
        fast->progs[i].u16ServiceId = static_cast<uint16_t>(i);
    }
    auto slow = std::make_unique<UserDb>(*fast);
    sortProgramsBySat(fast->progs.data(), kMaxProg);
    literal::sortProgramsBySat(slow->progs.data(), kMaxProg);
    EXPECT_TRUE(same(*fast, *slow));
}

TEST(Reference, MoveSatMatchesOnRandomTables)
{
    Rng rng(7);
    auto fast = tb::newDb();
    auto slow = tb::newDb();
    for (int round = 0; round < 200; ++round) {
        randomDb(rng, *fast, 12, 40, 200);
        *slow = *fast;
        const int n = fast->counts.iNumNet;
        // The two rows may be equal, so a move onto itself is compared as well, return value
        // included.
        const int from = pick(rng, 0, n - 1);
        const int to = pick(rng, 0, n - 1);
        ASSERT_EQ(moveSat(*fast, from, to), literal::moveSat(*slow, from, to));
        ASSERT_TRUE(same(*fast, *slow)) << "round " << round << " " << from << "->" << to;
    }
}

TEST(Reference, MoveSatMatchesOnTheLargestDatabase)
{
    auto fast = tb::newDb();
    makeDemoDb(*fast, true);
    auto slow = std::make_unique<UserDb>(*fast);
    // First the satellite in row 99 goes to the front, then one from near the front goes down the
    // list. The second move starts from the result of the first, so both directions are covered on
    // a full-size table.
    ASSERT_EQ(moveSat(*fast, 99, 0), 1);
    literal::moveSat(*slow, 99, 0);
    EXPECT_TRUE(same(*fast, *slow));
    ASSERT_EQ(moveSat(*fast, 3, 60), 1);
    literal::moveSat(*slow, 3, 60);
    EXPECT_TRUE(same(*fast, *slow));
}

TEST(Reference, DeleteSatMatchesOnRandomTables)
{
    Rng rng(11);
    auto fast = tb::newDb();
    auto slow = tb::newDb();
    for (int round = 0; round < 200; ++round) {
        randomDb(rng, *fast, 8, 30, 150);
        *slow = *fast;
        // When randomDb made a single satellite, this deletes the last one there is.
        const int row = pick(rng, 0, fast->counts.iNumNet - 1);
        ASSERT_EQ(deleteSat(*fast, row), literal::deleteSat(*slow, row));
        ASSERT_TRUE(same(*fast, *slow)) << "round " << round << " row " << row;
    }
}

// Transponder indexes scrambled the way deletes, moves and additions leave them: gaps,
// reordering, and now and then an index that two transponders share.
TEST(Reference, RenumberTpsMatchesOnScrambledIndexes)
{
    Rng rng(13);
    auto fast = tb::newDb();
    auto slow = tb::newDb();
    for (int round = 0; round < 300; ++round) {
        randomDb(rng, *fast, 4, 60, 200);
        const int nTp = fast->counts.iNumTp;
        // With range equal to nTp the indexes are a plain permutation; anything larger leaves
        // gaps.
        const int range = pick(rng, nTp, 3 * nTp);
        std::vector<uint16_t> pool(static_cast<std::size_t>(range));
        for (int i = 0; i < range; ++i)
            pool[i] = static_cast<uint16_t>(i);
        std::shuffle(pool.begin(), pool.end(), rng);
        // Taking the pool in order keeps the indexes unique. In every fourth round about one
        // transponder in ten gets pool[0] instead, which row 0 already holds.
        for (int t = 0; t < nTp; ++t) {
            fast->tps[t].u16TpIndex = pool[t];
            if (round % 4 == 0 && pick(rng, 0, 9) == 0)
                fast->tps[t].u16TpIndex = pool[0];
        }
        // Drawn from the whole pool, so a program may name an index that no transponder has: with
        // 10 transponders and a range of 30, those are pool[10] to pool[29].
        for (int r = 0; r < fast->numProgs(); ++r)
            fast->progs[r].u16TpIndex = pool[pick(rng, 0, range - 1)];
        *slow = *fast;
        EditState esFast;
        EditState esSlow;
        renumberTps(*fast, esFast);
        literal::renumberTps(*slow, esSlow);
        ASSERT_TRUE(same(*fast, *slow)) << "round " << round;
        // The next id is in the edit state, which same() does not see.
        ASSERT_EQ(esFast.u32NextTpId, esSlow.u32NextTpId);
    }
}

TEST(Reference, DeleteSelectedMatchesOnRandomSelections)
{
    Rng rng(17);
    auto fast = tb::newDb();
    auto slow = tb::newDb();
    for (int round = 0; round < 300; ++round) {
        randomDb(rng, *fast, 3, 10, 300);
        const int n = fast->numProgs();
        // Keys as a tree command may leave them: unique, not always equal to the rows.
        if (round % 2) {
            // Keys become 1, 3, 5 and so on, so code that takes a key for a row number deletes the
            // wrong program.
            for (int r = 0; r < n; ++r)
                fast->progs[r].u16ProgIndex = static_cast<uint16_t>(2 * r + 1);
        }
        std::vector<uint32_t> keys;
        const int k = pick(rng, 0, n + 5);
        // Keys may repeat and may match nothing: in odd rounds every even key, in even rounds
        // every key from n up. With no programs at all, none matches.
        for (int i = 0; i < k; ++i)
            keys.push_back(static_cast<uint32_t>(pick(rng, 0, 2 * n + 3)));
        *slow = *fast;
        deleteSelectedPrograms(*fast, keys);
        literal::deleteSelectedPrograms(*slow, keys);
        ASSERT_TRUE(same(*fast, *slow)) << "round " << round;
    }
}

TEST(Reference, LoaderMatchesLinearLookupsOnRandomImages)
{
    Rng rng(19);
    auto fast = tb::newDb();
    auto slow = tb::newDb();
    for (int round = 0; round < 300; ++round) {
        tb::Image img;
        img.deadBeef = round % 2;
        const int nSat = pick(rng, 0, 20);
        const int nTp = pick(rng, 0, 60);
        const int nProg = pick(rng, 0, 200);
        for (int s = 0; s < nSat; ++s) {
            img.sats.push_back(tb::sat("s"));
            img.sats.back().setValid(pick(rng, 0, 4) != 0);
            // The stored index is arbitrary and seldom equals the row.
            img.sats.back().u16SatIndex = static_cast<uint16_t>(pick(rng, 0, 65535));
        }
        for (int t = 0; t < nTp; ++t) {
            // The last three values, nSat to nSat + 2, lie past the satellite table, so some
            // transponders refer to no satellite. Programs get the same treatment against nTp
            // below.
            img.tps.push_back(tb::tp(static_cast<uint16_t>(pick(rng, 0, nSat + 2)),
                                     static_cast<uint16_t>(pick(rng, 0, 65535))));
            // Two of three rows have bit 0 set; the rest take any byte, so the flag can be 0 or an
            // even value such as 2 as well as 1.
            img.tps.back().u8Valid = static_cast<uint8_t>(pick(rng, 0, 255) | (t % 3 ? 1 : 0));
        }
        for (int p = 0; p < nProg; ++p) {
            // Eight of nine programs are of type 1 or 2 on average; the others get any byte, known
            // type or not.
            img.progs.push_back(tb::prog(static_cast<uint8_t>(pick(rng, 0, 8) ? pick(rng, 1, 2)
                                                                              : pick(rng, 0, 255)),
                                         static_cast<uint16_t>(pick(rng, 0, nTp + 2)), "p",
                                         static_cast<uint16_t>(pick(rng, 0, 65535))));
            img.progs.back().u8Valid = static_cast<uint8_t>(pick(rng, 0, 9) != 0);
            img.progs.back().u16ServiceId = static_cast<uint16_t>(p);
        }
        // The split is made without looking at the types drawn above; only the sum is right. Seven
        // programs are counted as 3 and 4.
        img.counts = DbCounts{nTp, nProg / 2, nProg - nProg / 2, nSat};
        const std::vector<uint8_t> bytes = img.bytes();

        EditState esFast;
        EditState esSlow;
        ASSERT_TRUE(loadDb(*fast, esFast, bytes.data(), bytes.size()).ok());
        // This loader is given no size, so it runs only after loadDb has accepted the image.
        // Neither database is cleared between rounds: both still hold the same earlier load, so
        // rows the new image does not fill must also come out alike.
        literal::loadTables(*slow, esSlow, bytes.data());
        ASSERT_TRUE(same(*fast, *slow)) << "round " << round;
        ASSERT_EQ(esFast.u32NextTpId, esSlow.u32NextTpId);
    }
}

// A random view: a type mask, and a satellite or transponder filter now and then.
EditState randomView(Rng &rng, const UserDb &db)
{
    // At most one filter is set, and the mask is never 0. Both counts must be at least 1, which
    // randomDb ensures.
    EditState es;
    es.u8ProgTypeMask = static_cast<uint8_t>(pick(rng, 1, 3));
    switch (pick(rng, 0, 2)) {
    case 1: es.u32FilterSatId = static_cast<uint32_t>(pick(rng, 0, db.counts.iNumNet - 1)); break;
    case 2: es.u32FilterTpId = static_cast<uint32_t>(pick(rng, 0, db.counts.iNumTp - 1)); break;
    default: break;
    }
    return es;
}

// One selected program: the block move and the move command's own loop agree in any view.
TEST(Reference, MoveOfOneProgramMatchesInAnyView)
{
    Rng rng(23);
    auto fast = tb::newDb();
    auto slow = tb::newDb();
    int compared = 0;
    for (int round = 0; round < 600; ++round) {
        randomDb(rng, *fast, 3, 6, 60);
        const EditState es = randomView(rng, *fast);
        std::vector<int> view;
        for (int r = 0; r < fast->numProgs(); ++r) {
            if (ProgView(*fast, es).contains(fast->progs[r]))
                view.push_back(r);
        }
        if (view.empty())
            continue;
        // A row number serves as the key because randomDb leaves each program's index equal to its
        // row.
        const uint32_t key = static_cast<uint32_t>(view[pick(rng, 0, int(view.size()) - 1)]);
        // The target is a place in the view counted from 1, not a row: if the view shows rows 2, 5
        // and 9, it is 1, 2 or 3.
        const uint32_t moveTo = static_cast<uint32_t>(pick(rng, 1, int(view.size())));
        *slow = *fast;
        const uint32_t keys[] = {key};
        ASSERT_TRUE(moveSelectedPrograms(*fast, es, keys, moveTo).ok());
        ASSERT_TRUE(literal::moveSelectedPrograms(*slow, es, {key}, moveTo));
        ASSERT_TRUE(same(*fast, *slow)) << "round " << round << " key " << key << " to "
                                        << moveTo;
        ++compared;
    }
    // Rounds with an empty view are skipped, so this keeps the test from passing on hardly any
    // comparisons.
    EXPECT_GT(compared, 400);
}

// An adjacent block in the view of all programs, moved before itself or wholly past itself.
TEST(Reference, MoveOfAnAdjacentBlockMatchesInTheViewOfAllPrograms)
{
    Rng rng(29);
    auto fast = tb::newDb();
    auto slow = tb::newDb();
    int compared = 0;
    for (int round = 0; round < 600; ++round) {
        randomDb(rng, *fast, 3, 6, 80);
        const int n = fast->numProgs();
        if (n < 2)
            continue;
        // The block is at least one program short of the whole list, or it would have nowhere to
        // go.
        const int k = pick(rng, 1, std::min(n - 1, 12));
        const int first = pick(rng, 0, n - k);
        std::vector<int> targets; // 0-based rows the block may start at
        // Starts inside the block are left out, its present one included. With n = 10, k = 3 and
        // first = 4, the starts 0 to 7 lose 4, 5 and 6.
        for (int t = 0; t <= n - k; ++t) {
            if (t < first || t >= first + k)
                targets.push_back(t);
        }
        // Possible for a block longer than half the list: with n = 3, k = 2 and first = 0, both
        // starts 0 and 1 lie inside it.
        if (targets.empty())
            continue;
        const int t = targets[pick(rng, 0, int(targets.size()) - 1)];
        std::vector<uint32_t> keys;
        for (int i = 0; i < k; ++i)
            keys.push_back(static_cast<uint32_t>(first + i));
        *slow = *fast;
        const EditState es;
        // In the unfiltered view a place is the row plus one, hence t + 1.
        ASSERT_TRUE(moveSelectedPrograms(*fast, es, keys, uint32_t(t + 1)).ok());
        ASSERT_TRUE(literal::moveSelectedPrograms(*slow, es, keys, uint32_t(t + 1)));
        ASSERT_TRUE(same(*fast, *slow)) << "round " << round << " block " << first << "+" << k
                                        << " to " << t;
        ++compared;
    }
    EXPECT_GT(compared, 400);
}

} // namespace
