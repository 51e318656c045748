#include "tp_rows.h"

#include <algorithm>

TpRows::TpRows(const UserDb &db)
{
    // Indexes equal rows after loading and stay close to them while editing, so the table
    // is as long as the largest index in use, not 65536 entries.
    int maxIndex = -1;
    for (int r = 0; r < db.counts.iNumTp; ++r)
        maxIndex = std::max(maxIndex, int(db.tps[r].u16TpIndex));
    m_rows.assign(static_cast<std::size_t>(maxIndex + 1), int16_t{-1});
    // Backwards, so that the first row with an index is the one left standing.
    for (int r = db.counts.iNumTp - 1; r >= 0; --r)
        m_rows[db.tps[r].u16TpIndex] = static_cast<int16_t>(r);
}
