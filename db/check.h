#pragma once
// The list check: every problem that would make the receiver reject, garble or double a
// part of the list, found before the list is saved. Each problem has a stable code, a
// severity, the record it is about and one sentence for the user.
//
// Severities: an error breaks reception or the file's own rules (the record is dropped,
// the stream cannot be found, the file does not load again); a warning is almost surely a
// mistake; a note is worth knowing.

#include "dbtable.h"
#include "loader.h"
#include "tp_import.h"
#include "userdb.h"

#include <cstdint>
#include <string>
#include <vector>

namespace check {

enum class Severity : uint8_t { Error, Warning, Note };

enum class Code : uint8_t {
    // errors
    InvalidRecord,        // the valid bit is clear: the reader skips the record
    BrokenReference,      // a transponder's satellite or a program's transponder is missing
    DuplicateTpIndex,     // two transponders share one index
    ProgramType,          // a program that is neither TV nor radio
    TypeLimit,            // more TV or radio programs than a file may announce
    PidRange,             // a PID above 8191
    SymbolRateRange,      // a symbol rate outside 1000-45000 kS/s
    FrequencyRange,       // a frequency outside the C and Ku bands
    PolarizationCode,     // a polarization code other than 0-3
    // warnings
    DuplicateProgram,     // one service stored twice on one transponder
    DuplicateTransponder, // one transponder entered twice on one satellite
    EmptyName,            // a satellite, transponder or program without a name
    NameEncoding,         // name bytes that are not GBK
    PidReserved,          // a PID in 1-31, where DVB keeps its own tables
    LnbRange,             // no LNB oscillator brings the frequency into the tuner's range
    SettingRange,         // a satellite setting none of the dialog's choices
    // notes
    ServiceIdZero,        // service id 0: the program has no service identity
    EmptyTransponder,     // a transponder that no program uses
    EmptySatellite,       // a satellite without transponders
    NotInPublicTable,     // the public table of the satellite's position does not list it
};

// "error", "warning", "note".
const char *severityName(Severity s);
// The code's stable name, e.g. "duplicate-program".
const char *codeName(Code c);
// Every code has one severity.
Severity severityOf(Code c);

struct Problem
{
    Code code = Code::InvalidRecord;
    Severity severity = Severity::Error;
    DbTable table = DbTable::Programs;
    int row = -1;                  // row of the record in its table; -1: the table as a whole
    const char *field = nullptr;   // the record field at fault ("u16Freq"), or nullptr
    int relatedRow = -1;           // the other record of a duplicate pair (the one kept by
                                   // default), same table, or -1
    std::string message;           // what is wrong and what to do, one English sentence
};

struct Report
{
    // Ordered by table (satellites, transponders, programs), row (table-wide ones first),
    // then by code.
    std::vector<Problem> problems;
    int errors = 0;
    int warnings = 0;
    int notes = 0;

    bool hasErrors() const { return errors > 0; }
};

// Checks the rows in use of every table. Reads nothing but db (and, through tables, the
// public transponder tables); changes nothing. Without tables (an empty function) there is
// no not-in-public-table note: the core reads no files itself.
Report checkList(const UserDb &db, const PublicTableLookup &tables = {});

// checkList on a list just loaded, plus the records the loader dropped from the file for
// the same reasons as the invalid-record, broken-reference and program-type rules (the
// receiver drops them too): one problem per table and reason, without a row, since the
// records are no longer in the tables.
Report checkLoaded(const UserDb &db, const LoadResult &load,
                   const PublicTableLookup &tables = {});

// Limits the rules use.
constexpr int kMaxPid = 0x1fff;
constexpr int kFirstFreePid = 0x20;         // below: DVB's own tables (PAT, CAT, NIT, SDT...)
constexpr int kMinSymbolRate = 1000;        // kS/s
constexpr int kMaxSymbolRate = 45000;
constexpr int kCBandLow = 3400;             // MHz
constexpr int kCBandHigh = 4200;
constexpr int kKuBandLow = 10700;
constexpr int kKuBandHigh = 12750;
constexpr int kTunerIfLow = 950;            // MHz, the satellite IF a DVB-S tuner takes
constexpr int kTunerIfHigh = 2150;

} // namespace check
