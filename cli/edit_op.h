#pragma once
// One op of "qvt-cli edit" as read from its word, and the splitting of a word into its
// fields. Each family of ops (edit_ops, data_ops, scan_ops, bulk_ops) reads and applies its
// own ops on top of this; none of them needs another family.

#include "bulk.h"
#include "record_edits.h"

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
                      TpImport, TpRefresh, ApplyOrder, Sort, ProgImport, CopyFrom,
                      CarryOver, Rename, SetField, KeepView, DeleteView };
    Kind kind = Kind::TpRenumber;
    std::string text;                // the op as written, for messages
    std::array<uint32_t, 3> num{};   // the numeric fields in the order written
    std::vector<uint32_t> keys;      // the program keys of prog-delete and prog-move
    std::vector<FieldSetting> settings;  // the FIELD=VALUE fields of an add or edit op
    std::string file;                // the file of tp-import, apply-order and the scan ops
    std::string file2;               // carry-over: the base scan (may be empty)
    std::string flags;               // tp-refresh: c, n, g
    std::string format;              // prog-import: the scan file's format, empty: its own
    bool allKeys = false;            // copy-from: every program of the file
    bool before = false;             // apply-order: unmatched programs first
    bool addSats = false;            // prog-import: create the satellites the file's
                                     // positions need and the list lacks
    int sortKey = 0;                 // sort: a ProgSortKey
    bool descending = false;         // sort: largest first
    cmd::ProgScope scope;            // rename and set: the programs they work on
    cmd::RenameRule rename;          // rename: the rule
    cmd::ProgField field = cmd::ProgField::Type;  // set: the field and its value
    uint32_t value = 0;
    bool clean = false;              // keep-view, delete-view: emptied records go too
};

// Splits an op's text at the ':' that are not written "\:", taking the escapes ("\:" and
// "\\") out. Throws Failure naming the op on a '\' before anything else.
std::vector<std::string> splitEscaped(std::string_view op, std::string_view text);

} // namespace cli
