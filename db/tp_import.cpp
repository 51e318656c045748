/*
 * Compares a satellite's transponders with entries of a table, then adds chosen ones to the list.
 * previewTpImport marks the entries as new, in the list or repeated without changing the database;
 * records or newRecords turns the choice into transponder records, and importTps stores them after
 * canImportTps has accepted the whole batch. The preview matches within a frequency window, while
 * the import refuses equal duplicate keys, so the two tests can differ for one entry and the
 * import must run its own.
 */
#include "tp_import.h"

#include "tp_index.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <unordered_set>

namespace {

struct StoredTp
{
    uint32_t freqKHz;
    int tpIndex;
    // Orders by frequency alone, so a search with a dummy index of 0 finds the first transponder
    // at or above that frequency.
    bool operator<(const StoredTp &o) const { return freqKHz < o.freqKHz; }
};

bool satExists(const UserDb &db, int satRow)
{
    return satRow >= 0 && satRow < db.counts.iNumNet;
}

std::string plural(std::size_t n, const char *one, const char *many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

char polarizationLetter(int code)
{
    // The position of a letter is its code; codes outside 0 to 3 give a question mark.
    static constexpr char kLetters[] = {'V', 'H', 'L', 'R'};
    return code >= 0 && code < 4 ? kLetters[code] : '?';
}

std::string tableTpName(uint32_t freqKHz, uint8_t pol)
{
    char buf[32];
    const unsigned mhz = freqKHz / 1000;
    unsigned khz = freqKHz % 1000;
    if (khz == 0) {
        std::snprintf(buf, sizeof buf, "%u %c", mhz, polarizationLetter(pol));
    } else {
        // The decimals without trailing zeros: 11747.250 MHz reads 11747.25.
        int digits = 3;
        // Ends because khz is not 0 here. For 11747050 kHz, khz goes from 50 to 5 and digits from
        // 3 to 2.
        while (khz % 10 == 0) {
            khz /= 10;
            --digits;
        }
        // The width restores leading zeros that the number itself has lost: 5 with two digits
        // prints as 05, giving 11747.05 and not 11747.5.
        std::snprintf(buf, sizeof buf, "%u.%0*u %c", mhz, digits, khz, polarizationLetter(pol));
    }
    return buf;
}

std::vector<TpRecord> TpImportPreview::records(const std::vector<bool> &checked) const
{
    std::vector<TpRecord> out;
    // Stops at the shorter of the two lists, so items without a checkbox value count as unchecked.
    for (std::size_t i = 0; i < items.size() && i < checked.size(); ++i) {
        if (!checked[i])
            continue;
        TpRecord r = items[i].entry.rec;
        r.u16SatIndex = static_cast<uint16_t>(satRow);
        out.push_back(r);
    }
    return out;
}

std::vector<TpRecord> TpImportPreview::newRecords() const
{
    std::vector<bool> checked(items.size());
    // Builds the same kind of selection a user would make, so both ways share the copying in
    // records.
    for (std::size_t i = 0; i < items.size(); ++i)
        checked[i] = items[i].mark == ImportMark::New;
    return records(checked);
}

TpImportPreview previewTpImport(const UserDb &db, int satRow, std::span<const TableEntry> entries)
{
    TpImportPreview preview;
    preview.satRow = satRow;

    // The satellite's transponders by polarization, sorted by frequency, so each entry
    // finds its neighbours by binary search instead of walking the table.
    std::vector<StoredTp> stored[4];
    // A row that does not exist leaves the lists empty: entries can then repeat each other but
    // none is marked as in the list.
    if (satExists(db, satRow)) {
        const uint16_t satIndex = db.sats[satRow].u16SatIndex;
        for (int r = 0; r < db.counts.iNumTp; ++r) {
            const TpRecord &t = db.tps[r];
            if (t.u16SatIndex == satIndex && t.u8Pol < 4)
                stored[t.u8Pol].push_back({tpFreqKHz(t), t.u16TpIndex});
        }
        for (auto &list : stored)
            std::sort(list.begin(), list.end());
    }
    // Earlier new entries of the file, by polarization and frequency.
    std::map<uint32_t, int> earlier[4];

    preview.items.reserve(entries.size());
    for (const TableEntry &e : entries) {
        TpImportItem item;
        item.entry = e;
        const uint8_t pol = e.rec.u8Pol;
        const auto [low, high] = sameTpWindow(e.freqKHz);
        // An entry with an unknown polarization is compared with nothing and keeps the mark it was
        // created with; it would index past the four lists.
        if (pol < 4) {
            // The nearest stored transponder in the window names the match.
            const auto &list = stored[pol];
            uint32_t best = UINT32_MAX;
            for (auto it = std::lower_bound(list.begin(), list.end(), StoredTp{low, 0});
                 it != list.end() && it->freqKHz <= high; ++it) {
                const uint32_t gap = it->freqKHz > e.freqKHz ? it->freqKHz - e.freqKHz
                                                             : e.freqKHz - it->freqKHz;
                // Strict, so of two equally near transponders the lower frequency wins: with
                // 11745000 and 11749000 both in the window of 11747000, the first is kept.
                if (gap < best) {
                    best = gap;
                    item.tpIndex = it->tpIndex;
                }
            }
            if (item.tpIndex >= 0) {
                item.mark = ImportMark::InList;
            } else {
                // The lowest earlier frequency in the window is taken, which need not be the
                // nearest.
                const auto it = earlier[pol].lower_bound(low);
                if (it != earlier[pol].end() && it->first <= high) {
                    item.mark = ImportMark::Repeated;
                    item.repeats = it->second;
                } else {
                    // The size is this entry's own index, because it is appended only at the end
                    // of the loop. Repeated entries are not recorded, so a row of close
                    // frequencies is measured against the new entry and does not chain onward.
                    earlier[pol].emplace(e.freqKHz, static_cast<int>(preview.items.size()));
                }
            }
        }
        switch (item.mark) {
        case ImportMark::New: ++preview.newCount; break;
        case ImportMark::InList: ++preview.inListCount; break;
        case ImportMark::Repeated: ++preview.repeatedCount; break;
        }
        preview.items.push_back(std::move(item));
    }
    return preview;
}

namespace cmd {

Verdict canImportTps(const UserDb &db, int satRow, std::span<const TpRecord> recs)
{
    if (!satExists(db, satRow))
        return {Refusal::NoSatellite, "Satellite row " + std::to_string(satRow)
                                          + " does not exist."};
    // Relies on the count not exceeding kMaxTp; a negative difference would turn into a huge room.
    const std::size_t room = static_cast<std::size_t>(kMaxTp - db.counts.iNumTp);
    if (recs.size() > room)
        return {Refusal::TableFull, "The transponder table has room for "
                                        + plural(room, "more transponder", "more transponders")
                                        + " (at most 2500); the import has "
                                        + std::to_string(recs.size()) + "."};
    const uint16_t satIndex = db.sats[satRow].u16SatIndex;
    // Starts with the satellite's stored transponders and grows with each record accepted, so it
    // also catches two equal records within the batch.
    std::unordered_set<uint64_t> keys;
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        if (db.tps[r].u16SatIndex == satIndex)
            keys.insert(duplicateTpKey(db.tps[r]));
    }
    for (const TpRecord &rec : recs) {
        const std::string what = std::to_string(rec.u16Freq) + " MHz "
                                 + polarizationLetter(rec.u8Pol) + " "
                                 + std::to_string(rec.u16SymbolRate) + " kS/s";
        if (rec.u8Pol > 3)
            return {Refusal::BadValue, "The transponder at " + std::to_string(rec.u16Freq)
                                           + " MHz has no polarization the list knows."};
        // The batch goes to this satellite, whatever the records name.
        TpRecord onSat = rec;
        // Set before the key is made, so the record is compared under the satellite it will belong
        // to.
        onSat.u16SatIndex = satIndex;
        if (!keys.insert(duplicateTpKey(onSat)).second)
            return {Refusal::Duplicate, "The satellite already has the transponder " + what
                                            + "."};
    }
    return {};
}

Result importTps(UserDb &db, EditState &es, int satRow, const std::vector<TpRecord> &recs)
{
    Result result;
    // The whole batch is checked before the first write, so a refusal leaves db and es unchanged.
    // It also ensures that the rows appended below stay within kMaxTp. An empty batch for an
    // existing satellite succeeds without reporting a change.
    result.verdict = canImportTps(db, satRow, recs);
    if (!result.ok() || recs.empty())
        return result;

    // Each record takes the index that prepareNextTpId would give, then addTp's step past
    // it, as if the user had added them one by one.
    FreeTpIndexes indexes(db, es.u32NextTpId);
    const uint16_t satIndex = db.sats[satRow].u16SatIndex;
    for (const TpRecord &rec : recs) {
        const uint16_t index = indexes.take();
        TpRecord &row = db.tps[db.counts.iNumTp++];
        // The copy comes first, because the satellite and transponder indexes set next must
        // replace those the record brought along.
        row = rec;
        row.u16SatIndex = satIndex;
        row.u16TpIndex = index;
        row.u8Valid |= 1;
        // Only the first index is kept, so the change names the first transponder added.
        if (result.change.tpIndex < 0)
            result.change.tpIndex = index;
    }
    // Written back once after the loop, so the next addition continues behind the indexes handed
    // out here.
    es.u32NextTpId = indexes.next();
    result.change.tables = kTps;
    result.change.satRow = satRow;
    return result;
}

} // namespace cmd
