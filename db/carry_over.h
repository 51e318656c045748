#pragma once
// Carrying the user's work over to a fresh scan: after the receiver scanned again, the open
// list (the fresh scan) takes the order and the names the user gave the same programs in
// the list edited before, and, when the scan that list started from is given, the user's
// deletions too. Programs new in the scan go after (or before) the user's ones; programs
// the scan no longer has are listed. Satellites and transponders are not touched.

#include "commands.h"
#include "userdb.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

enum class CarryMatch {
    None,
    ByIds,          // same original network id, TS id and service id
    ByTpService,    // same transponder (satellite by position and band, polarization,
                    // within 2 MHz) and service id
    ByName,         // same name bytes
};

// How the programs of two lists pair up. Each program pairs with at most one of the
// other list: by ids first, in table order, then by transponder and service id, then by
// exact, non-empty name. Only TV and radio programs take part.
struct ProgramPairing
{
    std::vector<int> toOther;        // for each row of the first list, the other's row or -1
    std::vector<CarryMatch> how;     // for each row of the first list
    std::vector<int> fromOther;      // for each row of the other list, the first's row or -1
};
ProgramPairing pairPrograms(const UserDb &a, const UserDb &b);

enum class CarryPlacement { NewAfter, NewBefore };

// The new program table and the groups the dialog shows before anything changes.
struct CarryPlan
{
    int numProgs = 0;                 // program rows in use when the plan was made
    uint64_t tableHash = 0;           // of those rows: a plan is never applied to another table
    std::vector<uint16_t> order;      // new row r takes the program of fresh row order[r]
    // The user's names: new row -> the name bytes it takes from the old list.
    std::vector<std::pair<uint16_t, std::array<char, kProgNameSize>>> names;
    int matchedByIds = 0;
    int matchedByTpService = 0;
    int matchedByName = 0;
    std::vector<int> renamedRows;     // fresh rows that take the user's name (it differs)
    std::vector<int> deletedRows;     // fresh rows the user had deleted from the base
    std::vector<int> newRows;         // fresh rows that neither list has, table order
    std::vector<int> goneOldRows;     // old rows the fresh scan no longer has
    std::vector<int> otherRows;       // fresh rows neither TV nor radio: kept, after all

    bool changesAnything() const;
};

// fresh is the open list; old the list the user edited; base (may be null) the scan old
// started from. Hash lookups: linear in the three lists' sizes.
CarryPlan planCarryOver(const UserDb &fresh, const UserDb &old, const UserDb *base,
                        CarryPlacement placement);

namespace cmd {

Verdict canCarryOver(const UserDb &db, const CarryPlan &plan);
// Rebuilds the program table in the plan's order, without the deleted programs, with the
// user's names, each marked edited as a rename is (markProgramEdited); counts and keys follow. change.progKeys: the new programs' keys.
Result carryOver(UserDb &db, EditState &es, const CarryPlan &plan);

} // namespace cmd
