#pragma once
// Small, realistic channel lists for the list check, the duplicate search and the diff:
// built in code, every record as a receiver would take it.

#include "builders.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace lists {

struct ProgIds
{
    uint16_t sid;
    uint16_t ts;
    uint16_t onid;
};

// A program with its service ids and PIDs laid out as a multiplex announces them.
inline int addService(UserDb &db, int tpRow, std::string_view name, uint8_t type,
                      ProgIds ids)
{
    const int row = tb::addProg(db, type, tpRow, name);
    ProgRecord &p = db.progs[row];
    p.u16ServiceId = ids.sid;
    p.u16TsId = ids.ts;
    p.u16OrigNetId = ids.onid;
    p.u32ServiceType = type;
    const auto pmt = static_cast<uint16_t>(0x100 + (ids.sid % 100) * 0x10);
    p.u16PmtPid = pmt;
    p.u16VideoPid = type == kProgTypeTv ? static_cast<uint16_t>(pmt + 1) : 0;
    p.u16Audio1Pid = static_cast<uint16_t>(pmt + 2);
    p.u16PcrPid = type == kProgTypeTv ? p.u16VideoPid : p.u16Audio1Pid;
    return row;
}

inline int addTp(UserDb &db, int satRow, std::string_view name, uint16_t freq, uint8_t pol,
                 uint16_t symbolRate = 27500)
{
    const int row = tb::addTp(db, satRow, freq, name);
    db.tps[row].u8Pol = pol;
    db.tps[row].u16SymbolRate = symbolRate;
    return row;
}

inline int addCBandSat(UserDb &db, std::string_view name, uint32_t longitude)
{
    const int row = tb::addSat(db, name);
    db.sats[row].u32Longitude = longitude;
    db.sats[row].u16LnbLowFreq = 5150;
    db.sats[row].u16LnbHighFreq = 5150;
    db.sats[row].setLnbType(0);
    return row;
}

// Two satellites (Ku band at row 0, C band at row 1), three transponders, six programs;
// the list check finds nothing in it.
//   transponders  0 "ARD" 11836 H (sat 0), 1 "ZDF" 11953 H (sat 0), 2 "CCTV" 3840 V (sat 1)
//   programs      0 "Das Erste" tp 0, 1 "BR" tp 0, 2 "ZDF" tp 1, 3 "3sat" tp 1,
//                 4 "CCTV-1" tp 2, 5 "CNR" (radio) tp 2
inline std::unique_ptr<UserDb> cleanList()
{
    auto db = tb::newDb();
    const int astra = tb::addSat(*db, "Astra 19.2E");
    db->sats[astra].u32Longitude = 192;
    const int asia = addCBandSat(*db, "AsiaSat 7", 1055);
    const int ard = addTp(*db, astra, "ARD", 11836, 1);
    const int zdf = addTp(*db, astra, "ZDF", 11953, 1);
    const int cctv = addTp(*db, asia, "CCTV", 3840, 0);
    addService(*db, ard, "Das Erste", kProgTypeTv, {28106, 1101, 1});
    addService(*db, ard, "BR", kProgTypeTv, {28107, 1101, 1});
    addService(*db, zdf, "ZDF", kProgTypeTv, {28006, 1079, 1});
    addService(*db, zdf, "3sat", kProgTypeTv, {28007, 1079, 1});
    addService(*db, cctv, "CCTV-1", kProgTypeTv, {1, 11, 2});
    addService(*db, cctv, "CNR", kProgTypeRadio, {2, 11, 2});
    return db;
}

} // namespace lists
