#pragma once
// Which satellite a record stands for: its orbital position and its band. A dish in Asia
// often has a C-band and a Ku-band LNB on one position, and the list then holds two
// satellites there; a transponder, a scan file's service or a table entry belongs to the
// one of its band. The scan import, the copy from another list, the carry-over, the
// comparison with the public tables and the list check all ask here, so they agree.
//
// A frequency below 5 GHz is C-band (3.4-4.2 GHz on air), anything else Ku-band. A
// satellite's band is the band most of its transponders are in: they are what the dish
// receives, and a satellite added in the editor starts with a Ku-band LNB whatever the
// user then scans. A satellite without transponders (or with as many of each) takes the
// band of its LNB: type C or Ku as set, a user LNB by its oscillator (a C-band one runs
// near 5 GHz, a Ku-band one near 10 GHz).

#include "positions.h"
#include "records.h"
#include "userdb.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class Band : uint8_t { C, Ku };

// Frequencies below this are C-band.
constexpr uint32_t kCBandTopKHz = 5000000;

constexpr Band bandOfKHz(uint32_t khz)
{
    return khz < kCBandTopKHz ? Band::C : Band::Ku;
}
constexpr Band bandOfMHz(uint32_t mhz)
{
    return mhz < kCBandTopKHz / 1000 ? Band::C : Band::Ku;
}

// "C-band", "Ku-band".
const char *bandName(Band b);

// The band the satellite's LNB is set up for, its transponders aside.
Band lnbBand(const SatRecord &s);

struct SatIdentity
{
    int position = 0;    // tenths of a degree, east positive (positions.h)
    Band band = Band::Ku;
};

// The same satellite: the same band, and positions at most kSamePositionTenths apart.
bool sameSatellite(const SatIdentity &a, const SatIdentity &b);

// The identity of every satellite of a list, worked out once: linear in the list's size.
class SatIdentities
{
public:
    explicit SatIdentities(const UserDb &db);

    // satRow must be a row in use.
    const SatIdentity &of(int satRow) const { return m_ids[static_cast<std::size_t>(satRow)]; }
    Band band(int satRow) const { return of(satRow).band; }

    // The list's satellite that is the same satellite as id: the nearest position, the
    // first in table order of equally near ones; -1 when the list has none.
    int find(const SatIdentity &id) const;
    // The nearest satellite within kSamePositionTenths of position whatever its band
    // (first in table order of equally near ones); -1 when none stands there. For telling
    // the user that the one there is of the other band.
    int findAtPosition(int position) const;
    // The first satellite of the band in table order; -1 when none.
    int firstOfBand(Band band) const;

private:
    std::vector<SatIdentity> m_ids;
};

// How many frequencies fall in each band, and the band most of them are in.
struct BandCount
{
    int c = 0;
    int ku = 0;
    void add(Band b) { ++(b == Band::C ? c : ku); }
    // None when there are as many of each (or none at all).
    std::optional<Band> most() const
    {
        if (c == ku)
            return std::nullopt;
        return c > ku ? Band::C : Band::Ku;
    }
};
