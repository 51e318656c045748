/*
 * Finds what was added, removed, changed and moved between two lists, a and b. Rows are paired by
 * identity from the top down: satellites first, then transponders within paired satellites, then
 * programs within paired transponders. Each step needs the matching of the one before, and a
 * record whose parent found no partner stays unpaired itself. Paired records are then compared
 * field by field through tables of offsets and masks, and their order is compared by a longest
 * increasing subsequence. Neither list is modified.
 */
#include "diff.h"

#include "identity.h"
#include "queries.h"
#include "tp_rows.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>
#include <unordered_map>

namespace {

// ---- the stored fields of each record ---------------------------------------------------

struct FieldDef
{
    // Passed on as the label of a reported change.
    const char *name;
    StoredValue::Kind kind;
    uint16_t offset;
    // In bytes. Not used when mask is set, since a bit field is read from the single byte at
    // offset.
    uint8_t size;
    uint8_t mask;  // a bit field inside one byte; 0 for whole bytes
};

using K = StoredValue::Kind;

// Describes a field of whole bytes under its own member name. Bit fields need entries written by
// hand, because offsetof cannot be applied to them.
#define QVT_FIELD(Rec, f, kind) {#f, kind, offsetof(Rec, f), sizeof(Rec::f), 0}

// Satellite bytes 0, 1, 2 and 32 hold named bit fields; the names are those of the
// accessors and of qvt-cli dump.
constexpr FieldDef kSatFields[] = {
    {"acName", K::Name, offsetof(SatRecord, acName), kSatNameSize, 0},
    {"u8Tone22K", K::Number, 0, 1, 0x03},
    {"u8LnbPower", K::Number, 0, 1, 0x04},
    {"u8Volt12", K::Number, 0, 1, 0x08},
    {"u8WestEast", K::Number, 0, 1, 0x10},
    {"u8EditedFlag", K::Number, 0, 1, 0x20},
    {"u8MotorMode", K::Number, 0, 1, 0xc0},
    {"byte1Reserved", K::Hex, 1, 1, 0x03},
    {"u8DiseqcMode", K::Number, 1, 1, 0xfc},
    {"u8Diseqc11Port", K::Number, 2, 1, 0x0f},
    {"u8Diseqc10Port", K::Number, 2, 1, 0x30},
    {"byte2Reserved", K::Hex, 2, 1, 0xc0},
    QVT_FIELD(SatRecord, u8MotorPos, K::Number),
    QVT_FIELD(SatRecord, au8Reserved21, K::Hex),
    QVT_FIELD(SatRecord, u32Longitude, K::Number),
    QVT_FIELD(SatRecord, u16LnbLowFreq, K::Number),
    QVT_FIELD(SatRecord, u16LnbHighFreq, K::Number),
    {"u8Valid", K::Number, 32, 1, 0x01},
    {"byte32Reserved", K::Hex, 32, 1, 0x0e},
    {"u8LnbType", K::Number, 32, 1, 0xf0},
    {"u8Reserved33", K::Hex, offsetof(SatRecord, u8Reserved33), 1, 0},
};

// u16SatIndex and u16TpIndex are missing on purpose and are the ones clearWorking resets. A field
// has to be either listed here or cleared there: in neither place, a difference in it would defeat
// the quick compare and still not be reported.
constexpr FieldDef kTpFields[] = {
    {"acName", K::Name, offsetof(TpRecord, acName), kTpNameSize, 0},
    QVT_FIELD(TpRecord, u16Freq, K::Number),
    QVT_FIELD(TpRecord, u16SymbolRate, K::Number),
    QVT_FIELD(TpRecord, u8Pol, K::Number),
    QVT_FIELD(TpRecord, u8Fec, K::Number),
    QVT_FIELD(TpRecord, u8Reserved26, K::Hex),
    QVT_FIELD(TpRecord, u8Valid, K::Number),
    QVT_FIELD(TpRecord, u16EmmPid, K::Number),
    QVT_FIELD(TpRecord, u16NetId, K::Number),
    QVT_FIELD(TpRecord, au8Reserved32, K::Hex),
};

// The three index fields are left to clearWorking, as in the transponder table.
constexpr FieldDef kProgFields[] = {
    QVT_FIELD(ProgRecord, u8Valid, K::Number),
    QVT_FIELD(ProgRecord, u8ProgType, K::Number),
    {"acName", K::Name, offsetof(ProgRecord, acName), kProgNameSize, 0},
    QVT_FIELD(ProgRecord, u16ServiceId, K::Number),
    QVT_FIELD(ProgRecord, u16TsId, K::Number),
    QVT_FIELD(ProgRecord, u16OrigNetId, K::Number),
    QVT_FIELD(ProgRecord, u32ServiceType, K::Number),
    QVT_FIELD(ProgRecord, u16VideoPid, K::Number),
    QVT_FIELD(ProgRecord, au8Reserved58, K::Hex),
    QVT_FIELD(ProgRecord, u16Audio1Pid, K::Number),
    QVT_FIELD(ProgRecord, au8Reserved66, K::Hex),
    QVT_FIELD(ProgRecord, u16Audio2Pid, K::Number),
    QVT_FIELD(ProgRecord, au8Reserved74, K::Hex),
    QVT_FIELD(ProgRecord, u16PcrPid, K::Number),
    QVT_FIELD(ProgRecord, u16PmtPid, K::Number),
    QVT_FIELD(ProgRecord, u16CaSystemId, K::Number),
    QVT_FIELD(ProgRecord, au8Reserved88, K::Hex),
};

#undef QVT_FIELD

// Reads one field from the raw bytes of a record; rec must point at the start of the record type
// that f was written for.
StoredValue valueOf(const uint8_t *rec, const FieldDef &f)
{
    StoredValue v;
    v.kind = f.kind;
    const uint8_t *p = rec + f.offset;
    if (f.mask) {
        const uint8_t bits = *p & f.mask;
        // Reserved bits are shown where they stand in the byte, not shifted down: 0x4e under mask
        // 0x0e gives "0e".
        if (f.kind == K::Hex) {
            static constexpr char digits[] = "0123456789abcdef";
            v.bytes = {digits[bits >> 4], digits[bits & 15]};
        } else {
            // Shifts the field down to bit 0. Byte 0x25 under mask 0x30 leaves 0x20, and four
            // places down that is 2.
            v.number = bits >> std::countr_zero(f.mask);
        }
        return v;
    }
    switch (f.kind) {
    case K::Number:
        // Goes from the last byte to the first, since numbers are stored low byte first: the bytes
        // b0 0e give 0x0eb0, which is 3760.
        for (int i = f.size - 1; i >= 0; --i)
            v.number = (v.number << 8) | p[i];
        break;
    case K::Name:
        v.bytes = std::string(fieldText(reinterpret_cast<const char *>(p), f.size));
        break;
    case K::Hex: {
        static constexpr char digits[] = "0123456789abcdef";
        for (int i = 0; i < f.size; ++i) {
            v.bytes += digits[p[i] >> 4];
            v.bytes += digits[p[i] & 15];
        }
        break;
    }
    }
    return v;
}

// The working values and references that follow from position, left out of the compare.
void clearWorking(SatRecord &s)
{
    s.u16SatIndex = 0;
}

void clearWorking(TpRecord &t)
{
    t.u16SatIndex = 0;
    t.u16TpIndex = 0;
}

// Rows shift when a record is added or removed above them, and these numbers shift along. Without
// the reset, one inserted record could make all the later ones look different.
void clearWorking(ProgRecord &p)
{
    p.u16ProgIndex = 0;
    p.u16TpIndex = 0;
    p.u16SatIndex = 0;
}

template<typename Record>
std::vector<FieldChange> changedFields(const Record &a, const Record &b,
                                       std::span<const FieldDef> fields)
{
    std::vector<FieldChange> out;
    // Most matched records are equal: one compare of the whole record settles them.
    Record ca = a;
    Record cb = b;
    // Only the copies are cleared; the field compare below reads the originals.
    clearWorking(ca);
    clearWorking(cb);
    if (std::memcmp(&ca, &cb, sizeof(Record)) == 0)
        return out;
    const auto *pa = reinterpret_cast<const uint8_t *>(&a);
    const auto *pb = reinterpret_cast<const uint8_t *>(&b);
    for (const FieldDef &f : fields) {
        // For a bit field only the bits under the mask count: 0x10 and 0x14 differ, but under mask
        // 0x03 the XOR leaves 0, so that field is equal.
        const bool bytesEqual = f.mask ? ((pa[f.offset] ^ pb[f.offset]) & f.mask) == 0
                                       : std::memcmp(pa + f.offset, pb + f.offset, f.size) == 0;
        if (bytesEqual)
            continue;
        StoredValue va = valueOf(pa, f);
        StoredValue vb = valueOf(pb, f);
        if (va != vb) // names can differ only after their terminator
            out.push_back({f.name, std::move(va), std::move(vb)});
    }
    return out;
}

// ---- matching -----------------------------------------------------------------------------

// The rows of a by identity, each identity's rows handed out in table order. One map
// entry per identity and a link per row, rather than a list per identity.
template<typename Key>
class RowsById
{
public:
    explicit RowsById(int rows) : m_next(static_cast<std::size_t>(rows), -1)
    {
        // Reserving for the case that all keys differ avoids rehashing while the rows are added.
        m_first.reserve(static_cast<std::size_t>(rows));
    }
    // Rows must come from the last to the first.
    void add(const Key &key, int row)
    {
        // A row with a known key is put in front of the earlier ones, which is why rows must come
        // in reverse. Rows 7, 3 and 1 with one key end up as the chain 1, 3, 7, and take hands
        // them out in that order.
        const auto [it, added] = m_first.try_emplace(key, row);
        if (!added) {
            m_next[static_cast<std::size_t>(row)] = it->second;
            it->second = row;
        }
    }
    // The first row with the key not handed out yet, or -1.
    int take(const Key &key)
    {
        // A key whose rows have all been handed out stays in the map with -1, so it is tested for
        // as well as a missing key.
        const auto it = m_first.find(key);
        if (it == m_first.end() || it->second < 0)
            return -1;
        const int row = it->second;
        it->second = m_next[static_cast<std::size_t>(row)];
        return row;
    }

private:
    // The next row to hand out for each key.
    std::unordered_map<Key, int> m_first;
    // For each row, the following row with the same key, or -1 at the end of the chain.
    std::vector<int> m_next;
};

// Which row of the other list each row matched, both ways; -1 unmatched.
struct Matching
{
    std::vector<int> bOfA;
    std::vector<int> aOfB;

    Matching(int na, int nb)
        : bOfA(static_cast<std::size_t>(na), -1), aOfB(static_cast<std::size_t>(nb), -1) {}
    // Sets both directions together, so that the two vectors always agree.
    void pair(int ra, int rb)
    {
        bOfA[static_cast<std::size_t>(ra)] = rb;
        aOfB[static_cast<std::size_t>(rb)] = ra;
    }
};

// Name, longitude and direction make up the identity, so a satellite that was renamed counts as
// one removed and one added. The longitude goes in as raw bytes, which is enough for a key that is
// only compared in memory.
std::string satIdentity(const SatRecord &s)
{
    std::string key(fieldText(s.acName));
    key += '\0';
    key.append(reinterpret_cast<const char *>(&s.u32Longitude), sizeof s.u32Longitude);
    key += static_cast<char>(s.u8WestEast());
    return key;
}

// Satellites with the same identity are paired in table order. If a has two of them and b one, the
// first is paired and the second is left over as removed.
Matching matchSats(const UserDb &a, const UserDb &b)
{
    Matching m(a.counts.iNumNet, b.counts.iNumNet);
    RowsById<std::string> byId(a.counts.iNumNet);
    for (int r = a.counts.iNumNet - 1; r >= 0; --r)
        byId.add(satIdentity(a.sats[r]), r);
    for (int r = 0; r < b.counts.iNumNet; ++r) {
        if (const int ra = byId.take(satIdentity(b.sats[r])); ra >= 0)
            m.pair(ra, r);
    }
    return m;
}

// Satellite (of a), polarization, symbol rate and frequency in one number.
uint64_t tpKey(int satA, const TpRecord &t, int freq)
{
    // The frequency has the low bits, the symbol rate starts at bit 24, the polarization at 40 and
    // the satellite at 48. The parts stay apart only if freq is within 0 to 0xffff and satA is not
    // negative; the callers check both.
    return (uint64_t(unsigned(satA)) << 48) | (uint64_t{t.u8Pol} << 40)
           | (uint64_t{t.u16SymbolRate} << 24) | uint64_t(unsigned(freq));
}

Matching matchTps(const UserDb &a, const UserDb &b, const Matching &sats)
{
    Matching m(a.counts.iNumTp, b.counts.iNumTp);
    RowsById<uint64_t> byId(a.counts.iNumTp);
    for (int r = a.counts.iNumTp - 1; r >= 0; --r) {
        const TpRecord &t = a.tps[r];
        // A transponder that names no existing satellite gets no key and so stays unpaired.
        if (t.u16SatIndex < a.counts.iNumNet)
            byId.add(tpKey(t.u16SatIndex, t, t.u16Freq), r);
    }
    // The satellite of each transponder of b, as a row of a; -1 when unmatched.
    std::vector<int> satA(static_cast<std::size_t>(b.counts.iNumTp), -1);
    // Keys hold satellite rows of a, so those of b have to be translated before the two can be
    // compared.
    for (int r = 0; r < b.counts.iNumTp; ++r) {
        const uint16_t s = b.tps[r].u16SatIndex;
        if (s < b.counts.iNumNet)
            satA[static_cast<std::size_t>(r)] = sats.aOfB[s];
    }
    // Exact frequencies first, so that a near one cannot take the row an exact one needs;
    // then the nearest that is still the same transponder (identity.h), lower first on a
    // tie: offsets 0, -1, +1, -2, +2, ... MHz.
    for (int step = 0; step <= 2 * kSameTpToleranceMHz; ++step) {
        // Step 3 gives -(3 + 1) / 2 = -2 and step 4 gives 2. With -2, a transponder at 3762 in b
        // looks for 3760 in a.
        const int delta = step % 2 == 1 ? -(step + 1) / 2 : step / 2;
        // The whole of b is gone through for one offset before the next is tried, so a closer
        // frequency wins over an earlier row.
        for (int r = 0; r < b.counts.iNumTp; ++r) {
            const int s = satA[static_cast<std::size_t>(r)];
            if (s < 0 || m.aOfB[static_cast<std::size_t>(r)] >= 0)
                continue;
            const int freq = b.tps[r].u16Freq + delta;
            // Outside 16 bits the value would run into the other parts of the key.
            if (freq < 0 || freq > 0xffff)
                continue;
            if (const int ra = byId.take(tpKey(s, b.tps[r], freq)); ra >= 0)
                m.pair(ra, r);
        }
    }
    return m;
}

// Four parts of 16 bits each. Name, type and PIDs are not among them, so an edit to those shows up
// as a changed program and not as one removed and another added.
uint64_t progKey(int tpA, const ProgRecord &p)
{
    return (uint64_t(unsigned(tpA)) << 48) | (uint64_t{p.u16ServiceId} << 32)
           | (uint64_t{p.u16TsId} << 16) | p.u16OrigNetId;
}

Matching matchProgs(const UserDb &a, const UserDb &b, const Matching &tps)
{
    Matching m(a.numProgs(), b.numProgs());
    // Programs refer to a transponder by its index, which need not be its row; each list needs its
    // own lookup.
    const TpRows rowsA(a);
    const TpRows rowsB(b);
    RowsById<uint64_t> byId(a.numProgs());
    for (int r = a.numProgs() - 1; r >= 0; --r) {
        const int t = rowsA.row(a.progs[r].u16TpIndex);
        if (t >= 0)
            byId.add(progKey(t, a.progs[r]), r);
    }
    for (int r = 0; r < b.numProgs(); ++r) {
        const int tb = rowsB.row(b.progs[r].u16TpIndex);
        // From the transponder's row in b to the row of its partner in a, the number the keys were
        // built with.
        const int t = tb >= 0 ? tps.aOfB[static_cast<std::size_t>(tb)] : -1;
        if (t < 0)
            continue;
        if (const int ra = byId.take(progKey(t, b.progs[r])); ra >= 0)
            m.pair(ra, r);
    }
    return m;
}

// ---- order ----------------------------------------------------------------------------------

// The matched rows of b in a's order; marks those outside one longest increasing
// subsequence: the fewest records whose moves explain b's order. Patience sorting,
// n log n.
std::vector<char> outOfOrder(const std::vector<int> &bOfA, int nb)
{
    // Example: a's order visits the rows 2, 0, 1 of b. The longest increasing run is 0, 1, so only
    // row 2 is marked as moved.
    std::vector<int> seq;   // rows of b, in a's order
    for (const int rb : bOfA) {
        if (rb >= 0)
            seq.push_back(rb);
    }
    std::vector<int> tails;                  // index in seq of the smallest tail per length
    std::vector<int> prev(seq.size(), -1);   // predecessor in the subsequence
    for (std::size_t i = 0; i < seq.size(); ++i) {
        // The rows at the tails increase with the length, which makes the binary search valid. No
        // row occurs twice, as each is paired at most once.
        const auto pos = std::lower_bound(tails.begin(), tails.end(), seq[i],
                                          [&](int t, int v) { return seq[std::size_t(t)] < v; });
        if (pos != tails.begin())
            prev[i] = *(pos - 1);
        // A row larger than all tails makes a longer subsequence; otherwise it replaces a tail,
        // which leaves the length as it is but makes it easier to extend.
        if (pos == tails.end())
            tails.push_back(static_cast<int>(i));
        else
            *pos = static_cast<int>(i);
    }
    std::vector<char> moved(static_cast<std::size_t>(nb), 0);
    // Marks all paired rows, then walks back from the end of the longest subsequence and clears
    // its members. Unpaired rows of b keep 0, since they are reported as added.
    for (const int rb : seq)
        moved[static_cast<std::size_t>(rb)] = 1;
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = prev[std::size_t(i)])
        moved[static_cast<std::size_t>(seq[std::size_t(i)])] = 0;
    return moved;
}

// Adds one table's differences to out. Removed records come in a's order, the others in b's, with
// -1 for the side where a record does not exist. A paired record can be listed as both changed and
// moved.
template<typename Record, std::size_t N>
void diffTable(DbTable table, const std::array<Record, N> &ta, int na,
               const std::array<Record, N> &tb, int nb, const Matching &m,
               std::span<const FieldDef> fields, ListDiff &out)
{
    for (int r = 0; r < na; ++r) {
        if (m.bOfA[static_cast<std::size_t>(r)] < 0)
            out.removed.push_back({table, r, -1, {}});
    }
    const std::vector<char> moved = outOfOrder(m.bOfA, nb);
    for (int r = 0; r < nb; ++r) {
        const int ra = m.aOfB[static_cast<std::size_t>(r)];
        if (ra < 0) {
            out.added.push_back({table, -1, r, {}});
            continue;
        }
        std::vector<FieldChange> changes = changedFields(ta[std::size_t(ra)], tb[std::size_t(r)],
                                                         fields);
        if (!changes.empty())
            out.changed.push_back({table, ra, r, std::move(changes)});
        if (moved[static_cast<std::size_t>(r)])
            out.moved.push_back({table, ra, r, {}});
    }
}

} // namespace

ListDiff diffLists(const UserDb &a, const UserDb &b)
{
    ListDiff out;
    const Matching sats = matchSats(a, b);
    const Matching tps = matchTps(a, b, sats);
    const Matching progs = matchProgs(a, b, tps);
    // Each call appends to the same lists, so within each of them satellites come first, then
    // transponders, then programs.
    diffTable(DbTable::Satellites, a.sats, a.counts.iNumNet, b.sats, b.counts.iNumNet, sats,
              kSatFields, out);
    diffTable(DbTable::Transponders, a.tps, a.counts.iNumTp, b.tps, b.counts.iNumTp, tps,
              kTpFields, out);
    diffTable(DbTable::Programs, a.progs, a.numProgs(), b.progs, b.numProgs(), progs,
              kProgFields, out);
    return out;
}
