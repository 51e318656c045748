#pragma once
// Replacing the whole list with another one (an earlier version of its file) as one
// command: one undo step brings the list back as it was.

#include "commands.h"
#include "userdb.h"

namespace cmd {

// Whether from may take the list's place: refused when it holds the same records, with the
// same fields, in the same order (there would be nothing to undo).
Verdict canReplaceList(const UserDb &db, const UserDb &from);

// Puts from's tables in place of db's. The satellite and transponder filters go back to
// "all" and the selection is cleared: the rows they named may be other records now.
Result replaceList(UserDb &db, EditState &es, const UserDb &from);

} // namespace cmd
