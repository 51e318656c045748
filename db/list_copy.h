#pragma once
// Copying from another list (another receiver's userdb.bin, or an older one): programs,
// transponders and whole satellites, each bringing what it hangs on. A satellite is the one
// this list has at the same position and band (sameSatellite, sat_identity.h); a transponder the one this satellite has
// with the same polarization within 2 MHz; only what is missing is created. A satellite
// that is found keeps this list's LNB and DiSEqC settings: they belong to this dish.

#include "commands.h"
#include "prog_import.h"
#include "userdb.h"

#include <cstdint>
#include <vector>

// What to copy from the other list: satellite rows (with all their transponders and
// programs), transponder indexes (with their programs) and program keys, all of the other
// list. Programs are stored in the order given: the keys first, then the programs of the
// transponders and satellites in table order, each once.
struct CopyRequest
{
    std::vector<int> satRows;
    std::vector<int> tpIndexes;
    std::vector<uint32_t> progKeys;
};

// Every program of the other list, in table order.
CopyRequest copyAllPrograms(const UserDb &source);

struct CopyPlan
{
    std::string error;            // a request naming nothing of the other list (English)
    ProgBatch batch;
    int satsFound = 0;            // satellites of this list the copy uses
    int tpsFound = 0;
    int progsAlreadyHere = 0;     // same transponder and service id: not copied again
    bool ok() const { return error.empty(); }
};

// Linear in both lists' sizes (hash and sorted lookups).
CopyPlan planCopy(const UserDb &db, const UserDb &source, const CopyRequest &request);

namespace cmd {

// The request names records of the other list, and what it brings fits this list's tables
// and counts (canImportPrograms). beforeKey: -1 the end, else the program it goes before.
Verdict canCopyFrom(const UserDb &db, const UserDb &source, const CopyRequest &request,
                    int beforeKey = -1);
Result copyFrom(UserDb &db, EditState &es, const UserDb &source, const CopyRequest &request,
                int beforeKey = -1);

} // namespace cmd
