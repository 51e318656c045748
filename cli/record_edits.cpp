#include "record_edits.h"

#include "cli.h"
#include "gbk_bytes.h"
#include "numbers.h"
#include "record_fields.h"


#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace cli {

enum class FieldKind {
    Name,    // a GBK name
    Number,  // a number box: any value of the range
    Choice,  // a list: one of its entries, by value or by the name the dump shows for it
};

struct SettableField
{
    const char *name;
    FieldKind kind;
    int64_t min;
    int64_t max;
    // The one that fits the record type; a name goes to acName directly.
    void (*setSat)(SatRecord &, int64_t);
    void (*setTp)(TpRecord &, int64_t);
    void (*setProg)(ProgRecord &, int64_t);
};

namespace {

using U = uint16_t;
constexpr int64_t kU8 = 0xff;
constexpr int64_t kU16 = 0xffff;
// A 32-bit box takes either reading of its bits: signed, as the editor shows longitudes
// west of zero and service types, or unsigned.
constexpr int64_t kS32Min = -2147483648LL;
constexpr int64_t kU32 = 4294967295LL;

constexpr SettableField sat(const char *name, FieldKind kind, int64_t min, int64_t max,
                            void (*set)(SatRecord &, int64_t))
{
    return {name, kind, min, max, set, nullptr, nullptr};
}

constexpr SettableField tp(const char *name, FieldKind kind, int64_t min, int64_t max,
                           void (*set)(TpRecord &, int64_t))
{
    return {name, kind, min, max, nullptr, set, nullptr};
}

constexpr SettableField prog(const char *name, FieldKind kind, int64_t min, int64_t max,
                             void (*set)(ProgRecord &, int64_t))
{
    return {name, kind, min, max, nullptr, nullptr, set};
}

constexpr FieldKind kName = FieldKind::Name;
constexpr FieldKind kNumber = FieldKind::Number;
constexpr FieldKind kChoice = FieldKind::Choice;

// The satellite dialog's boxes and lists, with the entries each list offers. The 12 V
// output is not offered; the valid and edited marks are set by OK.
const SettableField kSatFields[] = {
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

// The transponder dialog: its index box is read-only, and OK marks the record valid.
const SettableField kTpFields[] = {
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

// The program dialog: OK takes only a TV or a radio program and marks it valid.
const SettableField kProgFields[] = {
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

std::span<const SettableField> fieldsOf(RecordType type)
{
    switch (type) {
    case RecordType::Satellite: return kSatFields;
    case RecordType::Transponder: return kTpFields;
    case RecordType::Program: return kProgFields;
    }
    return {};
}

const char *typeWord(RecordType type)
{
    switch (type) {
    case RecordType::Satellite: return "satellite";
    case RecordType::Transponder: return "transponder";
    case RecordType::Program: return "program";
    }
    return "record";
}

// A program's dump shows its transponder's label, so it needs a database: an empty one.
const UserDb &emptyDb()
{
    static const std::unique_ptr<UserDb> db = newDb();
    return *db;
}

// The dump's description of a zero record of the type whose field f holds v (the zero
// record itself when f is null).
RecordFields dumpOf(RecordType type, const SettableField *f, int64_t v)
{
    switch (type) {
    case RecordType::Satellite: {
        SatRecord r{};
        if (f)
            f->setSat(r, v);
        return satFields(r, 0);
    }
    case RecordType::Transponder: {
        TpRecord r{};
        if (f)
            f->setTp(r, v);
        return tpFields(r, 0);
    }
    case RecordType::Program: {
        ProgRecord r{};
        if (f)
            f->setProg(r, v);
        return progFields(emptyDb(), r, 0);
    }
    }
    return {};
}

// What the dump shows for value v of a list field: the name of the list's entry.
std::string valueName(RecordType type, const SettableField &f, int64_t v)
{
    for (const Field &shown : dumpOf(type, &f, v)) {
        if (std::strcmp(shown.name, f.name) == 0)
            return shown.value.meaning;
    }
    return {};
}

std::string choices(RecordType type, const SettableField &f)
{
    std::string text;
    for (int64_t v = f.min; v <= f.max; ++v)
        text += (text.empty() ? "" : ", ") + std::to_string(v) + " " + valueName(type, f, v);
    return text;
}

// Why a field the dump shows is not one a script may set: the dialogs do not offer it.
std::string whyNotSettable(RecordType type, std::string_view name)
{
    if (name == "row")
        return "the row is the record's place in its table";
    if (name == "u8Valid")
        return "the editor marks every record it stores as valid";
    if (name == "u8EditedFlag")
        return "the editor marks every satellite it stores as edited";
    if (name == "u8Volt12")
        return "the editor does not offer the 12 V output";
    if (name.find("eserved") != std::string_view::npos)
        return "reserved bits are kept as they are";
    if (name == "tpLabel")
        return "it is made from the program's transponder";
    if (name == "u16ProgIndex")
        return "a program's key is its row";
    if (name == "u16TpIndex")
        return "the editor gives a new transponder the next free index and keeps it";
    if (name == "u16SatIndex")
        return type == RecordType::Satellite ? "a satellite's index is its row"
                                             : "a program is on its transponder's satellite";
    return "the editor does not offer it";
}

[[noreturn]] void fail(std::string_view op, const std::string &why)
{
    throw Failure(std::string(op) + ": " + why);
}

// The number in text: digits with an optional minus sign.
ParsedNumber::Status readSigned(std::string_view text, int64_t &value)
{
    const bool negative = !text.empty() && text.front() == '-';
    const ParsedNumber n = parseDecimal(negative ? text.substr(1) : text);
    if (n.ok())
        value = negative ? -static_cast<int64_t>(n.value) : static_cast<int64_t>(n.value);
    return n.status;
}

int64_t readValue(RecordType type, std::string_view op, const SettableField &f,
                  std::string_view text)
{
    int64_t v = 0;
    const ParsedNumber::Status status = readSigned(text, v);
    if (f.kind == FieldKind::Choice) {
        if (status == ParsedNumber::Status::Ok && v >= f.min && v <= f.max)
            return v;
        if (status == ParsedNumber::Status::NotANumber) {
            for (int64_t c = f.min; c <= f.max; ++c) {
                if (text == valueName(type, f, c))
                    return c;
            }
        }
        fail(op, "'" + std::string(text) + "' is not a value of " + f.name + " ("
                     + choices(type, f) + ")");
    }
    if (status == ParsedNumber::Status::NotANumber)
        fail(op, "'" + std::string(text) + "' is not a decimal number (field " + f.name + ")");
    if (status == ParsedNumber::Status::OutOfRange || v < f.min || v > f.max)
        fail(op, std::string(text) + " is out of range for " + f.name + " ("
                     + std::to_string(f.min) + ".." + std::to_string(f.max) + ")");
    return v;
}

std::string readName(std::string_view op, const SettableField &f, std::string_view text)
{
    if (!gbk::isUtf8(text))
        fail(op, std::string(f.name) + " is not UTF-8 text");
    if (const std::optional<char32_t> c = gbk::firstUnencodableUtf8(text)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
        fail(op, std::string(f.name) + ": GBK has no code for '" + gbk::utf8Char(*c) + "' ("
                     + code + ")");
    }
    return gbk::fromUtf8Cut(text, static_cast<std::size_t>(f.max));
}

// A name box gives back the stored name up to its first zero byte, zero-padded: bytes a
// file may hold after that zero do not survive a dialog's OK.
template<std::size_t N>
void storeName(char (&field)[N], std::string_view bytes)
{
    std::memset(field, 0, N);
    std::memcpy(field, bytes.data(), std::min(N, bytes.size()));
}

template<std::size_t N>
void keepShownName(char (&field)[N])
{
    const std::size_t shown = strnlen(field, N);
    std::memset(field + shown, 0, N - shown);
}

const FieldSetting *find(std::span<const FieldSetting> settings, const char *name)
{
    for (const FieldSetting &s : settings) {
        if (std::strcmp(s.field->name, name) == 0)
            return &s;
    }
    return nullptr;
}

template<typename Rec, typename Setter>
void apply(Rec &r, std::span<const FieldSetting> settings, Setter SettableField::*setter)
{
    keepShownName(r.acName);
    for (const FieldSetting &s : settings) {
        if (s.field->kind == FieldKind::Name)
            storeName(r.acName, s.bytes);
        else
            (s.field->*setter)(r, s.number);
    }
}

} // namespace

FieldSetting parseFieldSetting(RecordType type, std::string_view op, std::string_view text)
{
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        fail(op, "'" + std::string(text) + "' is not FIELD=VALUE");
    const std::string_view name = text.substr(0, eq);
    const std::string_view value = text.substr(eq + 1);

    const std::span<const SettableField> fields = fieldsOf(type);
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [&](const SettableField &f) { return name == f.name; });
    if (it == fields.end()) {
        for (const Field &shown : dumpOf(type, nullptr, 0)) {
            if (name == shown.name)
                fail(op, "field " + std::string(name) + " cannot be set: "
                             + whyNotSettable(type, name));
        }
        std::string names;
        for (const SettableField &f : fields)
            names += (names.empty() ? "" : ", ") + std::string(f.name);
        fail(op, "unknown " + std::string(typeWord(type)) + " field '" + std::string(name)
                     + "' (fields: " + names + ")");
    }
    FieldSetting s;
    s.field = &*it;
    if (it->kind == FieldKind::Name)
        s.bytes = readName(op, *it, value);
    else
        s.number = readValue(type, op, *it, value);
    return s;
}

SatRecord satFromDialog(const SatRecord &source, std::span<const FieldSetting> settings,
                        std::string_view op)
{
    SatRecord r = source;
    apply(r, settings, &SettableField::setSat);
    // A universal Ku-band LNB switches its band with the tone: the dialog's tone list then
    // offers only AUTO, and OK stores it.
    constexpr unsigned kKuBand = 1;
    constexpr unsigned kToneAuto = 2;
    if (r.u8LnbType() == kKuBand) {
        const FieldSetting *tone = find(settings, "u8Tone22K");
        if (tone && tone->number != kToneAuto)
            fail(op, "u8Tone22K of an LNB of type 1 (LNB_TYPE_KUBAND) is always 2 "
                     "(TONE22K_AUTO)");
        r.setTone22K(kToneAuto);
    }
    r.setValid(1);
    r.setEditedFlag(1);
    return r;
}

TpRecord tpFromDialog(const TpRecord &source, std::span<const FieldSetting> settings)
{
    // The dialog builds a new record from its boxes: what it has no box for is zero.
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
    apply(r, settings, &SettableField::setTp);
    r.u8Valid = 1;
    return r;
}

ProgRecord progFromDialog(const ProgRecord &source, std::span<const FieldSetting> settings)
{
    ProgRecord r = source;
    apply(r, settings, &SettableField::setProg);
    r.u8Valid = 1;
    return r;
}

std::string settableFieldNames(RecordType type)
{
    std::string names;
    for (const SettableField &f : fieldsOf(type))
        names += (names.empty() ? "" : " ") + std::string(f.name);
    return names;
}

} // namespace cli
