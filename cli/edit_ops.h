#pragma once
// The table edits of "qvt-cli edit": one op per command-line word, fields separated by
// ':'. Each op is one command of the editor, run through the same core command (commands.h)
// with the same checks, so a script can do what a user does and is refused what a user is.

#include "bulk.h"
#include "record_edits.h"
#include "userdb.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct EditOp
{
    enum class Kind { SatMove, SatDelete, TpDelete, TpMove, TpRenumber, View, ProgDelete,
                      ProgMove, Dedupe, SatAdd, SatEdit, TpAdd, TpEdit, ProgAdd, ProgEdit,
                      TpImport, ApplyOrder, Sort, ProgImport, CopyFrom,
                      CarryOver, Rename, SetField, KeepView, DeleteView };
    Kind kind = Kind::TpRenumber;
    std::string text;                // the op as written, for messages
    std::array<uint32_t, 3> num{};   // the numeric fields in the order written
    std::vector<uint32_t> keys;      // the program keys of prog-delete and prog-move
    std::vector<FieldSetting> settings;  // the FIELD=VALUE fields of an add or edit op
    std::string file;                // the file of tp-import, apply-order and the scan ops
    std::string file2;               // carry-over: the base scan (may be empty)
    std::string format;              // prog-import: the scan file's format, empty: its own
    bool allKeys = false;            // copy-from: every program of the file
    bool before = false;             // apply-order: unmatched programs first
    int sortKey = 0;                 // sort: a ProgSortKey
    bool descending = false;         // sort: largest first
    cmd::ProgScope scope;            // rename and set: the programs they work on
    cmd::RenameRule rename;          // rename: the rule
    cmd::ProgField field = cmd::ProgField::Type;  // set: the field and its value
    uint32_t value = 0;
    bool clean = false;              // keep-view, delete-view: emptied records go too
};

// Reads one op. Throws Failure naming the op when it is malformed: unknown name, wrong
// number of fields, a field that is not a decimal number, a number out of range, or a
// FIELD=VALUE that parseFieldSetting refuses. In add and edit ops a ':' or '\' inside a
// value is written "\:" or "\\".
EditOp parseEditOp(std::string_view text);

// Splits an op's text at the ':' that are not written "\:", taking the escapes ("\:" and
// "\\") out. Throws Failure naming the op on a '\' before anything else.
std::vector<std::string> splitEscaped(std::string_view op, std::string_view text);

// Applies one op to the tables and the view state. Throws Failure naming the op when the
// editor's command refuses it; the tables may then be half changed and must not be written.
void applyEditOp(UserDb &db, EditState &es, const EditOp &op);

// Each op with what it does and an example, for the help text.
std::string editOpsHelp();

} // namespace cli
