#include "userdb.h"

#include <cstring>

void UserDb::clear()
{
    sats.fill(SatRecord{});
    tps.fill(TpRecord{});
    progs.fill(ProgRecord{});
    counts = DbCounts{};
}

SatRecord defaultSatRecord()
{
    SatRecord r{};
    r.u8Byte0 = 0x04; // LNB power on, tone 0, East, motor disabled
    std::memcpy(r.acName, "New Satellite", 13);
    r.u16LnbLowFreq = 9750;
    r.u16LnbHighFreq = 10600;
    r.u8Byte32 = 0x11; // valid, LNB type Ku band
    return r;
}

TpRecord defaultTpRecord()
{
    TpRecord r{};
    std::memcpy(r.acName, "New Tp", 6);
    r.u8Valid = 1;
    return r;
}
