#pragma once
// Reference lists: the program order of another list (a saved copy of the user's list, a
// CSV of its programs, or a shared reference list of "number;name;ONID-TSID-SID" lines)
// applied to this one. Programs are matched by service id, TS id and
// original network id, the rest by exact name; the matched ones take the reference's order
// and the others keep their own order after (or before) them. Satellites and transponders
// are not touched.

#include "commands.h"
#include "userdb.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One program of a reference, in the reference's order.
struct OrderRefEntry
{
    std::string name;        // name bytes in the list's code page, as a name field holds them
    uint16_t serviceId = 0;
    uint16_t tsId = 0;
    uint16_t origNetId = 0;
    int line = 0;            // where the reference names it: the line of a CSV or a reference
                             // list, the program's place among a channel list's programs
};

struct OrderReference
{
    std::vector<OrderRefEntry> entries;
};

enum class RefError {
    None,
    Unreadable,    // missing, a folder, cannot be read, or unreasonably large
    NotAList,      // neither a channel list the loader accepts, a program CSV nor a
                   // reference list
    BadCsv,        // a program CSV that cannot be read: the message says where and why
    BadText,       // a reference list with a line that cannot be read: the message says
                   // which and why
    NoPrograms,    // a list or CSV without a single TV or radio program
};

struct RefReadResult
{
    RefError error = RefError::None;
    std::string message;     // English, without the file name: "line 4: ..." / "..."
    OrderReference ref;
    bool fromCsv = false;
    bool fromText = false;   // a reference list of "number;name;ONID-TSID-SID" lines
    bool ok() const { return error == RefError::None; }
};

// Turns a UTF-8 name from a CSV into the bytes a name field of this list would hold
// (GBK, cut to 40 bytes at a character boundary). The front ends pass their codec.
using NameEncoder = std::function<std::string(std::string_view utf8)>;

// The TV and radio programs of a loaded list, in table order.
OrderReference referenceFromDb(const UserDb &db);
// A CSV as "qvt-cli dump --format csv" writes it: the programs' header row with at least
// acName, u16ServiceId, u16TsId and u16OrigNetId (in any order, other columns ignored),
// then one row per program. A whole dump (satellites, transponders, programs separated by
// empty lines) is accepted too: the block with these columns is read.
RefReadResult referenceFromCsv(std::string_view text, const NameEncoder &encode);
// A reference list as "qvt-cli export --format reference" writes it: lines of
// "number;name;ONID-TSID-SID" (ids decimal, the name UTF-8 and free to hold ';' since the
// number ends at the first ';' and the ids begin after the last), in the order to take.
// Lines starting with '#' and blank lines are skipped; the number is not read beyond being
// a whole number (or empty), since the order of the lines is the order.
RefReadResult referenceFromText(std::string_view text, const NameEncoder &encode);
// Whether a file's text is a reference list rather than a CSV or a channel list: text
// without zero bytes whose first line is a comment or a reference line.
bool looksLikeReferenceText(std::string_view text);
// Reads a reference file: a program CSV (a first line naming acName), a reference list
// (looksLikeReferenceText), else a channel list when the loader accepts it.
RefReadResult readOrderReference(const std::string &path, const NameEncoder &encode);

enum class Placement {
    UnmatchedAfter,     // the unmatched programs follow the matched ones
    UnmatchedBefore,    // the unmatched programs come first
};

// The new program order and what the preview shows before anything changes.
struct OrderPlan
{
    Placement placement = Placement::UnmatchedAfter;
    int numProgs = 0;               // program rows in use when the plan was made
    uint64_t tableHash = 0;         // of those rows, so a plan is never applied to another table
    std::vector<uint16_t> order;    // new row r takes the program of old row order[r]
    int matchedByKey = 0;
    int matchedByName = 0;
    std::vector<int> byNameRows;    // old rows matched by name only, table order
    std::vector<int> unmatchedRows; // old rows of TV and radio programs that match nothing
    int referenceUnused = 0;        // reference entries that match no program
    std::vector<int> unusedEntries; // their indexes in the reference, reference order

    // Whether applying would move any program.
    bool changesOrder() const;
};

// Each reference entry matches at most one program and each program at most one entry.
// First by key (service id, TS id, original network id; all three zero is no key), the
// programs in table order taking the reference entries with their key in reference order;
// then the programs still unmatched by exact, non-empty name, the same way. Rows whose
// type is neither TV nor radio are never matched and stay with the unmatched ones. Hash
// lookups: linear in list and reference size.
OrderPlan planOrder(const UserDb &db, const OrderReference &ref, Placement placement);

namespace cmd {

// The plan was made for this program table: same rows in use, same content.
Verdict canApplyOrder(const UserDb &db, const OrderPlan &plan);
// Puts the programs in the plan's order and renumbers the program keys to the rows. The
// rows are only permuted, so types, counts and transponder references stay as they are;
// the program table has no order rule of its own (only a satellite move sorts it). The
// selection keeps naming the same programs. change.progKeys lists the new keys of the
// programs whose row changed.
Result applyOrder(UserDb &db, EditState &es, const OrderPlan &plan);

} // namespace cmd
