// What "Delete Program" and "Move Program" do to the tables, written in the letter
// notation of builders.h: lower case TV, upper case radio, a digit the transponder (odd
// transponders are on satellite 1), brackets the selection.

#include "builders.h"
#include "operations.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One deletion: the table and selection before it, and the table expected after. The removed count
// is of programs, not keys: "a b [c]" with 7, 2 and 0x10000 passes four keys, yet only c goes.
struct DeleteCase
{
    const char *before;
    // 0x10000 does not fit the 16-bit index; cut to 16 bits it would be 0 and take a with it.
    std::vector<uint32_t> extraKeys; // appended to the bracketed selection
    const char *after;
    int removed;
};

void PrintTo(const DeleteCase &c, std::ostream *os)
{
    *os << '"' << c.before << "\" -> \"" << c.after << '"';
}

class DeleteSelected : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteSelected, RemovesEachSelectedProgramAndRenumbers)
{
    const DeleteCase &c = GetParam();
    auto db = tb::newDb();
    std::vector<uint32_t> keys = tb::setPrograms(*db, c.before).selection;
    keys.insert(keys.end(), c.extraKeys.begin(), c.extraKeys.end());
    int tv = 0;
    // Spaces and capitals are not lower case, so "a c" gives 2 TV programs and "a b" the same.
    for (const char ch : std::string(c.after))
        tv += std::islower(static_cast<unsigned char>(ch)) ? 1 : 0;

    EXPECT_EQ(deleteSelectedPrograms(*db, keys), c.removed);
    EXPECT_EQ(tb::programs(*db), c.after);
    EXPECT_EQ(db->counts.iNumTvProg, tv);
    // Keys must equal rows again: once B, d and E are gone, c sits in row 1 and its key must
    // follow.
    for (int r = 0; r < db->numProgs(); ++r)
        EXPECT_EQ(db->progs[r].u16ProgIndex, r);
    // The row just past the last program must be marked unused; with two of five programs left,
    // that is row 2, where c used to be.
    EXPECT_EQ(db->progs[db->numProgs()].u8Valid, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ProgramCommands, DeleteSelected,
    testing::Values(DeleteCase{"a [B] c [d] [E]", {}, "a c", 3},
                    DeleteCase{"[a] b c", {}, "b c", 1},
                    // Keys that name nothing, a key given twice, an empty selection.
                    DeleteCase{"a b [c]", {7, 2, 0x10000}, "a b", 1},
                    DeleteCase{"a b c", {}, "a b c", 0}));

// One move. The view is the rows that pass the mask and filters, and moveTo is the 1-based view
// row where the block's first program ends up. In TvViewUp the view is a, c, e, f, so row 2 puts f
// directly before c, and the radio programs B and D are not counted.
struct MoveCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char *name;
    const char *before;
    const char *order;  // selection order when it differs from table order, as letters
    // One bit per type: 1 shows TV, 2 radio, 3 both.
    uint8_t mask;
    uint32_t satFilter;
    uint32_t tpFilter;
    uint32_t moveTo;
    const char *after;  // nullptr: refused with the error below
    MoveProgError error;
};

constexpr uint32_t kAll = kFilterAll;

// The last legal target is view rows - block size + 1. BlockDoesNotFit has 4 - 2 + 1 = 3, so 4 is
// refused; PastFilteredView shows two TV rows, so 3 is refused although the table has four.
const MoveCase kMoveCases[] = {
    {"OneUp", "a b c [d] e", "", 3, kAll, kAll, 1, "d a b c e", {}},
    {"OneDown", "a [b] c d e", "", 3, kAll, kAll, 4, "a c d b e", {}},
    {"OneToLastRow", "a [b] c d e", "", 3, kAll, kAll, 5, "a c d e b", {}},
    {"OneOntoItself", "a [b] c", "", 3, kAll, kAll, 2, "a b c", {}},
    {"AdjacentBlockUp", "a b [c] [d] e", "", 3, kAll, kAll, 1, "c d a b e", {}},
    {"AdjacentBlockDown", "[a] [b] c d e", "", 3, kAll, kAll, 3, "c d a b e", {}},
    {"ScatteredBlock", "a [b] c [d] e f", "", 3, kAll, kAll, 3, "a c b d e f", {}},
    {"ScatteredBlockToTop", "a [b] c [d] e f", "", 3, kAll, kAll, 1, "b d a c e f", {}},
    {"SelectionOrderKept", "a [b] c [d] e", "db", 3, kAll, kAll, 1, "d b a c e", {}},
    {"TargetInsideBlock", "a [b] [c] [d] e", "", 3, kAll, kAll, 2, "a b c d e", {}},
    {"BlockToLastPlace", "a [b] [c] [d] e", "", 3, kAll, kAll, 3, "a e b c d", {}},
    {"TvViewUp", "a B c D e [f]", "", 1, kAll, kAll, 2, "a B f c D e", {}},
    {"TvViewDown", "[a] B c D e", "", 1, kAll, kAll, 3, "B c D e a", {}},
    {"RadioViewBlock", "[A] b [C] d E F", "", 2, kAll, kAll, 2, "b d E A C F", {}},
    {"SatelliteView", "a0 b1 [c1] d0 e1", "", 3, 1, kAll, 1, "a c b d e", {}},
    {"SatelliteViewDown", "a0 [b1] c1 d0 e1 f0", "", 3, 1, kAll, 3, "a c d e b f", {}},
    {"TransponderWinsOverSatellite", "a3 b1 [c3] d3", "", 3, 1, 3, 1, "c a b d", {}},
    {"NotInView", "a [B] c", "", 1, kAll, kAll, 1, nullptr, MoveProgError::NotInView},
    {"NotOnSatellite", "a0 [b1] c1", "", 3, 0, kAll, 1, nullptr, MoveProgError::NotInView},
    {"RowZero", "a [b] c", "", 3, kAll, kAll, 0, nullptr, MoveProgError::OutOfRange},
    {"BlockDoesNotFit", "a [b] [c] d", "", 3, kAll, kAll, 4, nullptr,
     MoveProgError::OutOfRange},
    {"PastFilteredView", "a B [c] D", "", 1, kAll, kAll, 3, nullptr,
     MoveProgError::OutOfRange},
};

void PrintTo(const MoveCase &c, std::ostream *os)
{
    *os << '"' << c.before << "\" to row " << c.moveTo;
}

class MoveSelected : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveSelected, MovesTheSelectionAsOneBlockOrRefuses)
{
    const MoveCase &c = GetParam();
    auto db = tb::newDb();
    std::vector<uint32_t> keys = tb::setPrograms(*db, c.before).selection;
    // The letters are looked up before the keys go stale, because the shift by 100 below applies
    // to these keys too.
    if (*c.order) {
        keys.clear();
        for (const char *p = c.order; *p; ++p)
            keys.push_back(tb::keyOf(*db, *p));
    }
    EditState es;
    es.u8ProgTypeMask = c.mask;
    es.u32FilterSatId = c.satFilter;
    es.u32FilterTpId = c.tpFilter;
    // Stale keys show whether a refusal renumbered anything.
    for (int r = 0; r < db->numProgs(); ++r)
        db->progs[r].u16ProgIndex = static_cast<uint16_t>(100 + r);
    // The selection shifts with the records: key 3 becomes 103 and still names row 3, which fails
    // if keys are taken for row numbers.
    for (uint32_t &k : keys)
        k += 100;
    // Taken after the keys were made stale, so the comparison covers them as well.
    const auto before = std::make_unique<UserDb>(*db);

    const MoveProgResult res = moveSelectedPrograms(*db, es, keys, c.moveTo);
    if (!c.after) {
        EXPECT_EQ(res.error, c.error);
        EXPECT_TRUE(tb::sameBytes(*db, *before));
        return;
    }
    ASSERT_TRUE(res.ok()) << int(res.error);
    EXPECT_EQ(tb::programs(*db), c.after);
    // Renumbering is due even when the order stays: OneOntoItself must still turn 100, 101, 102
    // into 0, 1, 2.
    for (int r = 0; r < db->numProgs(); ++r)
        EXPECT_EQ(db->progs[r].u16ProgIndex, r);
}

INSTANTIATE_TEST_SUITE_P(ProgramCommands, MoveSelected, testing::ValuesIn(kMoveCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ProgramCommands, MoveReportsTheViewAndTheBlock)
{
    auto db = tb::newDb();
    // b twice and a key that names nothing: the block is b, d.
    std::vector<uint32_t> keys = tb::setPrograms(*db, "a [b] C [d] e F").selection;
    keys.push_back(1);
    keys.push_back(99);
    EditState es;
    es.u8ProgTypeMask = 1;
    // The view is a, b, d, e and the block two of them, so the last target is 4 - 2 + 1 = 3. The
    // refusal still reports these numbers and leaves the table alone, so the same keys serve the
    // next call.
    MoveProgResult res = moveSelectedPrograms(*db, es, keys, 4);
    EXPECT_EQ(res.error, MoveProgError::OutOfRange);
    EXPECT_EQ(res.viewRows, 4);
    EXPECT_EQ(res.selected, 2);
    EXPECT_EQ(res.maxTarget, 3);
    res = moveSelectedPrograms(*db, es, keys, 3);
    ASSERT_TRUE(res.ok());
    EXPECT_EQ(tb::programs(*db), "a C e b d F");

    // Nothing selected that exists: nothing moves, the keys are renumbered.
    db->progs[0].u16ProgIndex = 50;
    // Target row 0 is refused when a program is selected, but passes here because no key names
    // one.
    const uint32_t none[] = {77};
    EXPECT_TRUE(moveSelectedPrograms(*db, es, none, 0).ok());
    EXPECT_EQ(tb::programs(*db), "a C e b d F");
    EXPECT_EQ(db->progs[0].u16ProgIndex, 0);
}

} // namespace
