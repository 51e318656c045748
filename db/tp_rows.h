#pragma once
// Transponder lookups by index for the whole-list passes (check, duplicate search, diff):
// one table built once instead of a scan of the transponder table per program.

#include "userdb.h"

#include <cstdint>
#include <vector>

class TpRows
{
public:
    explicit TpRows(const UserDb &db);
    // Row of the first transponder in use with the index (as findTpRow), or -1.
    int row(uint16_t tpIndex) const
    {
        return tpIndex < m_rows.size() ? m_rows[tpIndex] : -1;
    }

private:
    std::vector<int16_t> m_rows;
};
