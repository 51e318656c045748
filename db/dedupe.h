#pragma once
// "Remove Duplicates" as a command: the duplicate groups of the search (duplicates.h) are
// reduced to their keepers in one step that leaves a table the receiver reads as it is.

#include "commands.h"
#include "duplicates.h"
#include "userdb.h"

namespace cmd {

// The plan must hold exactly the groups findDuplicates finds in db now (a plan made
// before the list changed is refused: its rows may name other records by now), and each
// group's keeper must be one of its rows. An empty plan can run and changes nothing.
Verdict canRemoveDuplicates(const UserDb &db, const DedupePlan &plan);

// Removes every row of each group but its keeper. The programs of a removed transponder
// move to its group's keeper first, so no service is lost with it. Then the program and
// transponder rows close up, the TV and radio counts fall by the programs removed of each
// type and the program keys are renumbered. Transponder indexes stay as they are (gaps
// are allowed until the next save). A list filter on a removed transponder moves to its
// keeper; the selection is cleared, since its keys named rows that have moved.
// change.progKeys: the programs kept from a group and the programs that moved to another
// transponder, in list order; change.tpIndex: the first transponder group's keeper.
Result removeDuplicates(UserDb &db, EditState &es, const DedupePlan &plan);

} // namespace cmd
