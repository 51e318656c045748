#pragma once
// The duplicate search: transponders entered twice and programs stored twice for one
// service. The list check reports what it finds; "Remove Duplicates" removes it.
//
// Transponders: on one satellite, the same transponder by sameTransponder (identity.h:
// same polarization, frequencies at most 2 MHz apart; a rescan or a hand entry that
// rounded differently). Frequencies linked through a chain of such steps form one group.
// Programs: the same service id, TS id and original network id on the same transponder,
// where the transponders of one duplicate group count as the same transponder, since
// removing the duplicates brings their programs together.
//
// Only records the receiver would read are searched: a transponder with its valid bit and
// an existing satellite; a valid TV or radio program with an existing transponder and a
// service id other than 0 (0 identifies no service, so it cannot tell programs apart).

#include "userdb.h"

#include <vector>

struct DuplicateGroup
{
    std::vector<int> rows;  // table rows of the group, ascending; at least two
    int keeper = -1;        // the row that stays; one of rows
};

struct DedupePlan
{
    std::vector<DuplicateGroup> transponders;  // ordered by their first row
    std::vector<DuplicateGroup> programs;      // ordered by their first row

    bool empty() const { return transponders.empty() && programs.empty(); }
    // Rows that removing the duplicates takes out: every row of a group but its keeper.
    int transpondersToRemove() const;
    int programsToRemove() const;
};

// Every duplicate group of the list, each keeping its first row in table order. A front
// end may change a group's keeper to another of its rows before removing.
DedupePlan findDuplicates(const UserDb &db);
