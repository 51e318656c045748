// What an edit stores: each record type's source and result written out byte by byte, by
// hand, from the file layout, so the rule (which fields change, what the edit itself
// marks, what is kept and what dropped) is checked against the bytes the receiver reads.

#include "record_edit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

using recedit::FieldValue;
using recedit::RecordType;

template<typename Rec, std::size_t N>
Rec fromBytes(const std::array<uint8_t, N> &bytes)
{
    static_assert(sizeof(Rec) == N);
    Rec r;
    std::memcpy(&r, bytes.data(), N);
    return r;
}

template<typename Rec>
std::vector<uint8_t> bytesOf(const Rec &r)
{
    std::vector<uint8_t> out(sizeof r);
    std::memcpy(out.data(), &r, sizeof r);
    return out;
}

template<std::size_t N>
std::vector<uint8_t> v(const std::array<uint8_t, N> &a)
{
    return {a.begin(), a.end()};
}

FieldValue number(RecordType type, const char *name, int64_t value)
{
    const recedit::EditField *f = recedit::editField(type, name);
    EXPECT_NE(f, nullptr) << name;
    return {f, value, {}};
}

FieldValue name(RecordType type, std::string bytes)
{
    return {recedit::editField(type, "acName"), 0, std::move(bytes)};
}

constexpr RecordType kSat = RecordType::Satellite;
constexpr RecordType kTp = RecordType::Transponder;
constexpr RecordType kProg = RecordType::Program;

// A C-band satellite with reserved bits in every packed byte and a byte after its name's
// end, made Ku band, west, DiSEqC 1.0/1.1 port 16; the tone asked for is overruled.
TEST(RecordEdit, SatelliteBytes)
{
    const std::array<uint8_t, 36> source = {
        0x04, 0x03, 0xC0, 0x07,                          // LNB power; reserved; reserved; motor 7
        'B', 'e', 't', 'a', 0, 0, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // name, a byte past it
        0x00, 0x5A, 0x00,                                // reserved
        0x00, 0x00, 0x00, 0x00,                          // longitude
        0x1E, 0x14, 0x76, 0x16,                          // LNB 5150 / 5750
        0x0E, 0x77, 0x02, 0x00,  // reserved bits, not valid, C band; reserved; index 2
    };
    const std::array<uint8_t, 36> expected = {
        0x36, 0x0B, 0xCF, 0x07,  // tone AUTO, power, west, edited; DiSEqC 1.0/1.1; port 16
        'B', 'e', 't', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0x00, 0x5A, 0x00,
        0x40, 0xFF, 0xFF, 0xFF,                          // -192
        0x1E, 0x14, 0x76, 0x16,
        0x1F, 0x77, 0x02, 0x00,                          // Ku band, reserved bits, valid
    };
    const FieldValue values[] = {
        number(kSat, "u8LnbType", 1),       number(kSat, "u8Tone22K", 0),
        number(kSat, "u32Longitude", -192), number(kSat, "u8WestEast", 1),
        number(kSat, "u8DiseqcMode", 2),    number(kSat, "u8Diseqc11Port", 15),
    };
    EXPECT_EQ(bytesOf(recedit::satAfterEdit(fromBytes<SatRecord>(source), values)), v(expected));
}

// No value at all still marks the record and drops the byte past the name; a C-band LNB
// keeps the tone chosen.
TEST(RecordEdit, SatelliteWithoutValuesIsMarkedOnly)
{
    std::array<uint8_t, 36> source{};
    source[0] = 0x01;  // tone OFF
    source[4] = 'A';
    source[6] = 'z';
    std::array<uint8_t, 36> expected{};
    expected[0] = 0x21;
    expected[4] = 'A';
    expected[32] = 0x01;
    EXPECT_EQ(bytesOf(recedit::satAfterEdit(fromBytes<SatRecord>(source), {})), v(expected));
}

// A transponder is rebuilt from its settable fields: the reserved bytes are dropped.
TEST(RecordEdit, TransponderBytes)
{
    const std::array<uint8_t, 36> source = {
        'T', '2', 0, 'j', 'u', 'n', 'k', 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0xC0, 0x2B, 0x6C, 0x6B,  // 11200 MHz, 27500 kS/s
        0x01, 0x00, 0x02, 0x00,  // satellite 1, index 2
        0x01, 0x05, 0x11, 0x00,  // horizontal, FEC 5, reserved, not valid
        0x34, 0x12, 0x00, 0x01,  // EMM PID 0x1234, network 256
        0x00, 0x00, 0x00, 0x22,  // reserved
    };
    const std::array<uint8_t, 36> expected = {
        'M', 'o', 'v', 'e', 'd', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0xC0, 0x2B, 0x6C, 0x6B,
        0x02, 0x00, 0x02, 0x00,  // satellite 2, the index kept
        0x01, 0x03, 0x00, 0x01,  // FEC 3, valid
        0x34, 0x12, 0x00, 0x01,
        0x00, 0x00, 0x00, 0x00,
    };
    const FieldValue values[] = {name(kTp, "Moved"), number(kTp, "u16SatIndex", 2),
                                 number(kTp, "u8Fec", 3)};
    EXPECT_EQ(bytesOf(recedit::tpAfterEdit(fromBytes<TpRecord>(source), values)), v(expected));
}

// A program keeps every byte it has no value for, reserved ones included; a name that
// fills its field has no closing zero.
TEST(RecordEdit, ProgramBytes)
{
    std::array<uint8_t, 92> source{};
    source[0] = 0;                       // not valid
    source[1] = 1;                       // TV
    source[2] = 'd';
    source[44] = 0x03;                   // transponder 3
    source[46] = 0x65;                   // service 101
    source[58] = 0x33;                   // reserved
    source[88] = 0x44;                   // reserved
    std::array<uint8_t, 92> expected = source;
    expected[0] = 1;
    expected[1] = 2;                     // radio
    std::memset(&expected[2], 'x', 40);  // the name, whole field
    expected[44] = 0x07;
    expected[52] = expected[53] = expected[54] = expected[55] = 0xFF;  // -1
    expected[64] = 0x59;                 // audio 1 PID 601
    expected[65] = 0x02;
    const FieldValue values[] = {
        number(kProg, "u8ProgType", 2),  name(kProg, std::string(40, 'x')),
        number(kProg, "u16TpIndex", 7),  number(kProg, "u32ServiceType", -1),
        number(kProg, "u16Audio1Pid", 601),
    };
    EXPECT_EQ(bytesOf(recedit::progAfterEdit(fromBytes<ProgRecord>(source), values)),
              v(expected));
}

// The ranges a front end checks values against, at their edges.
TEST(RecordEdit, FieldRanges)
{
    struct Case
    {
        RecordType type;
        const char *field;
        int64_t value;
        bool accepted;
    };
    const Case cases[] = {
        {kSat, "u32Longitude", -2147483648LL, true}, {kSat, "u32Longitude", 4294967295LL, true},
        {kSat, "u32Longitude", 4294967296LL, false}, {kSat, "u8Diseqc10Port", 4, false},
        {kSat, "u8Diseqc11Port", 15, true},          {kTp, "u16Freq", -1, false},
        {kTp, "u16Freq", 65535, true},               {kTp, "u8Pol", 3, true},
        {kTp, "u8Pol", 4, false},                    {kTp, "u8Fec", 256, false},
        {kProg, "u8ProgType", 0, false},             {kProg, "u8ProgType", 3, false},
        {kProg, "u8ProgType", 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        const recedit::EditField *f = recedit::editField(c.type, c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->accepts(c.value), c.accepted);
    }
    // What the editor does not let a user set has no field here.
    EXPECT_EQ(recedit::editField(kSat, "u8Volt12"), nullptr);
    EXPECT_EQ(recedit::editField(kTp, "u16TpIndex"), nullptr);
    EXPECT_EQ(recedit::editField(kProg, "u16ProgIndex"), nullptr);
    EXPECT_EQ(recedit::editField(kSat, "u8Pol"), nullptr);
}

} // namespace
