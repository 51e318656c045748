/*
 * Matches services read from a file against the stored list and adds the chosen ones.
 * previewProgImport changes nothing in the tables: it marks each service and plans the
 * transponders and satellites that are absent. ProgImportPreview::batch reduces that plan to what
 * the checked items need, and cmd::importPrograms validates the batch before writing satellites,
 * then transponders, then programs, because each refers to the kind before it. Planned satellite
 * rows count on from the number of satellites at preview time, so a batch must be applied while
 * that number is unchanged.
 */
#include "prog_import.h"

#include "identity.h"
#include "operations.h"
#include "positions.h"
#include "queries.h"
#include "record_edit.h"
#include "tp_import.h"
#include "tp_index.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <unordered_map>

namespace {

std::string plural(std::size_t n, const char *one, const char *many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

struct StoredTp
{
    uint32_t freqKHz;
    int tpIndex;
    // The index takes no part in the order, so a probe holding just a frequency can be used in the
    // binary search.
    bool operator<(const StoredTp &o) const { return freqKHz < o.freqKHz; }
};

// The transponders of every satellite by polarization, sorted by frequency, so that each
// service finds its transponder by binary search.
class TpFinder
{
public:
    // Transponders are filed under their satellite index while find looks them up by satellite
    // row, so the result is right as long as the two numberings agree.
    explicit TpFinder(const UserDb &db)
        : m_lists(static_cast<std::size_t>(db.counts.iNumNet))
    {
        for (int r = 0; r < db.counts.iNumTp; ++r) {
            const TpRecord &t = db.tps[r];
            // A transponder with an unknown satellite or a polarization above 3 is left out, which
            // also keeps both subscripts in range.
            if (t.u16SatIndex < m_lists.size() && t.u8Pol < 4)
                m_lists[t.u16SatIndex][t.u8Pol].push_back({tpFreqKHz(t), t.u16TpIndex});
        }
        for (auto &sat : m_lists)
            for (auto &list : sat)
                std::sort(list.begin(), list.end());
    }

    // The nearest transponder of the satellite row within the same-transponder window.
    int find(int satRow, uint8_t pol, uint32_t freqKHz) const
    {
        if (satRow < 0 || static_cast<std::size_t>(satRow) >= m_lists.size() || pol > 3)
            return -1;
        const auto &list = m_lists[static_cast<std::size_t>(satRow)][pol];
        const SameTpWindow window = sameTpWindow(freqKHz);
        uint32_t best = UINT32_MAX;
        int found = -1;
        // Starts at the first frequency not below the window and stops past its upper edge, so
        // entries outside the window are not compared.
        for (auto it = std::lower_bound(list.begin(), list.end(), StoredTp{window.lowKHz, 0});
             it != list.end() && it->freqKHz <= window.highKHz; ++it) {
            const uint32_t gap = it->freqKHz > freqKHz ? it->freqKHz - freqKHz
                                                       : freqKHz - it->freqKHz;
            // The strict comparison keeps the earlier entry on a tie: of two transponders 1000 kHz
            // below and above the wanted frequency, the lower one wins.
            if (gap < best) {
                best = gap;
                found = it->tpIndex;
            }
        }
        return found;
    }

private:
    // Satellite row, then polarization 0 to 3, then ascending frequency. The lists are a snapshot
    // from construction and do not follow later table changes.
    std::vector<std::array<std::vector<StoredTp>, 4>> m_lists;
};

// Clearing the field first leaves zeros after a short name. A name of N bytes or more fills the
// field without a terminating zero, a form that fieldText can read.
template<std::size_t N>
void storeName(char (&field)[N], std::string_view bytes)
{
    std::memset(field, 0, N);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), N));
}

// Gives each id its own 16 bits, so different triples cannot share a key: ids 1, 2 and 3 pack to
// 0x100020003.
uint64_t idKey(uint16_t onid, uint16_t tsid, uint16_t sid)
{
    return (uint64_t{onid} << 32) | (uint64_t{tsid} << 16) | sid;
}

} // namespace

bool isTvServiceType(uint32_t type)
{
    // MPEG-2 SD, MPEG-2 HD, H.264 SD/HD, HEVC, and their NVOD and mosaic forms.
    switch (type) {
    case 0x01: case 0x04: case 0x05: case 0x06: case 0x11: case 0x16: case 0x17:
    case 0x18: case 0x19: case 0x1a: case 0x1b: case 0x1c: case 0x1d: case 0x1e: case 0x1f:
        return true;
    default:
        return false;
    }
}

bool isRadioServiceType(uint32_t type)
{
    return type == 0x02 || type == 0x07 || type == 0x0a;
}

// The video PID is tested first, so a service with video counts as TV even when its service type
// is a radio one. 0 means neither kind, and canImportPrograms refuses a batch holding such a
// record.
uint8_t scanServiceProgType(const ScanService &s)
{
    if (s.videoPid != 0 || isTvServiceType(s.serviceType))
        return kProgTypeTv;
    if (s.audioPid[0] != 0 || s.audioPid[1] != 0 || isRadioServiceType(s.serviceType))
        return kProgTypeRadio;
    return 0;
}

// The transponder and satellite references stay zero here; importPrograms fills them in once the
// final indexes are known.
ProgRecord scanProgramRecord(const ScanService &s, const EncodedName &name)
{
    ProgRecord p{};
    p.u8Valid = 1;
    p.u8ProgType = scanServiceProgType(s);
    storeName(p.acName, name.bytes);
    p.u16ServiceId = s.serviceId;
    p.u16TsId = s.tsId;
    p.u16OrigNetId = s.origNetId;
    // A service without a type gets the program type as its value, so u8ProgType has to be set
    // before this line.
    p.u32ServiceType = s.serviceType ? s.serviceType : p.u8ProgType;
    p.u16VideoPid = s.videoPid;
    p.u16Audio1Pid = s.audioPid[0];
    p.u16Audio2Pid = s.audioPid[1];
    // Without a PCR PID the video PID takes its place; a service that has neither ends up with 0.
    p.u16PcrPid = s.pcrPid ? s.pcrPid : s.videoPid;
    p.u16CaSystemId = s.caId;
    return p;
}

// Leaves both index fields at zero: the preview sets the satellite row and importPrograms assigns
// the final indexes.
TpRecord scanTpRecord(const ScanService &s)
{
    TpRecord t{};
    storeName(t.acName, tableTpName(s.freqKHz, s.pol));
    // Rounds kHz to the nearest MHz with halves going up, so 11778500 is stored as 11779. The cap
    // comes before the cast, so a value too large for 16 bits becomes 65535 instead of wrapping
    // round.
    t.u16Freq = static_cast<uint16_t>(std::min<uint32_t>(s.freqKHz / 1000 + (s.freqKHz % 1000 >= 500), 0xffff));
    t.u16SymbolRate = static_cast<uint16_t>(
        std::min<uint32_t>(s.symbolRate / 1000 + (s.symbolRate % 1000 >= 500), 0xffff));
    t.u8Pol = s.pol;
    t.u8Valid = 1;
    return t;
}

SatRecord missingSatRecord(const SatIdentity &id, bool nameBand)
{
    // LNB power on, East, no motor, no DiSEqC, a universal Ku-band LNB: where the user's
    // own new satellite starts, moved to the file's position and band.
    SatRecord r = defaultSatRecord();
    // For position 1055 the name is "105.5E", followed by a space and the band name when nameBand
    // is set.
    const std::string name = positionText(id.position)
                             + (nameBand ? std::string(" ") + bandName(id.band) : std::string());
    storeName(r.acName, name);
    // The magnitude and the side are stored apart: -300 becomes 300 with the West flag, which
    // satPosition reads back as -300.
    r.u32Longitude = static_cast<uint32_t>(id.position < 0 ? -id.position : id.position);
    r.setWestEast(id.position < 0 ? 1 : 0);
    if (id.band == Band::C) {
        constexpr unsigned kLnbTypeCBand = 0;
        constexpr unsigned kToneOff = 1;
        r.setLnbType(kLnbTypeCBand);
        r.u16LnbLowFreq = 5150;
        r.u16LnbHighFreq = 5150;
        r.setTone22K(kToneOff);   // one oscillator: nothing to switch
    } else {
        r.setLnbType(recedit::kLnbTypeKuBand);
        // The dereference relies on forcedTone22K having a value for this LNB type.
        r.setTone22K(*recedit::forcedTone22K(recedit::kLnbTypeKuBand));
    }
    r.setValid(1);
    // Made for the user, as the satellite dialog's records are.
    r.setEditedFlag(1);
    return r;
}

const char *progImportMarkText(ProgImportMark mark)
{
    switch (mark) {
    case ProgImportMark::New: return "new";
    case ProgImportMark::InList: return "already in the list";
    case ProgImportMark::Repeated: return "repeated in the file";
    case ProgImportMark::NoSatellite: return "no satellite of its band at that position";
    }
    return "";
}

// Numbers the planned transponders and satellites afresh in order of first use, so unused ones are
// left out. If just the second of two new transponders is needed, remap ends as {-1, 0} and that
// transponder becomes entry 0 of the batch. The preview itself is not modified, so this can be
// called again with another selection.
ProgBatch ProgImportPreview::batch(const std::vector<bool> &checked) const
{
    ProgBatch out;
    std::vector<int> remap(newTps.size(), -1);
    // A missing satellite is created when a chosen item goes to it, and takes the row after
    // the satellites created before it.
    std::vector<int> satRemap(missingSats.size(), -1);
    // Rows of stored satellites pass through unchanged. With 5 stored and rows 5 and 6 planned,
    // choosing items of row 6 alone creates one satellite, and their row becomes 5.
    const auto satRowOf = [&](int row) {
        if (row < firstNewSatRow)
            return row;
        int &to = satRemap[static_cast<std::size_t>(row - firstNewSatRow)];
        if (to < 0) {
            to = static_cast<int>(out.sats.size());
            out.sats.push_back(missingSats[static_cast<std::size_t>(row - firstNewSatRow)].rec);
        }
        return firstNewSatRow + to;
    };
    // By the item each one repeats (itself for the first): a service the file lists twice
    // is one program, however many of its rows are checked.
    std::vector<bool> taken(items.size());
    // Items beyond the end of checked count as unchecked.
    for (std::size_t i = 0; i < items.size() && i < checked.size(); ++i) {
        const ProgImportItem &item = items[i];
        // An item already in the list is not skipped here: if it is checked, it is added once
        // more.
        if (!checked[i] || item.mark == ProgImportMark::NoSatellite)
            continue;
        const std::size_t first = item.mark == ProgImportMark::Repeated && item.repeats >= 0
                                          && static_cast<std::size_t>(item.repeats) < i
                                      ? static_cast<std::size_t>(item.repeats)
                                      : i;
        // The first checked row of a group supplies the record. Checking just a repeat therefore
        // still imports the service, with the data of that repeat.
        if (taken[first])
            continue;
        taken[first] = true;
        ProgBatch::Prog p;
        p.rec = item.rec;
        p.tpIndex = item.tpIndex;
        if (item.newTp >= 0) {
            int &to = remap[static_cast<std::size_t>(item.newTp)];
            if (to < 0) {
                to = static_cast<int>(out.tps.size());
                // Works on a copy because the satellite row is rewritten to the batch's own
                // numbering. This is also where missing satellites enter the batch: a program
                // going to one has a new transponder as well.
                NewTp tp = newTps[static_cast<std::size_t>(item.newTp)];
                tp.satRow = satRowOf(tp.satRow);
                out.tps.push_back(tp);
            }
            p.newTp = to;
        }
        out.progs.push_back(p);
    }
    return out;
}

// Returns one flag per item in item order, the form that batch takes.
std::vector<bool> ProgImportPreview::newOnes() const
{
    std::vector<bool> checked(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        checked[i] = items[i].mark == ProgImportMark::New;
    return checked;
}

// Handles the services in file order: satellite first, then transponder, then a comparison with
// the stored programs and finally with the earlier services. The first occurrence of an unlisted
// service is therefore the new one and later ones are its repeats. satRow is used just for
// services that carry no position of their own.
ProgImportPreview previewProgImport(const UserDb &db, int satRow,
                                    std::span<const ScanService> services,
                                    const ScanNameEncoder &encode, MissingSats missing)
{
    ProgImportPreview preview;
    // A satellite row at or above this value stands for an entry of missingSats.
    preview.firstNewSatRow = db.counts.iNumNet;
    const TpFinder finder(db);
    const SatIdentities sats(db);

    // The list's programs by their ids and by transponder and service id.
    std::unordered_map<uint64_t, int> byIds;
    std::unordered_map<uint64_t, int> byTpService;
    byIds.reserve(static_cast<std::size_t>(db.numProgs()) * 2);
    byTpService.reserve(static_cast<std::size_t>(db.numProgs()) * 2);
    // Runs backwards so that the assignments overwrite later rows: where several programs share a
    // key, the first in table order is the one remembered.
    for (int r = db.numProgs() - 1; r >= 0; --r) {
        const ProgRecord &p = db.progs[r];
        // Programs with neither id are kept out of this map; otherwise unrelated ones with the
        // same service id would match each other.
        if (p.u16TsId || p.u16OrigNetId)
            byIds[idKey(p.u16OrigNetId, p.u16TsId, p.u16ServiceId)] = p.u16ProgIndex;
        byTpService[(uint64_t{p.u16TpIndex} << 16) | p.u16ServiceId] = p.u16ProgIndex;
    }
    // The new transponders by satellite and polarization, and the file's services by
    // their ids and by transponder (a list index, or 0x10000 plus a new one) and service
    // id: a service is repeated by the same rule that finds it in the list.
    std::map<std::pair<int, int>, std::map<uint32_t, int>> newByFreq;
    std::unordered_map<uint64_t, int> earlier;
    std::unordered_map<uint64_t, int> earlierIds;
    // cache: band * 3601 + position + 1800 -> sat row (-2 unknown)
    std::vector<int> satAt;

    preview.items.reserve(services.size());
    for (const ScanService &s : services) {
        ProgImportItem item;
        item.service = s;
        // Without an encoder the name bytes are taken as they are and nothing is reported as lost.
        const EncodedName name = encode ? encode(s.name) : EncodedName{s.name, std::nullopt};
        item.rec = scanProgramRecord(s, name);
        item.lost = name.lost;
        item.band = bandOfKHz(s.freqKHz);
        if (s.position) {
            // The cache is allocated at the first service with a position. -2 marks a slot not
            // looked up yet, as distinct from a lookup that found no satellite.
            if (satAt.empty())
                satAt.assign(2 * 3601, -2);
            // The C band uses the first 3601 slots and everything else the second: C at -300 is
            // slot 1500, the other half at 1055 is slot 6456. Clamping keeps the slot inside the
            // vector.
            const std::size_t slot = (item.band == Band::C ? 0 : 3601)
                                     + static_cast<std::size_t>(
                                         std::clamp(*s.position, -1800, 1800) + 1800);
            if (satAt[slot] == -2)
                satAt[slot] = sats.find({*s.position, item.band});
            item.satRow = satAt[slot];
            if (item.satRow < 0)
                item.otherBandSat = sats.findAtPosition(*s.position);
            // A service with an unusable polarization cannot be imported anyway, so no satellite
            // is planned for its sake.
            if (item.satRow < 0 && s.pol <= 3) {
                // The file's satellites are few: a linear search finds the one already
                // planned for this position and band.
                const SatIdentity id{*s.position, item.band};
                auto &planned = preview.missingSats;
                const auto found = std::find_if(planned.begin(), planned.end(),
                                                [&](const MissingSat &m) {
                                                    return sameSatellite(m.id, id);
                                                });
                // When nothing was found, this difference equals the current size, which is the
                // index the new entry is about to get. It must be taken before push_back, which
                // invalidates the iterators.
                item.newSat = static_cast<int>(found - planned.begin());
                // The record stays empty until all services are read, because its name depends on
                // the other planned satellites.
                if (found == planned.end())
                    planned.push_back({id, 0, {}});
                ++planned[static_cast<std::size_t>(item.newSat)].services;
                // Without Create the row stays negative and the item is marked NoSatellite below,
                // though missingSats still lists the satellite and counts its services.
                if (missing == MissingSats::Create)
                    item.satRow = preview.firstNewSatRow + item.newSat;
            }
        } else {
            // A row outside the table becomes -1, which leads to the NoSatellite mark instead of a
            // bad subscript.
            item.satRow = satRow >= 0 && satRow < db.counts.iNumNet ? satRow : -1;
        }

        if (item.satRow < 0 || s.pol > 3) {
            item.mark = ProgImportMark::NoSatellite;
        } else {
            // A planned satellite's row lies past the finder's lists, so the result is -1 and the
            // service goes to a new transponder.
            item.tpIndex = finder.find(item.satRow, s.pol, s.freqKHz);
            uint64_t tpRef = 0;
            if (item.tpIndex >= 0) {
                tpRef = static_cast<uint64_t>(item.tpIndex);
            } else {
                auto &list = newByFreq[{item.satRow, s.pol}];
                const SameTpWindow window = sameTpWindow(s.freqKHz);
                // Planned transponders are shared by the same window as stored ones, so services
                // with slightly different frequencies do not each create one. The lowest planned
                // frequency in the window is taken.
                auto it = list.lower_bound(window.lowKHz);
                if (it != list.end() && it->first <= window.highKHz) {
                    item.newTp = it->second;
                } else {
                    // Taken before push_back, so it is the position of the entry added just below.
                    item.newTp = static_cast<int>(preview.newTps.size());
                    TpRecord t = scanTpRecord(s);
                    t.u16SatIndex = static_cast<uint16_t>(item.satRow);
                    preview.newTps.push_back({item.satRow, t});
                    list.emplace(s.freqKHz, item.newTp);
                }
                tpRef = 0x10000u + static_cast<uint64_t>(item.newTp);
            }

            // For a stored transponder this has the same layout as the byTpService keys. Service 5
            // gives 0x20005 on stored transponder 2 but 0x100020005 on new transponder 2, so the
            // two cannot be confused.
            const uint64_t fileKey = (tpRef << 16) | s.serviceId;
            const bool hasIds = s.tsId || s.origNetId;
            const uint64_t ids = idKey(s.origNetId, s.tsId, s.serviceId);
            if (hasIds) {
                // The ids are tried before the transponder, so a program is recognised even when
                // the file has it on another transponder.
                const auto found = byIds.find(ids);
                if (found != byIds.end())
                    item.inListKey = found->second;
            }
            // A new transponder has no stored programs, so this second lookup is limited to
            // services on a stored one.
            if (item.inListKey < 0 && item.tpIndex >= 0) {
                const auto found = byTpService.find(fileKey);
                if (found != byTpService.end())
                    item.inListKey = found->second;
            }
            if (item.inListKey >= 0) {
                item.mark = ProgImportMark::InList;
            } else {
                // The item is appended at the end of this pass, so the current size is the index
                // it will have.
                const int self = static_cast<int>(preview.items.size());
                if (hasIds) {
                    if (const auto found = earlierIds.find(ids); found != earlierIds.end())
                        item.repeats = found->second;
                }
                if (item.repeats < 0) {
                    if (const auto found = earlier.find(fileKey); found != earlier.end())
                        item.repeats = found->second;
                }
                if (item.repeats >= 0) {
                    item.mark = ProgImportMark::Repeated;
                } else {
                    // Repeats are not recorded, so repeats points at the first occurrence and not
                    // at another repeat; batch relies on this to group them under one item.
                    earlier.emplace(fileKey, self);
                    if (hasIds)
                        earlierIds.emplace(ids, self);
                }
            }
        }
        // Counted once the mark is final, so each item raises one counter.
        switch (item.mark) {
        case ProgImportMark::New: ++preview.newCount; break;
        case ProgImportMark::InList: ++preview.inListCount; break;
        case ProgImportMark::Repeated: ++preview.repeatedCount; break;
        case ProgImportMark::NoSatellite: ++preview.noSatelliteCount; break;
        }
        preview.items.push_back(std::move(item));
    }
    // A created satellite's name tells it from the one of the other band at its position.
    for (MissingSat &m : preview.missingSats) {
        // Decided after the whole file is read, because a later service may have planned the other
        // band's satellite. Planned satellites at 1055 and 1057 in different bands both get the
        // band in their name; at 1055 and 1059 they do not cause it for each other.
        bool twin = sats.findAtPosition(m.id.position) >= 0;
        for (const MissingSat &o : preview.missingSats)
            twin = twin || (o.id.band != m.id.band
                            && positionDistance(o.id.position, m.id.position)
                                   <= kSamePositionTenths);
        m.rec = missingSatRecord(m.id, twin);
    }
    return preview;
}

// Suggests a satellite for the services that carry no position; the others find their own and do
// not influence the band.
ScanTarget defaultScanTarget(const UserDb &db, int preferred,
                             std::span<const ScanService> services)
{
    ScanTarget target;
    BandCount count;
    for (const ScanService &s : services) {
        if (!s.position) {
            ++target.withoutPosition;
            count.add(bandOfKHz(s.freqKHz));
        }
    }
    target.band = count.most();
    const bool pointed = preferred >= 0 && preferred < db.counts.iNumNet;
    // With no band to go by, the preferred row is taken as it is if it exists.
    if (!target.band) {
        target.satRow = pointed ? preferred : -1;
        return target;
    }
    const SatIdentities sats(db);
    if (pointed) {
        // A preferred satellite of the wrong band is replaced by one of the right band at the same
        // position, so the result keeps to the position the user pointed at.
        target.satRow = sats.band(preferred) == *target.band
                            ? preferred
                            : sats.find({sats.of(preferred).position, *target.band});
    } else {
        // Without a usable preferred row there is no position to search by, so the band alone
        // decides.
        target.satRow = sats.firstOfBand(*target.band);
    }
    return target;
}

namespace cmd {

namespace {

Verdict refuse(Refusal r, std::string why)
{
    return {r, std::move(why)};
}

} // namespace

// Checks everything that importPrograms relies on and returns the first failure. Because nothing
// is written until all checks pass, the import needs no way to undo a partial change.
Verdict canImportPrograms(const UserDb &db, const ProgBatch &batch, int beforeKey)
{
    // New satellites take the rows after the stored ones, so this sum also bounds the satellite
    // rows of the new transponders: with 5 stored and 2 new, rows 0 to 6 are valid.
    const std::size_t sats = static_cast<std::size_t>(db.counts.iNumNet) + batch.sats.size();
    if (sats > static_cast<std::size_t>(kMaxSat))
        return refuse(Refusal::TableFull,
                      "The satellite table has room for "
                          + plural(static_cast<std::size_t>(kMaxSat - db.counts.iNumNet),
                                   "more satellite", "more satellites")
                          + " (at most 100); the batch needs "
                          + std::to_string(batch.sats.size()) + ".");
    const std::size_t tps = static_cast<std::size_t>(db.counts.iNumTp) + batch.tps.size();
    if (tps > static_cast<std::size_t>(kMaxTp))
        return refuse(Refusal::TableFull,
                      "The transponder table would hold " + std::to_string(tps)
                          + " transponders (at most 2500): " + std::to_string(batch.tps.size())
                          + " new for " + std::to_string(db.counts.iNumTp) + " there.");
    for (const NewTp &t : batch.tps) {
        if (t.satRow < 0 || static_cast<std::size_t>(t.satRow) >= sats)
            return refuse(Refusal::NoSatellite,
                          "Satellite row " + std::to_string(t.satRow) + " does not exist.");
        if (t.rec.u8Pol > 3)
            return refuse(Refusal::BadValue, "The transponder at "
                                                 + std::to_string(t.rec.u16Freq)
                                                 + " MHz has no polarization the list knows.");
    }
    // One flag per possible 16-bit index, so each program's transponder is checked without
    // searching the table.
    std::vector<bool> used(0x10000);
    for (int r = 0; r < db.counts.iNumTp; ++r)
        used[db.tps[r].u16TpIndex] = true;
    int tv = db.counts.iNumTvProg;
    int radio = db.counts.iNumRadioProg;
    int addTv = 0;
    int addRadio = 0;
    for (const ProgBatch::Prog &p : batch.progs) {
        if (p.rec.u8ProgType == kProgTypeTv)
            ++addTv;
        else if (p.rec.u8ProgType == kProgTypeRadio)
            ++addRadio;
        else
            return refuse(Refusal::BadValue, "Only TV and radio programs can be stored.");
        // A non-negative newTp takes precedence and tpIndex is then ignored. The range test on
        // tpIndex must come before the subscript.
        const bool known = p.newTp >= 0 ? static_cast<std::size_t>(p.newTp) < batch.tps.size()
                                        : p.tpIndex >= 0 && p.tpIndex <= 0xffff
                                              && used[static_cast<std::size_t>(p.tpIndex)];
        if (!known)
            return refuse(Refusal::NoTransponder, "A program names a transponder that does "
                                                  "not exist.");
    }
    // The two type limits add up to the whole program table, 6500 + 1470 = 7970, so passing both
    // also means the rows fit.
    if (tv + addTv > kMaxTvProg)
        return refuse(Refusal::TypeLimit,
                      "The list would hold " + std::to_string(tv + addTv)
                          + " TV programs (at most 6500): " + std::to_string(addTv)
                          + " new for " + std::to_string(tv) + " there.");
    if (radio + addRadio > kMaxRadioProg)
        return refuse(Refusal::TypeLimit,
                      "The list would hold " + std::to_string(radio + addRadio)
                          + " radio programs (at most 1470): " + std::to_string(addRadio)
                          + " new for " + std::to_string(radio) + " there.");
    // A negative key means appending at the end, which needs no existing program.
    if (beforeKey >= 0 && findProgRow(db, static_cast<uint32_t>(beforeKey)) < 0)
        return refuse(Refusal::NoSuchRecord,
                      "No program has key " + std::to_string(beforeKey) + ".");
    return {};
}

// Writes the batch and reports the touched tables and new records in result.change. New programs
// go before the one with beforeKey, or at the end when it is negative. A refused or empty batch
// returns with db and es untouched.
Result importPrograms(UserDb &db, EditState &es, const ProgBatch &batch, int beforeKey)
{
    Result result;
    result.verdict = canImportPrograms(db, batch, beforeKey);
    if (!result.ok() || batch.empty())
        return result;

    for (const SatRecord &s : batch.sats) {
        SatRecord &row = db.sats[static_cast<std::size_t>(db.counts.iNumNet)];
        row = s;
        // The satellite's index is its row, which is the numbering that the rows in the batch were
        // planned with.
        row.u16SatIndex = static_cast<uint16_t>(db.counts.iNumNet);
        row.setValid(1);
        ++db.counts.iNumNet;
    }
    if (!batch.sats.empty())
        result.change.tables |= kSats;

    // The new transponders take the indexes the transponder import would give them, one
    // after the other.
    FreeTpIndexes indexes(db, es.u32NextTpId);
    // Translates a batch position into the index assigned to that transponder; the programs below
    // need it to resolve newTp.
    std::vector<uint16_t> newIndex(batch.tps.size());
    for (std::size_t i = 0; i < batch.tps.size(); ++i) {
        newIndex[i] = indexes.take();
        TpRecord &row = db.tps[static_cast<std::size_t>(db.counts.iNumTp++)];
        row = batch.tps[i].rec;
        // Replaces the provisional satellite row from the preview with the index held by that row,
        // which may be one of the satellites just added.
        row.u16SatIndex = db.sats[static_cast<std::size_t>(batch.tps[i].satRow)].u16SatIndex;
        row.u16TpIndex = newIndex[i];
        row.u8Valid |= 1;
        // Reports the first new transponder; later ones leave the value alone.
        if (result.change.tpIndex < 0)
            result.change.tpIndex = newIndex[i];
    }
    if (!batch.tps.empty()) {
        // Carries the counter forward past the indexes handed out here.
        es.u32NextTpId = indexes.next();
        result.change.tables |= kTps;
    }

    if (!batch.progs.empty()) {
        // Each program's satellite copy follows its transponder.
        std::unordered_map<uint16_t, uint16_t> satOf;
        satOf.reserve(static_cast<std::size_t>(db.counts.iNumTp));
        // Built after the new transponders are in the table, so their programs are covered too.
        // emplace does not overwrite, so the first transponder with a given index decides.
        for (int r = 0; r < db.counts.iNumTp; ++r)
            satOf.emplace(db.tps[r].u16TpIndex, db.tps[r].u16SatIndex);

        const int n = db.numProgs();
        // The key was checked above, so the lookup finds a row.
        const int at = beforeKey >= 0 ? findProgRow(db, static_cast<uint32_t>(beforeKey)) : n;
        const int k = static_cast<int>(batch.progs.size());
        // Opens a gap of k rows; the ranges can overlap, hence memmove. With 10 programs, 3 of
        // them new and going in at row 4 of the list, the old rows 4 to 9 move to 7 to 12. When
        // appending, no bytes move.
        std::memmove(&db.progs[static_cast<std::size_t>(at + k)],
                     &db.progs[static_cast<std::size_t>(at)],
                     sizeof(ProgRecord) * static_cast<std::size_t>(n - at));
        for (int i = 0; i < k; ++i) {
            const ProgBatch::Prog &p = batch.progs[static_cast<std::size_t>(i)];
            ProgRecord rec = p.rec;
            rec.u16TpIndex = p.newTp >= 0 ? newIndex[static_cast<std::size_t>(p.newTp)]
                                          : static_cast<uint16_t>(p.tpIndex);
            rec.u16SatIndex = satOf[rec.u16TpIndex];
            rec.u8Valid |= 1;
            db.progs[static_cast<std::size_t>(at + i)] = rec;
            // Types other than TV and radio were refused earlier, so the else branch is radio.
            // These counts define how many rows are in use.
            if (rec.u8ProgType == kProgTypeTv)
                ++db.counts.iNumTvProg;
            else
                ++db.counts.iNumRadioProg;
            // The row can be reported as the key because the renumbering below makes the two
            // equal.
            result.change.progKeys.push_back(static_cast<uint32_t>(at + i));
        }
        // Must follow the count updates, since it covers just the rows in use. It also gives the
        // shifted programs their new keys, so keys held from before the import may now name other
        // programs.
        renumberPrograms(db);
        result.change.tables |= kProgs;
    }
    return result;
}

} // namespace cmd
