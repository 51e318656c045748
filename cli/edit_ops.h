#pragma once
// The table edits of "qvt-cli edit": one op per command-line word, fields separated by
// ':'. Each op is one command of the editor, run through the same core command (commands.h)
// with the same checks, so a script can do what a user does and is refused what a user is.

#include "edit_op.h"
#include "userdb.h"

#include <string>
#include <string_view>

namespace cli {

// Reads one op. Throws Failure naming the op when it is malformed: unknown name, wrong
// number of fields, a field that is not a decimal number, a number out of range, or a
// FIELD=VALUE that parseFieldSetting refuses. In add and edit ops a ':' or '\' inside a
// value is written "\:" or "\\".
EditOp parseEditOp(std::string_view text);

// Applies one op to the tables and the view state. Throws Failure naming the op when the
// editor's command refuses it; the tables may then be half changed and must not be written.
void applyEditOp(UserDb &db, EditState &es, const EditOp &op);

// Each op with what it does and an example, for the help text.
std::string editOpsHelp();

} // namespace cli
