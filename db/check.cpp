/*
 * Checks a loaded program list for mistakes and returns them as a report of problems, leaving the
 * list itself unchanged. The two entry points at the end each build a one-time checker over the
 * list, which walks satellites, transponders and programs, adds the duplicate groups found
 * beforehand, then sorts and counts the result. The rules put their findings in through one
 * function, which takes the severity from the code table, so a code means the same severity
 * wherever it is raised. Programs refer to transponders by an index value, not by row, so program
 * rules go through a shared index-to-row lookup.
 */
#include "check.h"

#include "duplicates.h"
#include "names.h"
#include "positions.h"
#include "queries.h"
#include "tp_rows.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace check {

namespace {

// One row of the code table: the problem code with its printed name and its fixed severity.
struct CodeInfo
{
    Code code;
    const char *name;
    Severity severity;
};

// Row n must hold the code whose value is n, because info() uses the value as the subscript. A new
// code needs its row at the matching position. The order also shapes the report: finish() sorts
// the problems of one record by code, and since the rows here run errors, warnings, notes, a
// record's errors come before its warnings and those before its notes.
constexpr CodeInfo kCodes[] = {
    {Code::InvalidRecord, "invalid-record", Severity::Error},
    {Code::BrokenReference, "broken-reference", Severity::Error},
    {Code::DuplicateTpIndex, "duplicate-tp-index", Severity::Error},
    {Code::ProgramType, "program-type", Severity::Error},
    {Code::TypeLimit, "type-limit", Severity::Error},
    {Code::PidRange, "pid-range", Severity::Error},
    {Code::SymbolRateRange, "symbol-rate-range", Severity::Error},
    {Code::FrequencyRange, "frequency-range", Severity::Error},
    {Code::PolarizationCode, "polarization-code", Severity::Error},
    {Code::DuplicateProgram, "duplicate-program", Severity::Warning},
    {Code::DuplicateTransponder, "duplicate-transponder", Severity::Warning},
    {Code::EmptyName, "empty-name", Severity::Warning},
    {Code::NameEncoding, "name-encoding", Severity::Warning},
    {Code::PidReserved, "pid-reserved", Severity::Warning},
    {Code::LnbRange, "lnb-range", Severity::Warning},
    {Code::SettingRange, "setting-range", Severity::Warning},
    {Code::ServiceIdZero, "service-id-zero", Severity::Note},
    {Code::EmptyTransponder, "empty-transponder", Severity::Note},
    {Code::EmptySatellite, "empty-satellite", Severity::Note},
    {Code::NotInPublicTable, "not-in-public-table", Severity::Note},
};

// Runs at compile time through the assertion below, so a row in the wrong place stops the build
// instead of giving a code the name and severity of its neighbour.
constexpr bool codesInOrder()
{
    for (std::size_t i = 0; i < std::size(kCodes); ++i) {
        if (static_cast<std::size_t>(kCodes[i].code) != i)
            return false;
    }
    return true;
}
static_assert(codesInOrder(), "kCodes is looked up by the code's value");

// The subscript is not checked against the table's size, so the code passed in must have a row in
// kCodes.
const CodeInfo &info(Code c)
{
    return kCodes[static_cast<std::size_t>(c)];
}

// Takes long long so that 8-bit fields such as u8Pol come out as digits; added to a string
// directly they would be appended as a character.
std::string num(long long n)
{
    return std::to_string(n);
}

// "8200 (0x2008)": PIDs are quoted in hex as often as in decimal.
std::string pidText(unsigned pid)
{
    // The longest text for a 32-bit value, "4294967295 (0xFFFFFFFF)", has 23 characters, which
    // with the closing zero fills the 24 bytes exactly. A longer format needs a larger buffer.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%u (0x%04X)", pid, pid);
    return buf;
}

// The noun that messages use for a record of the table. It is put in the middle of sentences, so
// it stays lower case and singular; dropped() adds the plural through the word "records".
const char *kindOf(DbTable t)
{
    switch (t) {
    case DbTable::Satellites: return "satellite";
    case DbTable::Transponders: return "transponder";
    case DbTable::Programs: return "program";
    }
    // Reached only with a value that no case names; the empty text keeps the messages valid
    // strings.
    return "";
}

// Holds the state of one check: the list by reference, the lookups derived from it and the growing
// report. Made for a single run(), since finish() moves the report out and the usage counts are
// not rebuilt if the list changes.
class Checker
{
public:
    Checker(const UserDb &db, const PublicTableLookup &tables)
        : m_db(db), m_tables(tables), m_tpRows(db) {}

    // Runs the rules in any convenient order, because finish() sorts by table, row and code
    // afterwards. load may be null, which leaves out the problems about records that the loader
    // dropped.
    Report run(const LoadResult *load)
    {
        const DedupePlan dups = findDuplicates(m_db);
        if (load)
            dropped(*load);
        checkCounts();
        for (int r = 0; r < m_db.counts.iNumNet; ++r)
            checkSat(r);
        for (int r = 0; r < m_db.counts.iNumTp; ++r)
            checkTp(r);
        for (int r = 0; r < m_db.numProgs(); ++r)
            checkProg(r);
        for (const DuplicateGroup &g : dups.transponders)
            duplicateTps(g);
        for (const DuplicateGroup &g : dups.programs)
            duplicatePrograms(g);
        return finish();
    }

private:
    // The one place where problems enter the report. A row of -1 means the problem concerns the
    // table as a whole, a null field means the whole record and not one value in it, and related
    // names the other row of a duplicate, or -1 if there is none.
    void add(Code code, DbTable table, int row, const char *field, std::string message,
             int related = -1)
    {
        Problem p;
        p.code = code;
        p.severity = info(code).severity;
        p.table = table;
        p.row = row;
        p.field = field;
        p.relatedRow = related;
        p.message = std::move(message);
        m_report.problems.push_back(std::move(p));
    }

    Report finish()
    {
        // The sort is stable because one row can have several problems with the same code: bad
        // video and audio PIDs keep the order in which checkProg() tested them. Problems with row
        // -1 come before those of the table's rows.
        std::stable_sort(m_report.problems.begin(), m_report.problems.end(),
                         [](const Problem &a, const Problem &b) {
                             if (a.table != b.table)
                                 return a.table < b.table;
                             if (a.row != b.row)
                                 return a.row < b.row;
                             return a.code < b.code;
                         });
        for (const Problem &p : m_report.problems) {
            // Each comparison gives 0 or 1, so every problem adds one to the total of its own
            // severity.
            m_report.errors += p.severity == Severity::Error;
            m_report.warnings += p.severity == Severity::Warning;
            m_report.notes += p.severity == Severity::Note;
        }
        // The move must be written out because m_report is a member, which a plain return would
        // copy. The checker has no usable report afterwards.
        return std::move(m_report);
    }

    // ---- rules shared by the tables ---------------------------------------------------

    void name(DbTable table, int row, std::string_view bytes)
    {
        // A blank name is reported only as empty and is not tested for its encoding, so a name
        // gives at most one problem.
        if (isBlankName(bytes)) {
            add(Code::EmptyName, table, row, "acName",
                std::string("The ") + kindOf(table)
                    + " has no name, so the receiver shows an empty line for it; give it a "
                      "name.");
        } else if (!isGbkSequence(bytes)) {
            add(Code::NameEncoding, table, row, "acName",
                std::string("The ") + kindOf(table)
                    + "'s name has bytes that are not valid GBK, the receiver's character set, "
                      "so it will likely show garbled characters; type the name again.");
        }
    }

    // set is the state of the record's valid bit. dependants is a phrase put into the sentence
    // after "reads the file", so it starts with a comma and a space, or is empty for programs, on
    // which nothing else depends.
    void valid(DbTable table, int row, bool set, const char *dependants)
    {
        if (set)
            return;
        const std::string kind = kindOf(table);
        add(Code::InvalidRecord, table, row, "u8Valid",
            "The " + kind + "'s valid bit is clear, so the receiver skips it when it reads the "
            "file" + dependants + "; edit and store the " + kind + " to set the bit, or "
            "delete it.");
    }

    // The value 0 raises nothing. Otherwise 8191 (0x1FFF) still passes and 8192 is out of range,
    // while 17 (0x0011) falls among the reserved ones and 32 (0x0020) is accepted. what names the
    // PID in the message, field the record's member.
    void pid(DbTable table, int row, const char *field, const char *what, unsigned value)
    {
        if (value > kMaxPid) {
            add(Code::PidRange, table, row, field,
                std::string("The ") + what + " is " + pidText(value)
                    + ", above 8191 (0x1FFF), the largest PID a transport stream has, so the "
                      "receiver cannot find the stream; enter the PID the broadcaster "
                      "announces.");
        } else if (value != 0 && value < kFirstFreePid) {
            add(Code::PidReserved, table, row, field,
                std::string("The ") + what + " is " + pidText(value)
                    + ", inside 0x0001-0x001F, which DVB keeps for its own tables (PAT, CAT, "
                      "NIT, SDT, EIT), so it is almost surely a typing mistake; enter the PID "
                      "the broadcaster announces.");
        }
    }

    // ---- the tables ---------------------------------------------------------------------

    void dropped(const LoadResult &load)
    {
        // One entry for each reason the loader counts. The texts come in singular and plural
        // because they follow "1 program record of the file" or "3 program records of the file"
        // and their verbs must agree.
        const struct
        {
            int count;
            Code code;
            DbTable table;
            const char *field;
            const char *one;   // the reason for one record
            const char *many;  // ... for several
        } reasons[] = {
            {load.droppedInvalidSats, Code::InvalidRecord, DbTable::Satellites, "u8Valid",
             "has its valid bit clear, so the receiver skips it with its transponders and "
             "programs",
             "have their valid bit clear, so the receiver skips them with their transponders "
             "and programs"},
            {load.droppedInvalidTps, Code::InvalidRecord, DbTable::Transponders, "u8Valid",
             "has its valid bit clear, so the receiver skips it with its programs",
             "have their valid bit clear, so the receiver skips them with their programs"},
            {load.droppedMissingSat, Code::BrokenReference, DbTable::Transponders,
             "u16SatIndex",
             "belongs to no satellite the file keeps, so the receiver drops it with its "
             "programs",
             "belong to no satellite the file keeps, so the receiver drops them with their "
             "programs"},
            {load.droppedInvalidProgs, Code::InvalidRecord, DbTable::Programs, "u8Valid",
             "has its valid bit clear, so the receiver skips it",
             "have their valid bit clear, so the receiver skips them"},
            {load.droppedMissingTp, Code::BrokenReference, DbTable::Programs, "u16TpIndex",
             "belongs to no transponder the file keeps, so the receiver drops it",
             "belong to no transponder the file keeps, so the receiver drops them"},
            {load.droppedOddType, Code::ProgramType, DbTable::Programs, "u8ProgType",
             "is neither TV nor radio, so the file's counts leave it out and a program falls "
             "off the list when it is read",
             "are neither TV nor radio, so the file's counts leave them out and programs fall "
             "off the list when it is read"},
        };
        for (const auto &r : reasons) {
            if (r.count <= 0)
                continue;
            const bool one = r.count == 1;
            // The dropped records are not in the loaded list, so there is no row to point to. The
            // problem is filed under the table with row -1 and one message covers all records
            // dropped for that reason.
            add(r.code, r.table, -1, r.field,
                num(r.count) + " " + kindOf(r.table) + (one ? " record" : " records")
                    + " of the file " + (one ? r.one : r.many) + "; the list as loaded leaves "
                    + (one ? "it" : "them") + " out, and saving writes it without "
                    + (one ? "it." : "them."));
        }
    }

    void checkCounts()
    {
        // The loader refuses a file whose header announces more of a type than this.
        const struct
        {
            int count;
            int limit;
            const char *what;
        } types[] = {
            {m_db.counts.iNumTvProg, kMaxTvProg, "TV"},
            {m_db.counts.iNumRadioProg, kMaxRadioProg, "radio"},
        };
        for (const auto &t : types) {
            // A count equal to the limit still loads and passes. Above it, the message gives the
            // excess: 5 programs over the limit asks for 5 to be deleted or changed to the other
            // type.
            if (t.count <= t.limit)
                continue;
            add(Code::TypeLimit, DbTable::Programs, -1, "u8ProgType",
                "The list has " + num(t.count) + " " + t.what + " programs, but a file with "
                "more than " + num(t.limit) + " does not load again; delete "
                + num(t.count - t.limit) + " of them or make them the other type.");
        }
    }

    void checkSat(int r)
    {
        const SatRecord &s = m_db.sats[r];
        valid(DbTable::Satellites, r, s.u8Valid(), ", and its transponders and their programs "
                                                   "with it");
        name(DbTable::Satellites, r, fieldText(s.acName));

        const struct
        {
            const char *field;
            const char *what;
            unsigned value;
        } settings[] = {
            {"u8Tone22K", "22 kHz tone", s.u8Tone22K()},
            {"u8MotorMode", "motor mode", s.u8MotorMode()},
            {"u8DiseqcMode", "DiSEqC mode", s.u8DiseqcMode()},
            {"u8LnbType", "LNB type", s.u8LnbType()},
        };
        for (const auto &set : settings) {
            // The values 0, 1 and 2 are accepted for all four settings, so one test serves them; a
            // 3 is reported with the name of the setting it was found in.
            if (set.value <= 2)
                continue;
            add(Code::SettingRange, DbTable::Satellites, r, set.field,
                std::string("The satellite's ") + set.what + " setting is " + num(set.value)
                    + ", none of the three choices (0-2) the satellite dialog offers, so the "
                      "receiver likely ignores or misreads it; edit the satellite and choose "
                      "one.");
        }
        // Counts only the transponders whose satellite index equals this row, whether or not those
        // transponders have problems of their own.
        if (satHasTps().at(static_cast<std::size_t>(r)) == 0) {
            add(Code::EmptySatellite, DbTable::Satellites, r, nullptr,
                "The satellite has no transponders; add its transponders, or delete it if "
                "you do not receive it.");
        }
    }

    void checkTp(int r)
    {
        const TpRecord &t = m_db.tps[r];
        // Only the lowest bit is the valid bit, so the others are masked off: a u8Valid of 2
        // counts as clear.
        valid(DbTable::Transponders, r, t.u8Valid & 1u, ", and its programs with it");
        // Satellites are referred to by row, so an index at or above the satellite count points to
        // none. The LNB and public table checks below read sats with this index and must be
        // skipped when this is false.
        const bool hasSat = t.u16SatIndex < m_db.counts.iNumNet;
        if (!hasSat) {
            add(Code::BrokenReference, DbTable::Transponders, r, "u16SatIndex",
                "The transponder belongs to satellite " + num(t.u16SatIndex) + ", which does "
                "not exist, so the receiver drops it and its programs when it reads the "
                "file; move it to an existing satellite or delete it.");
        }
        // The lookup gives one row for an index. If two transponders share index 7 and it answers
        // row 3, row 3 passes and the other row is reported with row 3 as its related row.
        if (const int first = m_tpRows.row(t.u16TpIndex); first != r) {
            add(Code::DuplicateTpIndex, DbTable::Transponders, r, "u16TpIndex",
                "The transponder has the same index " + num(t.u16TpIndex) + " as transponder "
                "row " + num(first) + "; programs name their transponder by index, so saving "
                "gives all of them to one of the two; delete one and add its programs again.",
                first);
        }

        const int f = t.u16Freq;
        const bool inBand = (f >= kCBandLow && f <= kCBandHigh)
                            || (f >= kKuBandLow && f <= kKuBandHigh);
        if (!inBand) {
            add(Code::FrequencyRange, DbTable::Transponders, r, "u16Freq",
                "The frequency is " + num(f) + " MHz, outside the C band (3400-4200 MHz) and "
                "the Ku band (10700-12750 MHz) that a DVB-S LNB receives, so the receiver "
                "cannot tune it; enter the downlink frequency in MHz.");
        } else if (hasSat) {
            // Compared with the oscillators only when the frequency lies in one of the bands, so a
            // mistyped frequency gives one error and not an LNB warning on top of it.
            lnb(r, t, m_db.sats[t.u16SatIndex]);
        }
        if (t.u16SymbolRate < kMinSymbolRate || t.u16SymbolRate > kMaxSymbolRate) {
            add(Code::SymbolRateRange, DbTable::Transponders, r, "u16SymbolRate",
                "The symbol rate is " + num(t.u16SymbolRate) + " kS/s, outside the 1000-45000 "
                "kS/s a DVB-S tuner locks to, so the receiver cannot tune it; enter the rate "
                "in kS/s (for example 27500).");
        }
        if (t.u8Pol > 3) {
            add(Code::PolarizationCode, DbTable::Transponders, r, "u8Pol",
                "The polarization code is " + num(t.u8Pol) + ", none of vertical (0), "
                "horizontal (1), left (2) or right circular (3), so the receiver cannot choose "
                "the LNB voltage and will likely tune the wrong polarization or nothing; "
                "choose the transponder's polarization.");
        }
        pid(DbTable::Transponders, r, "u16EmmPid", "EMM PID", t.u16EmmPid);
        name(DbTable::Transponders, r, fieldText(t.acName));
        if (tpHasProgs().at(static_cast<std::size_t>(r)) == 0) {
            add(Code::EmptyTransponder, DbTable::Transponders, r, nullptr,
                "No program uses this transponder; scan it for its programs, or delete it if "
                "it is off air.");
        }
        // A polarization the record does not know is an error above; no table lists it.
        if (hasSat && t.u8Pol <= 3)
            publicTable(r, t);
    }

    // Public tables go stale, but a transponder that the table of its position does not
    // list (no entry is the same transponder, identity.h) has often moved or gone off air.
    // Positions without a table say nothing.
    void publicTable(int r, const TpRecord &t)
    {
        // An empty lookup turns this check off, and of the answers only NotListed is reported. The
        // caller has already made sure that the satellite exists and that the polarization code is
        // at most 3, which the message below relies on.
        if (!m_tables || m_tables(m_db, t) != PublicListing::NotListed)
            return;
        add(Code::NotInPublicTable, DbTable::Transponders, r, "u16Freq",
            "The transponder (" + num(t.u16Freq) + " MHz " + polarizationLetter(t.u8Pol)
                + ") is not in the public transponder table for its satellite's position ("
                + positionText(satPosition(m_db.sats[t.u16SatIndex])) + "), so it has likely "
                "moved or gone off air, unless the table is out of date; scan the satellite "
                "again, or delete the transponder if nothing is received on it.");
    }

    // The tuner takes an intermediate frequency: the distance between the transponder and
    // one of the LNB's oscillators. A satellite's LNB that reaches no oscillator giving an
    // IF in the tuner's range cannot bring this transponder in.
    void lnb(int r, const TpRecord &t, const SatRecord &s)
    {
        bool reachable = false;
        // One suitable oscillator is enough. The distance is taken without its sign because the
        // oscillator can lie on either side: a transponder at 3840 MHz with 5150 gives 1310, and
        // one at 11778 MHz with 10600 gives 1178, both within 950-2150. With 9750 and 10600, a
        // transponder at 3840 gives 5910 and 6760, so it is reported.
        for (const int lo : {int(s.u16LnbLowFreq), int(s.u16LnbHighFreq)}) {
            const int intermediate = t.u16Freq > lo ? t.u16Freq - lo : lo - t.u16Freq;
            reachable = reachable || (intermediate >= kTunerIfLow && intermediate <= kTunerIfHigh);
        }
        if (reachable)
            return;
        add(Code::LnbRange, DbTable::Transponders, r, "u16Freq",
            "At " + num(t.u16Freq) + " MHz neither of the satellite's LNB frequencies ("
            + num(s.u16LnbLowFreq) + " and " + num(s.u16LnbHighFreq) + " MHz) gives an "
            "intermediate frequency within the 950-2150 MHz a DVB-S tuner takes, so the "
            "receiver likely cannot tune it; check the satellite's LNB settings and the "
            "frequency.");
    }

    void checkProg(int r)
    {
        const ProgRecord &p = m_db.progs[r];
        valid(DbTable::Programs, r, p.u8Valid & 1u, "");
        if (p.u8ProgType != kProgTypeTv && p.u8ProgType != kProgTypeRadio) {
            add(Code::ProgramType, DbTable::Programs, r, "u8ProgType",
                "The program's type is " + num(p.u8ProgType) + ", neither TV (1) nor radio "
                "(2); the file counts programs by these two types only, so reading it again "
                "loses a program; make it TV or radio.");
        }
        // A negative row means that no transponder carries this index. The index is not compared
        // with the transponder count, since it is a value stored in the transponder records and
        // not a row number.
        if (m_tpRows.row(p.u16TpIndex) < 0) {
            add(Code::BrokenReference, DbTable::Programs, r, "u16TpIndex",
                "The program belongs to transponder index " + num(p.u16TpIndex) + ", which "
                "no transponder has, so the saved file ties it to whichever transponder ends "
                "up in that place, or to none; give it an existing transponder or delete it.");
        }
        pid(DbTable::Programs, r, "u16VideoPid", "video PID", p.u16VideoPid);
        pid(DbTable::Programs, r, "u16Audio1Pid", "audio 1 PID", p.u16Audio1Pid);
        pid(DbTable::Programs, r, "u16Audio2Pid", "audio 2 PID", p.u16Audio2Pid);
        pid(DbTable::Programs, r, "u16PcrPid", "PCR PID", p.u16PcrPid);
        pid(DbTable::Programs, r, "u16PmtPid", "PMT PID", p.u16PmtPid);
        name(DbTable::Programs, r, fieldText(p.acName));
        if (p.u16ServiceId == 0) {
            add(Code::ServiceIdZero, DbTable::Programs, r, "u16ServiceId",
                "The service id is 0, which names no service in DVB (program number 0 points "
                "to the network table), so the receiver likely finds the program by its PIDs "
                "only and the duplicate search passes it by; enter the service id if the "
                "broadcaster announces one.");
        }
    }

    // The front row of the group stands for the transponder and gets no problem itself. A group of
    // rows 4, 9 and 12 gives two problems, on 9 and on 12, each with 4 as its related row.
    void duplicateTps(const DuplicateGroup &g)
    {
        const int first = g.rows.front();
        for (std::size_t i = 1; i < g.rows.size(); ++i) {
            const int r = g.rows[i];
            add(Code::DuplicateTransponder, DbTable::Transponders, r, "u16Freq",
                "The transponder (" + num(m_db.tps[r].u16Freq) + " MHz) duplicates transponder "
                "row " + num(first) + " (" + num(m_db.tps[first].u16Freq) + " MHz) on the same "
                "satellite and polarization: frequencies at most 2 MHz apart are one "
                "transponder, so the receiver scans it twice; Remove Duplicates keeps one and "
                "moves the programs to it.", first);
        }
    }

    void duplicatePrograms(const DuplicateGroup &g)
    {
        const int first = g.rows.front();
        const uint16_t firstTp = m_db.progs[first].u16TpIndex;
        for (std::size_t i = 1; i < g.rows.size(); ++i) {
            const int r = g.rows[i];
            const ProgRecord &p = m_db.progs[r];
            // Members of a group can name different transponder indexes, when their transponders
            // are duplicates of each other. The message then gives the row of the first program's
            // transponder, so the user can find the other copy.
            const std::string where = p.u16TpIndex == firstTp
                ? std::string("on the same transponder")
                : "on a duplicate of its transponder (transponder row "
                      + num(m_tpRows.row(firstTp)) + ")";
            add(Code::DuplicateProgram, DbTable::Programs, r, "u16ServiceId",
                "The program has the same service id " + num(p.u16ServiceId) + ", TS id "
                + num(p.u16TsId) + " and original network id " + num(p.u16OrigNetId)
                + " as program row " + num(first) + " " + where + ", so the receiver lists "
                "the channel twice; Remove Duplicates keeps one.", first);
        }
    }

    // ---- usage counts, built on first use -----------------------------------------------

    const std::vector<int> &satHasTps()
    {
        // An empty vector means not counted yet. With no satellites it would stay empty, but then
        // checkSat() never runs and nobody asks.
        if (m_satTps.empty()) {
            m_satTps.assign(static_cast<std::size_t>(m_db.counts.iNumNet), 0);
            for (int t = 0; t < m_db.counts.iNumTp; ++t) {
                // A transponder with a satellite index out of range is left out, as it would count
                // past the end of the vector; checkTp() reports it.
                if (m_db.tps[t].u16SatIndex < m_db.counts.iNumNet)
                    ++m_satTps[m_db.tps[t].u16SatIndex];
            }
        }
        return m_satTps;
    }

    const std::vector<int> &tpHasProgs()
    {
        if (m_tpProgs.empty()) {
            m_tpProgs.assign(static_cast<std::size_t>(m_db.counts.iNumTp), 0);
            for (int p = 0; p < m_db.numProgs(); ++p) {
                // Programs are counted for the row that the lookup gives for their index. When two
                // transponders share an index, all their programs count for one row, so the other
                // is also reported as having no programs.
                const int t = m_tpRows.row(m_db.progs[p].u16TpIndex);
                if (t >= 0)
                    ++m_tpProgs[static_cast<std::size_t>(t)];
            }
        }
        return m_tpProgs;
    }

    // This and the lookup below are references, so both must outlive the checker. The entry points
    // use it as a temporary within one statement, which keeps to that.
    const UserDb &m_db;
    const PublicTableLookup &m_tables;
    // Built once in the constructor from the list's transponders, and used by the duplicate index
    // check, the program checks and the usage counts, so they agree on which row an index means.
    TpRows m_tpRows;
    std::vector<int> m_satTps;
    std::vector<int> m_tpProgs;
    Report m_report;
};

} // namespace

// The lower-case word for a severity; a value that no case names gives an empty string.
const char *severityName(Severity s)
{
    switch (s) {
    case Severity::Error: return "error";
    case Severity::Warning: return "warning";
    case Severity::Note: return "note";
    }
    return "";
}

const char *codeName(Code c)
{
    return info(c).name;
}

Severity severityOf(Code c)
{
    return info(c).severity;
}

// Checks the list as it stands in memory, for example after edits. Records that were dropped on
// loading cannot show up here, since no load result is passed.
Report checkList(const UserDb &db, const PublicTableLookup &tables)
{
    return Checker(db, tables).run(nullptr);
}

// Does the same checks and adds the loader's counts of dropped records, so db should be the list
// that this load produced.
Report checkLoaded(const UserDb &db, const LoadResult &load, const PublicTableLookup &tables)
{
    return Checker(db, tables).run(&load);
}

} // namespace check
