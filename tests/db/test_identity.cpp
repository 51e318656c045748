// The "same transponder" rule on its own: polarization must match, frequencies may be up to
// 2 MHz apart, in either direction, and the search window stops at 0 instead of wrapping.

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

} // namespace
