#pragma once
// The edit ops that read a data file: tp-import (transponders from a public table),
// tp-refresh (a satellite's transponders brought up to date from a public table or a
// satellites.xml) and apply-order (the program order of a reference list).

#include "edit_op.h"

#include <string_view>

namespace cli {

// The field count in the op table that marks an op read by parseDataOp.
constexpr int kDataOpFields = -1;

constexpr const char *kTpImportHelp =
    "add to satellite row S every transponder of the public\n"
    "table FILE that it lacks (the same polarization within\n"
    "2 MHz is the same transponder); FILE is a path or the\n"
    "name of a file in /usr/share/dvb/dvb-s";
constexpr const char *kTpRefreshHelp =
    "bring the transponders of satellite row S up to date from\n"
    "SOURCE, a public table (a path or a name in\n"
    "/usr/share/dvb/dvb-s) or a satellites.xml (its <sat>s at\n"
    "S's position), within S's band (C or Ku): FLAGS c updates\n"
    "the changed ones (symbol rate, FEC, polarization) in place,\n"
    "n adds the new ones, g deletes the gone ones with their\n"
    "programs; default cn. A summary goes to standard error";
constexpr const char *kApplyOrderHelp =
    "put the programs in the order of the reference FILE (a\n"
    "channel list, a CSV as 'qvt-cli dump --table prog\n"
    "--format csv' writes it, or a reference list as 'qvt-cli\n"
    "export --format reference' writes it), matched by\n"
    "service, TS and network id, then by name; the others keep\n"
    "their order after (default) or before them. The entries\n"
    "that match no program (with their line) and the programs\n"
    "the reference does not name (with their new number) are\n"
    "listed on standard error";

// Reads "tp-import:S:FILE", "tp-refresh:S:SOURCE[:FLAGS]" or "apply-order:FILE[:after|:before]". Throws Failure naming
// the op when it is malformed.
EditOp parseDataOp(std::string_view text, EditOp::Kind kind, const char *usage);

// Reads the op's file and runs the core command. Throws Failure naming the op when the
// file cannot be used or the command refuses; the tables are then unchanged.
void applyDataOp(UserDb &db, EditState &es, const EditOp &op);

} // namespace cli
