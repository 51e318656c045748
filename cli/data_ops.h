#pragma once
// The edit ops that read a data file: tp-import (transponders from a public table) and
// apply-order (the program order of a reference list).

#include "edit_ops.h"

#include <string_view>

namespace cli {

// The field count in the op table that marks an op read by parseDataOp.
constexpr int kDataOpFields = -1;

constexpr const char *kTpImportHelp =
    "add to satellite row S every transponder of the public table FILE\n"
    "that it lacks (same polarization within 2 MHz counts as present);\n"
    "FILE is a path or a file name of /usr/share/dvb/dvb-s";
constexpr const char *kApplyOrderHelp =
    "put the programs in the order of the reference FILE (a channel\n"
    "list or a CSV of 'qvt-cli dump --table prog --format csv'),\n"
    "matched by service, TS and network id, then by name; the others\n"
    "keep their order after (default) or before them";

// Reads "tp-import:S:FILE" or "apply-order:FILE[:after|:before]". Throws Failure naming
// the op when it is malformed.
EditOp parseDataOp(std::string_view text, EditOp::Kind kind, const char *usage);

// Reads the op's file and runs the core command. Throws Failure naming the op when the
// file cannot be used or the command refuses; the tables are then unchanged.
void applyDataOp(UserDb &db, EditState &es, const EditOp &op);

} // namespace cli
