#pragma once
// What an edit of one record stores: the fields a user may set on a satellite, a
// transponder or a program, the values each takes, and the record that results when the
// settings are applied to the record the edit started from. The editor's dialogs (on OK)
// and qvt-cli's add and edit ops both build their record here, so they store the same
// bytes. Reading the values (boxes and lists, or FIELD=VALUE text) and turning typed
// names into GBK bytes is the front ends' part.

#include "records.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace recedit {

enum class RecordType { Satellite, Transponder, Program };

enum class FieldKind {
    Name,    // the record's GBK name (acName)
    Number,  // any whole number of the range
    Choice,  // one of the values of the range, each an entry of a list
};

// A field a user may set, under the name the record declares it with ("u16Freq").
struct EditField
{
    const char *name;
    FieldKind kind;
    int64_t min;  // a name: 0
    int64_t max;  // a name: the field's size in bytes
    // The one that fits the record type; null for the name, which goes to acName whole.
    void (*setSat)(SatRecord &, int64_t);
    void (*setTp)(TpRecord &, int64_t);
    void (*setProg)(ProgRecord &, int64_t);

    bool accepts(int64_t v) const { return v >= min && v <= max; }
};

// The settable fields of a record type, in the order a dialog visits them.
std::span<const EditField> editFields(RecordType type);
// The field of that name, or null when the type has no settable field of that name.
const EditField *editField(RecordType type, std::string_view name);

// One field's new value: number for a Number or Choice field (within its range), bytes
// for the name (GBK, at most the field's size; shorter names are padded with zeros).
struct FieldValue
{
    const EditField *field = nullptr;
    int64_t number = 0;
    std::string bytes;
};

// The satellite's LNB types and 22 kHz tone settings the rule below names.
constexpr unsigned kLnbTypeKuBand = 1;
constexpr unsigned kToneAuto = 2;
// The tone an LNB type leaves no choice about: a universal Ku-band LNB switches its band
// with the tone, so it is always AUTO. Nothing for other types.
std::optional<unsigned> forcedTone22K(unsigned lnbType);

// The record stored when the values are applied to source (fields without a value keep
// source's). Every record keeps its name only up to the first zero byte, and is marked
// valid. In addition:
//   satellite:   marked edited; the tone forced by its LNB type replaces any other;
//   transponder: a new record of the settable fields only (and the index): what the
//                record has no field for here, reserved bytes among them, becomes zero;
//   program:     everything else of source stays.
SatRecord satAfterEdit(const SatRecord &source, std::span<const FieldValue> values);
TpRecord tpAfterEdit(const TpRecord &source, std::span<const FieldValue> values);
ProgRecord progAfterEdit(const ProgRecord &source, std::span<const FieldValue> values);

} // namespace recedit
