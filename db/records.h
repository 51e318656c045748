/*
 * Defines the satellite, transponder and program records as they lie in the channel file, with the
 * table limits and the helpers for packed bytes. Plain fields are read and written directly, while
 * the packed bytes of SatRecord go through accessor pairs built on detail::getBits and
 * detail::setBits. The assertions after the structs fix every offset and size, so a change that
 * shifts a field stops the build instead of misreading files.
 */
#pragma once
// The receiver's channel database records. Each struct's layout is the file layout, byte
// for byte: records are copied between the file image and the tables with memcpy.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// On a big-endian machine memcpy would leave the bytes of the 16-bit and 32-bit fields in the
// wrong order: a stored 0x1234 would read as 0x3412.
static_assert(std::endian::native == std::endian::little,
              "the file is little-endian and records are copied byte for byte");

constexpr int kMaxSat = 100;
constexpr int kMaxTp = 2500;
// Equals the TV and radio limits below added up, 6500 + 1470, since both kinds share one table. It
// also fits in 16 bits, which the uint16_t row numbers of an order plan rely on.
constexpr int kMaxProg = 7970;
constexpr int kMaxTvProg = 6500;     // accepted in a file header
constexpr int kMaxRadioProg = 1470;  // accepted in a file header
constexpr uint32_t kFilterAll = 0xffff;

// Sizes in bytes, not characters, and with no promise of a closing zero, as a name can fill its
// field. They are part of the file layout, so changing one moves the fields after it.
constexpr int kSatNameSize = 17;
constexpr int kTpNameSize = 16;
constexpr int kProgNameSize = 40;

namespace detail {
// Shifts the field down to bit 0 and masks off what lies above it. For 0x21 with shift 4 and width
// 4, the shift gives 2, and 2 & 15 leaves 2.
constexpr uint8_t getBits(uint8_t byte, int shift, int width)
{
    return static_cast<uint8_t>((byte >> shift) & ((1u << width) - 1u));
}
// Replaces one field and leaves the other bits of the byte alone, so reserved bits survive.
// Writing 2 with shift 4 and width 4 into 0x11 uses the mask 0xF0: 0x01 stays, 0x20 is added, and
// the result is 0x21.
constexpr void setBits(uint8_t &byte, int shift, int width, unsigned value)
{
    const unsigned mask = ((1u << width) - 1u) << shift;
    // Masking the shifted value keeps one that is too large from spilling into the neighbouring
    // fields: 5 written to a 2-bit field is stored as 1.
    byte = static_cast<uint8_t>((byte & ~mask) | ((value << shift) & mask));
}
} // namespace detail

// One satellite and its antenna settings. Bytes 0, 1, 2 and 32 are bit-packed; read and
// write their fields through the accessors, never through C++ bit-fields.
struct SatRecord
{
    // The fields are listed from bit 0 upwards. A byte of 0x62 therefore reads as tone 2, LNB
    // power 0, 12 V 0, west/east 0, edited 1 and motor mode 1.
    uint8_t u8Byte0;        // tone 22k, LNB power, 12 V, west/east, edited flag, motor mode
    uint8_t u8Byte1;        // bits 0-1 reserved, DiSEqC mode
    uint8_t u8Byte2;        // DiSEqC 1.1 port, DiSEqC 1.0 port, bits 6-7 reserved
    uint8_t u8MotorPos;
    char acName[kSatNameSize];
    // Bytes 21 to 23 bring the 4-byte longitude to offset 24, a multiple of four. Naming them
    // leaves no hidden padding in the struct.
    uint8_t au8Reserved21[3];
    // Holds raw bits; an edit may store a negative number here, and -1 is then held as 4294967295.
    uint32_t u32Longitude;
    uint16_t u16LnbLowFreq;
    uint16_t u16LnbHighFreq;
    uint8_t u8Byte32;       // valid bit, bits 1-3 reserved, LNB type
    uint8_t u8Reserved33;
    uint16_t u16SatIndex;

    // byte 0
    constexpr uint8_t u8Tone22K() const { return detail::getBits(u8Byte0, 0, 2); }
    constexpr void setTone22K(unsigned v) { detail::setBits(u8Byte0, 0, 2, v); }
    constexpr uint8_t u8LnbPower() const { return detail::getBits(u8Byte0, 2, 1); }
    constexpr void setLnbPower(unsigned v) { detail::setBits(u8Byte0, 2, 1, v); }
    constexpr uint8_t u8Volt12() const { return detail::getBits(u8Byte0, 3, 1); }
    constexpr void setVolt12(unsigned v) { detail::setBits(u8Byte0, 3, 1, v); }
    constexpr uint8_t u8WestEast() const { return detail::getBits(u8Byte0, 4, 1); }
    constexpr void setWestEast(unsigned v) { detail::setBits(u8Byte0, 4, 1, v); }
    constexpr uint8_t u8EditedFlag() const { return detail::getBits(u8Byte0, 5, 1); }
    constexpr void setEditedFlag(unsigned v) { detail::setBits(u8Byte0, 5, 1, v); }
    constexpr uint8_t u8MotorMode() const { return detail::getBits(u8Byte0, 6, 2); }
    constexpr void setMotorMode(unsigned v) { detail::setBits(u8Byte0, 6, 2, v); }
    // byte 1
    constexpr uint8_t u8DiseqcMode() const { return detail::getBits(u8Byte1, 2, 6); }
    // Six bits wide, so it has room for 0 to 63. Mode 2 lands in the byte as 0x08, with reserved
    // bits 0 and 1 unchanged.
    constexpr void setDiseqcMode(unsigned v) { detail::setBits(u8Byte1, 2, 6, v); }
    // byte 2
    constexpr uint8_t u8Diseqc11Port() const { return detail::getBits(u8Byte2, 0, 4); }
    constexpr void setDiseqc11Port(unsigned v) { detail::setBits(u8Byte2, 0, 4, v); }
    constexpr uint8_t u8Diseqc10Port() const { return detail::getBits(u8Byte2, 4, 2); }
    // The two ports share the byte: 3 here and 15 in the lower field give 0x3F when bits 6 and 7
    // are clear.
    constexpr void setDiseqc10Port(unsigned v) { detail::setBits(u8Byte2, 4, 2, v); }
    // byte 32
    constexpr uint8_t u8Valid() const { return detail::getBits(u8Byte32, 0, 1); }
    constexpr void setValid(unsigned v) { detail::setBits(u8Byte32, 0, 1, v); }
    constexpr uint8_t u8LnbType() const { return detail::getBits(u8Byte32, 4, 4); }
    // Type 1 on a valid record with clear reserved bits makes byte 32 equal to 0x11.
    constexpr void setLnbType(unsigned v) { detail::setBits(u8Byte32, 4, 4, v); }
};

// One transponder.
struct TpRecord
{
    char acName[kTpNameSize];
    uint16_t u16Freq;
    uint16_t u16SymbolRate;
    uint16_t u16SatIndex;
    uint16_t u16TpIndex;
    uint8_t u8Pol;
    uint8_t u8Fec;
    uint8_t u8Reserved26;
    // The mark has a byte of its own here and is assigned directly, where SatRecord needs an
    // accessor for the same bit.
    uint8_t u8Valid;        // bit 0
    uint16_t u16EmmPid;
    uint16_t u16NetId;
    uint8_t au8Reserved32[4];
};

// One program (service). TV and radio programs share one table.
struct ProgRecord
{
    uint8_t u8Valid;        // bit 0
    uint8_t u8ProgType;     // 1 TV, 2 radio
    char acName[kProgNameSize];
    // Being part of the raw bytes, it also enters the table hash that an order plan is checked
    // against.
    uint16_t u16ProgIndex;  // working value: the row; stored as 0
    uint16_t u16TpIndex;
    uint16_t u16ServiceId;
    uint16_t u16TsId;
    uint16_t u16OrigNetId;
    uint32_t u32ServiceType;
    uint16_t u16VideoPid;
    // The same six-byte gap follows both audio PIDs, which places the three PIDs eight bytes
    // apart, at 56, 64 and 72.
    uint8_t au8Reserved58[6];
    uint16_t u16Audio1Pid;
    uint8_t au8Reserved66[6];
    uint16_t u16Audio2Pid;
    uint8_t au8Reserved74[6];
    uint16_t u16PcrPid;
    uint16_t u16PmtPid;
    uint16_t u16CaSystemId;
    uint16_t u16SatIndex;   // working value: copy of its transponder's; stored as 0
    uint8_t au8Reserved88[4];
};

// The edit table uses these two values as the lower and upper end of the range for u8ProgType.
// They have to stay adjacent, or that range would accept the numbers in between.
constexpr uint8_t kProgTypeTv = 1;
constexpr uint8_t kProgTypeRadio = 2;

// The four counts, in file order.
struct DbCounts
{
    int32_t iNumTp;
    int32_t iNumTvProg;
    int32_t iNumRadioProg;
    int32_t iNumNet;
};

// memcpy in and out of a struct is defined only for trivially copyable types, and offsetof is
// fully supported only for standard-layout ones. A virtual function would break both.
static_assert(std::is_trivially_copyable_v<SatRecord> && std::is_standard_layout_v<SatRecord>);
static_assert(std::is_trivially_copyable_v<TpRecord> && std::is_standard_layout_v<TpRecord>);
static_assert(std::is_trivially_copyable_v<ProgRecord> && std::is_standard_layout_v<ProgRecord>);

// The last field starts at 34 and takes 2 bytes, which gives 36 with no padding at the end, so
// records can lie back to back.
static_assert(sizeof(SatRecord) == 36);
static_assert(offsetof(SatRecord, u8Byte0) == 0);
static_assert(offsetof(SatRecord, u8Byte1) == 1);
static_assert(offsetof(SatRecord, u8Byte2) == 2);
static_assert(offsetof(SatRecord, u8MotorPos) == 3);
static_assert(offsetof(SatRecord, acName) == 4);
static_assert(offsetof(SatRecord, au8Reserved21) == 21);
static_assert(offsetof(SatRecord, u32Longitude) == 24);
static_assert(offsetof(SatRecord, u16LnbLowFreq) == 28);
static_assert(offsetof(SatRecord, u16LnbHighFreq) == 30);
static_assert(offsetof(SatRecord, u8Byte32) == 32);
static_assert(offsetof(SatRecord, u8Reserved33) == 33);
static_assert(offsetof(SatRecord, u16SatIndex) == 34);

// The same size as SatRecord with a different layout, so a size check cannot tell the two apart.
static_assert(sizeof(TpRecord) == 36);
static_assert(offsetof(TpRecord, acName) == 0);
static_assert(offsetof(TpRecord, u16Freq) == 16);
static_assert(offsetof(TpRecord, u16SymbolRate) == 18);
static_assert(offsetof(TpRecord, u16SatIndex) == 20);
static_assert(offsetof(TpRecord, u16TpIndex) == 22);
static_assert(offsetof(TpRecord, u8Pol) == 24);
static_assert(offsetof(TpRecord, u8Fec) == 25);
static_assert(offsetof(TpRecord, u8Reserved26) == 26);
static_assert(offsetof(TpRecord, u8Valid) == 27);
static_assert(offsetof(TpRecord, u16EmmPid) == 28);
static_assert(offsetof(TpRecord, u16NetId) == 30);
static_assert(offsetof(TpRecord, au8Reserved32) == 32);

// 88 + 4 gives 92, and the offsets run on without gaps, so hashing or copying the raw bytes covers
// declared fields only.
static_assert(sizeof(ProgRecord) == 92);
static_assert(offsetof(ProgRecord, u8Valid) == 0);
static_assert(offsetof(ProgRecord, u8ProgType) == 1);
static_assert(offsetof(ProgRecord, acName) == 2);
static_assert(offsetof(ProgRecord, u16ProgIndex) == 42);
static_assert(offsetof(ProgRecord, u16TpIndex) == 44);
static_assert(offsetof(ProgRecord, u16ServiceId) == 46);
static_assert(offsetof(ProgRecord, u16TsId) == 48);
static_assert(offsetof(ProgRecord, u16OrigNetId) == 50);
static_assert(offsetof(ProgRecord, u32ServiceType) == 52);
static_assert(offsetof(ProgRecord, u16VideoPid) == 56);
static_assert(offsetof(ProgRecord, au8Reserved58) == 58);
static_assert(offsetof(ProgRecord, u16Audio1Pid) == 64);
static_assert(offsetof(ProgRecord, au8Reserved66) == 66);
static_assert(offsetof(ProgRecord, u16Audio2Pid) == 72);
static_assert(offsetof(ProgRecord, au8Reserved74) == 74);
static_assert(offsetof(ProgRecord, u16PcrPid) == 80);
static_assert(offsetof(ProgRecord, u16PmtPid) == 82);
static_assert(offsetof(ProgRecord, u16CaSystemId) == 84);
static_assert(offsetof(ProgRecord, u16SatIndex) == 86);
static_assert(offsetof(ProgRecord, au8Reserved88) == 88);

static_assert(sizeof(DbCounts) == 16);
static_assert(offsetof(DbCounts, iNumTp) == 0);
static_assert(offsetof(DbCounts, iNumTvProg) == 4);
static_assert(offsetof(DbCounts, iNumRadioProg) == 8);
static_assert(offsetof(DbCounts, iNumNet) == 12);

// Default records that the add commands start from.
SatRecord defaultSatRecord();
TpRecord defaultTpRecord();
