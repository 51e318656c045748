// Which satellite a record is: the band of a frequency and of a satellite (its
// transponders first, its LNB where they do not say), and the satellite of a list that is
// the same one (position within 0.3 degrees and the same band).

#include "builders.h"
#include "sat_identity.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SatIdentity, FrequencyBandsSplitAtFiveGigahertz)
{
    EXPECT_EQ(bandOfMHz(3400), Band::C);
    EXPECT_EQ(bandOfMHz(4999), Band::C);
    EXPECT_EQ(bandOfMHz(5000), Band::Ku);
    EXPECT_EQ(bandOfMHz(11000), Band::Ku);
    EXPECT_EQ(bandOfKHz(4999999), Band::C);
    EXPECT_EQ(bandOfKHz(5000000), Band::Ku);
    EXPECT_EQ(bandOfMHz(0xffff), Band::Ku);
}

TEST(SatIdentity, SatelliteBandFromTranspondersThenLnb)
{
    struct Case
    {
        const char *label;
        unsigned lnbType;
        uint16_t lnbLow;
        std::vector<uint16_t> tpMHz;
        Band band;
    };
    const Case cases[] = {
        {"C LNB, no transponders", 0, 5150, {}, Band::C},
        {"Ku LNB, no transponders", 1, 9750, {}, Band::Ku},
        {"user LNB at 5150", 2, 5150, {}, Band::C},
        {"user LNB at 9750", 2, 9750, {}, Band::Ku},
        {"user LNB without oscillator", 2, 0, {}, Band::Ku},
        // Added in the editor (a Ku LNB at first), then scanned on a C-band dish.
        {"Ku LNB holding C transponders", 1, 9750, {3840, 4000}, Band::C},
        {"C LNB holding Ku transponders", 0, 5150, {11000, 12000}, Band::Ku},
        {"most transponders decide", 1, 9750, {3840, 3900, 11000}, Band::C},
        {"even split: the C LNB decides", 0, 5150, {3840, 11000}, Band::C},
        {"even split: the Ku LNB decides", 1, 9750, {3840, 11000}, Band::Ku},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        auto db = tb::newDb();
        tb::addSat(*db, "Other");              // row 0 with transponders of its own
        tb::addTp(*db, 0, c.tpMHz.empty() || bandOfMHz(c.tpMHz[0]) == Band::C ? 11000 : 3700);
        const int s = tb::addSat(*db, "Sat");
        db->sats[s].setLnbType(c.lnbType);
        db->sats[s].u16LnbLowFreq = c.lnbLow;
        for (const uint16_t mhz : c.tpMHz)
            tb::addTp(*db, s, mhz);
        EXPECT_EQ(SatIdentities(*db).band(s), c.band);
    }
}

TEST(SatIdentity, FindsTheSatelliteOfTheBandNearestThePosition)
{
    // 0: Ku at 105.5E, 1: C at 105.5E, 2: C at 105.7E, 3: Ku at 30.0W.
    auto db = tb::newDb();
    const struct
    {
        uint32_t longitude;
        bool west;
        unsigned lnb;
    } sats[] = {{1055, false, 1}, {1055, false, 0}, {1057, false, 0}, {300, true, 1}};
    for (const auto &s : sats) {
        const int r = tb::addSat(*db);
        db->sats[r].u32Longitude = s.longitude;
        db->sats[r].setWestEast(s.west ? 1 : 0);
        db->sats[r].setLnbType(s.lnb);
    }
    const SatIdentities ids(*db);
    struct Case
    {
        int position;
        Band band;
        int found;
        int atPosition;
    };
    const Case cases[] = {
        {1055, Band::C, 1, 0},     // the C-band one, though the Ku-band one comes first
        {1055, Band::Ku, 0, 0},
        {1057, Band::C, 2, 2},     // exactly there beats 0.2 degrees off
        {1056, Band::C, 1, 0},     // equally near: the first in table order
        {1058, Band::Ku, 0, 2},    // 0.3 degrees is still the slot
        {1059, Band::Ku, -1, 2},   // 0.4 is not
        {-300, Band::C, -1, 3},    // a satellite there, of the other band
        {-297, Band::Ku, 3, 3},
        {900, Band::Ku, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(positionText(c.position) + " " + bandName(c.band));
        EXPECT_EQ(ids.find({c.position, c.band}), c.found);
        EXPECT_EQ(ids.findAtPosition(c.position), c.atPosition);
    }
    EXPECT_EQ(ids.firstOfBand(Band::C), 1);
    EXPECT_TRUE(sameSatellite({1055, Band::C}, {1058, Band::C}));
    EXPECT_FALSE(sameSatellite({1055, Band::C}, {1055, Band::Ku}));
    EXPECT_TRUE(sameSatellite({1799, Band::Ku}, {-1799, Band::Ku}));   // across 180 degrees
}

} // namespace
