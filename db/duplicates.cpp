#include "duplicates.h"

#include "identity.h"
#include "tp_rows.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace {

int removedBy(const std::vector<DuplicateGroup> &groups)
{
    int n = 0;
    for (const DuplicateGroup &g : groups)
        n += static_cast<int>(g.rows.size()) - 1;
    return n;
}

// Rows sorted by a key; runs of equal keys (by sameGroup between neighbours) become
// groups. Rows inside a group and the groups themselves end up in table order.
template<typename SameGroup>
std::vector<DuplicateGroup> runsOf(const std::vector<std::pair<uint64_t, int>> &sorted,
                                   SameGroup sameGroup)
{
    std::vector<DuplicateGroup> groups;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= sorted.size(); ++i) {
        if (i < sorted.size() && sameGroup(sorted[i - 1].first, sorted[i].first))
            continue;
        if (i - start >= 2) {
            DuplicateGroup g;
            for (std::size_t k = start; k < i; ++k)
                g.rows.push_back(sorted[k].second);
            std::sort(g.rows.begin(), g.rows.end());
            g.keeper = g.rows.front();
            groups.push_back(std::move(g));
        }
        start = i;
    }
    std::sort(groups.begin(), groups.end(), [](const DuplicateGroup &a, const DuplicateGroup &b) {
        return a.rows.front() < b.rows.front();
    });
    return groups;
}

std::vector<DuplicateGroup> transponderGroups(const UserDb &db)
{
    // Key: satellite, polarization, frequency; sorted, neighbours on the same satellite
    // that are the same transponder (identity.h) join one group.
    std::vector<std::pair<uint64_t, int>> keys;
    keys.reserve(static_cast<std::size_t>(db.counts.iNumTp));
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        const TpRecord &t = db.tps[r];
        if (!(t.u8Valid & 1u) || t.u16SatIndex >= db.counts.iNumNet)
            continue;
        const uint64_t key = (uint64_t{t.u16SatIndex} << 24) | (uint64_t{t.u8Pol} << 16)
                             | t.u16Freq;
        keys.emplace_back(key, r);
    }
    std::sort(keys.begin(), keys.end());
    return runsOf(keys, [](uint64_t a, uint64_t b) {
        return (a >> 16) == (b >> 16)
               && sameTpFrequency(uint32_t(a & 0xffff) * 1000, uint32_t(b & 0xffff) * 1000);
    });
}

std::vector<DuplicateGroup> programGroups(const UserDb &db,
                                          const std::vector<DuplicateGroup> &tpGroups)
{
    // A transponder stands for its group by the group's first row, so programs on two
    // transponders of one group compare as on one transponder.
    std::vector<int> canonical(static_cast<std::size_t>(db.counts.iNumTp));
    std::iota(canonical.begin(), canonical.end(), 0);
    for (const DuplicateGroup &g : tpGroups) {
        for (const int r : g.rows)
            canonical[static_cast<std::size_t>(r)] = g.rows.front();
    }

    const TpRows tpRows(db);
    std::vector<std::pair<uint64_t, int>> keys;
    keys.reserve(static_cast<std::size_t>(db.numProgs()));
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[r];
        if (!(p.u8Valid & 1u) || (p.u8ProgType != kProgTypeTv && p.u8ProgType != kProgTypeRadio)
            || p.u16ServiceId == 0)
            continue;
        const int tpRow = tpRows.row(p.u16TpIndex);
        if (tpRow < 0)
            continue;
        // 12 bits of transponder row (at most 2499) above the three 16-bit ids.
        const uint64_t key = (uint64_t(canonical[static_cast<std::size_t>(tpRow)]) << 48)
                             | (uint64_t{p.u16ServiceId} << 32) | (uint64_t{p.u16TsId} << 16)
                             | p.u16OrigNetId;
        keys.emplace_back(key, r);
    }
    std::sort(keys.begin(), keys.end());
    return runsOf(keys, [](uint64_t a, uint64_t b) { return a == b; });
}

} // namespace

int DedupePlan::transpondersToRemove() const
{
    return removedBy(transponders);
}

int DedupePlan::programsToRemove() const
{
    return removedBy(programs);
}

DedupePlan findDuplicates(const UserDb &db)
{
    DedupePlan plan;
    plan.transponders = transponderGroups(db);
    plan.programs = programGroups(db, plan.transponders);
    return plan;
}
