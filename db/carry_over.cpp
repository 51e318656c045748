/*
 * Carries the order, names and deletions of an old program list over to a fresh one. pairPrograms
 * matches the programs of two lists one to one; planCarryOver runs it on fresh against old and,
 * when there is a base list, on fresh against base and base against old, then sorts the fresh rows
 * into a new order and a set to delete. The plan only describes the change: carryOver applies it
 * once canCarryOver has checked it against the table. A plan speaks in row numbers of the fresh
 * list, so it fits only the table it was made on.
 */
#include "carry_over.h"

#include "identity.h"
#include "operations.h"
#include "queries.h"
#include "sat_identity.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// Rows of any other type get no key in keysOf and are left out of the name pass, so pairPrograms
// never pairs them.
bool tvOrRadio(const ProgRecord &p)
{
    return p.u8ProgType == kProgTypeTv || p.u8ProgType == kProgTypeRadio;
}

// Hashes the raw bytes of the rows in use, so a changed name, flag or row order shows as well as a
// changed count. std::hash is only consistent within one run of the program, so the value must not
// be stored or compared across runs.
uint64_t tableHash(const UserDb &db)
{
    const auto *bytes = reinterpret_cast<const char *>(db.progs.data());
    const std::size_t size = sizeof(ProgRecord) * static_cast<std::size_t>(db.numProgs());
    return std::hash<std::string_view>{}(std::string_view(bytes, size))
           ^ static_cast<uint64_t>(db.numProgs());
}

// No real key can equal this: the id key fills 48 bits and the transponder key 49, so the top bits
// of both stay clear.
constexpr uint64_t kNoKey = UINT64_MAX;

// What a program is known by in one list.
struct ProgKeys
{
    std::vector<uint64_t> ids;     // ONID/TSID/SID, kNoKey where the program has neither id
    std::vector<uint64_t> tp;      // satellite (position and band), polarization, MHz,
                                   // SID; kNoKey without a tp
};

// From the low end: 16 bits of service id, 16 of MHz, 2 of polarization from bit 32, position +
// 1800 from bit 36, and the band at bit 48. The position has 12 bits, so it must lie between -1800
// and 2295 to stay clear of its neighbours; 192 is stored as 1992. pairPrograms swaps the MHz bits
// in place, so the layout must change in both functions together.
uint64_t tpServiceKey(const SatIdentity &sat, uint8_t pol, uint32_t mhz, uint16_t sid)
{
    return (uint64_t(sat.band == Band::C) << 48) | (uint64_t(sat.position + 1800) << 36)
           | (uint64_t(pol & 3) << 32) | (uint64_t(mhz) << 16) | sid;
}

// Both vectors run parallel to the program rows, and a row that gets no key keeps kNoKey.
ProgKeys keysOf(const UserDb &db)
{
    // A transponder's place by its index: satellite, polarization and frequency.
    struct Place
    {
        SatIdentity sat;
        uint8_t pol;
        uint16_t mhz;
    };
    const SatIdentities sats(db);
    std::unordered_map<uint16_t, Place> places;
    places.reserve(static_cast<std::size_t>(db.counts.iNumTp) * 2);
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        const TpRecord &t = db.tps[r];
        // A transponder with no valid satellite, or a polarization that does not fit the key's two
        // bits, is left out, and its programs get no transponder key. If two records share an
        // index, emplace keeps the first.
        if (t.u16SatIndex < db.counts.iNumNet && t.u8Pol < 4)
            places.emplace(t.u16TpIndex, Place{sats.of(t.u16SatIndex), t.u8Pol, t.u16Freq});
    }
    ProgKeys k;
    const std::size_t n = static_cast<std::size_t>(db.numProgs());
    k.ids.assign(n, kNoKey);
    k.tp.assign(n, kNoKey);
    for (std::size_t r = 0; r < n; ++r) {
        const ProgRecord &p = db.progs[r];
        if (!tvOrRadio(p))
            continue;
        // One nonzero id is enough. With both zero the key would be the service id alone, which
        // unrelated programs can share.
        if (p.u16TsId || p.u16OrigNetId)
            k.ids[r] = (uint64_t{p.u16OrigNetId} << 32) | (uint64_t{p.u16TsId} << 16)
                       | p.u16ServiceId;
        const auto place = places.find(p.u16TpIndex);
        if (place != places.end())
            k.tp[r] = tpServiceKey(place->second.sat, place->second.pol, place->second.mhz,
                                   p.u16ServiceId);
    }
    return k;
}

// Rows of the other list by a key, each list taken from the front as rows pair up.
template<typename Key>
class Queue
{
public:
    // Rows must be added in ascending order for duplicates to pair in table order, as the loops in
    // pairPrograms do.
    void add(const Key &key, int row) { m_rows[key].rows.push_back(row); }
    // The first row under key that is still free, taken; -1 when none.
    int take(const Key &key, const std::vector<int> &paired)
    {
        // next only moves forward, so a row is handed out at most once and repeated calls do not
        // rescan the front. With rows 4 and 9 under a key, the calls give 4, then 9, then -1. This
        // relies on a pairing never being undone.
        const auto it = m_rows.find(key);
        if (it == m_rows.end())
            return -1;
        Entry &e = it->second;
        while (e.next < e.rows.size()) {
            const int row = e.rows[e.next++];
            if (paired[static_cast<std::size_t>(row)] < 0)
                return row;
        }
        return -1;
    }
    void reserve(std::size_t n) { m_rows.reserve(n); }

private:
    struct Entry
    {
        std::vector<int> rows;
        std::size_t next = 0;
    };
    std::unordered_map<Key, Entry> m_rows;
};

// Sets both directions together, which keeps toOther and fromOther inverse to each other. The
// caller must have made sure that both rows are still free.
void link(ProgramPairing &p, int a, int b, CarryMatch how)
{
    p.toOther[static_cast<std::size_t>(a)] = b;
    p.fromOther[static_cast<std::size_t>(b)] = a;
    p.how[static_cast<std::size_t>(a)] = how;
}

} // namespace

// Three passes from the strongest evidence to the weakest: ids, then transponder and service id,
// then name. Each takes only rows the earlier ones left free, so a name can never override a match
// by ids. Swapping the passes would change which programs pair.
ProgramPairing pairPrograms(const UserDb &a, const UserDb &b)
{
    const std::size_t na = static_cast<std::size_t>(a.numProgs());
    const std::size_t nb = static_cast<std::size_t>(b.numProgs());
    ProgramPairing p;
    p.toOther.assign(na, -1);
    p.how.assign(na, CarryMatch::None);
    p.fromOther.assign(nb, -1);
    const ProgKeys ka = keysOf(a);
    const ProgKeys kb = keysOf(b);

    {
        Queue<uint64_t> byIds;
        byIds.reserve(nb);
        for (std::size_t r = 0; r < nb; ++r)
            if (kb.ids[r] != kNoKey)
                byIds.add(kb.ids[r], static_cast<int>(r));
        for (std::size_t r = 0; r < na; ++r) {
            if (ka.ids[r] == kNoKey)
                continue;
            const int other = byIds.take(ka.ids[r], p.fromOther);
            if (other >= 0)
                link(p, static_cast<int>(r), other, CarryMatch::ByIds);
        }
    }
    {
        Queue<uint64_t> byTp;
        byTp.reserve(nb);
        for (std::size_t r = 0; r < nb; ++r)
            if (kb.tp[r] != kNoKey && p.fromOther[r] < 0)
                byTp.add(kb.tp[r], static_cast<int>(r));
        // The same frequency first, then the nearest within the same-transponder distance
        // (whole MHz, as the records hold them).
        static constexpr int kSteps[] = {0, -1, 1, -2, 2};
        static_assert(kSameTpToleranceMHz == 2, "the steps cover the same-transponder window");
        // Each row of a tries all its steps before the next row gets a turn. For a program at
        // 11778 MHz the probes are 11778, 11777, 11779, 11776 and 11780, so at equal distance the
        // lower frequency wins.
        for (std::size_t r = 0; r < na; ++r) {
            if (ka.tp[r] == kNoKey || p.toOther[r] >= 0)
                continue;
            const uint64_t key = ka.tp[r];
            const int mhz = static_cast<int>((key >> 16) & 0xffff);
            for (const int step : kSteps) {
                // Outside 16 bits the shifted value would spill into the polarization and position
                // bits and probe for a different transponder.
                if (mhz + step < 0 || mhz + step > 0xffff)
                    continue;
                const uint64_t probe = (key & ~(uint64_t{0xffff} << 16))
                                       | (uint64_t(mhz + step) << 16);
                const int other = byTp.take(probe, p.fromOther);
                if (other >= 0) {
                    link(p, static_cast<int>(r), other, CarryMatch::ByTpService);
                    break;
                }
            }
        }
    }
    {
        // The keys are views, not copies, so the name text in b's records must stay unchanged
        // while the queue lives.
        Queue<std::string_view> byName;
        byName.reserve(nb);
        for (std::size_t r = 0; r < nb; ++r) {
            const std::string_view name = fieldText(b.progs[r].acName);
            if (p.fromOther[r] < 0 && tvOrRadio(b.progs[r]) && !name.empty())
                byName.add(name, static_cast<int>(r));
        }
        for (std::size_t r = 0; r < na; ++r) {
            const std::string_view name = fieldText(a.progs[r].acName);
            if (p.toOther[r] >= 0 || !tvOrRadio(a.progs[r]) || name.empty())
                continue;
            const int other = byName.take(name, p.fromOther);
            if (other >= 0)
                link(p, static_cast<int>(r), other, CarryMatch::ByName);
        }
    }
    return p;
}

// An order that maps every row to itself, with no names and no deletions, is a plan with nothing
// to do; carryOver then leaves the table alone.
bool CarryPlan::changesAnything() const
{
    if (!names.empty() || !deletedRows.empty())
        return true;
    for (std::size_t r = 0; r < order.size(); ++r)
        if (order[r] != r)
            return true;
    return false;
}

// Every fresh row ends up in exactly one group: matched, new, deleted or of another type. All but
// the deleted go into order, so the sizes of order and deletedRows add up to the row count, which
// canCarryOver demands.
CarryPlan planCarryOver(const UserDb &fresh, const UserDb &old, const UserDb *base,
                        CarryPlacement placement)
{
    CarryPlan plan;
    const int n = fresh.numProgs();
    plan.numProgs = n;
    plan.tableHash = tableHash(fresh);

    const ProgramPairing withOld = pairPrograms(fresh, old);
    std::vector<bool> deleted(static_cast<std::size_t>(n));
    if (base) {
        const ProgramPairing withBase = pairPrograms(fresh, *base);
        const ProgramPairing baseOld = pairPrograms(*base, old);
        for (int r = 0; r < n; ++r) {
            // A fresh program counts as deleted by the user when the base list had it and the old
            // list has neither it nor its base counterpart. Without a base there is no telling a
            // deleted program from a new one, so every unmatched one is treated as new.
            const int b = withBase.toOther[static_cast<std::size_t>(r)];
            if (withOld.toOther[static_cast<std::size_t>(r)] < 0 && b >= 0
                && baseOld.toOther[static_cast<std::size_t>(b)] < 0) {
                deleted[static_cast<std::size_t>(r)] = true;
                plan.deletedRows.push_back(r);
            }
        }
    }

    // The matched programs in the old list's order.
    std::vector<uint16_t> matched;
    // Walking the old rows in order and noting each partner's fresh row is what carries the old
    // order over. If old rows 0, 1, 2 pair with fresh rows 7, none, 3, matched becomes 7, 3 and
    // old row 1 is listed as gone.
    for (int o = 0; o < old.numProgs(); ++o) {
        const int f = withOld.fromOther[static_cast<std::size_t>(o)];
        if (f >= 0)
            matched.push_back(static_cast<uint16_t>(f));
        else if (tvOrRadio(old.progs[o]))
            plan.goneOldRows.push_back(o);
    }
    for (int r = 0; r < n; ++r) {
        const std::size_t ur = static_cast<std::size_t>(r);
        if (withOld.toOther[ur] >= 0) {
            switch (withOld.how[ur]) {
            case CarryMatch::ByIds: ++plan.matchedByIds; break;
            case CarryMatch::ByTpService: ++plan.matchedByTpService; break;
            case CarryMatch::ByName: ++plan.matchedByName; break;
            case CarryMatch::None: break;
            }
        } else if (!tvOrRadio(fresh.progs[r])) {
            plan.otherRows.push_back(r);
        } else if (!deleted[ur]) {
            plan.newRows.push_back(r);
        }
    }
    std::vector<uint16_t> fresh16(plan.newRows.begin(), plan.newRows.end());
    if (placement == CarryPlacement::NewBefore) {
        plan.order = fresh16;
        plan.order.insert(plan.order.end(), matched.begin(), matched.end());
    } else {
        plan.order = matched;
        plan.order.insert(plan.order.end(), fresh16.begin(), fresh16.end());
    }
    // Rows that are neither TV nor radio go last under either placement, in their fresh order.
    for (const int r : plan.otherRows)
        plan.order.push_back(static_cast<uint16_t>(r));

    // names is indexed by the row in the new order, renamedRows by the row in the fresh list. With
    // order 5, 2 and a different name on the first, names gets 0 and renamedRows gets 5.
    for (std::size_t r = 0; r < plan.order.size(); ++r) {
        const int f = plan.order[r];
        const int o = withOld.toOther[static_cast<std::size_t>(f)];
        if (o < 0)
            continue;
        const ProgRecord &mine = old.progs[o];
        // Compares the whole field, so bytes after the end of the text count as a difference too.
        if (std::memcmp(mine.acName, fresh.progs[f].acName, kProgNameSize) != 0) {
            std::array<char, kProgNameSize> name{};
            std::memcpy(name.data(), mine.acName, kProgNameSize);
            plan.names.emplace_back(static_cast<uint16_t>(r), name);
            plan.renamedRows.push_back(f);
        }
    }
    std::sort(plan.renamedRows.begin(), plan.renamedRows.end());
    return plan;
}

namespace cmd {

Verdict canCarryOver(const UserDb &db, const CarryPlan &plan)
{
    const Verdict stale{Refusal::BadValue,
                        "The program list changed since the carry-over was worked out."};
    // The cheap size checks come first, so the table is hashed only when they pass.
    const std::size_t n = static_cast<std::size_t>(db.numProgs());
    if (plan.numProgs != db.numProgs() || plan.order.size() + plan.deletedRows.size() != n
        || plan.tableHash != tableHash(db))
        return stale;
    // Each row may appear once across order and deletedRows. As the sizes add up to n, finding no
    // duplicate also proves that no row is missing, so carryOver can neither lose nor double a
    // program.
    std::vector<char> seen(n, 0);
    for (const uint16_t r : plan.order) {
        if (r >= n || seen[r])
            return stale;
        seen[r] = 1;
    }
    for (const int r : plan.deletedRows) {
        if (r < 0 || static_cast<std::size_t>(r) >= n || seen[static_cast<std::size_t>(r)])
            return stale;
        seen[static_cast<std::size_t>(r)] = 1;
    }
    for (const auto &name : plan.names)
        if (name.first >= plan.order.size())
            return stale;
    return {};
}

// A refused plan or one that changes nothing returns before anything is touched, with no tables
// reported as changed.
Result carryOver(UserDb &db, EditState &es, const CarryPlan &plan)
{
    Result result;
    result.verdict = canCarryOver(db, plan);
    if (!result.ok() || !plan.changesAnything())
        return result;

    const std::size_t n = static_cast<std::size_t>(db.numProgs());
    const std::size_t kept = plan.order.size();
    // The new order is built in a separate buffer, since moving rows within the table would
    // overwrite some before they were read. newRowOf maps old rows to new ones, with -1 for the
    // deleted.
    std::vector<ProgRecord> rows(kept);
    std::vector<int> newRowOf(n, -1);
    for (std::size_t r = 0; r < kept; ++r) {
        rows[r] = db.progs[plan.order[r]];
        newRowOf[plan.order[r]] = static_cast<int>(r);
    }
    // A name carried over is the user's rename, and marked as every rename is.
    for (const auto &[row, name] : plan.names) {
        std::memcpy(rows[row].acName, name.data(), kProgNameSize);
        markProgramEdited(rows[row]);
    }
    // Must run before the copy below, as it reads the types of the deleted rows from their old
    // places. planCarryOver deletes only paired programs, which are TV or radio, so whatever is
    // not TV is counted as radio.
    for (const int r : plan.deletedRows) {
        if (db.progs[static_cast<std::size_t>(r)].u8ProgType == kProgTypeTv)
            --db.counts.iNumTvProg;
        else
            --db.counts.iNumRadioProg;
    }
    std::copy(rows.begin(), rows.end(), db.progs.begin());
    // Blanks the rows the deletions free at the end; with 10 programs and 2 deleted, rows 8 and 9.
    std::fill(db.progs.begin() + static_cast<std::ptrdiff_t>(kept),
              db.progs.begin() + static_cast<std::ptrdiff_t>(n), ProgRecord{});
    renumberPrograms(db);

    // The selection holds keys, which are rows: it follows its programs, without the deleted.
    std::size_t out = 0;
    // Compacts in place: out never gets ahead of the key being read, so no unread key is
    // overwritten. With newRowOf 1, -1, 0 a selection of 0, 1, 2 becomes 1, 0.
    for (const uint32_t key : es.u32SelProgKeys) {
        if (key < n && newRowOf[key] >= 0)
            es.u32SelProgKeys[out++] = static_cast<uint32_t>(newRowOf[key]);
    }
    es.u32SelProgKeys.resize(out);

    // Reports only the new programs, by their rows after the reorder; renamed and moved ones are
    // not listed.
    for (const int r : plan.newRows)
        result.change.progKeys.push_back(static_cast<uint32_t>(newRowOf[static_cast<std::size_t>(r)]));
    std::sort(result.change.progKeys.begin(), result.change.progKeys.end());
    result.change.tables = kProgs;
    return result;
}

} // namespace cmd
