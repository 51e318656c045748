#pragma once
// The edit ops on many programs at once: rename (by text or a regular expression), set
// (one field), keep-view and delete-view (the programs the view shows).

#include "edit_op.h"

#include <string_view>

namespace cli {

// The field count in the op table that marks an op read by parseBulkOp.
constexpr int kBulkOpFields = -4;

constexpr const char *kRenameHelp =
    "rename the programs of SCOPE: every match of FIND in a name\n"
    "becomes REPLACE. FLAGS, any of: r FIND is a regular expression\n"
    "in RE2 syntax (. * + ? {m,n} [] () (?:) | ^ $ \\d \\s \\w \\b;\n"
    "no backreferences such as \\1 and no lookaround such as (?=),\n"
    "so every pattern runs in time linear in the name) and REPLACE\n"
    "may use \\1..\\9 or $1..$9 for its captures, \\0 or $0 for the\n"
    "match, \\\\ and $$ for \\ and $; i ignore case (in plain text of\n"
    "ASCII letters); t trim spaces at both ends; c collapse runs of\n"
    "spaces; u or l upper or lower case for the letters A-Z. SCOPE\n"
    "is 'view' (default: the programs of the view) or program keys\n"
    "K,K,... A name that would be empty, hold a character GBK lacks\n"
    "or need more than 40 bytes is kept, with a warning naming it;\n"
    "the others are renamed. Renamed programs are marked edited, as\n"
    "the program dialog marks them. A pattern RE2 refuses is\n"
    "refused with its reason. Write ':' as '\\:'; other backslashes\n"
    "belong to the pattern (\\d, \\1)";
constexpr const char *kSetHelp =
    "set FIELD to VALUE for every program of SCOPE ('view', the\n"
    "default, or keys K,K,...). FIELD: u8ProgType (TV or 1, Radio or\n"
    "2: within the file's limits of 6500 TV and 1470 radio\n"
    "programs), u32ServiceType, u16VideoPid, u16Audio1Pid,\n"
    "u16Audio2Pid, u16PcrPid, u16PmtPid, u16CaSystemId. Changed\n"
    "programs are marked edited (the service type's bit 21), as\n"
    "the program dialog marks them";
constexpr const char *kKeepViewHelp =
    "delete every program the view does not show; with 'clean' also\n"
    "the transponders this leaves empty, and the satellites left\n"
    "without a transponder";
constexpr const char *kDeleteViewHelp =
    "delete every program the view shows; 'clean' as for keep-view";

// Reads a rename, set, keep-view or delete-view op. Throws Failure naming the op when it
// is malformed, an invalid regular expression included.
EditOp parseBulkOp(std::string_view text, EditOp::Kind kind);

// Runs the core command. Throws Failure naming the op when it refuses.
void applyBulkOp(UserDb &db, EditState &es, const EditOp &op);

} // namespace cli
