#pragma once
// The FIELD=VALUE settings of qvt-cli's add and edit ops: the fields the editor's dialogs
// let a user set, under the names "qvt-cli dump" gives them, checked as the dialogs check
// them, and the record each dialog stores when OK is pressed.

#include "record_edit.h"
#include "userdb.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cli {

using recedit::RecordType;
// One checked FIELD=VALUE: a name's GBK bytes already cut to the field's size.
using FieldSetting = recedit::FieldValue;

// Reads FIELD=VALUE (escapes already taken out) for a record of the type. Throws Failure,
// naming op, for a field the dump does not name, one the editor does not let the user set,
// a value that is not a number in the field's range (or a name the dump shows for one of
// its values), or a name that is not UTF-8 or holds a character GBK has no code for.
FieldSetting parseFieldSetting(RecordType type, std::string_view op, std::string_view text);

// The record the dialog stores on OK when it was opened on source and the settings were
// typed in (recedit::satAfterEdit and the others). Throws Failure, naming op, for a
// combination the dialog cannot produce (a tone the LNB type does not leave to choose).
SatRecord satFromDialog(const SatRecord &source, std::span<const FieldSetting> settings,
                        std::string_view op);
TpRecord tpFromDialog(const TpRecord &source, std::span<const FieldSetting> settings);
ProgRecord progFromDialog(const ProgRecord &source, std::span<const FieldSetting> settings);

// The names of the fields a script may set, space-separated, for the help text.
std::string settableFieldNames(RecordType type);

} // namespace cli
