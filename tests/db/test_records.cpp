// Record layouts: bit-packed bytes through their accessors and the default records. (The
// offsets and sizes of the fields are checked where they are declared, at compile time.)

#include "builders.h"
#include "queries.h"
#include "records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

namespace {

// Diagnostics stay quiet unless a test captures them.
const bool g_quiet = (setDiagSink({}), true);

// One row of the accessor table: where a packed field lives in the record's bytes and how to reach
// it. The accessors are plain function pointers, which works because the lambdas in the table
// capture nothing.
struct BitField
{
    const char *name;
    int byte;
    uint8_t mask;
    uint8_t (*get)(const SatRecord &);
    void (*set)(SatRecord &, unsigned);
};

// GoogleTest finds this by argument type when it prints a parameter; without it a failure would
// show the row as raw bytes.
void PrintTo(const BitField &f, std::ostream *os)
{
    *os << f.name;
}

// Masks of one byte must not overlap. Those of byte 0 together fill it (0xFF), while byte 1 leaves
// 0x03, byte 2 leaves 0xC0 and byte 32 leaves 0x0E to no accessor.
const BitField kSatBits[] = {
    {"Tone22K", 0, 0x03, [](const SatRecord &s) { return s.u8Tone22K(); },
     [](SatRecord &s, unsigned v) { s.setTone22K(v); }},
    {"LnbPower", 0, 0x04, [](const SatRecord &s) { return s.u8LnbPower(); },
     [](SatRecord &s, unsigned v) { s.setLnbPower(v); }},
    {"Volt12", 0, 0x08, [](const SatRecord &s) { return s.u8Volt12(); },
     [](SatRecord &s, unsigned v) { s.setVolt12(v); }},
    {"WestEast", 0, 0x10, [](const SatRecord &s) { return s.u8WestEast(); },
     [](SatRecord &s, unsigned v) { s.setWestEast(v); }},
    {"EditedFlag", 0, 0x20, [](const SatRecord &s) { return s.u8EditedFlag(); },
     [](SatRecord &s, unsigned v) { s.setEditedFlag(v); }},
    {"MotorMode", 0, 0xC0, [](const SatRecord &s) { return s.u8MotorMode(); },
     [](SatRecord &s, unsigned v) { s.setMotorMode(v); }},
    {"DiseqcMode", 1, 0xFC, [](const SatRecord &s) { return s.u8DiseqcMode(); },
     [](SatRecord &s, unsigned v) { s.setDiseqcMode(v); }},
    {"Diseqc11Port", 2, 0x0F, [](const SatRecord &s) { return s.u8Diseqc11Port(); },
     [](SatRecord &s, unsigned v) { s.setDiseqc11Port(v); }},
    {"Diseqc10Port", 2, 0x30, [](const SatRecord &s) { return s.u8Diseqc10Port(); },
     [](SatRecord &s, unsigned v) { s.setDiseqc10Port(v); }},
    {"Valid", 32, 0x01, [](const SatRecord &s) { return s.u8Valid(); },
     [](SatRecord &s, unsigned v) { s.setValid(v); }},
    {"LnbType", 32, 0xF0, [](const SatRecord &s) { return s.u8LnbType(); },
     [](SatRecord &s, unsigned v) { s.setLnbType(v); }},
};

class SatBitField : public testing::TestWithParam<BitField> {};

// Each accessor owns exactly its bits: setting all ones touches only its mask, reading
// gives the field back, and clearing leaves every other bit of the byte (reserved ones
// included) as it was.
TEST_P(SatBitField, OwnsExactlyItsBits)
{
    const BitField &f = GetParam();
    SatRecord s{};
    // The field's largest value is its mask shifted down to bit 0: 0xFC becomes 0x3F. A row with a
    // zero mask would never leave this loop.
    unsigned maxValue = f.mask;
    while (!(maxValue & 1u))
        maxValue >>= 1;

    // 0xFF is wider than any field but none is 8 bits, so the setter has to cut the value to its
    // own width; an uncut one would spill into neighbouring bits.
    f.set(s, 0xFFu);
    const auto *bytes = reinterpret_cast<const uint8_t *>(&s);
    EXPECT_EQ(bytes[f.byte], f.mask);
    EXPECT_EQ(f.get(s), maxValue);

    // Starting from all ones makes a wrongly cleared bit visible, which the zeroed record above
    // could not show. Clearing WestEast (0x10), for example, must leave 0xEF.
    std::memset(&s, 0xFF, sizeof s);
    f.set(s, 0);
    EXPECT_EQ(bytes[f.byte], static_cast<uint8_t>(~f.mask));
    EXPECT_EQ(f.get(s), 0);
    for (int b = 0; b < int(sizeof s); ++b) {
        if (b != f.byte) {
            EXPECT_EQ(bytes[b], 0xFF) << "byte " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Records, SatBitField, testing::ValuesIn(kSatBits),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Records, DefaultRecordsHaveTheirDocumentedBytes)
{
    const SatRecord s = defaultSatRecord();
    const auto *b = reinterpret_cast<const uint8_t *>(&s);
    EXPECT_EQ(b[0], 0x04);
    // The OR is zero only when all three bytes are.
    EXPECT_EQ(b[1] | b[2] | b[3], 0);
    EXPECT_EQ(fieldText(s.acName), "New Satellite");
    EXPECT_EQ(s.u16LnbLowFreq, 9750);
    EXPECT_EQ(s.u16LnbHighFreq, 10600);
    // LNB type 1 in the high four bits and the valid bit: 0x10 | 0x01.
    EXPECT_EQ(b[32], 0x11);
    EXPECT_TRUE(s.u8Valid());
    EXPECT_EQ(s.u8LnbType(), 1);

    const TpRecord t = defaultTpRecord();
    const auto *tb = reinterpret_cast<const uint8_t *>(&t);
    EXPECT_EQ(std::string(t.acName), "New Tp");
    EXPECT_EQ(tb[27], 1);
    // Bytes 0 to 15 are the name, checked as text above; of the rest only byte 27, the valid flag,
    // may be set.
    for (int i = 16; i < 36; ++i) {
        if (i != 27) {
            EXPECT_EQ(tb[i], 0) << "byte " << i;
        }
    }
}

} // namespace
