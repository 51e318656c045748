#pragma once
// The public DVB-S transponder tables: one file per satellite position in the DVBv5 format,
// as Debian's dtv-scan-tables package installs them under /usr/share/dvb/dvb-s (named
// "AsiaSat-7-105.5E", "Astra-19.2E", "Eutelsat5_5.0W"). The files are read with libdvbv5;
// its entries become transponder records (tp_import.h).
//
// Mapping of an entry: FREQUENCY (kHz) to u16Freq in MHz, rounded to the nearest MHz;
// SYMBOL_RATE (symbols/s) to u16SymbolRate in kS/s, rounded; POLARIZATION HORIZONTAL,
// VERTICAL, LEFT, RIGHT to u8Pol 1, 0, 2, 3; the name is the exact frequency and the
// polarization letter ("3642 H", tableTpName). Every other field (DELIVERY_SYSTEM,
// MODULATION, INNER_FEC, ...) has no place in the record and is listed as left out. Entries
// that are not DVB-S or DVB-S2, or lack a frequency, symbol rate or polarization, or whose
// values do not fit 16 bits, are skipped with the reason.

#include "library_input.h"
#include "positions.h"
#include "sat_identity.h"
#include "tp_import.h"
#include "tp_refresh.h"
#include "userdb.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where dtv-scan-tables puts the DVB-S tables.
inline constexpr const char *kDvbSTableDir = "/usr/share/dvb/dvb-s";

// One table file read. Messages are English clauses without the file name, for the front
// ends to put after it: "no such file or directory", "value DIAGONAL is invalid for
// POLARIZATION while parsing line 4 of FILE".
struct TableRead
{
    std::string error;                       // why the file gave no entries at all
    std::vector<TableEntry> entries;         // the usable entries, in file order
    std::vector<SkippedEntry> skipped;       // the others, with the reason
    std::vector<std::string> leftOutFields;  // every field name left out, first seen first
    bool ok() const { return error.empty(); }
};

// Reads a table file. A file that does not exist, is not a regular file, is larger than
// any table (4 MB), has a line the library could not read safely (library_input.h: the
// line and the reason), is refused by libdvbv5 (its message is the error) or breaks it
// down, or lists no entry at all is an error; entries that cannot become records are
// skipped, not errors. The library reads in a child process unless run says otherwise.
TableRead readTableFile(const std::string &path, LibraryRun run = LibraryRun::InChild);

struct TableFile
{
    std::string name;              // the file name, "AsiaSat-7-105.5E"
    std::string path;
    std::string satName;           // the name without the position, "AsiaSat-7"
    std::optional<int> position;   // from the name; none when the name carries none
};

// The satellite name and position in a table file name: the part after the last '-' or '_'
// when it is a position with E or W ("105.5E").
TableFile tableFileFromName(const std::string &dir, const std::string &name);

struct TableFolder
{
    std::string error;             // "there is no folder /usr/share/dvb/dvb-s (...)"
    std::vector<TableFile> files;  // regular files, hidden ones left out, sorted by name
    bool ok() const { return error.empty(); }
};

TableFolder listTableFiles(const std::string &dir = kDvbSTableDir);

// Nearest to position first (around the orbit; ties by name), files without a position last.
void sortNearest(std::vector<TableFile> &files, int position);

// The file to read for a table named on a command line: the path as given when it exists
// or names a folder, else the file of that name in dir.
std::string resolveTableFile(const std::string &nameOrPath, const std::string &dir = kDvbSTableDir);

// The tables that serve one orbital position (every file within kSamePositionTenths),
// their usable entries together.
struct PositionTables
{
    std::vector<std::string> files;   // file names, nearest first
    std::vector<TableEntry> entries;
    std::vector<int> entryFile;       // for each entry, its file in files
    std::vector<std::string> errors;  // "FILE: why" for the files that could not be read
    bool any() const { return !entries.empty(); }
};

// The table folder, listed once, with the tables of each position read on first use and
// kept: a list check asks for thousands of transponders.
class PublicTables
{
public:
    explicit PublicTables(std::string dir = kDvbSTableDir);

    const TableFolder &folder() const { return m_folder; }
    // The files within kSamePositionTenths of position, nearest first.
    std::vector<const TableFile *> filesAt(int position) const;
    const PositionTables &at(int position);

    // The answer for the list check's "not-in-public-table" note: the tables at the
    // position of the transponder's satellite, their entries of the transponder's band
    // (sat_identity.h); none of that band is no table.
    PublicListing lookup(const UserDb &db, const TpRecord &tp);
    // lookup() as a function the core's list check can take; it refers to this object.
    PublicTableLookup lookupFunction()
    {
        return [this](const UserDb &db, const TpRecord &tp) { return lookup(db, tp); };
    }

private:
    struct Indexed
    {
        PositionTables tables;
        // kHz of the entries by band (C, Ku) and polarization, sorted
        std::vector<uint32_t> freqs[2][4];
    };
    Indexed &indexed(int position);

    TableFolder m_folder;
    std::map<int, Indexed> m_cache;
};

// What "qvt-cli tables --compare" lists for each satellite whose position has a table with
// entries of its band (or a table that cannot be read): a C-band satellite is compared
// with the C-band entries only, a Ku-band one with the Ku-band entries. The groups are
// those of a refresh from the tables (tp_refresh.h).
struct SatTableComparison
{
    int satRow = 0;
    int position = 0;
    std::vector<std::string> files;
    std::vector<std::string> errors;
    std::vector<int> onlyInList;            // transponder rows the tables do not list
    struct TableOnly
    {
        TableEntry entry;
        std::string file;
    };
    std::vector<TableOnly> onlyInTable;     // table entries the satellite lacks (once each)
    struct Changed
    {
        int tpRow = 0;                      // the list's transponder
        TableEntry entry;                   // the table's entry for it
        std::string file;
        TpRecord after{};                   // the transponder as a refresh would store it
    };
    std::vector<Changed> changed;           // in both; symbol rate, FEC or polarization differ
};

std::vector<SatTableComparison> compareWithTables(const UserDb &db, PublicTables &tables);
