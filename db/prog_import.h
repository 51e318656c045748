#pragma once
// Programs from a scan file: the services a PC scan found (read by the DVB library target,
// dvb/scan_file.h) as program records, the preview that marks each one before anything
// changes, and the command that stores the chosen ones with the transponders they need.
// The same command stores programs copied from another list (list_copy.h).

#include "commands.h"
#include "sat_identity.h"
#include "userdb.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One service of a scan file, in the file's own units.
struct ScanService
{
    int number = 0;                 // 1-based entry (or line) of the file
    std::string name;               // UTF-8
    std::string provider;           // UTF-8, where the file names it
    std::optional<int> position;    // orbital position in tenths, where the file names it
    uint32_t freqKHz = 0;
    uint8_t pol = 0;                // the record's codes: 0 V, 1 H, 2 L, 3 R
    uint32_t symbolRate = 0;        // symbols per second
    uint16_t serviceId = 0;
    uint16_t tsId = 0;              // 0 where the file has none
    uint16_t origNetId = 0;         // 0 where the file has none
    uint16_t videoPid = 0;          // 0: none
    uint16_t audioPid[2]{};
    uint16_t pcrPid = 0;
    uint16_t teletextPid = 0;       // the record has no field for it: shown, not stored
    uint16_t caId = 0;              // the first CA system id; 0 free to air
    uint32_t serviceType = 0;       // DVB service_type where the file gives it, else 0
};

// An entry of the file that is no service the receiver can tune, and why (English).
struct ScanSkipped
{
    int number = 0;
    std::string name;
    std::string reason;
};

// A name in the list's code page, and the first character that had to be replaced.
struct EncodedName
{
    std::string bytes;              // at most 40 bytes, cut at a character boundary
    std::optional<char32_t> lost;   // a character the code page lacks (stored as '?')
};
using ScanNameEncoder = std::function<EncodedName(std::string_view utf8)>;

// DVB service types of television and of radio, for a service without video PID.
bool isTvServiceType(uint32_t type);
bool isRadioServiceType(uint32_t type);

// The type the program gets: TV with a video PID or a TV service type, radio with an audio
// PID or a radio service type, 0 for a data service (neither), which is not imported.
uint8_t scanServiceProgType(const ScanService &s);

// The program record of a service: name, ids, PIDs, CA system id, type; u32ServiceType is
// the file's service type, or 1 (TV) / 2 (radio) where it gives none. Transponder and
// satellite are set by the import.
ProgRecord scanProgramRecord(const ScanService &s, const EncodedName &name);
// The transponder a service needs where the satellite lacks it: named as the public table
// import names them ("11494 H"), frequency and symbol rate rounded to MHz and kS/s.
TpRecord scanTpRecord(const ScanService &s);

enum class ProgImportMark {
    New,          // checked at first
    InList,       // same ONID/TSID/SID, or same transponder and service id
    Repeated,     // an earlier service of the file is the same one (by the InList rule)
    NoSatellite,  // the file names a position where the list has no satellite of the
                  // service's band (and none is to be created), or names none and no
                  // satellite was chosen
};
// "new", "already in the list", "repeated in the file", "no satellite of its band at that
// position".
const char *progImportMarkText(ProgImportMark mark);

// A transponder a batch creates.
struct NewTp
{
    int satRow = -1;
    TpRecord rec{};
};

// Programs ready to be stored: each refers to a transponder of the list (tpIndex) or to
// one of the batch's new transponders (newTp).
struct ProgBatch
{
    std::vector<NewTp> tps;
    struct Prog
    {
        ProgRecord rec{};
        int tpIndex = -1;    // an existing transponder's u16TpIndex
        int newTp = -1;      // or an index into tps
    };
    std::vector<Prog> progs;
    // Satellites to create before anything else (copied lists); NewTp::satRow may name the
    // rows they will take (iNumNet, iNumNet + 1, ...).
    std::vector<SatRecord> sats;

    bool empty() const { return progs.empty() && tps.empty() && sats.empty(); }
};

struct ProgImportItem
{
    ScanService service;
    ProgRecord rec{};               // name, ids, PIDs, type (0: a data service)
    std::optional<char32_t> lost;   // a name character the list cannot hold
    ProgImportMark mark = ProgImportMark::New;
    int satRow = -1;
    int tpIndex = -1;               // the list's transponder, when it has it
    int newTp = -1;                 // else the preview's new transponder
    int inListKey = -1;             // InList: the key of the program the list has
    int repeats = -1;               // Repeated: the item (0-based) it repeats
    Band band = Band::Ku;           // of the service's frequency
    int otherBandSat = -1;          // NoSatellite at a position: the satellite standing
                                    // there, of the other band; -1 when none stands there
    int newSat = -1;                // at a position the list has no satellite of its band
                                    // for: the preview's missing satellite (missingSats)
    bool tv() const { return rec.u8ProgType == kProgTypeTv; }
    bool freeToAir() const { return service.caId == 0; }
};

// What the import does with a service whose file names a position where the list has no
// satellite of the service's band.
enum class MissingSats {
    Leave,    // the service is marked NoSatellite and not imported
    Create,   // the satellite is created with the import, as the user would add it
};

// A satellite the list lacks: a position the file names, in the band of its services there.
struct MissingSat
{
    SatIdentity id;
    int services = 0;     // the file's services that need it
    SatRecord rec{};      // the satellite the import creates (missingSatRecord)
};

// The satellite created for a position a scan file names: named by the position ("19.2E",
// "30.0W"; with the band, "105.5E C-band", where the list or the file has a satellite of
// the other band there too), at that position, with the LNB of its band (Ku-band:
// universal 9750/10600 MHz, tone automatic; C-band: 5150 MHz, tone off), LNB power on, no
// DiSEqC: what the user then sets to the dish.
SatRecord missingSatRecord(const SatIdentity &id, bool nameBand);

// What importing a scan file would do, service by service, before anything changes.
struct ProgImportPreview
{
    std::vector<ProgImportItem> items;     // in file order
    std::vector<NewTp> newTps;             // every transponder some item would create
    // The satellites the file's positions need and the list lacks, in the order the file
    // first names them. With MissingSats::Create the items placed on them have satRow
    // firstNewSatRow + their index, and a batch creates those its checked items use.
    std::vector<MissingSat> missingSats;
    int firstNewSatRow = 0;                // the list's satellite count
    int newCount = 0;
    int inListCount = 0;
    int repeatedCount = 0;
    int noSatelliteCount = 0;

    // The batch of the checked items (checked[i] for item i; items past its end are not
    // chosen; items marked NoSatellite never are): only the new satellites and transponders
    // they use, the satellites in the order of the first item on each.
    // A service is stored once: of a checked item and its checked repeats, only the first.
    ProgBatch batch(const std::vector<bool> &checked) const;
    // The items marked New: what "import every new service" stores.
    std::vector<bool> newOnes() const;
};

// Marks each service. Its satellite is the list's satellite of the service's band at the
// service's position (SatIdentities::find) when the file names one, else satRow, as the
// user chose it; where the list has none of its band at the position, the missing
// satellite, created (MissingSats::Create) or not (NoSatellite). Its transponder is the
// satellite's transponder with the same polarization and the nearest frequency within
// 2 MHz, else a new one shared by the file's later services on it.
// Hash lookups: linear in list and file size.
ProgImportPreview previewProgImport(const UserDb &db, int satRow,
                                    std::span<const ScanService> services,
                                    const ScanNameEncoder &encode,
                                    MissingSats missing = MissingSats::Leave);

// The satellite offered for the file's services that name no position.
struct ScanTarget
{
    int satRow = -1;             // -1: none fits, the user has to choose
    int withoutPosition = 0;     // services of the file that name no position
    std::optional<Band> band;    // the band most of those are in; none on an even split
};
// preferred (the satellite the user pointed at, -1 none) when its band is the services'
// band; else the satellite of their band at its position; else, when none was pointed at,
// the list's first satellite of their band; else none: never one of the other band.
ScanTarget defaultScanTarget(const UserDb &db, int preferred,
                             std::span<const ScanService> services);

namespace cmd {

// Whether the batch fits: its satellites and transponders exist or fit their tables (100,
// 2500), each program is TV or radio and the TV and radio counts stay within 6500 and
// 1470 (7970 rows in all). The refusal names the numbers. beforeKey: -1 (the end) or the
// key of a program.
Verdict canImportPrograms(const UserDb &db, const ProgBatch &batch, int beforeKey = -1);
// Appends the batch's satellites, then its transponders (each with the next free index, as
// the transponder import gives them), and stores the programs, in batch order, at the end
// or before the program with key beforeKey; program keys renumbered. change.progKeys are
// the stored programs' keys. An empty batch succeeds and changes nothing.
Result importPrograms(UserDb &db, EditState &es, const ProgBatch &batch, int beforeKey = -1);

} // namespace cmd
