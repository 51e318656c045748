#pragma once
// Transponders from a public table: the entries as records, the preview that marks each
// as new or already in the list, and the command that adds the chosen ones to a satellite.
// Reading the table files is the job of the DVB library target (dvb/); this part only
// needs the entries, so it stays free of outside libraries and is what the tests drive.

#include "commands.h"
#include "identity.h"
#include "userdb.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// A field of a table entry that no transponder record field can hold, with its value as the
// table writes it ("DELIVERY_SYSTEM", "DVBS2").
struct LeftOutField
{
    std::string name;
    std::string value;
};

// One transponder of a public table, already in the record's units.
struct TableEntry
{
    int number = 0;              // 1-based position among the file's entries
    std::string channel;         // the entry's name in the file (UTF-8)
    uint32_t freqKHz = 0;        // as the file gives it
    uint32_t symbolRate = 0;     // symbols per second, as the file gives it
    // As it would be stored: name, u16Freq (MHz), u16SymbolRate (kS/s), u8Pol, u8Valid.
    // u16SatIndex and u16TpIndex are set by the import.
    TpRecord rec{};
    std::vector<LeftOutField> leftOut;
};

// An entry of the file that could not become a record, and why (English).
struct SkippedEntry
{
    int number = 0;
    std::string channel;
    std::string reason;
};

// The transponder names the import gives: the file's frequency in MHz, exact to the kHz,
// and the polarization letter: "3642 H", "11747.25 V".
std::string tableTpName(uint32_t freqKHz, uint8_t pol);
// 'V', 'H', 'L', 'R' for the record's polarization codes 0 to 3, '?' otherwise.
char polarizationLetter(int code);

// Whether a transponder appears in the public table of its satellite's position. The
// tables are read by the DVB library target (PublicTables in dvb/tables.h); a check in this
// library takes the answer as a function, so it needs no outside library itself.
enum class PublicListing {
    Listed,     // a table entry is the same transponder (identity.h)
    NotListed,  // tables exist for the position, and none lists it
    NoTable,    // no readable table for the position (or no such satellite)
};
using PublicTableLookup = std::function<PublicListing(const UserDb &, const TpRecord &)>;

enum class ImportMark {
    New,        // the satellite has no such transponder: checked for import
    InList,     // the satellite already has the same transponder (identity.h)
    Repeated,   // an earlier new entry of the same file is the same transponder
};

struct TpImportItem
{
    TableEntry entry;
    ImportMark mark = ImportMark::New;
    int tpIndex = -1;    // InList: u16TpIndex of the transponder the list already has
    int repeats = -1;    // Repeated: the item (0-based) it repeats
};

// What importing a table into a satellite would do, entry by entry, before anything changes.
struct TpImportPreview
{
    int satRow = -1;
    std::vector<TpImportItem> items;       // in file order
    int newCount = 0;
    int inListCount = 0;
    int repeatedCount = 0;

    // The records of the chosen items, ready for importTps (satellite set, index not yet).
    // checked[i] chooses item i; items past the end of checked are not chosen.
    std::vector<TpRecord> records(const std::vector<bool> &checked) const;
    // The records of the items marked New: what "import every new transponder" adds.
    std::vector<TpRecord> newRecords() const;
};

// Marks each entry against the transponders of satellite row satRow (none when the row
// does not exist) and against the earlier entries. Linear in list and file size.
TpImportPreview previewTpImport(const UserDb &db, int satRow, std::span<const TableEntry> entries);

namespace cmd {

// Whether recs can be appended to satellite row satRow: the satellite exists, the
// transponder table keeps room for all of them (2500), each polarization is one the record
// knows, and none is a duplicate (same frequency, symbol rate and polarization) of a
// transponder of that satellite or of another record of the batch.
Verdict canImportTps(const UserDb &db, int satRow, std::span<const TpRecord> recs);
// Appends the records, in order, as transponders of the satellite, each with the index
// that prepareNextTpId and addTp would give it one after the other (es.u32NextTpId when no
// transponder has it, else one above the highest index, else the lowest free one);
// es.u32NextTpId moves past the last one. Nothing is changed when refused; an empty batch
// succeeds and changes nothing. change.tpIndex is the first new transponder's index.
Result importTps(UserDb &db, EditState &es, int satRow, const std::vector<TpRecord> &recs);

} // namespace cmd
