// The identity rules on their own: the "same transponder" rule (polarization must match,
// frequencies may be up to 2 MHz apart, in either direction; the search window stops at 0
// instead of wrapping), and the exact duplicate the commands refuse.

#include "builders.h"
#include "identity.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TpRecord tp(uint16_t freqMHz, uint8_t pol)
{
    TpRecord t;
    std::memset(&t, 0, sizeof t);
    t.u16Freq = freqMHz;
    t.u8Pol = pol;
    return t;
}

TEST(Identity, SameTransponderByPolarizationAndFrequency)
{
    struct Case
    {
        const char *label;
        uint8_t pol;
        uint32_t freqKHz;
        bool same;
    };
    // Against a stored transponder at 11000 MHz, horizontal (1).
    const Case cases[] = {
        {"exact", 1, 11000000, true},
        {"2 MHz above", 1, 11002000, true},
        {"2 MHz below", 1, 10998000, true},
        {"1 kHz past the top", 1, 11002001, false},
        {"1 kHz past the bottom", 1, 10997999, false},
        {"other polarization", 0, 11000000, false},
    };
    const TpRecord stored = tp(11000, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(sameTransponder(stored, c.pol, c.freqKHz), c.same);
    }
}

TEST(Identity, TwoStoredTranspondersCompareBothWays)
{
    EXPECT_TRUE(sameTransponder(tp(11000, 1), tp(11002, 1)));
    EXPECT_TRUE(sameTransponder(tp(11002, 1), tp(11000, 1)));
    EXPECT_FALSE(sameTransponder(tp(11000, 1), tp(11003, 1)));
    EXPECT_FALSE(sameTransponder(tp(11003, 1), tp(11000, 1)));
    EXPECT_FALSE(sameTransponder(tp(11000, 1), tp(11000, 2)));
}

TEST(Identity, WindowHoldsExactlyTheSameFrequenciesAndStopsAtZero)
{
    const SameTpWindow w = sameTpWindow(11000000);
    EXPECT_EQ(w.lowKHz, 10998000u);
    EXPECT_EQ(w.highKHz, 11002000u);
    const SameTpWindow low = sameTpWindow(1500);
    EXPECT_EQ(low.lowKHz, 0u);
    EXPECT_EQ(low.highKHz, 3500u);
    EXPECT_EQ(tpFreqKHz(tp(65535, 0)), 65535000u);
}

// A duplicate needs all four of satellite, frequency, symbol rate and polarization; the
// record being edited is passed over by its index.
TEST(Identity, DuplicateTransponderRow)
{
    auto db = tb::newDb();
    tb::addSat(*db, "A");
    tb::addSat(*db, "B");
    tb::addTp(*db, 0, 11000);  // row 0, index 0
    tb::addTp(*db, 1, 11000);  // row 1, index 1: another satellite
    tb::addTp(*db, 0, 11000);  // row 2, index 2: a duplicate of row 0 already stored
    struct Case
    {
        const char *label;
        void (*change)(TpRecord &);
        int self;
        int row;
    };
    const Case cases[] = {
        {"all four the same", [](TpRecord &) {}, -1, 0},
        {"other satellite", [](TpRecord &t) { t.u16SatIndex = 1; }, -1, 1},
        {"1 MHz off", [](TpRecord &t) { t.u16Freq = 11001; }, -1, -1},
        {"other symbol rate", [](TpRecord &t) { t.u16SymbolRate = 27501; }, -1, -1},
        {"other polarization", [](TpRecord &t) { t.u8Pol ^= 1; }, -1, -1},
        {"row 0 itself, edited", [](TpRecord &) {}, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TpRecord t = db->tps[0];
        c.change(t);
        EXPECT_EQ(duplicateTpRow(*db, t, c.self), c.row);
        EXPECT_EQ(duplicateTpKey(t) == duplicateTpKey(db->tps[0]), c.row == 0 || c.self == 0);
    }
}

} // namespace
