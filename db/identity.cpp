/*
 * Compares transponders, within the frequency tolerance or by the exact key, and finds a duplicate
 * row by a linear scan.
 */
#include "identity.h"

bool sameTransponder(const TpRecord &a, uint8_t pol, uint32_t freqKHz)
{
    return a.u8Pol == pol && sameTpFrequency(tpFreqKHz(a), freqKHz);
}

bool sameTransponder(const TpRecord &a, const TpRecord &b)
{
    return sameTransponder(a, b.u8Pol, tpFreqKHz(b));
}

int duplicateTpRow(const UserDb &db, const TpRecord &rec, int self)
{
    const uint64_t key = duplicateTpKey(rec);
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        const TpRecord &t = db.tps[static_cast<std::size_t>(r)];
        // self is matched against the stored u16TpIndex, not against the row r.
        if (duplicateTpKey(t) != key || (self >= 0 && t.u16TpIndex == self))
            continue;
        return r;
    }
    return -1;
}
