/*
 * Describes a record as an ordered list of named fields, each a number with an optional meaning, a
 * text or a run of hex digits. satFields, tpFields and progFields build the list from small
 * helpers that copy the values into strings, so the result does not refer back to the record. The
 * edit ops use the same lists to find the names of choices and to recognise fields that cannot be
 * set, so a change to a field name or a meaning here also changes what a script may type.
 */
#include "record_fields.h"

#include "gbk_bytes.h"
#include "queries.h"

#include <cstdio>

namespace cli {

namespace {

// An empty meaning says that the number has no name to show beside it.
Field number(const char *name, uint64_t value, std::string meaning = {})
{
    return {name, {FieldValue::Kind::Number, value, {}, std::move(meaning)}};
}

Field text(const char *name, std::string value)
{
    return {name, {FieldValue::Kind::Text, 0, std::move(value), {}}};
}

Field hex(const char *name, const uint8_t *bytes, std::size_t size)
{
    std::string digits;
    // Two digits and the terminating null; a byte never needs more than two.
    char buf[3];
    for (std::size_t i = 0; i < size; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", bytes[i]);
        digits += buf;
    }
    return {name, {FieldValue::Kind::Hex, 0, std::move(digits), {}}};
}

// Reserved bits of a packed byte, shown in place (masked, not shifted) as one hex byte.
Field hexBits(const char *name, uint8_t byte, uint8_t mask)
{
    // The bits keep their place in the byte: 0xff with mask 0xc0 shows as "c0", not "03".
    const uint8_t bits = byte & mask;
    return hex(name, &bits, 1);
}

// Takes the array by reference so that its size N stays known; a plain pointer would lose it.
template<std::size_t N>
std::string name(const char (&field)[N])
{
    return gbk::fieldToUtf8(field);
}

// A value past the end of the list gets an empty name instead of reading outside the array, so a
// program type of 7 from a file is still shown, as a bare number.
template<std::size_t N>
std::string choice(unsigned value, const char *const (&names)[N])
{
    return value < N ? names[value] : std::string();
}

// In these lists the position is the stored value, so the order must not change: in kWestEast 0 is
// East and 1 is West. For choice fields the edit ops also accept these words as input, so a new
// spelling breaks scripts that use the old one.
constexpr const char *kTone22K[] = {"TONE22K_ON", "TONE22K_OFF", "TONE22K_AUTO"};
constexpr const char *kLnbPower[] = {"LNBPOWER_OFF", "LNBPOWER_ON"};
constexpr const char *kVolt12[] = {"TONEVolt12_OFF", "TONEVolt12_ON"};
constexpr const char *kWestEast[] = {"East", "West"};
constexpr const char *kMotorMode[] = {"Disable", "USALS", "DiSEqC 1.2"};
constexpr const char *kDiseqcMode[] = {"DISEQC_NONE", "DISEQC_10", "DISEQC_10_11"};
constexpr const char *kDiseqc10Port[] = {"DisEqc_A", "DisEqc_B", "DisEqc_C", "DisEqc_D"};
constexpr const char *kLnbType[] = {"LNB_TYPE_CBAND", "LNB_TYPE_KUBAND", "LNB_TYPE_USER"};
constexpr const char *kProgType[] = {"PROGTYPE_OTHER", "PROGTYPE_TV", "PROGTYPE_RADIO",
                                     "PROGTYPE_ALL"};

} // namespace

// row comes from the caller and is not read from the record, so it can differ from the stored
// u16SatIndex, which is shown last.
RecordFields satFields(const SatRecord &s, int row)
{
    // The three masks pick out bits 0 and 1 of u8Byte1, bits 6 and 7 of u8Byte2 and bits 1 to 3 of
    // u8Byte32. The DiSEqC 1.1 port has no list: its name is the stored value plus one, so 0 shows
    // as "DisEqc_1".
    return {
        number("row", static_cast<uint64_t>(row)),
        text("acName", name(s.acName)),
        number("u8Tone22K", s.u8Tone22K(), choice(s.u8Tone22K(), kTone22K)),
        number("u8LnbPower", s.u8LnbPower(), choice(s.u8LnbPower(), kLnbPower)),
        number("u8Volt12", s.u8Volt12(), choice(s.u8Volt12(), kVolt12)),
        number("u8WestEast", s.u8WestEast(), choice(s.u8WestEast(), kWestEast)),
        number("u8EditedFlag", s.u8EditedFlag()),
        number("u8MotorMode", s.u8MotorMode(), choice(s.u8MotorMode(), kMotorMode)),
        hexBits("byte1Reserved", s.u8Byte1, 0x03),
        number("u8DiseqcMode", s.u8DiseqcMode(), choice(s.u8DiseqcMode(), kDiseqcMode)),
        number("u8Diseqc11Port", s.u8Diseqc11Port(),
               "DisEqc_" + std::to_string(s.u8Diseqc11Port() + 1)),
        number("u8Diseqc10Port", s.u8Diseqc10Port(),
               choice(s.u8Diseqc10Port(), kDiseqc10Port)),
        hexBits("byte2Reserved", s.u8Byte2, 0xc0),
        number("u8MotorPos", s.u8MotorPos),
        hex("au8Reserved21", s.au8Reserved21, sizeof s.au8Reserved21),
        number("u32Longitude", s.u32Longitude),
        number("u16LnbLowFreq", s.u16LnbLowFreq),
        number("u16LnbHighFreq", s.u16LnbHighFreq),
        number("u8Valid", s.u8Valid()),
        hexBits("byte32Reserved", s.u8Byte32, 0x0e),
        number("u8LnbType", s.u8LnbType(), choice(s.u8LnbType(), kLnbType)),
        hex("u8Reserved33", &s.u8Reserved33, 1),
        number("u16SatIndex", s.u16SatIndex),
    };
}

// Needs no database: the satellite is given by its index alone, and the polarization's name comes
// from polarizationName, not from a list here.
RecordFields tpFields(const TpRecord &t, int row)
{
    return {
        number("row", static_cast<uint64_t>(row)),
        text("acName", name(t.acName)),
        number("u16Freq", t.u16Freq),
        number("u16SymbolRate", t.u16SymbolRate),
        number("u16SatIndex", t.u16SatIndex),
        number("u16TpIndex", t.u16TpIndex),
        number("u8Pol", t.u8Pol, polarizationName(t.u8Pol)),
        number("u8Fec", t.u8Fec),
        hex("u8Reserved26", &t.u8Reserved26, 1),
        number("u8Valid", t.u8Valid),
        number("u16EmmPid", t.u16EmmPid),
        number("u16NetId", t.u16NetId),
        hex("au8Reserved32", t.au8Reserved32, sizeof t.au8Reserved32),
    };
}

// The database is needed for tpLabel alone, which is looked up through the program's u16TpIndex;
// the other fields come from the record or, for row, from the caller.
RecordFields progFields(const UserDb &db, const ProgRecord &p, int row)
{
    // The label keeps the transponder's name bytes; decode it like every other name.
    const std::string label = gbk::toUtf8(tpLabel(db, p.u16TpIndex));
    return {
        number("row", static_cast<uint64_t>(row)),
        text("acName", name(p.acName)),
        number("u8Valid", p.u8Valid),
        number("u8ProgType", p.u8ProgType, choice(p.u8ProgType, kProgType)),
        number("u16ProgIndex", p.u16ProgIndex),
        number("u16TpIndex", p.u16TpIndex),
        text("tpLabel", label),
        number("u16ServiceId", p.u16ServiceId),
        number("u16TsId", p.u16TsId),
        number("u16OrigNetId", p.u16OrigNetId),
        number("u32ServiceType", p.u32ServiceType),
        number("u16VideoPid", p.u16VideoPid),
        hex("au8Reserved58", p.au8Reserved58, sizeof p.au8Reserved58),
        number("u16Audio1Pid", p.u16Audio1Pid),
        hex("au8Reserved66", p.au8Reserved66, sizeof p.au8Reserved66),
        number("u16Audio2Pid", p.u16Audio2Pid),
        hex("au8Reserved74", p.au8Reserved74, sizeof p.au8Reserved74),
        number("u16PcrPid", p.u16PcrPid),
        number("u16PmtPid", p.u16PmtPid),
        number("u16CaSystemId", p.u16CaSystemId),
        number("u16SatIndex", p.u16SatIndex),
        hex("au8Reserved88", p.au8Reserved88, sizeof p.au8Reserved88),
    };
}

} // namespace cli
