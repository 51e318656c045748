/*
 * Builds a demo database in one of two sizes by appending records through addSat, addTp and
 * addProg. Each of these writes at the row given by the current count and then raises that count,
 * so the database must start out empty and parents must be added before their children: a program
 * copies its satellite from its transponder's record. The small list comes from constant tables
 * whose positions serve as row numbers. The full one is computed from the loop counters alone,
 * with no random source, which makes it the same on each run.
 */
#include "demo.h"

#include <cstdio>
#include <cstring>
#include <string_view>

// Names in the file are GBK bytes; the Chinese ones are spelled as escaped bytes because
// this library has no text codec. The English meaning is in the comment beside each.

namespace {

constexpr uint8_t kTypeTv = kProgTypeTv;
constexpr uint8_t kTypeRadio = kProgTypeRadio;

// Clears the whole field first, so that the bytes after a short name are zero. A name of N bytes
// or more is cut at N and fills the field without a terminator.
template<std::size_t N>
void putName(char (&field)[N], std::string_view name)
{
    std::memset(field, 0, N);
    std::memcpy(field, name.data(), name.size() < N ? name.size() : N);
}

// Selects the LNB settings in addSat and the frequency range in makeMax.
enum class Band { C, Ku };

// Appends a satellite at the next row, set up the way an installer would for its band.
int addSat(UserDb &db, std::string_view name, uint32_t longitudeTenths, bool west,
           Band band, unsigned diseqcPort)
{
    // The old count is the new row. Nothing here checks the table's size, so callers must stay
    // within its capacity, as makeMax does by stopping at kMaxSat.
    const int row = db.counts.iNumNet++;
    SatRecord &s = db.sats[row];
    s = SatRecord{};
    putName(s.acName, name);
    s.setLnbPower(1);
    s.setWestEast(west ? 1 : 0);
    s.setDiseqcMode(1); // DiSEqC 1.0 switch
    // Keeps the port within the four of a DiSEqC 1.0 switch: callers pass a running number, so the
    // fifth satellite (4) is back on port 0.
    s.setDiseqc10Port(diseqcPort & 3u);
    s.u32Longitude = longitudeTenths;
    if (band == Band::C) {
        s.setTone22K(1); // off: a C-band LNB has one oscillator
        s.u16LnbLowFreq = 5150;
        s.u16LnbHighFreq = 5150;
        s.setLnbType(0);
    } else {
        // The two oscillator frequencies below are those of a universal Ku-band LNB.
        s.setTone22K(2); // auto: the tone picks the high band
        s.u16LnbLowFreq = 9750;
        s.u16LnbHighFreq = 10600;
        s.setLnbType(1);
    }
    s.setValid(1);
    s.u16SatIndex = static_cast<uint16_t>(row);
    return row;
}

// Appends a transponder at the next row; sat must be the row of its satellite. Index and row are
// equal here, which lets addProg take one number for both.
int addTp(UserDb &db, int sat, std::string_view name, uint16_t freq, uint16_t symbolRate,
          uint8_t pol, uint8_t fec, uint16_t netId)
{
    const int row = db.counts.iNumTp++;
    TpRecord &t = db.tps[row];
    t = TpRecord{};
    putName(t.acName, name);
    t.u16Freq = freq;
    t.u16SymbolRate = symbolRate;
    t.u16SatIndex = static_cast<uint16_t>(sat);
    t.u16TpIndex = static_cast<uint16_t>(row);
    t.u8Pol = pol;
    t.u8Fec = fec;
    t.u8Valid = 1;
    t.u16NetId = netId;
    return row;
}

// Both callers fill this by position, so the order of the members matters: the first program of
// the small list gets {101, 1, 1, 0}.
struct ProgIds
{
    uint16_t serviceId;
    uint16_t tsId;
    uint16_t origNetId;
    uint16_t caSystemId;
};

// Appends a program at the next row. The PIDs follow the usual layout of a multiplex: the
// PMT on a round number derived from the service id, video, audio and PCR above it.
void addProg(UserDb &db, int tp, std::string_view name, uint8_t type, const ProgIds &ids)
{
    // TV and radio programs share one table, so the next row is the total of both. It has to be
    // read before the count of the type is raised at the end.
    const int row = db.numProgs();
    ProgRecord &p = db.progs[row];
    p = ProgRecord{};
    p.u8Valid = 1;
    p.u8ProgType = type;
    putName(p.acName, name);
    p.u16ProgIndex = static_cast<uint16_t>(row);
    p.u16TpIndex = static_cast<uint16_t>(tp);
    p.u16ServiceId = ids.serviceId;
    p.u16TsId = ids.tsId;
    p.u16OrigNetId = ids.origNetId;
    p.u32ServiceType = type; // DVB service type: 1 digital TV, 2 digital radio
    // Service id 101 gives 0x100 + 101 * 0x20 = 0xda0. The remainder keeps the largest PID at
    // 0x19e0 + 3, inside the 13 bits a PID has, and the step of 0x20 leaves room for the streams
    // above the base. Ids that lie 200 apart share their PIDs.
    const uint16_t base = static_cast<uint16_t>(0x100 + (ids.serviceId % 200) * 0x20);
    p.u16PmtPid = base;
    p.u16VideoPid = type == kTypeTv ? static_cast<uint16_t>(base + 1) : 0;
    p.u16Audio1Pid = static_cast<uint16_t>(base + 2);
    // Gives a second audio track to the TV programs whose service id is divisible by 3, such as
    // 102; 0 stands for no such stream.
    p.u16Audio2Pid = type == kTypeTv && ids.serviceId % 3 == 0
                         ? static_cast<uint16_t>(base + 3) : 0;
    // Radio has no video stream, so its clock reference is carried with the audio.
    p.u16PcrPid = type == kTypeTv ? p.u16VideoPid : p.u16Audio1Pid;
    p.u16CaSystemId = ids.caSystemId;
    // Reads the transponder's record, which must therefore have been added already.
    p.u16SatIndex = db.tps[tp].u16SatIndex;
    if (type == kTypeTv)
        ++db.counts.iNumTvProg;
    else
        ++db.counts.iNumRadioProg;
}

struct DemoSat
{
    const char *name;
    uint32_t longitudeTenths;
    Band band;
};

// One row of kDemoTps; sat is a position in kDemoSats.
struct DemoTp
{
    int sat;
    const char *name;
    uint16_t freq;
    uint16_t symbolRate;
    uint8_t pol;
    uint8_t fec;
    uint16_t tsId;
    uint16_t origNetId;
};

// One row of kDemoProgs; tp is a position in kDemoTps. The service id is not listed, as makeSmall
// derives it.
struct DemoProg
{
    int tp;
    const char *name;
    uint8_t type;
    uint16_t caSystemId;
};

constexpr uint8_t H = 1;
constexpr uint8_t V = 0;

// The position in this table becomes the satellite's row, which kDemoTps names in its first
// column: inserting an entry anywhere but at the end means renumbering there. Longitudes are in
// tenths of a degree, so 1055 is 105.5 degrees, and makeSmall enters them all as east.
constexpr DemoSat kDemoSats[] = {
    {"\xd1\xc7\xd6\xde\x37\xba\xc5", 1055, Band::C}, // AsiaSat 7
    {"\xd6\xd0\xd0\xc7\x36\x42", 1155, Band::C},     // ChinaSat 6B
    {"\xd1\xc7\xcc\xab\x37\xba\xc5", 765, Band::C},  // Apstar 7
    {"Hot Bird 13E", 130, Band::Ku},
    {"Astra 19.2E", 192, Band::Ku},
};

// Positions count here too, as kDemoProgs refers to them. The transport stream ids (second number
// from the end) must stay distinct, because makeSmall builds the service ids from them.
constexpr DemoTp kDemoTps[] = {
    {0, "Phoenix", 3760, 26000, H, 3, 1, 1},
    {0, "CGTN", 3820, 27250, H, 3, 2, 1},
    {0, "\xca\xa1\xbc\xb6\xce\xc0\xca\xd3", 4000, 26850, H, 3, 3, 1}, // provincial TV
    {1, "CCTV-A", 3840, 27500, V, 3, 11, 2},
    {1, "CCTV-B", 3880, 27500, H, 3, 12, 2},
    {1, "\xca\xa1\xbc\xb6\xce\xc0\xca\xd3", 4000, 27500, V, 3, 13, 2}, // provincial TV
    {2, "Star Asia", 3840, 30000, H, 4, 21, 3},
    {2, "News Asia", 4020, 27500, V, 3, 22, 3},
    {3, "RAI Mux 1", 10992, 27500, V, 2, 31, 318},
    {3, "Globecast", 11034, 27500, V, 3, 32, 318},
    {3, "RAI Mux 2", 11766, 29900, H, 3, 33, 318},
    {4, "ARD HD", 11494, 22000, H, 2, 41, 1},
    {4, "ARD", 11836, 27500, H, 3, 42, 1},
    {4, "ZDFvision", 11953, 27500, H, 3, 43, 1},
};

// Programs of one transponder must stay together. makeSmall restarts its service ids whenever the
// transponder changes, so coming back to an earlier one would hand out the same ids again.
constexpr DemoProg kDemoProgs[] = {
    {0, "\xb7\xef\xbb\xcb\xce\xc0\xca\xd3\xd6\xd0\xce\xc4\xcc\xa8", kTypeTv, 0}, // Phoenix Chinese
    {0, "\xb7\xef\xbb\xcb\xce\xc0\xca\xd3\xd7\xca\xd1\xb6\xcc\xa8", kTypeTv, 0}, // Phoenix InfoNews
    {0, "\xd0\xc7\xbf\xd5\xce\xc0\xca\xd3", kTypeTv, 0x0b00},                   // Star TV
    {0, "\xbb\xaa\xd3\xe9\xce\xc0\xca\xd3", kTypeTv, 0x0b00},                   // Huayi TV
    {1, "CCTV-4", kTypeTv, 0},
    {1, "CGTN", kTypeTv, 0},
    {1, "CGTN Documentary", kTypeTv, 0},
    {1, "TVB8", kTypeTv, 0x0100},
    {2, "\xba\xfe\xc4\xcf\xce\xc0\xca\xd3", kTypeTv, 0},    // Hunan TV
    {2, "\xb6\xab\xb7\xbd\xce\xc0\xca\xd3", kTypeTv, 0},    // Dragon TV
    {2, "\xd5\xe3\xbd\xad\xce\xc0\xca\xd3", kTypeTv, 0},    // Zhejiang TV
    {2, "\xbd\xad\xcb\xd5\xce\xc0\xca\xd3", kTypeTv, 0},    // Jiangsu TV
    {2, "\xd6\xd0\xb9\xfa\xd6\xae\xc9\xf9", kTypeRadio, 0}, // Voice of China
    {3, "\xd6\xd0\xd1\xeb\xb5\xe7\xca\xd3\xcc\xa8\xd2\xbb\xcc\xd7", kTypeTv, 0}, // CCTV-1
    {3, "\xd6\xd0\xd1\xeb\xb5\xe7\xca\xd3\xcc\xa8\xb6\xfe\xcc\xd7", kTypeTv, 0}, // CCTV-2
    {3, "\xd6\xd0\xd1\xeb\xb5\xe7\xca\xd3\xcc\xa8\xc8\xfd\xcc\xd7", kTypeTv, 0}, // CCTV-3
    {3, "\xd6\xd0\xd1\xeb\xb5\xe7\xca\xd3\xcc\xa8\xce\xe5\xcc\xd7", kTypeTv, 0}, // CCTV-5
    {3, "\xd6\xd0\xd1\xeb\xb5\xe7\xca\xd3\xcc\xa8\xc1\xf9\xcc\xd7", kTypeTv, 0}, // CCTV-6
    {3, "\xd6\xd0\xd1\xeb\xb5\xe7\xca\xd3\xcc\xa8\xb0\xcb\xcc\xd7", kTypeTv, 0}, // CCTV-8
    {4, "\xd6\xd0\xd1\xeb\xb5\xe7\xca\xd3\xcc\xa8\xd0\xc2\xce\xc5", kTypeTv, 0}, // CCTV News
    {4, "\xd6\xd0\xd1\xeb\xb5\xe7\xca\xd3\xcc\xa8\xc9\xd9\xb6\xf9", kTypeTv, 0}, // CCTV Kids
    {4, "\xd6\xd0\xd1\xeb\xb5\xe7\xca\xd3\xcc\xa8\xd2\xf4\xc0\xd6", kTypeTv, 0}, // CCTV Music
    {4, "\xd6\xd0\xd1\xeb\xb5\xe7\xca\xd3\xcc\xa8\xcf\xb7\xc7\xfa", kTypeTv, 0}, // CCTV Opera
    {4, "\xd6\xd0\xd1\xeb\xc8\xcb\xc3\xf1\xb9\xe3\xb2\xa5\xb5\xe7\xcc\xa8", kTypeRadio, 0}, // CNR
    {4, "\xd6\xd0\xb9\xfa\xb9\xfa\xbc\xca\xb9\xe3\xb2\xa5\xb5\xe7\xcc\xa8", kTypeRadio, 0}, // CRI
    {4, "\xbe\xad\xbc\xc3\xd6\xae\xc9\xf9", kTypeRadio, 0}, // Voice of Economy
    {4, "\xd2\xf4\xc0\xd6\xd6\xae\xc9\xf9", kTypeRadio, 0}, // Music Radio
    {5, "\xb1\xb1\xbe\xa9\xce\xc0\xca\xd3", kTypeTv, 0},    // Beijing TV
    {5, "\xcc\xec\xbd\xf2\xce\xc0\xca\xd3", kTypeTv, 0},    // Tianjin TV
    {5, "\xc9\xbd\xb6\xab\xce\xc0\xca\xd3", kTypeTv, 0},    // Shandong TV
    {5, "\xb9\xe3\xb6\xab\xce\xc0\xca\xd3", kTypeTv, 0},    // Guangdong TV
    {5, "\xcb\xc4\xb4\xa8\xce\xc0\xca\xd3", kTypeTv, 0},    // Sichuan TV
    {6, "Star Sports", kTypeTv, 0x0604},
    {6, "Fox Movies", kTypeTv, 0x0604},
    {6, "Channel NewsAsia", kTypeTv, 0},
    {6, "Al Jazeera Eng", kTypeTv, 0},
    {7, "Bloomberg Asia", kTypeTv, 0},
    {7, "DW English", kTypeTv, 0},
    {7, "NHK World", kTypeTv, 0},
    {7, "Arirang TV", kTypeTv, 0},
    {8, "Rai 1", kTypeTv, 0},
    {8, "Rai 2", kTypeTv, 0},
    {8, "Rai 3", kTypeTv, 0},
    {8, "Rai News 24", kTypeTv, 0},
    {8, "Rai Radio 1", kTypeRadio, 0},
    {8, "Rai Radio 2", kTypeRadio, 0},
    {8, "Rai Radio 3", kTypeRadio, 0},
    {9, "BBC World News", kTypeTv, 0},
    {9, "TV5Monde Europe", kTypeTv, 0},
    {9, "Euronews", kTypeTv, 0},
    {9, "France 24", kTypeTv, 0},
    {9, "BBC World Svc", kTypeRadio, 0},
    {10, "Rai 4", kTypeTv, 0},
    {10, "Rai 5", kTypeTv, 0},
    {10, "Rai Movie", kTypeTv, 0x0b00},
    {10, "Rai Premium", kTypeTv, 0x0b00},
    {11, "Das Erste HD", kTypeTv, 0},
    {11, "arte HD", kTypeTv, 0},
    {12, "Das Erste", kTypeTv, 0},
    {12, "BR Fernsehen", kTypeTv, 0},
    {12, "hr-fernsehen", kTypeTv, 0},
    {12, "SWR Fernsehen", kTypeTv, 0},
    {12, "Bayern 3", kTypeRadio, 0},
    {12, "hr3", kTypeRadio, 0},
    {12, "SWR3", kTypeRadio, 0},
    {13, "ZDF", kTypeTv, 0},
    {13, "3sat", kTypeTv, 0},
    {13, "KiKA", kTypeTv, 0},
    {13, "ZDFneo", kTypeTv, 0},
    {13, "Deutschlandfunk", kTypeRadio, 0},
};

// Adds the tables from top to bottom, parents first, which makes table positions and database rows
// the same.
void makeSmall(UserDb &db)
{
    unsigned port = 0;
    for (const DemoSat &s : kDemoSats)
        addSat(db, s.name, s.longitudeTenths, false, s.band, port++);
    for (const DemoTp &t : kDemoTps)
        addTp(db, t.sat, t.name, t.freq, t.symbolRate, t.pol, t.fec, t.origNetId);
    // Service ids count up within each multiplex from its transport stream id.
    int lastTp = -1;
    uint16_t sid = 0;
    for (const DemoProg &p : kDemoProgs) {
        const DemoTp &t = kDemoTps[p.tp];
        // Transponder 0 has stream id 1 and its programs get 101, 102, 103 and 104; transponder 1
        // has stream id 2 and starts again at 201.
        if (p.tp != lastTp)
            sid = static_cast<uint16_t>(t.tsId * 100 + 1);
        lastTp = p.tp;
        addProg(db, p.tp, p.name, p.type, {sid++, t.tsId, t.origNetId, p.caSystemId});
    }
}

// Name parts for the full tables; Chinese ones in GBK.
constexpr const char *kSatFamilies[] = {
    "Astra", "Hot Bird", "Eutelsat", "Intelsat", "Thor", "Hispasat", "Turksat", "Express",
    "Yamal", "Measat", "Thaicom", "JCSAT", "Optus", "Palapa", "Telstar", "Galaxy",
    "\xd1\xc7\xd6\xde", // AsiaSat
    "\xd6\xd0\xd0\xc7", // ChinaSat
    "\xd1\xc7\xcc\xab", // Apstar
};
constexpr const char *kTvNames[] = {
    "\xd6\xd0\xd1\xeb\xb5\xe7\xca\xd3\xcc\xa8", // CCTV
    "\xba\xfe\xc4\xcf\xce\xc0\xca\xd3",         // Hunan TV
    "\xb7\xef\xbb\xcb\xce\xc0\xca\xd3",         // Phoenix TV
    "\xb6\xab\xb7\xbd\xce\xc0\xca\xd3",         // Dragon TV
    "BBC World", "Rai", "Das Erste", "ZDF", "Sky News", "Euronews", "TV5Monde", "MTV",
    "Discovery", "Eurosport", "Al Jazeera", "NHK World", "Arirang", "France 24",
};
constexpr const char *kRadioNames[] = {
    "\xd6\xd0\xb9\xfa\xd6\xae\xc9\xf9",         // Voice of China
    "\xd2\xf4\xc0\xd6\xd6\xae\xc9\xf9",         // Music Radio
    "Rai Radio", "BBC Radio", "Bayern", "Radio FM", "Jazz FM", "Klassik",
};
constexpr const char *kTpPrefixTransponder = "\xd7\xaa\xb7\xa2\xc6\xf7"; // transponder
// makeMax picks from this table and the next with % 8, so both must keep eight entries.
constexpr uint16_t kSymbolRates[] = {27500, 30000, 22000, 26000, 28800, 29900, 6111, 3333};
constexpr uint16_t kCaSystems[] = {0, 0, 0, 0x0b00, 0, 0x0100, 0, 0x1810};

// Takes the array by reference, so the length comes from its type and a plain pointer does not
// compile.
template<std::size_t N>
constexpr std::size_t count(const char *const (&)[N]) { return N; }

void makeMax(UserDb &db)
{
    // 2500 / 100 = 25. The division must leave no remainder, or the last transponder rows that the
    // programs below refer to would not be filled.
    constexpr int kTpsPerSat = kMaxTp / kMaxSat;
    char name[64];

    for (int i = 0; i < kMaxSat; ++i) {
        const bool west = i % 5 == 4;
        // 173 has no factor in common with 1800, so no two satellites get the same longitude
        // number. Satellite 11 gets 1903 % 1800 + 5 = 108, or 10.8 degrees.
        const auto longitude = static_cast<uint32_t>((i * 173) % 1800 + 5);
        // Satellite 20 takes family 20 % 19 = 1 and number 1 + 1 + 6, giving "Hot Bird 8". The
        // cast keeps the sum an int, as %d requires.
        std::snprintf(name, sizeof name, "%s %d", kSatFamilies[i % count(kSatFamilies)],
                      i / static_cast<int>(count(kSatFamilies)) + 1 + i % 7);
        const Band band = i % 3 == 0 ? Band::C : Band::Ku;
        addSat(db, name, longitude, west, band, static_cast<unsigned>(i));

        for (int k = 0; k < kTpsPerSat; ++k) {
            // The 25 steps stay between 3400 and 4183 MHz in C band and between 10700 and 12659
            // MHz in Ku band; the term with i shifts the raster a little from one satellite to the
            // next.
            const uint16_t freq = band == Band::C
                ? static_cast<uint16_t>(3400 + k * 32 + i % 16)
                : static_cast<uint16_t>(10700 + k * 80 + i % 40);
            if (k % 4 == 3)
                std::snprintf(name, sizeof name, "%s%02d", kTpPrefixTransponder, k + 1);
            else
                std::snprintf(name, sizeof name, "TP%d-%02d", i + 1, k + 1);
            // For i = 2 and k = 3 this is a Ku transponder at 10942 with symbol rate 29900,
            // polarization 1 and FEC 6.
            addTp(db, i, name, freq, kSymbolRates[(i + k) % 8], static_cast<uint8_t>(k % 2),
                  static_cast<uint8_t>(1 + (i + k) % 7), static_cast<uint16_t>(i + 1));
        }
    }

    // 7970 programs in transponder order, so the table is grouped by satellite as after a
    // sort; the 1470 radio programs are spread evenly among the TV ones.
    constexpr int kProgs = kMaxTvProg + kMaxRadioProg;
    static_assert(kProgs == kMaxProg);
    int tvNo = 0;
    int radioNo = 0;
    for (int k = 0; k < kProgs; ++k) {
        // Spreads the programs over all transponders, three or four on each: k = 0 to 3 fall on
        // transponder 0, k = 4 on 1 and the last, 7969, on 2499. The result never falls as k
        // rises, which gives the grouping.
        const int tp = static_cast<int>(static_cast<long long>(k) * kMaxTp / kProgs);
        // True where the scaled count passes a whole number. The first time is k = 5, as 6 * 1470
        // / 7970 is 1 and 5 * 1470 / 7970 is 0. Over the whole loop the quotient climbs from 0 to
        // 1470 in steps of one, so exactly that many programs are radio.
        const bool radio = (static_cast<long long>(k + 1) * kMaxRadioProg / kProgs)
                           > (static_cast<long long>(k) * kMaxRadioProg / kProgs);
        if (radio) {
            std::snprintf(name, sizeof name, "%s %d",
                          kRadioNames[radioNo % count(kRadioNames)], radioNo + 1);
            ++radioNo;
        } else {
            std::snprintf(name, sizeof name, "%s %d", kTvNames[tvNo % count(kTvNames)],
                          tvNo + 1);
            ++tvNo;
        }
        const auto tsId = static_cast<uint16_t>(tp + 1);
        // The service id is unique in the whole list, and the network id repeats the i + 1 its
        // transponder was given.
        const ProgIds ids{static_cast<uint16_t>(k + 1), tsId,
                          static_cast<uint16_t>(db.tps[tp].u16SatIndex + 1),
                          kCaSystems[k % 8]};
        addProg(db, tp, name, radio ? kTypeRadio : kTypeTv, ids);
    }
}

} // namespace

void makeDemoDb(UserDb &db, bool max)
{
    // The helpers append at the current counts, so rows left in db would shift the positions that
    // both builders rely on.
    db.clear();
    if (max)
        makeMax(db);
    else
        makeSmall(db);
}
