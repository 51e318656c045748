#pragma once
// What every command keeps true of the tables, checked after each step of the command tests.

#include "userdb.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace tb {

template<typename T, std::size_t N>
inline bool clearFrom(const std::array<T, N> &rows, int from)
{
    const T zero{};
    for (std::size_t r = static_cast<std::size_t>(from); r < N; ++r) {
        if (std::memcmp(&rows[r], &zero, sizeof zero) != 0)
            return false;
    }
    return true;
}

// What every command keeps true: counts within what a file may hold, satellite indexes and
// program keys equal to rows, transponder indexes unique, every reference naming a record
// in use, a program's satellite that of its transponder, the TV and radio counts those of
// the rows, and nothing past the rows in use.
inline testing::AssertionResult consistent(const UserDb &db)
{
    const DbCounts &c = db.counts;
    if (c.iNumNet < 0 || c.iNumNet > kMaxSat || c.iNumTp < 0 || c.iNumTp > kMaxTp
        || c.iNumTvProg < 0 || c.iNumTvProg > kMaxTvProg || c.iNumRadioProg < 0
        || c.iNumRadioProg > kMaxRadioProg)
        return testing::AssertionFailure() << "counts out of range";
    for (int s = 0; s < c.iNumNet; ++s) {
        if (db.sats[s].u16SatIndex != s)
            return testing::AssertionFailure() << "satellite row " << s << " has another index";
    }
    std::vector<int> tpSat(0x10000, -1);
    for (int t = 0; t < c.iNumTp; ++t) {
        const TpRecord &tp = db.tps[t];
        if (tp.u16SatIndex >= c.iNumNet)
            return testing::AssertionFailure() << "transponder row " << t << " lost its satellite";
        if (tpSat[tp.u16TpIndex] >= 0)
            return testing::AssertionFailure() << "index " << tp.u16TpIndex << " used twice";
        tpSat[tp.u16TpIndex] = tp.u16SatIndex;
    }
    int tv = 0;
    int radio = 0;
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[r];
        tv += p.u8ProgType == kProgTypeTv;
        radio += p.u8ProgType == kProgTypeRadio;
        if (p.u16ProgIndex != r)
            return testing::AssertionFailure() << "program row " << r << " has key "
                                               << p.u16ProgIndex;
        if (tpSat[p.u16TpIndex] < 0)
            return testing::AssertionFailure() << "program row " << r << " lost its transponder";
        if (p.u16SatIndex != tpSat[p.u16TpIndex])
            return testing::AssertionFailure() << "program row " << r << " left its satellite";
    }
    if (tv != c.iNumTvProg || radio != c.iNumRadioProg)
        return testing::AssertionFailure() << "type counts " << c.iNumTvProg << "/"
                                           << c.iNumRadioProg << ", rows " << tv << "/" << radio;
    if (!clearFrom(db.sats, c.iNumNet) || !clearFrom(db.tps, c.iNumTp)
        || !clearFrom(db.progs, db.numProgs()))
        return testing::AssertionFailure() << "a row past those in use is not clear";
    return testing::AssertionSuccess();
}

} // namespace tb
