/*
 * Swaps in a whole other list unless its counts and filled rows are byte for byte those already
 * held, then resets the editing state that referred to the old rows.
 */
#include "list_replace.h"

#include <cstring>

namespace cmd {

namespace {

bool sameTables(const UserDb &a, const UserDb &b)
{
    if (std::memcmp(&a.counts, &b.counts, sizeof a.counts) != 0)
        return false;
    const auto n = [](int v) { return static_cast<std::size_t>(v); };
    // Both sides are sized by a's counts, which works only because the counts were found equal
    // above; rows past them are not compared.
    return std::memcmp(a.sats.data(), b.sats.data(), sizeof(SatRecord) * n(a.counts.iNumNet)) == 0
        && std::memcmp(a.tps.data(), b.tps.data(), sizeof(TpRecord) * n(a.counts.iNumTp)) == 0
        && std::memcmp(a.progs.data(), b.progs.data(), sizeof(ProgRecord) * n(a.numProgs())) == 0;
}

} // namespace

Verdict canReplaceList(const UserDb &db, const UserDb &from)
{
    if (sameTables(db, from))
        return {Refusal::SamePlace, "The list already holds exactly these records."};
    return {};
}

Result replaceList(UserDb &db, EditState &es, const UserDb &from)
{
    Result r;
    r.verdict = canReplaceList(db, from);
    if (!r.ok())
        return r;
    db = from;
    // Read from db after the assignment, so it counts the new transponders.
    es.u32NextTpId = static_cast<uint32_t>(db.counts.iNumTp);
    es.u32FilterSatId = kFilterAll;
    es.u32FilterTpId = kFilterAll;
    es.u32CurIndex = 0;
    es.clearSelection();
    r.change.tables = kSats | kTps | kProgs;
    r.change.filterChanged = true;
    r.change.filterReset = true;
    return r;
}

} // namespace cmd
