#include "tp_rows.h"

TpRows::TpRows(const UserDb &db) : m_rows(0x10000, int16_t{-1})
{
    // Backwards, so that the first row with an index is the one left standing.
    for (int r = db.counts.iNumTp - 1; r >= 0; --r)
        m_rows[db.tps[r].u16TpIndex] = static_cast<int16_t>(r);
}
