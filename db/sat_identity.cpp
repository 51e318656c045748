/*
 * Gives the satellites of a list a position and a band, and compares or looks them up by that
 * pair. The constructor counts transponder bands per satellite row in one pass, then falls back on
 * the LNB where the count is tied or empty. The lookups scan the stored pairs, so they answer for
 * the list as it was at construction.
 */
#include "sat_identity.h"

namespace {

constexpr unsigned kLnbTypeC = 0;
constexpr unsigned kLnbTypeKu = 1;
// A user LNB's low oscillator below this is a C-band one (5150 MHz); Ku-band ones run at
// 9750 MHz and above.
constexpr unsigned kCBandOscillatorTopMHz = 7000;

} // namespace

const char *bandName(Band b)
{
    return b == Band::C ? "C-band" : "Ku-band";
}

Band lnbBand(const SatRecord &s)
{
    switch (s.u8LnbType()) {
    case kLnbTypeC: return Band::C;
    case kLnbTypeKu: return Band::Ku;
    default:
        // An oscillator of 0 counts as not set: 5150 gives C-band, while 9750 and 0 both give
        // Ku-band.
        return s.u16LnbLowFreq != 0 && s.u16LnbLowFreq < kCBandOscillatorTopMHz ? Band::C
                                                                                : Band::Ku;
    }
}

bool sameSatellite(const SatIdentity &a, const SatIdentity &b)
{
    return a.band == b.band && positionDistance(a.position, b.position) <= kSamePositionTenths;
}

SatIdentities::SatIdentities(const UserDb &db)
{
    const std::size_t n = static_cast<std::size_t>(db.counts.iNumNet);
    std::vector<BandCount> counts(n);
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        const TpRecord &t = db.tps[static_cast<std::size_t>(r)];
        // The index serves as the row number here; one beyond the rows in use is left out, since
        // it would write past counts.
        if (t.u16SatIndex < n)
            counts[t.u16SatIndex].add(bandOfMHz(t.u16Freq));
    }
    m_ids.resize(n);
    for (std::size_t r = 0; r < n; ++r) {
        const SatRecord &s = db.sats[r];
        m_ids[r] = {satPosition(s), counts[r].most().value_or(lnbBand(s))};
    }
}

int SatIdentities::find(const SatIdentity &id) const
{
    int best = -1;
    // One more than the limit, so the strict comparison below accepts a gap of exactly
    // kSamePositionTenths and keeps the earlier row on a tie.
    int bestGap = kSamePositionTenths + 1;
    for (std::size_t r = 0; r < m_ids.size(); ++r) {
        if (m_ids[r].band != id.band)
            continue;
        const int gap = positionDistance(m_ids[r].position, id.position);
        if (gap < bestGap) {
            bestGap = gap;
            best = static_cast<int>(r);
        }
    }
    return best;
}

int SatIdentities::findAtPosition(int position) const
{
    int best = -1;
    int bestGap = kSamePositionTenths + 1;
    for (std::size_t r = 0; r < m_ids.size(); ++r) {
        const int gap = positionDistance(m_ids[r].position, position);
        if (gap < bestGap) {
            bestGap = gap;
            best = static_cast<int>(r);
        }
    }
    return best;
}

int SatIdentities::firstOfBand(Band band) const
{
    for (std::size_t r = 0; r < m_ids.size(); ++r)
        if (m_ids[r].band == band)
            return static_cast<int>(r);
    return -1;
}
