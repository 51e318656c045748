/*
 * Builds the record that an edit stores, driven by one table of settable fields per record type.
 * Each table row pairs a field name and a value range with a small function that writes the field.
 * A row is found by type and name, and the values to store point back at their rows. The three
 * functions at the end take the source record, run the values through apply() and then set the
 * marks that are not open to choice. Nothing is kept between calls, and the source record stays as
 * it was.
 */
#include "record_edit.h"

#include <algorithm>
#include <cstring>

namespace recedit {

namespace {

using U = uint16_t;
constexpr int64_t kU8 = 0xff;
constexpr int64_t kU16 = 0xffff;
// A 32-bit field takes either reading of its bits: signed, as longitudes west of zero and
// service types are shown, or unsigned.
constexpr int64_t kS32Min = -2147483648LL;
// The limits are int64_t, so one range check covers both readings: -1 and 4294967295 are both
// accepted, and the cast to uint32_t stores the same bits, 0xFFFFFFFF, for either.
constexpr int64_t kU32 = 4294967295LL;

// Fills the one setter slot that fits SatRecord and leaves the other two null. The lambdas in the
// tables capture nothing, which is what lets them convert to plain function pointers.
constexpr EditField sat(const char *name, FieldKind kind, int64_t min, int64_t max,
                        void (*set)(SatRecord &, int64_t))
{
    return {name, kind, min, max, set, nullptr, nullptr};
}

// The braces fill EditField by position, so the place of the setter among the nulls has to follow
// the member order of that struct.
constexpr EditField tp(const char *name, FieldKind kind, int64_t min, int64_t max,
                       void (*set)(TpRecord &, int64_t))
{
    return {name, kind, min, max, nullptr, set, nullptr};
}

constexpr EditField prog(const char *name, FieldKind kind, int64_t min, int64_t max,
                         void (*set)(ProgRecord &, int64_t))
{
    return {name, kind, min, max, nullptr, nullptr, set};
}

constexpr FieldKind kName = FieldKind::Name;
constexpr FieldKind kNumber = FieldKind::Number;
constexpr FieldKind kChoice = FieldKind::Choice;

// The 12 V output is not offered; the valid and edited marks are set by the edit itself.
const EditField kSatFields[] = {
    sat("acName", kName, 0, kSatNameSize, nullptr),
    sat("u32Longitude", kNumber, kS32Min, kU32,
        [](SatRecord &r, int64_t v) { r.u32Longitude = static_cast<uint32_t>(v); }),
    sat("u8WestEast", kChoice, 0, 1, [](SatRecord &r, int64_t v) { r.setWestEast(unsigned(v)); }),
    sat("u8MotorMode", kChoice, 0, 2,
        [](SatRecord &r, int64_t v) { r.setMotorMode(unsigned(v)); }),
    sat("u8MotorPos", kNumber, 0, kU8,
        [](SatRecord &r, int64_t v) { r.u8MotorPos = static_cast<uint8_t>(v); }),
    sat("u8LnbType", kChoice, 0, 2, [](SatRecord &r, int64_t v) { r.setLnbType(unsigned(v)); }),
    sat("u8Tone22K", kChoice, 0, 2, [](SatRecord &r, int64_t v) { r.setTone22K(unsigned(v)); }),
    sat("u8LnbPower", kChoice, 0, 1, [](SatRecord &r, int64_t v) { r.setLnbPower(unsigned(v)); }),
    sat("u16LnbLowFreq", kNumber, 0, kU16,
        [](SatRecord &r, int64_t v) { r.u16LnbLowFreq = U(v); }),
    sat("u16LnbHighFreq", kNumber, 0, kU16,
        [](SatRecord &r, int64_t v) { r.u16LnbHighFreq = U(v); }),
    sat("u8DiseqcMode", kChoice, 0, 2,
        [](SatRecord &r, int64_t v) { r.setDiseqcMode(unsigned(v)); }),
    sat("u8Diseqc10Port", kChoice, 0, 3,
        [](SatRecord &r, int64_t v) { r.setDiseqc10Port(unsigned(v)); }),
    sat("u8Diseqc11Port", kChoice, 0, 15,
        [](SatRecord &r, int64_t v) { r.setDiseqc11Port(unsigned(v)); }),
};

// A transponder's index is given when it is added and kept; the valid mark is set.
const EditField kTpFields[] = {
    tp("acName", kName, 0, kTpNameSize, nullptr),
    tp("u16SatIndex", kNumber, 0, kU16, [](TpRecord &r, int64_t v) { r.u16SatIndex = U(v); }),
    tp("u16Freq", kNumber, 0, kU16, [](TpRecord &r, int64_t v) { r.u16Freq = U(v); }),
    tp("u16SymbolRate", kNumber, 0, kU16,
       [](TpRecord &r, int64_t v) { r.u16SymbolRate = U(v); }),
    tp("u8Pol", kChoice, 0, 3, [](TpRecord &r, int64_t v) { r.u8Pol = static_cast<uint8_t>(v); }),
    tp("u8Fec", kNumber, 0, kU8,
       [](TpRecord &r, int64_t v) { r.u8Fec = static_cast<uint8_t>(v); }),
    tp("u16EmmPid", kNumber, 0, kU16, [](TpRecord &r, int64_t v) { r.u16EmmPid = U(v); }),
    tp("u16NetId", kNumber, 0, kU16, [](TpRecord &r, int64_t v) { r.u16NetId = U(v); }),
};

// A stored program is a TV or a radio program; the valid mark is set.
const EditField kProgFields[] = {
    prog("acName", kName, 0, kProgNameSize, nullptr),
    prog("u8ProgType", kChoice, kProgTypeTv, kProgTypeRadio,
         [](ProgRecord &r, int64_t v) { r.u8ProgType = static_cast<uint8_t>(v); }),
    prog("u16TpIndex", kNumber, 0, kU16, [](ProgRecord &r, int64_t v) { r.u16TpIndex = U(v); }),
    prog("u16ServiceId", kNumber, 0, kU16,
         [](ProgRecord &r, int64_t v) { r.u16ServiceId = U(v); }),
    prog("u16TsId", kNumber, 0, kU16, [](ProgRecord &r, int64_t v) { r.u16TsId = U(v); }),
    prog("u16OrigNetId", kNumber, 0, kU16,
         [](ProgRecord &r, int64_t v) { r.u16OrigNetId = U(v); }),
    prog("u32ServiceType", kNumber, kS32Min, kU32,
         [](ProgRecord &r, int64_t v) { r.u32ServiceType = static_cast<uint32_t>(v); }),
    prog("u16VideoPid", kNumber, 0, kU16, [](ProgRecord &r, int64_t v) { r.u16VideoPid = U(v); }),
    prog("u16Audio1Pid", kNumber, 0, kU16,
         [](ProgRecord &r, int64_t v) { r.u16Audio1Pid = U(v); }),
    prog("u16Audio2Pid", kNumber, 0, kU16,
         [](ProgRecord &r, int64_t v) { r.u16Audio2Pid = U(v); }),
    prog("u16PcrPid", kNumber, 0, kU16, [](ProgRecord &r, int64_t v) { r.u16PcrPid = U(v); }),
    prog("u16PmtPid", kNumber, 0, kU16, [](ProgRecord &r, int64_t v) { r.u16PmtPid = U(v); }),
    prog("u16CaSystemId", kNumber, 0, kU16,
         [](ProgRecord &r, int64_t v) { r.u16CaSystemId = U(v); }),
};

// A name is stored up to its first zero byte, zero-padded: bytes a file may hold after
// that zero are not part of the name and do not survive an edit.
template<std::size_t N>
void storeName(char (&field)[N], std::string_view bytes)
{
    // Clearing the whole field first pads a shorter name and removes the tail of the one it
    // replaces: "AB" over "ABCD" leaves no "CD" behind.
    std::memset(field, 0, N);
    // Bytes beyond N are cut off, and a name of exactly N bytes fills the field with no closing
    // zero, so a reader has to stop at N as well.
    std::memcpy(field, bytes.data(), std::min(N, bytes.size()));
}

template<std::size_t N>
void keepNameOnly(char (&field)[N])
{
    // strnlen gives N when the field holds no zero byte; the memset below then has length 0 and a
    // full-length name stays whole.
    const std::size_t shown = strnlen(field, N);
    std::memset(field + shown, 0, N - shown);
}

// Writes the values in the order given, so the later of two values for one field wins. Each value
// must point at a row of the table for Rec, because a number field of another table has a null
// setter here. Numbers must already lie within min and max: the setters narrow by cast, and 65536
// in a 16-bit field would be stored as 0.
template<typename Rec, typename Setter>
void apply(Rec &r, std::span<const FieldValue> values, Setter EditField::*setter)
{
    // Runs even when no value is a name, so an edit of another field also clears leftover bytes
    // behind the old name.
    keepNameOnly(r.acName);
    for (const FieldValue &v : values) {
        if (v.field->kind == FieldKind::Name)
            storeName(r.acName, v.bytes);
        else
            (v.field->*setter)(r, v.number);
    }
}

} // namespace

std::span<const EditField> editFields(RecordType type)
{
    switch (type) {
    case RecordType::Satellite: return kSatFields;
    case RecordType::Transponder: return kTpFields;
    case RecordType::Program: return kProgFields;
    }
    // Reached only by a value outside the enumerators; the empty span makes editField() return
    // null for it.
    return {};
}

// The match is exact, case included. The result points into a static table, so it can be kept in a
// FieldValue.
const EditField *editField(RecordType type, std::string_view name)
{
    for (const EditField &f : editFields(type)) {
        if (name == f.name)
            return &f;
    }
    return nullptr;
}

std::optional<unsigned> forcedTone22K(unsigned lnbType)
{
    if (lnbType == kLnbTypeKuBand)
        return kToneAuto;
    return std::nullopt;
}

SatRecord satAfterEdit(const SatRecord &source, std::span<const FieldValue> values)
{
    // A full copy carries over what the table does not offer, such as the 12 V bit, the reserved
    // bits and u16SatIndex.
    SatRecord r = source;
    apply(r, values, &EditField::setSat);
    // Read from r after the values are in, so an LNB type set by this same edit counts, and a tone
    // given along with type 1 is overwritten with 2.
    if (const std::optional<unsigned> tone = forcedTone22K(r.u8LnbType()))
        r.setTone22K(*tone);
    r.setValid(1);
    r.setEditedFlag(1);
    return r;
}

TpRecord tpAfterEdit(const TpRecord &source, std::span<const FieldValue> values)
{
    // The braces zero the record, so a field not copied below ends up 0 unless a value sets it. A
    // field added to TpRecord that must survive an edit needs its own line here.
    TpRecord r{};
    std::memcpy(r.acName, source.acName, sizeof r.acName);
    r.u16TpIndex = source.u16TpIndex;
    r.u16SatIndex = source.u16SatIndex;
    r.u16Freq = source.u16Freq;
    r.u16SymbolRate = source.u16SymbolRate;
    r.u8Pol = source.u8Pol;
    r.u8Fec = source.u8Fec;
    r.u16EmmPid = source.u16EmmPid;
    r.u16NetId = source.u16NetId;
    apply(r, values, &EditField::setTp);
    r.u8Valid = 1;
    return r;
}

ProgRecord progAfterEdit(const ProgRecord &source, std::span<const FieldValue> values)
{
    ProgRecord r = source;
    apply(r, values, &EditField::setProg);
    // Overwrites the whole byte, so bits 1 to 7 of the source's mark are cleared, unlike
    // setValid(), which changes bit 0 alone.
    r.u8Valid = 1;
    return r;
}

} // namespace recedit
