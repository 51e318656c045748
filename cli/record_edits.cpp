/*
 * Turns the FIELD=VALUE words of an op into checked settings, and settings into the record to
 * store. parseFieldSetting finds the field in recedit's table, then reads the value as a name, a
 * number or a choice; a refusal leaves through fail. The names of choices, and the test for fields
 * that are shown but not settable, come from dumping a zero record with record_fields.cpp, so
 * field names there must match recedit's. The FromDialog functions then apply the settings through
 * recedit, and the satellite one adds a check of its own.
 */
#include "record_edits.h"

#include "cli.h"
#include "gbk_bytes.h"
#include "numbers.h"
#include "op_failure.h"
#include "record_fields.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace cli {

using recedit::EditField;
using recedit::FieldKind;

namespace {

std::span<const EditField> fieldsOf(RecordType type)
{
    return recedit::editFields(type);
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
    // Made on first use and kept, because listing the choices of a program field dumps one record
    // for each value.
    static const std::unique_ptr<UserDb> db = newDb();
    return *db;
}

// The dump's description of a zero record of the type whose field f holds v (the zero
// record itself when f is null).
RecordFields dumpOf(RecordType type, const EditField *f, int64_t v)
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
std::string valueName(RecordType type, const EditField &f, int64_t v)
{
    // Dumps a whole record to read one field back, so the names a script may type are the ones the
    // dump prints. The result is empty when the dump has no field of this name or gives v no
    // meaning.
    for (const Field &shown : dumpOf(type, &f, v)) {
        if (std::strcmp(shown.name, f.name) == 0)
            return shown.value.meaning;
    }
    return {};
}

std::string choices(RecordType type, const EditField &f)
{
    std::string text;
    // Both ends of the range are included: u8WestEast with a range of 0 to 1 gives "0 East, 1
    // West".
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
    // The first letter is left out so that the test does not depend on its case; it catches
    // byte1Reserved as well as au8Reserved21.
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

// The number in text: digits with an optional minus sign.
ParsedNumber::Status readSigned(std::string_view text, int64_t &value)
{
    // Only one minus sign is taken off, so "-" leaves an empty text and "--5" leaves "-5", and
    // parseDecimal calls both not a number.
    const bool negative = !text.empty() && text.front() == '-';
    const ParsedNumber n = parseDecimal(negative ? text.substr(1) : text);
    // Widened to 64 bits before the sign is applied, so even -4294967295 fits. On failure value
    // keeps what the caller put there.
    if (n.ok())
        value = negative ? -static_cast<int64_t>(n.value) : static_cast<int64_t>(n.value);
    return n.status;
}

int64_t readValue(RecordType type, std::string_view op, const EditField &f,
                  std::string_view text)
{
    int64_t v = 0;
    const ParsedNumber::Status status = readSigned(text, v);
    // A choice is taken by number or by name. A number outside the range is refused without trying
    // the names, and fail does not return, so a choice never reaches the plain number checks
    // below.
    if (f.kind == FieldKind::Choice) {
        if (status == ParsedNumber::Status::Ok && v >= f.min && v <= f.max)
            return v;
        if (status == ParsedNumber::Status::NotANumber) {
            for (int64_t c = f.min; c <= f.max; ++c) {
                // The match is exact, including case: "West" is found, "west" is not.
                if (text == valueName(type, f, c))
                    return c;
            }
        }
        fail(op, "'" + std::string(text) + "' is not a value of " + f.name + " ("
                     + choices(type, f) + ")");
    }
    if (status == ParsedNumber::Status::NotANumber)
        fail(op, "'" + std::string(text) + "' is not a decimal number (field " + f.name + ")");
    // The status has to be tested as well as the range: 4294967296 is too big for parseDecimal and
    // leaves v at 0, which could pass as a value in range.
    if (status == ParsedNumber::Status::OutOfRange || v < f.min || v > f.max)
        fail(op, std::string(text) + " is out of range for " + f.name + " ("
                     + std::to_string(f.min) + ".." + std::to_string(f.max) + ")");
    return v;
}

std::string readName(std::string_view op, const EditField &f, std::string_view text)
{
    // Tested first, because the steps after it read the text as UTF-8 characters.
    if (!gbk::isUtf8(text))
        fail(op, std::string(f.name) + " is not UTF-8 text");
    if (const std::optional<char32_t> c = gbk::firstUnencodableUtf8(text)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
        fail(op, std::string(f.name) + ": GBK has no code for '" + gbk::utf8Char(*c) + "' ("
                     + code + ")");
    }
    // For a name field max is a size in bytes, not a largest value. A longer name is cut to it,
    // not refused.
    return gbk::fromUtf8Cut(text, static_cast<std::size_t>(f.max));
}

const FieldSetting *find(std::span<const FieldSetting> settings, const char *name)
{
    for (const FieldSetting &s : settings) {
        if (std::strcmp(s.field->name, name) == 0)
            return &s;
    }
    return nullptr;
}

} // namespace

FieldSetting parseFieldSetting(RecordType type, std::string_view op, std::string_view text)
{
    // Splits at the first '=', so a value may hold more of them: "acName=A=B" sets acName to
    // "A=B".
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        fail(op, "'" + std::string(text) + "' is not FIELD=VALUE");
    const std::string_view name = text.substr(0, eq);
    const std::string_view value = text.substr(eq + 1);

    const std::span<const EditField> fields = fieldsOf(type);
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [&](const EditField &f) { return name == f.name; });
    if (it == fields.end()) {
        // A field the dump shows gets the reason it cannot be set; a name found in neither place
        // falls through to the list of settable fields.
        for (const Field &shown : dumpOf(type, nullptr, 0)) {
            if (name == shown.name)
                fail(op, "field " + std::string(name) + " cannot be set: "
                             + whyNotSettable(type, name));
        }
        std::string names;
        for (const EditField &f : fields)
            names += (names.empty() ? "" : ", ") + std::string(f.name);
        fail(op, "unknown " + std::string(typeWord(type)) + " field '" + std::string(name)
                     + "' (fields: " + names + ")");
    }
    FieldSetting s;
    // Points into the table behind recedit::editFields, not into the local span, so that table
    // must outlive the setting.
    s.field = &*it;
    // Only one of bytes and number is filled in; the field's kind tells which one to read.
    if (it->kind == FieldKind::Name)
        s.bytes = readName(op, *it, value);
    else
        s.number = readValue(type, op, *it, value);
    return s;
}

SatRecord satFromDialog(const SatRecord &source, std::span<const FieldSetting> settings,
                        std::string_view op)
{
    // The settings are applied before the tone check, so the LNB type tested is the one the record
    // ends up with, whether the script set it or the source had it.
    const SatRecord r = recedit::satAfterEdit(source, settings);
    // The dialog's tone list offers only the forced tone; a script asking for another one
    // asks for what the editor cannot store.
    if (const std::optional<unsigned> forced = recedit::forcedTone22K(r.u8LnbType())) {
        const FieldSetting *tone = find(settings, "u8Tone22K");
        // Leaving the tone out, or giving the forced value itself, passes; only a different tone
        // is refused.
        if (tone && tone->number != static_cast<int64_t>(*forced))
            fail(op, "u8Tone22K of an LNB of type " + std::to_string(r.u8LnbType()) + " ("
                         + valueName(RecordType::Satellite,
                                     *recedit::editField(RecordType::Satellite, "u8LnbType"),
                                     r.u8LnbType())
                         + ") is always " + std::to_string(*forced) + " ("
                         + valueName(RecordType::Satellite, *tone->field, *forced) + ")");
    }
    return r;
}

// Takes no op because nothing is refused here: each value was checked when it was parsed.
TpRecord tpFromDialog(const TpRecord &source, std::span<const FieldSetting> settings)
{
    return recedit::tpAfterEdit(source, settings);
}

ProgRecord progFromDialog(const ProgRecord &source, std::span<const FieldSetting> settings)
{
    return recedit::progAfterEdit(source, settings);
}

std::string settableFieldNames(RecordType type)
{
    std::string names;
    for (const EditField &f : fieldsOf(type))
        names += (names.empty() ? "" : " ") + std::string(f.name);
    return names;
}

} // namespace cli
