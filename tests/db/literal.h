#pragma once
// Literal, slow versions of the procedures whose fast versions must give the very same
// tables: each follows the procedure step by step, with its linear scans and its nested
// loops. The tests compare against them; the benchmarks time them for the speed ratio.
// Header-only so that bench/ can use it too.

#include "loader.h"
#include "queries.h"
#include "userdb.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace literal {

template<typename T, std::size_t N>
inline void moveRow(std::array<T, N> &rows, int a, int b)
{
    if (a == b)
        return;
    const T aside = rows[a];
    if (b > a) {
        for (int r = a; r < b; ++r)
            rows[r] = rows[r + 1];
    } else {
        for (int r = a; r > b; --r)
            rows[r] = rows[r - 1];
    }
    rows[b] = aside;
}

template<typename T, std::size_t N>
inline void removeRow(std::array<T, N> &rows, int count, int p)
{
    for (int r = p; r + 1 < count; ++r)
        rows[r] = rows[r + 1];
    rows[count - 1] = T{};
}

// Selection sort by exchange on the satellite index; the first of equal smallest keys wins.
inline void sortProgramsBySat(ProgRecord *progs, int n)
{
    for (int i = 0; i + 1 < n; ++i) {
        int m = i;
        for (int j = i + 1; j < n; ++j) {
            if (progs[m].u16SatIndex > progs[j].u16SatIndex)
                m = j;
        }
        if (m != i) {
            const ProgRecord t = progs[i];
            progs[i] = progs[m];
            progs[m] = t;
        }
    }
}

inline int deleteProgram(UserDb &db, int row)
{
    const uint8_t type = db.progs[row].u8ProgType;
    removeRow(db.progs, db.numProgs(), row);
    if (type == kProgTypeTv) {
        --db.counts.iNumTvProg;
        return 1;
    }
    if (type == kProgTypeRadio) {
        --db.counts.iNumRadioProg;
        return 1;
    }
    return 0;
}

inline int deleteSat(UserDb &db, int p)
{
    const uint16_t s = db.sats[p].u16SatIndex;
    removeRow(db.sats, db.counts.iNumNet, p);
    --db.counts.iNumNet;
    int t = 0;
    while (t < db.counts.iNumTp) {
        if (db.tps[t].u16SatIndex != s) {
            ++t;
            continue;
        }
        const uint16_t x = db.tps[t].u16TpIndex;
        removeRow(db.tps, db.counts.iNumTp, t);
        --db.counts.iNumTp;
        int r = 0;
        while (r < db.numProgs()) {
            if (db.progs[r].u16TpIndex == x)
                deleteProgram(db, r);
            else
                ++r;
        }
    }
    for (int r = p; r < db.counts.iNumNet; ++r)
        db.sats[r].u16SatIndex = static_cast<uint16_t>(r);
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        if (db.tps[r].u16SatIndex > s)
            --db.tps[r].u16SatIndex;
    }
    for (int r = 0; r < db.numProgs(); ++r) {
        if (db.progs[r].u16SatIndex > s)
            --db.progs[r].u16SatIndex;
    }
    return 1;
}

inline int renumberTps(UserDb &db, EditState &es)
{
    std::vector<uint8_t> flag(kMaxProg, 0);
    for (int i = 0; i < db.counts.iNumTp; ++i) {
        const uint16_t x = db.tps[i].u16TpIndex;
        if (x == i)
            continue;
        db.tps[i].u16TpIndex = static_cast<uint16_t>(i);
        for (int r = 0; r < db.numProgs(); ++r) {
            if (db.progs[r].u16TpIndex == x && !flag[r]) {
                db.progs[r].u16TpIndex = static_cast<uint16_t>(i);
                flag[r] = 1;
            }
        }
    }
    es.u32NextTpId = static_cast<uint32_t>(db.counts.iNumTp);
    return 1;
}

inline int renumberPrograms(UserDb &db)
{
    for (int r = 0; r < db.numProgs(); ++r)
        db.progs[r].u16ProgIndex = static_cast<uint16_t>(r);
    return 1;
}

// The table effect of "Delete Program": a linear search per selection entry.
inline void deleteSelectedPrograms(UserDb &db, std::span<const uint32_t> keys)
{
    for (const uint32_t key : keys) {
        for (int i = 0; i < db.numProgs(); ++i) {
            if (db.progs[i].u16ProgIndex == key) {
                deleteProgram(db, i);
                break;
            }
        }
    }
    renumberPrograms(db);
}

// The target is the key of the view's row, taken as a table row.
inline int moveProgram(UserDb &db, const EditState &es, int from, int viewRow)
{
    int target = 0;
    if (es.u8ProgTypeMask == 3 && es.u32FilterSatId == kFilterAll
        && es.u32FilterTpId == kFilterAll) {
        target = viewRow;
    } else {
        int seen = 0;
        for (int r = 0; r < db.numProgs(); ++r) {
            if (!ProgView(db, es).contains(db.progs[r]))
                continue;
            if (seen == viewRow) {
                target = db.progs[r].u16ProgIndex;
                break;
            }
            ++seen;
        }
    }
    moveRow(db.progs, from, target);
    return 1;
}

// The move command's loop over the selection, with its key bookkeeping, for the answer
// moveTo of the move dialog. Returns false where the command ends early (nothing
// renumbered); otherwise the keys are renumbered as the command does at its end.
inline bool moveSelectedPrograms(UserDb &db, const EditState &es,
                                 std::vector<uint32_t> keys, uint32_t moveTo)
{
    const int k = static_cast<int>(keys.size());
    const int n0 = db.numProgs();
    int shift = 1;
    long long p = 0;
    bool asked = false;
    for (int j = 0; j < k; ++j) {
        const uint32_t key = keys[j];
        bool exists = false;
        for (int r = 0; r < db.numProgs(); ++r)
            exists = exists || db.progs[r].u16ProgIndex == key;
        if (!exists)
            continue;
        if (!asked) {
            asked = true;
            p = static_cast<long long>(moveTo) - 1;
            if (p >= static_cast<long long>(key) + k)
                p = p + k - 1;
        }
        if (p < 0 || p >= n0)
            return false;
        moveProgram(db, es, static_cast<int>(key), static_cast<int>(p));
        if (p > key) {
            if (j + 1 < k)
                keys[j + 1] -= static_cast<uint32_t>(shift);
            ++shift;
        } else {
            ++p;
        }
    }
    renumberPrograms(db);
    return true;
}

// The satellite move with its list of (old, new) index pairs, scanned for every reference.
inline int moveSat(UserDb &db, int f, int t)
{
    const int n = db.counts.iNumNet;
    std::vector<uint32_t> before(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r)
        before[r] = db.sats[r].u16SatIndex;
    if (t == f)
        return 1;
    moveRow(db.sats, f, t);
    std::vector<uint32_t> oldIdx;
    std::vector<uint32_t> newIdx;
    for (int r = 0; r < n; ++r) {
        const uint32_t carried = db.sats[r].u16SatIndex;
        db.sats[r].u16SatIndex = static_cast<uint16_t>(before[r]);
        if (carried != before[r]) {
            oldIdx.push_back(carried);
            newIdx.push_back(before[r]);
        }
    }
    auto follow = [&](uint16_t &ref) {
        for (std::size_t k = 0; k < oldIdx.size(); ++k) {
            if (ref == oldIdx[k]) {
                ref = static_cast<uint16_t>(newIdx[k]);
                return;
            }
        }
    };
    for (int r = 0; r < db.counts.iNumTp; ++r)
        follow(db.tps[r].u16SatIndex);
    for (int r = 0; r < db.numProgs(); ++r)
        follow(db.progs[r].u16SatIndex);
    sortProgramsBySat(db.progs.data(), db.numProgs());
    return 1;
}

// The loader's table steps with linear reference lookups through the slot arrays, for an
// image whose counts and size were already found good. Like the editor's loader it leaves
// out programs that are neither TV nor radio.
inline void loadTables(UserDb &db, EditState &es, const uint8_t *image)
{
    const uint32_t first = image[0] | image[1] << 8 | image[2] << 16
        | static_cast<uint32_t>(image[3]) << 24;
    const std::size_t c = first == 0xDEADBEEFu ? 16 : 8;
    DbCounts stored;
    std::memcpy(&stored, image + c, sizeof stored);
    const int nSat = stored.iNumNet;
    const int nTp = stored.iNumTp;
    const int nProg = stored.iNumTvProg + stored.iNumRadioProg;
    const uint8_t *satBase = image + c + 16;
    const uint8_t *tpBase = satBase + 36 * nSat;
    const uint8_t *progBase = tpBase + 36 * nTp;
    db.clear();

    std::vector<uint32_t> satSlot(kMaxSat);
    std::vector<uint32_t> tpSlot(kMaxTp);
    int i = 0;
    for (int j = 0; j < nSat; ++j) {
        SatRecord s;
        std::memcpy(&s, satBase + 36 * j, 36);
        if (!s.u8Valid())
            continue;
        s.u16SatIndex = static_cast<uint16_t>(i);
        db.sats[i] = s;
        satSlot[i++] = static_cast<uint32_t>(j);
    }
    db.counts.iNumNet = i;

    i = 0;
    for (int j = 0; j < nTp; ++j) {
        TpRecord t;
        std::memcpy(&t, tpBase + 36 * j, 36);
        if (!(t.u8Valid & 1))
            continue;
        int k = 0;
        while (k < db.counts.iNumNet && satSlot[k] != t.u16SatIndex)
            ++k;
        if (k == db.counts.iNumNet)
            continue;
        t.u16SatIndex = static_cast<uint16_t>(k);
        t.u16TpIndex = static_cast<uint16_t>(i);
        db.tps[i] = t;
        tpSlot[i++] = static_cast<uint32_t>(j);
    }
    db.counts.iNumTp = i;

    int b = 0;
    int tv = 0;
    int radio = 0;
    for (int j = 0; j < nProg; ++j) {
        ProgRecord p;
        std::memcpy(&p, progBase + 92 * j, 92);
        if (!(p.u8Valid & 1))
            continue;
        int k = 0;
        while (k < db.counts.iNumTp && tpSlot[k] != p.u16TpIndex)
            ++k;
        if (k == db.counts.iNumTp)
            continue;
        if (p.u8ProgType != kProgTypeTv && p.u8ProgType != kProgTypeRadio)
            continue;
        p.u16ProgIndex = static_cast<uint16_t>(b);
        p.u16TpIndex = static_cast<uint16_t>(k);
        p.u16SatIndex = db.tps[k].u16SatIndex;
        db.progs[b++] = p;
        tv += p.u8ProgType == kProgTypeTv;
        radio += p.u8ProgType == kProgTypeRadio;
    }
    db.counts.iNumTvProg = tv;
    db.counts.iNumRadioProg = radio;
    es.u32NextTpId = static_cast<uint32_t>(db.counts.iNumTp);
}

} // namespace literal
