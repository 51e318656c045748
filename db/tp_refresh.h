#pragma once
// Bringing a satellite's transponders up to date from a public source (a dtv-scan-tables
// file or a satellites.xml satellite): the plan that says, transponder by transponder,
// what changed on air, what is new and what is gone, and the command that applies the
// items the user chose as one step.
//
// The comparison keeps to the satellite's band (sat_identity.h): a C-band satellite is
// compared with the source's C-band entries only and its own C-band transponders only, a
// Ku-band one likewise; what is of the other band is counted and left aside. A C-band
// satellite and a Ku-band table at one position (a dish with two LNBs) never meet.
//
// Matching is the list's transponder rule (identity.h) through the import preview
// (tp_import.h): an entry is the nearest transponder of the same polarization within
// 2 MHz. A transponder and an entry that are left over on both sides and lie within
// 2 MHz of each other with another polarization are the same transponder whose
// polarization changed.

#include "commands.h"
#include "sat_identity.h"
#include "tp_import.h"
#include "userdb.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// FEC codes as the list stores them in u8Fec, and as satellites.xml writes fec_inner:
//   0 auto (or not given), 1 = 1/2, 2 = 2/3, 3 = 3/4, 4 = 5/6, 5 = 7/8, 6 = 8/9,
//   7 = 3/5, 8 = 4/5, 9 = 9/10.
// Any other code is one the list does not name; a source giving it gives no FEC.
constexpr uint8_t kFecNotGiven = 0;
constexpr uint8_t kFecLastCode = 9;
// "3/4" for 3; "auto" for 0; "" for a code outside the table.
const char *fecName(uint8_t code);
// The code of a FEC written as a fraction ("3/4", as the DVBv5 tables give INNER_FEC);
// kFecNotGiven for anything else ("AUTO", "NONE", "7/9").
uint8_t fecFromText(std::string_view text);
// The FEC a source entry gives: its record's when set, else its INNER_FEC field.
uint8_t entryFec(const TableEntry &e);

enum class RefreshKind : uint8_t {
    Changed,   // in both; symbol rate, FEC or polarization differ
    New,       // only in the source
    Gone,      // only in the list
};

struct RefreshItem
{
    RefreshKind kind = RefreshKind::New;
    // Changed, Gone: the list's transponder (its index names it across deletions) and the
    // record as the plan saw it.
    int tpIndex = -1;
    TpRecord before{};
    // Changed: the record after the update; New: the record to add (its satellite set,
    // its index not yet).
    TpRecord after{};
    TableEntry entry;        // Changed, New: the source's entry
    int sourceIndex = -1;    // Changed, New: its place in the source given to the plan
    int programs = 0;        // Changed, Gone: the programs on the transponder
    // Changed: what differs.
    bool symbolRateDiffers = false;
    bool fecDiffers = false;
    bool polDiffers = false;
};

struct RefreshPlan
{
    int satRow = -1;
    Band band = Band::Ku;
    // Changed first (in table order), then new (in source order), then gone (in table
    // order).
    std::vector<RefreshItem> items;
    int changedCount = 0;
    int newCount = 0;
    int goneCount = 0;
    int sameCount = 0;            // transponders the source agrees with
    int listOtherBand = 0;        // the satellite's transponders of the other band
    int sourceOtherBand = 0;      // source entries of the other band
    int repeatedCount = 0;        // source entries that repeat another one
    // The source has no entry of the satellite's band (a Ku-band table beside a C-band
    // satellite): nothing is compared, and nothing is listed as gone.
    bool noEntriesOfBand = false;

    // The default choice: changed and new ticked, gone not.
    std::vector<bool> defaultChoice() const;
    // The choice the flags 'c', 'n', 'g' of qvt-cli's tp-refresh name.
    std::vector<bool> choiceOf(bool changed, bool added, bool gone) const;
};

// Compares satellite row satRow (none: an empty plan) with the source's entries. Linear
// in the list's size plus n log n in the satellite's transponders and the entries.
RefreshPlan planTpRefresh(const UserDb &db, int satRow, std::span<const TableEntry> source);

// What applying the chosen items adds up to, for the summary lines and the confirmation.
struct RefreshCounts
{
    int changed = 0;
    int added = 0;
    int deleted = 0;
    int programsDeleted = 0;
};
RefreshCounts chosenCounts(const RefreshPlan &plan, const std::vector<bool> &chosen);

namespace cmd {

// Whether the chosen items of plan (chosen[i] for item i; missing ones are not chosen)
// can be applied: the satellite and every changed or gone transponder are still as the
// plan saw them, the transponder table keeps room for the new ones after the gone ones
// leave (2500), and no transponder of the satellite would duplicate another.
Verdict canRefreshTps(const UserDb &db, const RefreshPlan &plan, const std::vector<bool> &chosen);
// Applies them: a changed transponder takes the source's symbol rate, polarization and
// FEC (when the source gives one) in place, keeping its index, name and programs; a gone
// one is deleted with its programs (keys renumbered; a list filter on it becomes "all");
// a new one is appended as importTps does. The satellite itself is never touched.
Result refreshTps(UserDb &db, EditState &es, const RefreshPlan &plan,
                  const std::vector<bool> &chosen);

} // namespace cmd
