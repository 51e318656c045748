/*
 * Reduces each duplicate group of a plan to its keeper, directly in the tables of db. The plan is
 * first checked against a fresh search, so nothing is written until its row numbers are known to
 * be current. Programs are then moved and marked while all rows still have their old numbers, and
 * only after that do both tables close up. Counts, keys, filter and selection are brought into
 * line in the same call.
 */
#include "dedupe.h"

#include "operations.h"
#include "tp_rows.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace cmd {

namespace {

Verdict refuse(Refusal r, std::string why)
{
    return Verdict{r, std::move(why)};
}

// Keepers are left out of the compare, because a plan may keep another row of a group than the
// search picked.
bool sameRows(const std::vector<DuplicateGroup> &a, const std::vector<DuplicateGroup> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const DuplicateGroup &x, const DuplicateGroup &y) {
                          return x.rows == y.rows;
                      });
}

Verdict checkKeepers(const std::vector<DuplicateGroup> &groups, const char *what)
{
    for (const DuplicateGroup &g : groups) {
        if (std::find(g.rows.begin(), g.rows.end(), g.keeper) == g.rows.end()) {
            return refuse(Refusal::BadValue,
                          std::string("The ") + what + " to keep (row " + std::to_string(g.keeper)
                              + ") is not one of its group's rows.");
        }
    }
    return {};
}

// Closes up the rows not marked for removal, in order, and clears the rows that fall out
// of use. Returns the rows left.
template<typename Record, std::size_t N>
int closeUp(std::array<Record, N> &table, int rows, const std::vector<char> &remove)
{
    // w never passes r, so no record is overwritten before it has been copied. With rows 1 and 3
    // of five removed, row 2 moves to 1 and row 4 to 2, rows 3 and 4 are cleared and 3 is
    // returned.
    int w = 0;
    for (int r = 0; r < rows; ++r) {
        if (remove[static_cast<std::size_t>(r)])
            continue;
        if (w != r)
            table[static_cast<std::size_t>(w)] = table[static_cast<std::size_t>(r)];
        ++w;
    }
    std::fill(table.begin() + w, table.begin() + rows, Record{});
    return w;
}

} // namespace

Verdict canRemoveDuplicates(const UserDb &db, const DedupePlan &plan)
{
    const DedupePlan now = findDuplicates(db);
    if (!sameRows(plan.transponders, now.transponders) || !sameRows(plan.programs, now.programs))
        return refuse(Refusal::NoSuchRecord,
                      "The list has changed since its duplicates were found; search again.");
    if (Verdict v = checkKeepers(plan.transponders, "transponder"); !v)
        return v;
    return checkKeepers(plan.programs, "program");
}

Result removeDuplicates(UserDb &db, EditState &es, const DedupePlan &plan)
{
    Result res;
    res.verdict = canRemoveDuplicates(db, plan);
    if (!res.ok() || plan.empty())
        return res;

    // Taken before any change: the loops below walk the old rows while the counts in db fall.
    const int numTps = db.counts.iNumTp;
    const int numProgs = db.numProgs();

    // Where each removed transponder's programs go.
    std::vector<int> keeperOf(static_cast<std::size_t>(numTps), -1);
    std::vector<char> removeTp(static_cast<std::size_t>(numTps), 0);
    for (const DuplicateGroup &g : plan.transponders) {
        for (const int r : g.rows) {
            if (r != g.keeper) {
                keeperOf[static_cast<std::size_t>(r)] = g.keeper;
                removeTp[static_cast<std::size_t>(r)] = 1;
            }
        }
    }

    // Marks: 1 removed, 2 kept from a group or moved to another transponder (reported).
    std::vector<char> progMark(static_cast<std::size_t>(numProgs), 0);
    const TpRows tpRows(db);
    for (int r = 0; r < numProgs; ++r) {
        ProgRecord &p = db.progs[r];
        const int tpRow = tpRows.row(p.u16TpIndex);
        if (tpRow < 0 || keeperOf[static_cast<std::size_t>(tpRow)] < 0)
            continue;
        const TpRecord &keeper = db.tps[keeperOf[static_cast<std::size_t>(tpRow)]];
        p.u16TpIndex = keeper.u16TpIndex;
        p.u16SatIndex = keeper.u16SatIndex;
        progMark[static_cast<std::size_t>(r)] = 2;
    }
    // Runs after the move so that the group's mark wins: a program marked 2 for its new
    // transponder becomes 1 if its own group drops it.
    for (const DuplicateGroup &g : plan.programs) {
        for (const int r : g.rows)
            progMark[static_cast<std::size_t>(r)] = r == g.keeper ? 2 : 1;
    }

    // The search takes only TV and radio programs, so each removed row lowers one count.
    std::vector<char> removeProg(static_cast<std::size_t>(numProgs), 0);
    for (int r = 0; r < numProgs; ++r) {
        if (progMark[static_cast<std::size_t>(r)] != 1)
            continue;
        removeProg[static_cast<std::size_t>(r)] = 1;
        if (db.progs[r].u8ProgType == kProgTypeTv)
            --db.counts.iNumTvProg;
        else
            --db.counts.iNumRadioProg;
    }

    // A filter on a removed transponder follows its programs to the keeper.
    if (es.u32FilterTpId != kFilterAll && es.u32FilterTpId <= 0xffff) {
        // The cast is exact because larger values were excluded just above; 0x10005 would
        // otherwise be looked up as index 5.
        const int filtered = tpRows.row(static_cast<uint16_t>(es.u32FilterTpId));
        if (filtered >= 0 && keeperOf[static_cast<std::size_t>(filtered)] >= 0) {
            es.u32FilterTpId = db.tps[keeperOf[static_cast<std::size_t>(filtered)]].u16TpIndex;
            res.change.filterChanged = true;
        }
    }
    // The keeper is an old row number, so its index has to be read before the table closes up.
    if (!plan.transponders.empty())
        res.change.tpIndex = db.tps[plan.transponders.front().keeper].u16TpIndex;

    // Counts the rows that stay before r, which is the row r will have after closing up. With row
    // 1 removed, old row 3 is reported as key 2.
    int kept = 0;
    for (int r = 0; r < numProgs; ++r) {
        if (progMark[static_cast<std::size_t>(r)] == 2)
            res.change.progKeys.push_back(static_cast<uint32_t>(kept));
        kept += !removeProg[static_cast<std::size_t>(r)];
    }
    // The returned program count is not needed, since the TV and radio counts were already lowered
    // row by row.
    closeUp(db.progs, numProgs, removeProg);
    db.counts.iNumTp = closeUp(db.tps, numTps, removeTp);
    renumberPrograms(db);
    es.clearSelection();

    const bool progsTouched = std::any_of(progMark.begin(), progMark.end(),
                                          [](char m) { return m != 0; });
    res.change.tables = (progsTouched ? unsigned{kProgs} : 0u)
                        | (plan.transponders.empty() ? 0u : unsigned{kTps});
    return res;
}

} // namespace cmd
