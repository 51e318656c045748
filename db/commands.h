#pragma once
// The user's commands as table effects: one function per command that the editor's menus
// and qvt-cli's ops offer, each with the check that says whether (and why not) it can run.
//
// A command does everything its edit needs: it stores or removes the records, renumbers
// the program keys and transponder references, shifts the TV/radio counts, picks a free
// transponder index and moves the list filter along. No caller has a follow-up step.
// A refused command changes nothing. Each result says what changed, so a front end can
// decide how much of its views to bring up to date.
//
// The record operations (operations.h) stay the primitives underneath.

#include "userdb.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace cmd {

enum class Refusal {
    None,
    TableFull,      // the satellite, transponder or program table has no free row
    TypeLimit,      // more TV (6500) or radio (1470) programs than a file may hold
    NoSuchRecord,   // the row, index or key names nothing in use
    NoSatellite,    // the record names a satellite that does not exist
    NoTransponder,  // a program names a transponder that does not exist
    Duplicate,      // the transponder is already stored on its satellite
    SamePlace,      // a move to where the record already is
    OutOfRange,     // a move target outside the rows that exist or fit
    NotInView,      // a selected program is not a row of the current view
    BadValue,       // a field holds a value the record cannot take
};

// Whether a command can run; when not, why, as one English sentence for the user.
struct Verdict
{
    Refusal refusal = Refusal::None;
    std::string why;

    bool ok() const { return refusal == Refusal::None; }
    explicit operator bool() const { return ok(); }
};

// Which tables a command touched.
enum Table : unsigned {
    kSats = 1u,
    kTps = 2u,
    kProgs = 4u,
};

// What a command changed: enough for a view to patch itself or to decide to rebuild.
struct Change
{
    unsigned tables = 0;          // Table bits
    bool filterChanged = false;   // u32FilterSatId / u32FilterTpId moved or were reset
    bool filterReset = false;     // the filtered record went away: the filter is "all" now
    // The record the command worked on after it ran, for selecting it: a satellite row,
    // a transponder index; -1 when none.
    int satRow = -1;
    int tpIndex = -1;
    // The record moved where the user would look for it (a move, a transponder put under
    // another satellite): it becomes the current one, whatever the list shows.
    bool focusRecord = false;
    // The program keys of the programs the command stored or moved, in list order.
    std::vector<uint32_t> progKeys;
};

struct Result
{
    Verdict verdict;
    Change change;

    bool ok() const { return verdict.ok(); }
};

// ---- satellites -------------------------------------------------------------------------

Verdict canAddSat(const UserDb &db);
// Appends rec as the last satellite (its index is its row).
Result addSat(UserDb &db, EditState &es, const SatRecord &rec);

Verdict canEditSat(const UserDb &db, int row);
// Stores rec at row; the satellite keeps its row as index.
Result editSat(UserDb &db, EditState &es, int row, const SatRecord &rec);

Verdict canDeleteSat(const UserDb &db, int row);
// Removes the satellite with its transponders and their programs; the program keys are
// renumbered; a list filter on it or on one of its transponders becomes "all", a filter
// on a later satellite follows it up one row.
Result deleteSatellite(UserDb &db, EditState &es, int row);

// to is the satellite row (0-based) the satellite ends at; a move onto its own row is
// refused (SamePlace), as it would change nothing.
Verdict canMoveSat(const UserDb &db, int from, int to);
// Moves the satellite, sorts the programs by satellite, renumbers the program keys; a
// list filter on a satellite keeps naming that satellite.
Result moveSatellite(UserDb &db, EditState &es, int from, int to);

// ---- transponders -----------------------------------------------------------------------

// Makes es.u32NextTpId a 16-bit transponder index that no transponder has (the transponder
// dialog shows it for a new transponder) and returns it.
uint32_t prepareNextTpId(const UserDb &db, EditState &es);

Verdict canAddTp(const UserDb &db);
// Checks rec as addTp would store it: table room, its satellite, the duplicate rule.
Verdict canStoreNewTp(const UserDb &db, const TpRecord &rec);
// Appends rec (its u16TpIndex as given, normally prepareNextTpId()) to its satellite;
// es.u32NextTpId moves past it.
Result addTp(UserDb &db, EditState &es, const TpRecord &rec);

Verdict canEditTp(const UserDb &db, int tpIndex);
// Checks rec as the new content of transponder tpIndex: its satellite, the duplicate rule
// (its own stored row does not count).
Verdict canStoreEditedTp(const UserDb &db, int tpIndex, const TpRecord &rec);
// Stores rec over the transponder; when it moved to another satellite its programs follow.
Result editTp(UserDb &db, EditState &es, int tpIndex, const TpRecord &rec);

Verdict canDeleteTp(const UserDb &db, int tpIndex);
// Removes the transponder and its programs, renumbers the program keys; a list filter on
// it becomes "all".
Result deleteTransponder(UserDb &db, EditState &es, int tpIndex);

// target names the transponder whose table row the moved one takes (the editor offers
// the places under the transponder's own satellite); itself is refused (SamePlace).
Verdict canMoveTp(const UserDb &db, int tpIndex, int targetTpIndex);
Result moveTransponder(UserDb &db, EditState &es, int tpIndex, int targetTpIndex);
// The same move said as the tree says it: pos is the place (0-based, table order) among
// the transponders of its own satellite that the transponder ends at. Its own place is
// refused (SamePlace), a place past the satellite's last transponder too (OutOfRange).
Verdict canMoveTpToPosition(const UserDb &db, int tpIndex, int pos);
Result moveTransponderToPosition(UserDb &db, EditState &es, int tpIndex, int pos);
// The index of the transponder at position pos (0-based, table order) under satellite
// row sat, or -1.
int tpIndexAtPosition(const UserDb &db, int sat, int pos);
// Position of the transponder under its satellite (0-based, table order), or -1.
int tpPosition(const UserDb &db, int tpIndex);
// Number of transponders of satellite row sat.
int satTpCount(const UserDb &db, int sat);

// ---- programs ---------------------------------------------------------------------------

// Room in the table and at least one transponder to hold a program.
Verdict canAddProgram(const UserDb &db);
// Whether a program of type newType can be stored in place of one of type oldType (0:
// none, an add) without taking TV or radio programs past what a file may hold.
Verdict checkProgTypeLimit(const DbCounts &counts, uint8_t oldType, uint8_t newType);
// Checks rec as addProgram would store it: table room, a TV or radio type within its
// limit, its transponder.
Verdict canStoreNewProgram(const UserDb &db, const ProgRecord &rec);
// Appends rec at the end; its satellite copy follows its transponder; keys renumbered.
Result addProgram(UserDb &db, EditState &es, const ProgRecord &rec);

Verdict canEditProgram(const UserDb &db, uint32_t key);
// Checks rec as the new content of the program with the key: its type (and the limit of
// that type when it changes), its transponder.
Verdict canStoreEditedProgram(const UserDb &db, uint32_t key, const ProgRecord &rec);
// Stores rec over the program with the key, marks its service type as edited, moves it
// between the TV and radio counts when its type changed; keys renumbered.
Result editProgram(UserDb &db, EditState &es, uint32_t key, const ProgRecord &rec);

// At least one key names a program.
Verdict canDeletePrograms(const UserDb &db, std::span<const uint32_t> keys);
Result deletePrograms(UserDb &db, EditState &es, std::span<const uint32_t> keys);

// moveTo is the 1-based row of the current view (es's filter and type) the block starts at.
Verdict canMovePrograms(const UserDb &db, const EditState &es, std::span<const uint32_t> keys);
Verdict canMoveProgramsTo(const UserDb &db, const EditState &es,
                          std::span<const uint32_t> keys, uint32_t moveTo);
Result movePrograms(UserDb &db, EditState &es, std::span<const uint32_t> keys,
                    uint32_t moveTo);

// The service type bit the receiver's editor sets on every edited program.
constexpr uint32_t kEditedServiceType = 0x200000;
// Marks the program as edited by the user: what every command that changes a program's
// name or fields on the user's behalf stores.
constexpr void markProgramEdited(ProgRecord &p)
{
    p.u32ServiceType |= kEditedServiceType;
}

} // namespace cmd
