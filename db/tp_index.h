#pragma once
// The indexes new transponders get. A transponder's index is 16 bits and names it for its
// programs, so a new one must take an index no other transponder has.

#include "userdb.h"

#include <bitset>
#include <cstdint>

namespace cmd {

// The indexes new transponders get, one after the other, as prepareNextTpId and addTp
// (commands.h) would give them: the next index when it is free, else one above the highest
// in use, else the lowest free one. The indexes in use are gathered once, for a batch.
class FreeTpIndexes
{
public:
    // next: es.u32NextTpId.
    FreeTpIndexes(const UserDb &db, uint32_t next);

    // The index the next new transponder gets; it stays free until taken.
    uint32_t choose();
    // Takes that index for a new transponder; the one after it is tried next.
    uint16_t take();
    // What es.u32NextTpId becomes.
    uint32_t next() const { return m_next; }

private:
    std::bitset<0x10000> m_used;
    uint32_t m_max = 0;
    bool m_any = false;
    uint32_t m_next;
};

} // namespace cmd
