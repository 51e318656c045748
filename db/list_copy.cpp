/*
 * Plans a copy from another list without changing either one, then hands the plan to the program
 * import. planCopy turns the request into source rows, maps their transponders and satellites to
 * ones already here or to new entries in the batch, and leaves out programs already present.
 * Lookups run on demand, from program to transponder to satellite, and each answer is remembered,
 * so programs that share a transponder share its copy.
 */
#include "list_copy.h"

#include "identity.h"
#include "queries.h"
#include "sat_identity.h"
#include "tp_import.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace {

// Ordered by frequency alone, so the ref of a search probe such as {low, 0} has no effect.
struct FoundTp
{
    uint32_t freqKHz;
    int ref;    // an existing transponder's index, or -(new transponder + 1)
    bool operator<(const FoundTp &o) const { return freqKHz < o.freqKHz; }
};

} // namespace

CopyRequest copyAllPrograms(const UserDb &source)
{
    CopyRequest r;
    r.progKeys.reserve(static_cast<std::size_t>(source.numProgs()));
    for (int i = 0; i < source.numProgs(); ++i)
        r.progKeys.push_back(source.progs[i].u16ProgIndex);
    return r;
}

CopyPlan planCopy(const UserDb &db, const UserDb &source, const CopyRequest &request)
{
    CopyPlan plan;
    // The other list's records by their identity.
    std::unordered_map<uint32_t, int> progRow;
    progRow.reserve(static_cast<std::size_t>(source.numProgs()) * 2);
    // Walking from the last row to the first lets the lowest row win when a key occurs twice,
    // since later writes replace earlier ones.
    for (int r = source.numProgs() - 1; r >= 0; --r)
        progRow[source.progs[r].u16ProgIndex] = r;
    std::unordered_map<int, int> tpRow;
    tpRow.reserve(static_cast<std::size_t>(source.counts.iNumTp) * 2);
    for (int r = source.counts.iNumTp - 1; r >= 0; --r)
        tpRow[source.tps[r].u16TpIndex] = r;

    // The source rows asked for, each once, in the request's order.
    std::vector<int> progs;
    std::vector<int> extraTps;   // source transponder rows copied even without programs
    std::vector<bool> progTaken(static_cast<std::size_t>(source.numProgs()));
    // Keeps the first place a program is asked for: a key listed by the caller holds its position
    // even if its transponder is also copied whole.
    auto takeProg = [&](int row) {
        if (!progTaken[static_cast<std::size_t>(row)]) {
            progTaken[static_cast<std::size_t>(row)] = true;
            progs.push_back(row);
        }
    };
    for (const uint32_t key : request.progKeys) {
        const auto it = progRow.find(key);
        if (it == progRow.end()) {
            plan.error = "The other list has no program with key " + std::to_string(key) + ".";
            return plan;
        }
        takeProg(it->second);
    }
    std::unordered_set<int> wholeTps;
    for (const int tp : request.tpIndexes) {
        const auto it = tpRow.find(tp);
        if (it == tpRow.end()) {
            plan.error = "The other list has no transponder with index " + std::to_string(tp)
                         + ".";
            return plan;
        }
        if (wholeTps.insert(tp).second)
            extraTps.push_back(it->second);
    }
    std::unordered_set<int> wholeSats;
    for (const int sat : request.satRows) {
        if (sat < 0 || sat >= source.counts.iNumNet) {
            plan.error = "The other list has no satellite row " + std::to_string(sat) + ".";
            return plan;
        }
        wholeSats.insert(sat);
    }
    // Transponders of whole satellites join wholeTps before the programs are scanned, so one pass
    // over the table serves both kinds; the insert's result keeps a transponder named twice from
    // being added twice.
    if (!wholeSats.empty()) {
        for (int r = 0; r < source.counts.iNumTp; ++r) {
            if (wholeSats.count(source.tps[r].u16SatIndex)
                && wholeTps.insert(source.tps[r].u16TpIndex).second)
                extraTps.push_back(r);
        }
    }
    if (!wholeTps.empty()) {
        for (int r = 0; r < source.numProgs(); ++r) {
            if (wholeTps.count(source.progs[r].u16TpIndex))
                takeProg(r);
        }
    }

    // This list's satellites by position and band; transponders by satellite and polarization.
    const SatIdentities satsHere(db);
    const SatIdentities satsThere(source);
    // -2 marks a satellite not yet looked up. Afterwards the slot holds a row of this list or, for
    // a new satellite, a number past its rows: with 3 satellites here and 1 already planned, the
    // next gets 3 + 1 = 4.
    std::vector<int> satFor(static_cast<std::size_t>(source.counts.iNumNet), -2);
    auto matchSat = [&](int srcRow) -> int {
        int &to = satFor[static_cast<std::size_t>(srcRow)];
        if (to != -2)
            return to;
        const SatRecord &s = source.sats[srcRow];
        const int best = satsHere.find(satsThere.of(srcRow));
        if (best >= 0) {
            ++plan.satsFound;
            to = best;
        } else {
            to = db.counts.iNumNet + static_cast<int>(plan.batch.sats.size());
            plan.batch.sats.push_back(s);
        }
        return to;
    };

    std::map<std::pair<int, int>, std::vector<FoundTp>> existing;
    bool existingBuilt = false;
    std::map<std::pair<int, int>, std::map<uint32_t, int>> created;
    std::unordered_map<int, int> tpFor;    // source tp index -> ref
    // Returns a transponder index of this list, a negative number for a planned one, or INT32_MIN
    // when the source satellite is missing. The answer is stored whichever it is, so a transponder
    // index is counted or planned at most once.
    auto matchTp = [&](int srcTpRow) -> int {
        const TpRecord &t = source.tps[srcTpRow];
        const auto cached = tpFor.find(t.u16TpIndex);
        if (cached != tpFor.end())
            return cached->second;
        if (!existingBuilt) {
            existingBuilt = true;
            for (int r = 0; r < db.counts.iNumTp; ++r) {
                const TpRecord &h = db.tps[r];
                existing[{h.u16SatIndex, h.u8Pol}].push_back({tpFreqKHz(h), h.u16TpIndex});
            }
            for (auto &[key, list] : existing)
                std::sort(list.begin(), list.end());
        }
        // A transponder whose satellite the other list lacks is taken as its own satellite's.
        const int srcSat = t.u16SatIndex < source.counts.iNumNet ? t.u16SatIndex : -1;
        const int satRow = srcSat >= 0 ? matchSat(srcSat) : -1;
        int ref = INT32_MIN;
        if (satRow >= 0) {
            const uint32_t freq = tpFreqKHz(t);
            const SameTpWindow window = sameTpWindow(freq);
            const uint32_t low = window.lowKHz;
            uint32_t best = UINT32_MAX;
            const auto found = existing.find({satRow, t.u8Pol});
            if (found != existing.end()) {
                const auto &list = found->second;
                // Takes the nearest entry in the window. For 11000 MHz the window is 10998000 to
                // 11002000 kHz; entries at 10999 and 11001 MHz both have a gap of 1000, and the
                // strict comparison keeps the first, lower one.
                for (auto it = std::lower_bound(list.begin(), list.end(), FoundTp{low, 0});
                     it != list.end() && it->freqKHz <= window.highKHz; ++it) {
                    const uint32_t gap = it->freqKHz > freq ? it->freqKHz - freq
                                                            : freq - it->freqKHz;
                    if (gap < best) {
                        best = gap;
                        ref = it->ref;
                    }
                }
            }
            if (ref != INT32_MIN) {
                ++plan.tpsFound;
            } else {
                // Transponders missing here are also matched against those planned earlier, so two
                // at 11000 and 11002 MHz on one satellite and polarization become a single new
                // one.
                auto &mine = created[{satRow, t.u8Pol}];
                const auto it = mine.lower_bound(low);
                if (it != mine.end() && it->first <= window.highKHz) {
                    ref = it->second;
                } else {
                    // The extra -1 keeps new transponders apart from index 0: the first becomes
                    // -1, the third -3, which is turned back below as 3 - 1 = 2.
                    ref = -static_cast<int>(plan.batch.tps.size()) - 1;
                    plan.batch.tps.push_back({satRow, t});
                    mine.emplace(freq, ref);
                }
            }
        }
        tpFor.emplace(t.u16TpIndex, ref);
        return ref;
    };

    // Run for its effect on the plan: this brings in transponders without programs. One whose
    // satellite is missing adds nothing and raises no error.
    for (const int r : extraTps)
        matchTp(r);

    // This list's programs by transponder and service id: a copy does not repeat them.
    std::unordered_set<uint64_t> here;
    here.reserve(static_cast<std::size_t>(db.numProgs()) * 2);
    for (int r = 0; r < db.numProgs(); ++r)
        here.insert((uint64_t{db.progs[r].u16TpIndex} << 16) | db.progs[r].u16ServiceId);

    for (const int r : progs) {
        const ProgRecord &p = source.progs[r];
        // Tested before the transponder lookup, so a program of another type is passed over rather
        // than failing the copy.
        if (p.u8ProgType != kProgTypeTv && p.u8ProgType != kProgTypeRadio)
            continue;
        const auto t = tpRow.find(p.u16TpIndex);
        if (t == tpRow.end()) {
            plan.error = "Program " + std::to_string(p.u16ProgIndex)
                         + " of the other list names a transponder that list lacks.";
            return plan;
        }
        const int ref = matchTp(t->second);
        // Must come before the sign test, since INT32_MIN is negative and would be read as a new
        // transponder.
        if (ref == INT32_MIN) {
            plan.error = "Program " + std::to_string(p.u16ProgIndex)
                         + " of the other list names a satellite that list lacks.";
            return plan;
        }
        ProgBatch::Prog out;
        out.rec = p;
        if (ref >= 0) {
            // Only a transponder already here can hold the program, so new ones skip this test.
            // Transponder 2 with service id 5 gives the key 2 * 65536 + 5 = 131077.
            if (here.count((uint64_t(ref) << 16) | p.u16ServiceId)) {
                ++plan.progsAlreadyHere;
                continue;
            }
            out.tpIndex = ref;
        } else {
            out.newTp = -ref - 1;
        }
        plan.batch.progs.push_back(out);
    }
    return plan;
}

namespace cmd {

Verdict canCopyFrom(const UserDb &db, const UserDb &source, const CopyRequest &request,
                    int beforeKey)
{
    const CopyPlan plan = planCopy(db, source, request);
    if (!plan.ok())
        return {Refusal::NoSuchRecord, plan.error};
    return canImportPrograms(db, plan.batch, beforeKey);
}

Result copyFrom(UserDb &db, EditState &es, const UserDb &source, const CopyRequest &request,
                int beforeKey)
{
    const CopyPlan plan = planCopy(db, source, request);
    // Planning only reads db, so a failed plan returns with db and es as they were.
    if (!plan.ok())
        return {{Refusal::NoSuchRecord, plan.error}, {}};
    return importPrograms(db, es, plan.batch, beforeKey);
}

} // namespace cmd
