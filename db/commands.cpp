/*
 * Changes a channel list's satellites, transponders and programs in one pattern: check, write,
 * report. A read-only check returns a Verdict, a refusal goes back before the first write, and the
 * Change in the Result tells the caller what to refresh; deletePrograms and movePrograms leave the
 * checking to the operation they call. The functions share UserDb for the tables and counts, and
 * EditState for the list filter and next transponder index. A satellite's index is its row and a
 * program's key is its row after renumbering, while a transponder keeps its index wherever its row
 * goes, so each kind of move needs different follow-up work.
 */
#include "commands.h"

#include "filelimits.h"
#include "identity.h"
#include "operations.h"
#include "queries.h"
#include "tp_index.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <vector>

namespace cmd {

namespace {

Verdict refuse(Refusal r, std::string why)
{
    return Verdict{r, std::move(why)};
}

// The Change keeps its defaults, with no table bits and no record to select, so a caller that
// looks only at the change of a refused command finds nothing to refresh.
Result refused(Verdict v)
{
    Result res;
    res.verdict = std::move(v);
    return res;
}

std::string n(long v)
{
    return std::to_string(v);
}

// The count is capped at the table size, so a row that passes can index db.sats even if the stored
// count is larger than the table. Negative rows fail, which lets callers pass a raw selection such
// as -1.
bool satRowInUse(const UserDb &db, int row)
{
    return row >= 0 && row < std::min(db.counts.iNumNet, kMaxSat);
}

// Builds the refusal that the edit, delete and move checks share. The count is spelled out in
// three forms so that the sentence reads correctly for 0, 1 and more satellites.
Verdict noSatRow(const UserDb &db, int row)
{
    const int count = db.counts.iNumNet;
    const std::string have = count == 0 ? std::string("there are no satellites")
        : count == 1 ? std::string("there is 1 satellite")
                     : "there are " + n(count) + " satellites";
    return refuse(Refusal::NoSuchRecord,
                  "Satellite row " + n(row) + " does not exist (" + have + ").");
}

Verdict noTp(int tpIndex)
{
    return refuse(Refusal::NoSuchRecord, "No transponder has index " + n(tpIndex) + ".");
}

// The rules that new and edited transponders have in common. self is the index of the transponder
// being edited, whose stored row must not count as its own duplicate, or -1 for a new one. The
// satellite is checked first, so the duplicate search runs only for a satellite that exists.
Verdict checkTpRecord(const UserDb &db, const TpRecord &rec, int self)
{
    if (!satRowInUse(db, rec.u16SatIndex))
        return refuse(Refusal::NoSatellite, "The transponder names satellite row "
                                                + n(rec.u16SatIndex) + ", which does not exist.");
    const int dup = duplicateTpRow(db, rec, self);
    if (dup >= 0) {
        const TpRecord &t = db.tps[static_cast<std::size_t>(dup)];
        return refuse(Refusal::Duplicate,
                      "The satellite already has this transponder (" + n(rec.u16Freq) + " MHz, "
                          + n(rec.u16SymbolRate) + " kS/s, " + polarizationName(rec.u8Pol)
                          + ") as index " + n(t.u16TpIndex)
                          + ". Change the frequency, symbol rate or polarization.");
    }
    return {};
}

// Looks at the record alone: its type and its transponder. Room in the table and the limit per
// type depend on whether the program is added or edited, so the callers check those.
Verdict checkProgRecord(const UserDb &db, const ProgRecord &rec)
{
    if (rec.u8ProgType != kProgTypeTv && rec.u8ProgType != kProgTypeRadio)
        return refuse(Refusal::BadValue,
                      "A program must be a TV (1) or a radio (2) program, not type "
                          + n(rec.u8ProgType) + ".");
    if (findTpRow(db, rec.u16TpIndex) < 0)
        return refuse(Refusal::NoTransponder, "The program names transponder index "
                                                  + n(rec.u16TpIndex) + ", which does not exist.");
    return {};
}

// A program belongs to the satellite of its transponder.
void followTransponder(const UserDb &db, ProgRecord &rec)
{
    // Whatever satellite the caller put in the record is overwritten, which keeps the program's
    // copy in step with its transponder. If the transponder is not found the record stays as it
    // was; the commands here have already refused that case.
    const int tpRow = findTpRow(db, rec.u16TpIndex);
    if (tpRow >= 0)
        rec.u16SatIndex = db.tps[static_cast<std::size_t>(tpRow)].u16SatIndex;
}

bool anyKeyInUse(const UserDb &db, std::span<const uint32_t> keys)
{
    // One pass over the programs marks the keys in use, and each asked key is then a single lookup
    // instead of a search through the table. An empty key list gives false.
    std::bitset<0x10000> inUse;
    const int count = db.numProgs();
    for (int r = 0; r < count; ++r)
        inUse.set(db.progs[static_cast<std::size_t>(r)].u16ProgIndex);
    // The range test must come first: std::bitset::test throws for a position outside the set, and
    // a 32-bit key can be larger than 0xffff.
    return std::any_of(keys.begin(), keys.end(),
                       [&](uint32_t k) { return k <= 0xffff && inUse.test(k); });
}

// Turns the outcome of a program move into a verdict, both for the check and for the move itself,
// so the user reads the same sentence from either. With 3 programs selected and a maxTarget of 8
// it says that the 3 selected programs fit from row 1 to row 8.
Verdict moveVerdict(const MoveProgResult &r)
{
    switch (r.error) {
    case MoveProgError::None:
        return {};
    case MoveProgError::NotInView:
        return refuse(Refusal::NotInView, "Some of the selected programs are not in this list.");
    case MoveProgError::OutOfRange:
        break;
    }
    const std::string what = r.selected == 1
        ? std::string("The selected program fits")
        : "The " + n(r.selected) + " selected programs fit";
    return refuse(Refusal::OutOfRange,
                  what + " from row 1 to row " + n(r.maxTarget) + " of this list.");
}

} // namespace

// ---- satellites -------------------------------------------------------------------------

Verdict canAddSat(const UserDb &db)
{
    if (db.counts.iNumNet >= kMaxSat)
        return refuse(Refusal::TableFull, "The satellite table is full: a channel list holds "
                                          "at most " + n(kMaxSat) + " satellites. Delete a "
                                          "satellite before adding another.");
    return {};
}

Result addSat(UserDb &db, EditState &, const SatRecord &rec)
{
    Verdict v = canAddSat(db);
    if (!v)
        return refused(std::move(v));
    // New satellites always go to the end; a satellite's index is its row.
    const int row = db.counts.iNumNet;
    SatRecord stored = rec;
    // The caller's index is replaced by the row: with 5 satellites stored, the new one goes to row
    // 5 and gets index 5.
    stored.u16SatIndex = static_cast<uint16_t>(row);
    db.sats[static_cast<std::size_t>(row)] = stored;
    db.counts.iNumNet = row + 1;
    Result res;
    res.change.tables = kSats;
    res.change.satRow = row;
    return res;
}

Verdict canEditSat(const UserDb &db, int row)
{
    return satRowInUse(db, row) ? Verdict{} : noSatRow(db, row);
}

Result editSat(UserDb &db, EditState &, int row, const SatRecord &rec)
{
    Verdict v = canEditSat(db, row);
    if (!v)
        return refused(std::move(v));
    SatRecord stored = rec;
    // The references of its transponders rely on the index being the row.
    stored.u16SatIndex = static_cast<uint16_t>(row);
    db.sats[static_cast<std::size_t>(row)] = stored;
    Result res;
    res.change.tables = kSats;
    res.change.satRow = row;
    return res;
}

Verdict canDeleteSat(const UserDb &db, int row)
{
    return satRowInUse(db, row) ? Verdict{} : noSatRow(db, row);
}

Result deleteSatellite(UserDb &db, EditState &es, int row)
{
    Verdict v = canDeleteSat(db, row);
    if (!v)
        return refused(std::move(v));
    const uint32_t satId = static_cast<uint32_t>(row);
    Result res;

    // A filter on the satellite, or on one of its transponders, names nothing any more; a
    // later satellite moves up one row. Decided before the tables change, stored after.
    bool filterGone = false;
    // The filtered transponder has to be looked up while it is still in the table, because after
    // the deletion its satellite could no longer be found.
    if (es.u32FilterTpId != kFilterAll) {
        const int tpRow = findTpRow(db, static_cast<int>(es.u32FilterTpId));
        filterGone = tpRow >= 0 && db.tps[static_cast<std::size_t>(tpRow)].u16SatIndex == satId;
    }
    uint32_t filterSat = es.u32FilterSatId;
    if (filterSat != kFilterAll) {
        // When row 2 is deleted, a filter on satellite 2 is gone, one on 5 becomes 4 and one on 1
        // stays. If the transponder test above already set filterGone, the shifted value is not
        // used.
        if (filterSat == satId)
            filterGone = true;
        else if (filterSat > satId)
            --filterSat;
    }
    deleteSat(db, row);
    // Removing programs leaves gaps in the keys; keys name rows.
    renumberPrograms(db);
    if (filterGone) {
        // Both halves of the filter are cleared together, so that neither a satellite nor a
        // transponder filter outlives the record it pointed to.
        es.u32FilterSatId = kFilterAll;
        es.u32FilterTpId = kFilterAll;
        res.change.filterChanged = true;
        res.change.filterReset = true;
    } else if (filterSat != es.u32FilterSatId) {
        es.u32FilterSatId = filterSat;
        res.change.filterChanged = true;
    }
    res.change.tables = kSats | kTps | kProgs;
    return res;
}

// A missing source is NoSuchRecord and a missing target is OutOfRange, though both use the same
// sentence. A caller can therefore tell a bad selection from a bad destination.
Verdict canMoveSat(const UserDb &db, int from, int to)
{
    if (!satRowInUse(db, from))
        return noSatRow(db, from);
    if (!satRowInUse(db, to))
        return refuse(Refusal::OutOfRange, noSatRow(db, to).why);
    if (from == to)
        return refuse(Refusal::SamePlace, "The satellite is already at row " + n(to) + ".");
    return {};
}

Result moveSatellite(UserDb &db, EditState &es, int from, int to)
{
    Verdict v = canMoveSat(db, from, to);
    if (!v)
        return refused(std::move(v));
    // A false return ends the command before the keys, the filter or the change are touched.
    if (!moveSat(db, from, to))
        return refused(refuse(Refusal::NoSuchRecord,
                              "The satellite move could not get its working memory."));
    // The sort by satellite reorders the programs; keys name rows.
    renumberPrograms(db);

    Result res;
    // The list filter follows the satellite it named to its new row.
    const uint32_t f = es.u32FilterSatId;
    // A filter that is "all", or that names no satellite in use, is left alone. For a move from 1
    // to 4, a filter on 1 becomes 4, and 2, 3 and 4 become 1, 2 and 3. For a move from 4 to 1, a
    // filter on 4 becomes 1, and 1, 2 and 3 become 2, 3 and 4.
    if (f != kFilterAll && f < static_cast<uint32_t>(db.counts.iNumNet)) {
        const int s = static_cast<int>(f);
        int row = s;
        if (s == from)
            row = to;
        else if (from < to && s > from && s <= to)
            row = s - 1;
        else if (to < from && s >= to && s < from)
            row = s + 1;
        if (row != s) {
            es.u32FilterSatId = static_cast<uint32_t>(row);
            res.change.filterChanged = true;
        }
    }
    res.change.tables = kSats | kTps | kProgs;
    res.change.satRow = to;
    res.change.focusRecord = true;
    return res;
}

// ---- transponders -----------------------------------------------------------------------

uint32_t prepareNextTpId(const UserDb &db, EditState &es)
{
    // The index is chosen but not reserved: calling this again without a change to the table gives
    // the same number. It is taken only when addTp stores a record with it.
    es.u32NextTpId = FreeTpIndexes(db, es.u32NextTpId).choose();
    return es.u32NextTpId;
}

// Takes a snapshot of the indexes in use, so several can be handed out by take() without reading
// the table again. m_any tells an empty table apart from one whose highest index is 0; both leave
// m_max at 0.
FreeTpIndexes::FreeTpIndexes(const UserDb &db, uint32_t next) : m_next(next)
{
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        const uint32_t x = db.tps[static_cast<std::size_t>(r)].u16TpIndex;
        m_used.set(x);
        m_max = std::max(m_max, x);
        m_any = true;
    }
}

// Tries the suggested index, then one above the highest, then the lowest gap. With 0 to 9 in use
// and a suggestion of 70000 the result is 10; with 65535 in use and a suggestion that is taken,
// the scan from 0 decides. Nothing is marked as used, so repeated calls agree.
uint32_t FreeTpIndexes::choose()
{
    // Indexes are 16 bits and name one transponder each; after many adds and deletes the
    // next index could run past 16 bits or (wrapped) meet one in use.
    if (m_next <= 0xffff && !m_used.test(m_next))
        return m_next;
    if (!m_any || m_max < 0xffff) {
        m_next = m_any ? m_max + 1 : 0;
        return m_next;
    }
    uint32_t x = 0;
    // The scan has no other stop, so it relies on at least one index being unused.
    while (m_used.test(x))
        ++x;
    m_next = x;
    return x;
}

// Chooses an index and marks it used, so the next call gives a different one. After 65535, m_next
// becomes 65536, which choose() recognises as out of range and replaces.
uint16_t FreeTpIndexes::take()
{
    const uint32_t x = choose();
    m_used.set(x);
    m_max = std::max(m_max, x);
    m_any = true;
    m_next = x + 1;
    return static_cast<uint16_t>(x);
}

Verdict canAddTp(const UserDb &db)
{
    if (db.counts.iNumTp >= kMaxTp)
        return refuse(Refusal::TableFull, "The transponder table is full: a channel list holds "
                                          "at most " + n(kMaxTp) + " transponders. Delete a "
                                          "transponder before adding another.");
    if (db.counts.iNumNet <= 0)
        return refuse(Refusal::NoSatellite,
                      "There is no satellite to hold a transponder. Add a satellite first.");
    return {};
}

// The index is checked here, and not in checkTpRecord, because only a new transponder brings its
// own; an edited one keeps the index it has.
Verdict canStoreNewTp(const UserDb &db, const TpRecord &rec)
{
    Verdict v = canAddTp(db);
    if (!v)
        return v;
    if (findTpRow(db, rec.u16TpIndex) >= 0)
        return refuse(Refusal::BadValue, "Index " + n(rec.u16TpIndex)
                                             + " already belongs to another transponder.");
    return checkTpRecord(db, rec, -1);
}

Result addTp(UserDb &db, EditState &es, const TpRecord &rec)
{
    Verdict v = canStoreNewTp(db, rec);
    if (!v)
        return refused(std::move(v));
    // The first free row is the one at the current count, so the record is written there before
    // the count goes up.
    db.tps[static_cast<std::size_t>(db.counts.iNumTp)] = rec;
    ++db.counts.iNumTp;
    // Widened before adding, so index 65535 gives 65536 instead of wrapping to 0. prepareNextTpId
    // turns such a value into a free index.
    es.u32NextTpId = static_cast<uint32_t>(rec.u16TpIndex) + 1;
    Result res;
    res.change.tables = kTps;
    res.change.satRow = rec.u16SatIndex;
    res.change.tpIndex = rec.u16TpIndex;
    return res;
}

Verdict canEditTp(const UserDb &db, int tpIndex)
{
    // The range test protects the callers that later narrow tpIndex to 16 bits: 65536 would become
    // 0 there and name another transponder.
    if (tpIndex < 0 || tpIndex > 0xffff || findTpRow(db, tpIndex) < 0)
        return noTp(tpIndex);
    return {};
}

Verdict canStoreEditedTp(const UserDb &db, int tpIndex, const TpRecord &rec)
{
    Verdict v = canEditTp(db, tpIndex);
    if (!v)
        return v;
    TpRecord stored = rec;
    // The index in rec is ignored in favour of tpIndex, so the check sees the record exactly as
    // editTp will store it.
    stored.u16TpIndex = static_cast<uint16_t>(tpIndex);
    return checkTpRecord(db, stored, tpIndex);
}

Result editTp(UserDb &db, EditState &, int tpIndex, const TpRecord &rec)
{
    Verdict v = canStoreEditedTp(db, tpIndex, rec);
    if (!v)
        return refused(std::move(v));
    const int row = findTpRow(db, tpIndex);
    // Read before replaceTp overwrites the row, since the old satellite is what shows whether the
    // programs have to follow.
    const uint16_t oldSat = db.tps[static_cast<std::size_t>(row)].u16SatIndex;
    TpRecord stored = rec;
    // The index names the transponder: its programs refer to it.
    stored.u16TpIndex = static_cast<uint16_t>(tpIndex);
    replaceTp(db, tpIndex, stored);
    Result res;
    res.change.tables = kTps;
    if (stored.u16SatIndex != oldSat) {
        // The programs of the transponder belong to its satellite.
        const int count = db.numProgs();
        // The whole table is searched, so the transponder's programs need not stand together. They
        // keep their rows, which is why their keys need no renumbering.
        for (int r = 0; r < count; ++r) {
            ProgRecord &p = db.progs[static_cast<std::size_t>(r)];
            if (p.u16TpIndex == tpIndex)
                p.u16SatIndex = stored.u16SatIndex;
        }
        res.change.tables |= kProgs;
        res.change.focusRecord = true;
    }
    res.change.satRow = stored.u16SatIndex;
    res.change.tpIndex = tpIndex;
    return res;
}

Verdict canDeleteTp(const UserDb &db, int tpIndex)
{
    return canEditTp(db, tpIndex);
}

Result deleteTransponder(UserDb &db, EditState &es, int tpIndex)
{
    Verdict v = canDeleteTp(db, tpIndex);
    if (!v)
        return refused(std::move(v));
    // The satellite is noted while the transponder still exists, so that the view can select it
    // once the transponder is gone.
    const int sat = db.tps[static_cast<std::size_t>(findTpRow(db, tpIndex))].u16SatIndex;
    deleteTp(db, tpIndex);
    renumberPrograms(db);
    Result res;
    res.change.tables = kTps | kProgs;
    res.change.satRow = sat;
    // Only a filter on this very transponder is reset. A filter on its satellite still names a
    // record that exists and stays.
    if (es.u32FilterTpId == static_cast<uint32_t>(tpIndex)) {
        es.u32FilterSatId = kFilterAll;
        es.u32FilterTpId = kFilterAll;
        res.change.filterChanged = true;
        res.change.filterReset = true;
    }
    return res;
}

// Both indexes must name transponders, but they may belong to different satellites; this check
// does not compare them.
Verdict canMoveTp(const UserDb &db, int tpIndex, int targetTpIndex)
{
    Verdict v = canEditTp(db, tpIndex);
    if (!v)
        return v;
    v = canEditTp(db, targetTpIndex);
    if (!v)
        return v;
    if (tpIndex == targetTpIndex)
        return refuse(Refusal::SamePlace, "The transponder is already at that place.");
    return {};
}

Result moveTransponder(UserDb &db, EditState &, int tpIndex, int targetTpIndex)
{
    Verdict v = canMoveTp(db, tpIndex, targetTpIndex);
    if (!v)
        return refused(std::move(v));
    moveTp(db, tpIndex, targetTpIndex);
    Result res;
    res.change.tables = kTps;
    res.change.tpIndex = tpIndex;
    // The row is looked up again because the move changed it. Programs refer to the index, not the
    // row, so neither they nor their keys change.
    res.change.satRow = db.tps[static_cast<std::size_t>(findTpRow(db, tpIndex))].u16SatIndex;
    res.change.focusRecord = true;
    return res;
}

namespace {

// The table rows of a move to a place under the transponder's own satellite: from, to.
struct TpRowMove
{
    // from and to are meant for use only when this is ok; in a refusal to can still be -1 or equal
    // to from.
    Verdict verdict;
    int from = -1;
    int to = -1;
};

TpRowMove tpRowMove(const UserDb &db, int tpIndex, int pos)
{
    TpRowMove m;
    m.verdict = canEditTp(db, tpIndex);
    if (!m.verdict)
        return m;
    m.from = findTpRow(db, tpIndex);
    const uint16_t sat = db.tps[static_cast<std::size_t>(m.from)].u16SatIndex;
    // Counts the transponders of this satellite in table order and passes over the others. If rows
    // 0 to 3 belong to satellites 0, 1, 0 and 0, place 1 under satellite 0 is row 2. For a pos
    // past the end all of them have been counted, so seen - 1 is the last place.
    int seen = 0;
    for (int r = 0; r < db.counts.iNumTp && pos >= 0; ++r) {
        if (db.tps[static_cast<std::size_t>(r)].u16SatIndex != sat)
            continue;
        if (seen++ == pos) {
            m.to = r;
            break;
        }
    }
    if (m.to < 0)
        m.verdict = refuse(Refusal::OutOfRange, "The places under the transponder's satellite "
                                                "go from 0 to " + n(seen - 1) + ".");
    else if (m.to == m.from)
        m.verdict = refuse(Refusal::SamePlace, "The transponder is already at that place.");
    return m;
}

} // namespace

Verdict canMoveTpToPosition(const UserDb &db, int tpIndex, int pos)
{
    return tpRowMove(db, tpIndex, pos).verdict;
}

Result moveTransponderToPosition(UserDb &db, EditState &, int tpIndex, int pos)
{
    TpRowMove m = tpRowMove(db, tpIndex, pos);
    if (!m.verdict)
        return refused(std::move(m.verdict));
    // The row of the transponder now at that place is where the moved one goes: the rows
    // between shift by one towards its old row, as moveTransponder does.
    const auto at = [&db](int i) { return db.tps.begin() + i; };
    // With A B C D, moving row 0 to row 2 gives B C A D, and moving row 2 to row 0 gives C A B D.
    // Rows of other satellites in between shift too, but keep their order among themselves, so
    // places under those satellites do not change.
    if (m.from < m.to)
        std::rotate(at(m.from), at(m.from + 1), at(m.to + 1));
    else
        std::rotate(at(m.to), at(m.from), at(m.from + 1));
    Result res;
    res.change.tables = kTps;
    res.change.tpIndex = tpIndex;
    res.change.satRow = db.tps[static_cast<std::size_t>(m.to)].u16SatIndex;
    res.change.focusRecord = true;
    return res;
}

// The reverse of tpPosition: a position found there leads back to the same transponder here, as
// long as the table has not changed in between.
int tpIndexAtPosition(const UserDb &db, int sat, int pos)
{
    if (pos < 0)
        return -1;
    int seen = 0;
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        const TpRecord &t = db.tps[static_cast<std::size_t>(r)];
        if (t.u16SatIndex != sat)
            continue;
        if (seen++ == pos)
            return t.u16TpIndex;
    }
    return -1;
}

// The position is the number of earlier rows with the same satellite, so the first transponder of
// a satellite is at 0 even when it stands far down the table.
int tpPosition(const UserDb &db, int tpIndex)
{
    const int row = findTpRow(db, tpIndex);
    if (row < 0)
        return -1;
    const uint16_t sat = db.tps[static_cast<std::size_t>(row)].u16SatIndex;
    int pos = 0;
    for (int r = 0; r < row; ++r)
        pos += db.tps[static_cast<std::size_t>(r)].u16SatIndex == sat ? 1 : 0;
    return pos;
}

// The valid positions under the satellite run from 0 to this count less one. A satellite row that
// no transponder names gives 0.
int satTpCount(const UserDb &db, int sat)
{
    int count = 0;
    for (int r = 0; r < db.counts.iNumTp; ++r)
        count += db.tps[static_cast<std::size_t>(r)].u16SatIndex == sat ? 1 : 0;
    return count;
}

// ---- programs ---------------------------------------------------------------------------

Verdict canAddProgram(const UserDb &db)
{
    if (db.numProgs() >= kMaxProg)
        return refuse(Refusal::TableFull,
                      "The program table is full: a channel list holds at most " + n(kMaxProg)
                          + " programs, TV and radio together. Delete a program before adding "
                            "another.");
    if (db.counts.iNumTp <= 0)
        return refuse(Refusal::NoTransponder,
                      "There is no transponder to hold a program. Add a transponder first.");
    return {};
}

Verdict checkProgTypeLimit(const DbCounts &counts, uint8_t oldType, uint8_t newType)
{
    // A file announces its TV and radio programs in two counts, and a header beyond the
    // limits is refused when the file is opened again.
    const TypeLimit limit = typeLimitOnStore(counts, newType, oldType);
    if (limit == TypeLimit::None)
        return {};
    const bool tv = limit == TypeLimit::Tv;
    const std::string type = tv ? "TV" : "radio";
    const std::string other = tv ? "radio" : "TV";
    const int count = tv ? counts.iNumTvProg : counts.iNumRadioProg;
    // The advice depends on the command: a new program can be given the other type, while an
    // edited one can keep the type it has. If radio is changed to TV at the TV limit, the user is
    // told to leave it a radio program.
    const std::string fix = oldType == kNoProgType
        ? "Make the new program a " + other + " program"
        : "Leave this program a " + other + " program";
    return refuse(Refusal::TypeLimit, "A channel list file holds at most "
                                          + n(typeLimitMax(limit)) + " " + type
                                          + " programs, and this list has " + n(count) + ". "
                                          + fix + ", or delete a " + type + " program first.");
}

// Each check runs only if the one before passed, so the first refusal is the one reported. The old
// type 0 means that no program of either type is being replaced.
Verdict canStoreNewProgram(const UserDb &db, const ProgRecord &rec)
{
    Verdict v = canAddProgram(db);
    if (v)
        v = checkProgRecord(db, rec);
    if (v)
        v = checkProgTypeLimit(db.counts, 0, rec.u8ProgType);
    return v;
}

Result addProgram(UserDb &db, EditState &, const ProgRecord &rec)
{
    Verdict v = canStoreNewProgram(db, rec);
    if (!v)
        return refused(std::move(v));
    ProgRecord stored = rec;
    followTransponder(db, stored);
    // Taken before the append, when the count is still the row the new program will get. The same
    // number is reported as its key.
    const int row = db.numProgs();
    appendProgram(db, stored, static_cast<unsigned>(row));
    Result res;
    res.change.tables = kProgs;
    res.change.progKeys.push_back(static_cast<uint32_t>(row));
    return res;
}

Verdict canEditProgram(const UserDb &db, uint32_t key)
{
    if (findProgRow(db, key) < 0)
        return refuse(Refusal::NoSuchRecord, "No program has key " + n(key) + ".");
    return {};
}

Verdict canStoreEditedProgram(const UserDb &db, uint32_t key, const ProgRecord &rec)
{
    Verdict v = canEditProgram(db, key);
    if (v)
        v = checkProgRecord(db, rec);
    if (!v)
        return v;
    // The stored type is needed to tell a change between TV and radio from an edit that keeps the
    // type. The lookup cannot fail here, because canEditProgram has already found the key.
    const ProgRecord &stored = db.progs[static_cast<std::size_t>(findProgRow(db, key))];
    return checkProgTypeLimit(db.counts, stored.u8ProgType, rec.u8ProgType);
}

Result editProgram(UserDb &db, EditState &, uint32_t key, const ProgRecord &rec)
{
    Verdict v = canStoreEditedProgram(db, key, rec);
    if (!v)
        return refused(std::move(v));
    const int row = findProgRow(db, key);

    ProgRecord stored = rec;
    markProgramEdited(stored);
    followTransponder(db, stored);
    // The counts say how many rows of each type the table holds, and the file header
    // carries them: a program that changed between TV and radio changes count.
    ProgRecord &slot = db.progs[static_cast<std::size_t>(row)];
    // The old type must be compared before the slot is overwritten. Changing TV to radio with
    // counts of 10 and 4 leaves 9 and 5; the total stays the same, as no row is added or removed.
    if (slot.u8ProgType == kProgTypeTv && stored.u8ProgType == kProgTypeRadio) {
        --db.counts.iNumTvProg;
        ++db.counts.iNumRadioProg;
    } else if (slot.u8ProgType == kProgTypeRadio && stored.u8ProgType == kProgTypeTv) {
        --db.counts.iNumRadioProg;
        ++db.counts.iNumTvProg;
    }
    slot = stored;
    renumberPrograms(db);
    Result res;
    res.change.tables = kProgs;
    // Renumbering makes the key equal to the row, so the row is reported even if the caller's key
    // was a different number.
    res.change.progKeys.push_back(static_cast<uint32_t>(row));
    return res;
}

Verdict canDeletePrograms(const UserDb &db, std::span<const uint32_t> keys)
{
    if (!anyKeyInUse(db, keys))
        return refuse(Refusal::NoSuchRecord, "No selected key names a program.");
    return {};
}

Result deletePrograms(UserDb &db, EditState &, std::span<const uint32_t> keys)
{
    Result res;
    // Keys that name nothing are skipped; with none left there is nothing to change, and
    // that is no failure for a script's op.
    if (deleteSelectedPrograms(db, keys) > 0)
        res.change.tables = kProgs;
    return res;
}

// Says only whether there is anything to move, as for a deletion. Whether the programs are in the
// view and fit at a target is left to canMoveProgramsTo.
Verdict canMovePrograms(const UserDb &db, const EditState &, std::span<const uint32_t> keys)
{
    return canDeletePrograms(db, keys);
}

Verdict canMoveProgramsTo(const UserDb &db, const EditState &es,
                          std::span<const uint32_t> keys, uint32_t moveTo)
{
    // The same rules as the move itself, answered without reordering anything: each key
    // names the first program carrying it and counts once, keys that name nothing are
    // skipped, an empty selection moves nothing.
    const int count = db.numProgs();
    std::vector<int32_t> firstRow(0x10000, -1);
    // Going from the last row to the first lets the lowest row win when a key occurs twice: if
    // rows 3 and 8 both carry key 5, 8 is written first and then replaced by 3.
    for (int r = count - 1; r >= 0; --r)
        firstRow[db.progs[static_cast<std::size_t>(r)].u16ProgIndex] = r;
    std::bitset<0x10000> seen;
    int selected = 0;
    bool outside = false;
    const ProgView view(db, es);
    for (const uint32_t k : keys) {
        if (k > 0xffff || firstRow[k] < 0 || seen.test(k))
            continue;
        seen.set(k);
        ++selected;
        outside = outside || !view.contains(db.progs[static_cast<std::size_t>(firstRow[k])]);
    }
    if (selected == 0)
        return {};
    MoveProgResult r;
    r.viewRows = countViewPrograms(db, es);
    r.selected = selected;
    // The last start row at which the whole block still fits: with 10 rows in view and 3 selected
    // it is 8, and the block then fills rows 8, 9 and 10.
    r.maxTarget = r.viewRows - selected + 1;
    // This test has to come before the range test. Once every selected program is known to be in
    // the view, selected cannot exceed viewRows, so maxTarget is at least 1 and its cast to
    // unsigned cannot turn a negative number into a huge limit.
    if (outside)
        r.error = MoveProgError::NotInView;
    else if (moveTo < 1 || moveTo > static_cast<uint32_t>(r.maxTarget))
        r.error = MoveProgError::OutOfRange;
    return moveVerdict(r);
}

Result movePrograms(UserDb &db, EditState &es, std::span<const uint32_t> keys,
                    uint32_t moveTo)
{
    const MoveProgResult r = moveSelectedPrograms(db, es, keys, moveTo);
    if (!r.ok())
        return refused(moveVerdict(r));
    Result res;
    // An empty selection is a success with no table bits set, so the caller has nothing to
    // refresh.
    if (r.selected == 0)
        return res;
    res.change.tables = kProgs;
    // The block now fills rows moveTo.. of the view, in selection order.
    const int count = db.numProgs();
    const ProgView view(db, es);
    int viewRow = 0;
    // Walks the view in table order and stops once the whole block is collected. With moveTo 4 and
    // 2 programs selected, the table rows behind view rows 4 and 5 are reported. They serve as
    // keys because a program's key is its row once the list is renumbered.
    for (int row = 0; row < count && static_cast<int>(res.change.progKeys.size()) < r.selected;
         ++row) {
        if (!view.contains(db.progs[static_cast<std::size_t>(row)]))
            continue;
        if (++viewRow >= static_cast<int>(moveTo))
            res.change.progKeys.push_back(static_cast<uint32_t>(row));
    }
    return res;
}

} // namespace cmd
