#pragma once
// The edit ops that bring programs in from elsewhere: prog-import (the services of a scan
// file), copy-from (programs of another list) and carry-over (the user's order, names and
// deletions from the list edited before, onto a fresh scan).

#include "edit_op.h"

#include <string_view>

namespace cli {

// The field count in the op table that marks an op read by parseScanOp.
constexpr int kScanOpFields = -3;

constexpr const char *kProgImportHelp =
    "add every new service of the scan FILE (dvbv5, channel, zap\n"
    "or VDR channels.conf) as a program, with the transponders it\n"
    "needs; VDR files name each service's satellite position, and\n"
    "it goes to the satellite there of its band (C-band below\n"
    "5 GHz, else Ku-band), never to one of the other band; other\n"
    "files go to satellite row S; a service listed twice is added\n"
    "once; FORMAT where the file does not show its own: dvbv5,\n"
    "channel, zap, vdr; add-sats creates the satellites a VDR\n"
    "file's positions need and the list lacks (named by the\n"
    "position, \"19.2E\", with the LNB of their services' band),\n"
    "else their services are left out";
constexpr const char *kCopyFromHelp =
    "copy the programs with keys KEYS (or 'all') of the list FILE\n"
    "to the end, with their transponders and satellites: found by\n"
    "position and band, then polarization within 2 MHz, created\n"
    "only when missing (a found satellite keeps its LNB settings)";
constexpr const char *kCarryOverHelp =
    "give this list (a fresh scan) the order, the names and, with\n"
    "the scan BASE that OLD started from, the deletions of the list\n"
    "OLD; programs matched by network, TS and service id, then\n"
    "transponder and service id, then name; new programs go after\n"
    "(default) or before the matched ones";

// Reads "prog-import:FILE[:S][:FORMAT][:add-sats]", "copy-from:FILE:KEYS" or
// "carry-over:OLD[:BASE][:after|:before]"; ':' in a file name is written "\:". Throws Failure
// naming the op when it is malformed.
EditOp parseScanOp(std::string_view text, EditOp::Kind kind, const char *usage);

// Reads the op's files and runs the core command. Throws Failure naming the op when a file
// cannot be used or the command refuses; the tables are then unchanged.
void applyScanOp(UserDb &db, EditState &es, const EditOp &op);

} // namespace cli
