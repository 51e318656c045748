/*
 * Compares one satellite's transponders with a public source and applies the chosen differences.
 * planTpRefresh filters the source by band, lets previewTpImport match it to the list, then pairs
 * or reports what is left over, without changing the database. The caller's choice vector runs
 * parallel to the plan's items, so both must reach chosenCounts, canRefreshTps and refreshTps in
 * the same order. refreshTps runs canRefreshTps first, because the list may have been edited since
 * the plan was made. Transponders are carried between these steps by index, not by row.
 */
#include "tp_refresh.h"

#include "identity.h"
#include "operations.h"
#include "queries.h"
#include "tp_rows.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_set>

namespace {

// The position is the code, so the order must not change; kFecLastCode fixes the length.
constexpr std::array<const char *, kFecLastCode + 1> kFecNames = {
    "auto", "1/2", "2/3", "3/4", "5/6", "7/8", "8/9", "3/5", "4/5", "9/10",
};

std::string plural(std::size_t n, const char *one, const char *many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string tpWords(const TpRecord &t)
{
    return std::to_string(t.u16Freq) + " MHz " + polarizationLetter(t.u8Pol) + " "
           + std::to_string(t.u16SymbolRate) + " kS/s";
}

// The transponder after a changed item is applied: only what the source speaks for moves.
TpRecord updated(const TpRecord &before, const TableEntry &e)
{
    // Starting from the list's record keeps its index, which its programs refer to, and its name
    // and frequency, even when the entry's frequency is slightly different.
    TpRecord after = before;
    after.u16SymbolRate = e.rec.u16SymbolRate;
    after.u8Pol = e.rec.u8Pol;
    // A source that gives no FEC leaves the stored one alone instead of resetting it to auto.
    const uint8_t fec = entryFec(e);
    if (fec != kFecNotGiven)
        after.u8Fec = fec;
    return after;
}

bool chosenAt(const std::vector<bool> &chosen, std::size_t i)
{
    // The summary, the check and the update all ask here, so a short vector means the same to each
    // of them.
    return i < chosen.size() && chosen[i];
}

} // namespace

const char *fecName(uint8_t code)
{
    return code < kFecNames.size() ? kFecNames[code] : "";
}

uint8_t fecFromText(std::string_view text)
{
    for (uint8_t c = 1; c < kFecNames.size(); ++c) {
        if (text == kFecNames[c])
            return c;
    }
    return kFecNotGiven;
}

uint8_t entryFec(const TableEntry &e)
{
    // A record with any FEC set decides alone: a code above 9 counts as not given, and the
    // INNER_FEC field is not consulted.
    if (e.rec.u8Fec != kFecNotGiven)
        return e.rec.u8Fec <= kFecLastCode ? e.rec.u8Fec : kFecNotGiven;
    for (const LeftOutField &f : e.leftOut) {
        if (f.name == "INNER_FEC")
            return fecFromText(f.value);
    }
    return kFecNotGiven;
}

std::vector<bool> RefreshPlan::defaultChoice() const
{
    // Gone items start unticked, since applying one also deletes its programs.
    return choiceOf(true, true, false);
}

std::vector<bool> RefreshPlan::choiceOf(bool changed, bool added, bool gone) const
{
    std::vector<bool> out(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        switch (items[i].kind) {
        case RefreshKind::Changed: out[i] = changed; break;
        case RefreshKind::New: out[i] = added; break;
        case RefreshKind::Gone: out[i] = gone; break;
        }
    }
    return out;
}

RefreshPlan planTpRefresh(const UserDb &db, int satRow, std::span<const TableEntry> source)
{
    RefreshPlan plan;
    plan.satRow = satRow;
    // The empty plan keeps the bad row, so canRefreshTps refuses it later.
    if (satRow < 0 || satRow >= db.counts.iNumNet)
        return plan;
    plan.band = SatIdentities(db).band(satRow);
    const uint16_t satIndex = db.sats[satRow].u16SatIndex;

    std::vector<TableEntry> entries;
    // Runs parallel to entries and gives each one's place in the full source. For a Ku-band
    // satellite and a source of Ku, C, Ku it becomes 0, 2.
    std::vector<int> sourceIndex;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (bandOfKHz(source[i].freqKHz) == plan.band) {
            entries.push_back(source[i]);
            sourceIndex.push_back(static_cast<int>(i));
        } else {
            ++plan.sourceOtherBand;
        }
    }
    // Without this return, the satellite's transponders of the band would find no match and all be
    // reported as gone.
    if (entries.empty()) {
        plan.noEntriesOfBand = true;
        return plan;
    }
    const TpImportPreview preview = previewTpImport(db, satRow, entries);

    // The programs on each transponder, and the entry that matched it, by table row.
    const TpRows rows(db);
    // Meant for InList items, whose index was taken from the list and so has a row; the -1 of a
    // missing index would turn into a huge subscript.
    auto rowOf = [&rows](int tpIndex) {
        return static_cast<std::size_t>(rows.row(static_cast<uint16_t>(tpIndex)));
    };
    std::vector<int> programs(static_cast<std::size_t>(db.counts.iNumTp), 0);
    for (int p = 0; p < db.counts.iNumTvProg + db.counts.iNumRadioProg; ++p) {
        const int row = rows.row(db.progs[static_cast<std::size_t>(p)].u16TpIndex);
        // Programs that point to a transponder index not in the table are not counted.
        if (row >= 0)
            ++programs[static_cast<std::size_t>(row)];
    }
    // Holds the preview item that claimed each row, -1 while unclaimed.
    std::vector<int> matchedBy(static_cast<std::size_t>(db.counts.iNumTp), -1);

    std::vector<RefreshItem> changed;
    std::vector<RefreshItem> added;
    // These wait until the matching is complete, because only then is it known which transponders
    // are free to be the same one with a changed polarization.
    std::vector<std::size_t> newItems;          // preview items left over as new
    for (std::size_t i = 0; i < preview.items.size(); ++i) {
        const TpImportItem &item = preview.items[i];
        if (item.mark == ImportMark::Repeated) {
            ++plan.repeatedCount;
            continue;
        }
        if (item.mark == ImportMark::New) {
            newItems.push_back(i);
            continue;
        }
        // A second entry near a transponder already matched repeats the first.
        int &by = matchedBy[rowOf(item.tpIndex)];
        if (by >= 0) {
            ++plan.repeatedCount;
            continue;
        }
        by = static_cast<int>(i);
        const TpRecord &t = db.tps[rowOf(item.tpIndex)];
        const TpRecord after = updated(t, item.entry);
        RefreshItem r;
        r.kind = RefreshKind::Changed;
        r.symbolRateDiffers = after.u16SymbolRate != t.u16SymbolRate;
        r.fecDiffers = after.u8Fec != t.u8Fec;
        // Polarization needs no test here, since the preview matches within one polarization.
        if (!r.symbolRateDiffers && !r.fecDiffers) {
            ++plan.sameCount;
            continue;
        }
        r.tpIndex = item.tpIndex;
        r.before = t;
        r.after = after;
        r.entry = item.entry;
        r.sourceIndex = sourceIndex[i];
        r.programs = programs[rowOf(item.tpIndex)];
        changed.push_back(std::move(r));
    }

    // The transponders no entry matched, sorted by frequency: an entry left over within
    // 2 MHz of one, with another polarization, is that transponder turned.
    struct Left
    {
        uint32_t freqKHz;
        int row;
        bool operator<(const Left &o) const { return freqKHz < o.freqKHz; }
    };
    // A transponder that another one took the entry from (entered twice in the list) is
    // still listed by the source: it is not gone.
    std::vector<uint32_t> listed[4];
    for (const TableEntry &e : entries) {
        if (e.rec.u8Pol < 4)
            listed[e.rec.u8Pol].push_back(e.freqKHz);
    }
    // Sorted for the binary search in isListed.
    for (auto &l : listed)
        std::sort(l.begin(), l.end());
    // Finds the first listed frequency not below the window and tests whether it is still inside.
    // For a window of 11998000 to 12002000 and listed 11990000 and 12001000, the search stops at
    // 12001000, which lies inside.
    auto isListed = [&listed](const TpRecord &t) {
        if (t.u8Pol > 3)
            return false;
        const SameTpWindow window = sameTpWindow(tpFreqKHz(t));
        const auto &l = listed[t.u8Pol];
        const auto it = std::lower_bound(l.begin(), l.end(), window.lowKHz);
        return it != l.end() && *it <= window.highKHz;
    };
    std::vector<Left> left;
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        const TpRecord &t = db.tps[static_cast<std::size_t>(r)];
        if (t.u16SatIndex != satIndex)
            continue;
        // Left out before the matching test, so a transponder of the other band can never be
        // reported as gone.
        if (bandOfMHz(t.u16Freq) != plan.band) {
            ++plan.listOtherBand;
            continue;
        }
        if (matchedBy[static_cast<std::size_t>(r)] >= 0)
            continue;
        if (isListed(t))
            ++plan.sameCount;
        else
            left.push_back({tpFreqKHz(t), r});
    }
    // The order lets each leftover entry look only at its own window below; the row plays no part
    // in the comparison.
    std::sort(left.begin(), left.end());
    std::vector<bool> leftTaken(left.size());
    // Entries choose in source order, each taking the nearest transponder not yet taken. With
    // transponders at 11999000 and 12001500, an entry at 12000000 sees gaps of 1000 and 1500 and
    // takes the first. On equal gaps the lower frequency wins.
    for (const std::size_t i : newItems) {
        const TableEntry &e = preview.items[i].entry;
        const SameTpWindow window = sameTpWindow(e.freqKHz);
        std::size_t best = left.size();
        uint32_t bestGap = UINT32_MAX;
        for (auto it = std::lower_bound(left.begin(), left.end(), Left{window.lowKHz, 0});
             it != left.end() && it->freqKHz <= window.highKHz; ++it) {
            const auto k = static_cast<std::size_t>(it - left.begin());
            // The values are unsigned, so the smaller is subtracted from the larger to avoid
            // wrapping.
            const uint32_t gap = it->freqKHz > e.freqKHz ? it->freqKHz - e.freqKHz
                                                         : e.freqKHz - it->freqKHz;
            if (!leftTaken[k] && gap < bestGap) {
                bestGap = gap;
                best = k;
            }
        }
        RefreshItem r;
        r.entry = e;
        r.sourceIndex = sourceIndex[i];
        // best still equal to left.size() means that no free transponder lay in the window.
        if (best < left.size()) {
            leftTaken[best] = true;
            const TpRecord &t = db.tps[static_cast<std::size_t>(left[best].row)];
            r.kind = RefreshKind::Changed;
            r.tpIndex = t.u16TpIndex;
            r.before = t;
            r.after = updated(t, e);
            r.symbolRateDiffers = r.after.u16SymbolRate != t.u16SymbolRate;
            r.fecDiffers = r.after.u8Fec != t.u8Fec;
            // Set without comparing: isListed has already kept out of left the transponders that
            // have an entry of their own polarization in the window.
            r.polDiffers = true;
            r.programs = programs[static_cast<std::size_t>(left[best].row)];
            changed.push_back(std::move(r));
        } else {
            r.kind = RefreshKind::New;
            r.after = e.rec;
            r.after.u16SatIndex = satIndex;
            // An INNER_FEC that came only as a left-out field reaches the new record here.
            r.after.u8Fec = entryFec(e);
            added.push_back(std::move(r));
        }
    }
    std::vector<RefreshItem> gone;
    for (std::size_t k = 0; k < left.size(); ++k) {
        if (leftTaken[k])
            continue;
        const TpRecord &t = db.tps[static_cast<std::size_t>(left[k].row)];
        RefreshItem r;
        r.kind = RefreshKind::Gone;
        r.tpIndex = t.u16TpIndex;
        r.before = t;
        r.programs = programs[static_cast<std::size_t>(left[k].row)];
        gone.push_back(std::move(r));
    }

    // Changed and gone in table order, as the tree shows them.
    auto byRow = [&rows](const RefreshItem &a, const RefreshItem &b) {
        return rows.row(static_cast<uint16_t>(a.tpIndex))
               < rows.row(static_cast<uint16_t>(b.tpIndex));
    };
    // changed was filled in two passes, matched entries first and turned ones after, so it needs
    // sorting to be in table order.
    std::sort(changed.begin(), changed.end(), byRow);
    std::sort(gone.begin(), gone.end(), byRow);
    plan.changedCount = static_cast<int>(changed.size());
    plan.newCount = static_cast<int>(added.size());
    plan.goneCount = static_cast<int>(gone.size());
    plan.items.reserve(changed.size() + added.size() + gone.size());
    // Pointers avoid copying the three vectors, and their order here is the order of the plan's
    // items.
    for (auto *group : {&changed, &added, &gone})
        std::move(group->begin(), group->end(), std::back_inserter(plan.items));
    return plan;
}

RefreshCounts chosenCounts(const RefreshPlan &plan, const std::vector<bool> &chosen)
{
    RefreshCounts c;
    for (std::size_t i = 0; i < plan.items.size(); ++i) {
        if (!chosenAt(chosen, i))
            continue;
        const RefreshItem &item = plan.items[i];
        switch (item.kind) {
        case RefreshKind::Changed: ++c.changed; break;
        case RefreshKind::New: ++c.added; break;
        case RefreshKind::Gone:
            ++c.deleted;
            c.programsDeleted += item.programs;
            break;
        }
    }
    return c;
}

namespace cmd {

// Works out the satellite as it would be after the refresh, without changing anything, and returns
// the first refusal it meets.
Verdict canRefreshTps(const UserDb &db, const RefreshPlan &plan, const std::vector<bool> &chosen)
{
    if (plan.satRow < 0 || plan.satRow >= db.counts.iNumNet)
        return {Refusal::NoSatellite, "Satellite row " + std::to_string(plan.satRow)
                                          + " does not exist."};
    const uint16_t satIndex = db.sats[plan.satRow].u16SatIndex;
    const TpRows rows(db);
    std::unordered_set<int> dropped;    // changed or gone: their old keys leave
    std::vector<TpRecord> arriving;     // changed and new: their new keys come
    int added = 0;
    int deleted = 0;
    for (std::size_t i = 0; i < plan.items.size(); ++i) {
        if (!chosenAt(chosen, i))
            continue;
        const RefreshItem &item = plan.items[i];
        if (item.kind == RefreshKind::New) {
            if (item.after.u8Pol > 3)
                return {Refusal::BadValue, "The transponder at "
                                               + std::to_string(item.after.u16Freq)
                                               + " MHz has no polarization the list knows."};
            ++added;
            TpRecord rec = item.after;
            rec.u16SatIndex = satIndex;
            arriving.push_back(rec);
            continue;
        }
        // The range is tested before the cast, because 65541 would otherwise wrap to 5 and name
        // another transponder.
        const int row = item.tpIndex >= 0 && item.tpIndex <= 0xffff
                            ? rows.row(static_cast<uint16_t>(item.tpIndex))
                            : -1;
        // The whole record is compared, so even a renamed transponder makes the plan out of date.
        if (row < 0 || db.tps[static_cast<std::size_t>(row)].u16SatIndex != satIndex
            || std::memcmp(&db.tps[static_cast<std::size_t>(row)], &item.before,
                           sizeof(TpRecord)) != 0)
            return {Refusal::NoSuchRecord, "The transponder " + tpWords(item.before)
                                               + " is no longer as it was compared; compare "
                                                 "again."};
        dropped.insert(item.tpIndex);
        if (item.kind == RefreshKind::Gone)
            ++deleted;
        else
            arriving.push_back(item.after);
    }
    // Changed items stay in their rows and do not count. With 2498 transponders in use and 3 to
    // delete, room is 2500 - 2498 + 3 = 5.
    const int room = kMaxTp - db.counts.iNumTp + deleted;
    if (added > room)
        return {Refusal::TableFull,
                "The transponder table has room for "
                    + plural(static_cast<std::size_t>(room), "more transponder",
                             "more transponders")
                    + " (at most 2500); the refresh adds " + std::to_string(added) + "."};
    // The exact duplicate rule over the satellite as it would be.
    std::unordered_set<uint64_t> keys;
    // Insert results are ignored here, so duplicates already among the untouched transponders do
    // not block a refresh.
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        const TpRecord &t = db.tps[static_cast<std::size_t>(r)];
        if (t.u16SatIndex == satIndex && !dropped.count(t.u16TpIndex))
            keys.insert(duplicateTpKey(t));
    }
    // All old keys are gone before any new one is tested, so two transponders may swap
    // polarizations in one refresh. Each arriving key also joins the set, which catches duplicates
    // within the batch.
    for (const TpRecord &rec : arriving) {
        if (!keys.insert(duplicateTpKey(rec)).second)
            return {Refusal::Duplicate, "The satellite would have the transponder "
                                            + tpWords(rec) + " twice."};
    }
    return {};
}

Result refreshTps(UserDb &db, EditState &es, const RefreshPlan &plan,
                  const std::vector<bool> &chosen)
{
    Result result;
    result.verdict = canRefreshTps(db, plan, chosen);
    // Leaving here keeps the database and the edit state unchanged on refusal.
    if (!result.ok())
        return result;
    result.change.satRow = plan.satRow;

    // Appended after the loop, so that rows freed by deletions are available even when the table
    // was full.
    std::vector<TpRecord> added;
    bool deleted = false;
    for (std::size_t i = 0; i < plan.items.size(); ++i) {
        if (!chosenAt(chosen, i))
            continue;
        const RefreshItem &item = plan.items[i];
        switch (item.kind) {
        case RefreshKind::Changed:
            // The row is looked up by index for each item, since deletions can move rows.
            db.tps[static_cast<std::size_t>(findTpRow(db, item.tpIndex))] = item.after;
            result.change.tables |= kTps;
            break;
        case RefreshKind::Gone:
            deleteTp(db, item.tpIndex);
            deleted = true;
            // The filter would otherwise point to a transponder that no longer exists.
            if (es.u32FilterTpId == static_cast<uint32_t>(item.tpIndex)) {
                es.u32FilterSatId = kFilterAll;
                es.u32FilterTpId = kFilterAll;
                result.change.filterChanged = true;
                result.change.filterReset = true;
            }
            break;
        case RefreshKind::New:
            added.push_back(item.after);
            break;
        }
    }
    // Once after all deletions is enough, as the loop finds transponders by index and not by
    // program key.
    if (deleted) {
        renumberPrograms(db);
        result.change.tables |= kTps | kProgs;
    }
    if (!added.empty()) {
        // Checked above against the table as it is now, with the gone ones gone.
        const Result imported = importTps(db, es, plan.satRow, added);
        // Added to the flags already set, so the tables touched by changes and deletions stay
        // reported.
        result.change.tables |= imported.change.tables;
        result.change.tpIndex = imported.change.tpIndex;
    }
    return result;
}

} // namespace cmd
