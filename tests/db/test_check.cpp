// The list check: one small list per rule with exactly that problem planted in a clean
// list, the limits of each range, the order and counts of a report, and the rows the
// loader dropped.

#include "check.h"
#include "demo.h"
#include "lists.h"
#include "names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using check::Code;

// What a test expects of one problem; the severity follows from the code.
struct Where
{
    // Says which rule fired. The severity is left out because found() checks it against
    // severityOf() for each problem.
    Code code;
    DbTable table;
    // Row in the table, or -1 when the problem belongs to a whole table or to records that never
    // got a row, as with a type limit or the loader's drops.
    int row;
    const char *field;  // nullptr: none
    // Row of the other record in a duplicate, in the same table: the earlier one that the reported
    // row repeats. It stays -1 for rules that concern one record only.
    int related = -1;

    bool operator==(const Where &o) const
    {
        // Field names are compared by content, since two equal literals in different source files
        // need not share an address. If either is null the pointers are compared instead, which is
        // true only when both are null, so a string_view is never built from a null pointer.
        const bool sameField = field && o.field ? std::string_view(field) == o.field
                                                : field == o.field;
        return code == o.code && table == o.table && row == o.row && sameField
               && related == o.related;
    }
};

// googletest uses this operator to print both vectors when a comparison fails. Without it the
// output would be raw bytes.
std::ostream &operator<<(std::ostream &os, const Where &w)
{
    return os << check::codeName(w.code) << ' ' << dbTableName(w.table) << ' ' << w.row << ' '
              << (w.field ? w.field : "-") << " related " << w.related;
}

// Reduces a report to comparable rows and keeps the report's order, so comparing the result also
// tests the order. On the way it checks what Where leaves out: the severity and the message of
// each problem. These are EXPECTs, so a failure here still lets the caller's comparison run.
std::vector<Where> found(const check::Report &report)
{
    std::vector<Where> out;
    for (const check::Problem &p : report.problems) {
        out.push_back({p.code, p.table, p.row, p.field, p.relatedRow});
        EXPECT_EQ(p.severity, check::severityOf(p.code)) << check::codeName(p.code);
        EXPECT_FALSE(p.message.empty());
        // One sentence for a table cell or a terminal line: no line breaks.
        EXPECT_EQ(p.message.find('\n'), std::string::npos) << p.message;
    }
    return out;
}

// One planted problem and everything the check must say about it. The expected list is complete
// and in report order: satellites, then transponders, then programs, by row within each. Side
// effects of the planting, such as a transponder left without programs, must be listed too.
struct RuleCase
{
    const char *label;
    // Changes the list in place. It gets a fresh list for each case, so rows can be addressed by
    // fixed numbers, and the first added transponder is row 3 and the first added program row 6.
    std::function<void(UserDb &)> plant;
    std::vector<Where> expected;
};

constexpr DbTable S = DbTable::Satellites;
constexpr DbTable T = DbTable::Transponders;
constexpr DbTable P = DbTable::Programs;

// Copies of programs and transponders planted next to the originals.
int copyProgram(UserDb &db, int row, int tpRow)
{
    // The copy keeps the type but is named "copy", so the duplicate rule has to recognise it by
    // its ids and not by its name.
    const int r = tb::addProg(db, db.progs[row].u8ProgType, tpRow, "copy");
    ProgRecord &p = db.progs[r];
    const ProgRecord &src = db.progs[row];
    // These three ids must all match for the copy to count as the same service. The case that
    // changes only u16TsId afterwards expects no problem.
    p.u16ServiceId = src.u16ServiceId;
    p.u16TsId = src.u16TsId;
    p.u16OrigNetId = src.u16OrigNetId;
    p.u16PmtPid = src.u16PmtPid;
    return r;
}

void addTvPrograms(UserDb &db, int n)
{
    // The first id runs up from 100, so the added services differ from each other and only the
    // count can be at fault. To reach 6501, the case adds 6501 - 5 = 6496 programs to the five TV
    // programs already there.
    for (int i = 0; i < n; ++i)
        lists::addService(db, 0, "TV", kProgTypeTv, {static_cast<uint16_t>(i + 100), 7, 7});
}

void addRadioPrograms(UserDb &db, int n)
{
    // Works like the TV helper but fills transponder 1. The list starts with one radio program,
    // hence the "- 1" in the cases: 1470 more make 1471, one over the limit.
    for (int i = 0; i < n; ++i)
        lists::addService(db, 1, "R", kProgTypeRadio, {static_cast<uint16_t>(i + 100), 7, 7});
}

// Cases with an empty expected list matter as much as the others: they hold values just inside a
// limit, or near misses that a rule must not report.
const RuleCase kRuleCases[] = {
    {"clean", [](UserDb &) {}, {}},

    // errors
    {"invalid satellite", [](UserDb &db) { db.sats[1].setValid(0); },
     {{Code::InvalidRecord, S, 1, "u8Valid"}}},
    {"invalid transponder", [](UserDb &db) { db.tps[2].u8Valid = 0; },
     {{Code::InvalidRecord, T, 2, "u8Valid"}}},
    {"invalid program", [](UserDb &db) { db.progs[3].u8Valid = 0; },
     {{Code::InvalidRecord, P, 3, "u8Valid"}}},
    {"transponder of a missing satellite", [](UserDb &db) { db.tps[2].u16SatIndex = 2; },
     {{Code::EmptySatellite, S, 1, nullptr}, {Code::BrokenReference, T, 2, "u16SatIndex"}}},
    {"program of a missing transponder", [](UserDb &db) { db.progs[1].u16TpIndex = 3; },
     {{Code::BrokenReference, P, 1, "u16TpIndex"}}},
    {"two transponders with one index",
     [](UserDb &db) {
         // Programs name their transponder by index: with two on index 0, every program
         // of index 0 belongs to the first, and the second is left empty.
         db.tps[1].u16TpIndex = 0;
         // Programs 2 and 3 used index 1, which no transponder has after the line above. Left
         // alone, they would add two BrokenReference problems to the result.
         db.progs[2].u16TpIndex = 0;
         db.progs[3].u16TpIndex = 0;
     },
     {{Code::DuplicateTpIndex, T, 1, "u16TpIndex", 0}, {Code::EmptyTransponder, T, 1, nullptr}}},
    {"program neither TV nor radio", [](UserDb &db) { db.progs[4].u8ProgType = 3; },
     {{Code::ProgramType, P, 4, "u8ProgType"}}},
    {"6501 TV programs", [](UserDb &db) { addTvPrograms(db, kMaxTvProg + 1 - 5); },
     {{Code::TypeLimit, P, -1, "u8ProgType"}}},
    {"6500 TV programs", [](UserDb &db) { addTvPrograms(db, kMaxTvProg - 5); }, {}},
    {"1471 radio programs", [](UserDb &db) { addRadioPrograms(db, kMaxRadioProg + 1 - 1); },
     {{Code::TypeLimit, P, -1, "u8ProgType"}}},
    {"1470 radio programs", [](UserDb &db) { addRadioPrograms(db, kMaxRadioProg - 1); }, {}},
    {"PIDs above 8191",
     [](UserDb &db) {
         // 0x2000 is 8192, one more than the 13 bits of a PID can hold. 0xffff on the next line is
         // reported as well, so it gets no exemption as a "not set" value.
         db.progs[0].u16VideoPid = 0x2000;
         db.progs[0].u16PmtPid = 0xffff;
         db.progs[2].u16Audio2Pid = 8192;
         db.progs[3].u16PcrPid = 8191; // the largest PID there is: fine
         // Planted last but expected first, because transponders are reported before programs.
         db.tps[0].u16EmmPid = 0x2000;
     },
     {{Code::PidRange, T, 0, "u16EmmPid"},
      {Code::PidRange, P, 0, "u16VideoPid"},
      {Code::PidRange, P, 0, "u16PmtPid"},
      {Code::PidRange, P, 2, "u16Audio2Pid"}}},
    {"symbol rates 0, 999 and 45001",
     [](UserDb &db) {
         // Zero is reported like any other rate below 1000; it does not count as "unknown".
         db.tps[0].u16SymbolRate = 0;
         db.tps[1].u16SymbolRate = 999;
         db.tps[2].u16SymbolRate = 45001;
     },
     {{Code::SymbolRateRange, T, 0, "u16SymbolRate"},
      {Code::SymbolRateRange, T, 1, "u16SymbolRate"},
      {Code::SymbolRateRange, T, 2, "u16SymbolRate"}}},
    {"symbol rates 1000 and 45000",
     [](UserDb &db) {
         // Both ends of the range are allowed: 1000 and 45000 pass where 999 and 45001 in the case
         // before do not.
         db.tps[0].u16SymbolRate = 1000;
         db.tps[1].u16SymbolRate = 45000;
     },
     {}},
    {"frequencies just outside the bands",
     [](UserDb &db) {
         // Each value is 1 MHz outside a band: 10700 to 12750 for the first two, the lower edge of
         // 3400 to 4200 for the third. Only FrequencyRange is expected, with no LnbRange beside
         // it.
         db.tps[0].u16Freq = 10699;
         db.tps[1].u16Freq = 12751;
         db.tps[2].u16Freq = 3399;
     },
     {{Code::FrequencyRange, T, 0, "u16Freq"},
      {Code::FrequencyRange, T, 1, "u16Freq"},
      {Code::FrequencyRange, T, 2, "u16Freq"}}},
    {"frequencies at the band edges",
     [](UserDb &db) {
         db.tps[0].u16Freq = 10700;
         db.tps[1].u16Freq = 12750;
         db.tps[2].u16Freq = 4200;
         // The fourth band edge needs a fourth transponder. It gets a service on the next line, or
         // it would be reported as EmptyTransponder.
         lists::addTp(db, 1, "low", 3400, 1);
         lists::addService(db, 3, "x", kProgTypeTv, {9, 9, 9});
     },
     {}},
    {"polarization code 4", [](UserDb &db) { db.tps[1].u8Pol = 4; },
     {{Code::PolarizationCode, T, 1, "u8Pol"}}},

    // warnings
    {"one service twice on a transponder", [](UserDb &db) { copyProgram(db, 0, 0); },
     {{Code::DuplicateProgram, P, 6, "u16ServiceId", 0}}},
    {"one service on two satellites", [](UserDb &db) { copyProgram(db, 4, 0); }, {}},
    {"same service id in another transport stream",
     [](UserDb &db) { db.progs[copyProgram(db, 0, 0)].u16TsId = 1102; }, {}},
    {"transponders 2 MHz apart",
     [](UserDb &db) { lists::addTp(db, 0, "ARD2", 11838, 1); },
     {{Code::DuplicateTransponder, T, 3, "u16Freq", 0}, {Code::EmptyTransponder, T, 3, nullptr}}},
    {"transponders 3 MHz apart",
     [](UserDb &db) { lists::addTp(db, 0, "ARD2", 11839, 1); },
     {{Code::EmptyTransponder, T, 3, nullptr}}},
    {"same frequency, other polarization",
     [](UserDb &db) { lists::addTp(db, 0, "ARD V", 11836, 0); },
     {{Code::EmptyTransponder, T, 3, nullptr}}},
    {"a chain of transponders 2 MHz apart",
     [](UserDb &db) {
         // With ARD at 11836 this gives 11836, 11838 and 11840. The last is 4 MHz from ARD but 2
         // MHz from its neighbour, and it is still reported against row 0: the related row is the
         // first of the chain, not the nearest member. The services below keep EmptyTransponder
         // out of the result.
         lists::addTp(db, 0, "b", 11838, 1);
         lists::addTp(db, 0, "c", 11840, 1);
         lists::addService(db, 3, "x", kProgTypeTv, {5, 5, 5});
         lists::addService(db, 4, "y", kProgTypeTv, {6, 5, 5});
     },
     {{Code::DuplicateTransponder, T, 3, "u16Freq", 0},
      {Code::DuplicateTransponder, T, 4, "u16Freq", 0}}},
    {"one service on two duplicate transponders",
     [](UserDb &db) {
         // At 11837 the new transponder duplicates ARD at 11836, so a service found on both counts
         // as a duplicate although the transponder indexes differ. The copy of program 4 on
         // another satellite, further up, is not reported.
         const int t = lists::addTp(db, 0, "ARD2", 11837, 1);
         copyProgram(db, 1, t);
     },
     {{Code::DuplicateTransponder, T, 3, "u16Freq", 0},
      {Code::DuplicateProgram, P, 6, "u16ServiceId", 1}}},
    {"empty names",
     [](UserDb &db) {
         tb::setName(db.sats[0].acName, "");
         // A name of spaces only counts as empty, the same as one without characters.
         tb::setName(db.tps[2].acName, "   ");
         tb::setName(db.progs[5].acName, "");
     },
     {{Code::EmptyName, S, 0, "acName"},
      {Code::EmptyName, T, 2, "acName"},
      {Code::EmptyName, P, 5, "acName"}}},
    {"names that are not GBK",
     [](UserDb &db) {
         // 0x80 is neither ASCII nor a GBK lead byte, which runs from 0x81 to 0xFE.
         tb::setName(db.sats[1].acName, "Asia\x80");
         tb::setName(db.tps[0].acName, "ARD\xd6");       // a lead byte cut off at the end
         tb::setName(db.progs[2].acName, "\xd6\xd0\xff");  // 0xFF is never GBK
         tb::setName(db.progs[3].acName, "\xd6\xd0\xce\xc4"); // two Chinese characters: fine
     },
     {{Code::NameEncoding, S, 1, "acName"},
      {Code::NameEncoding, T, 0, "acName"},
      {Code::NameEncoding, P, 2, "acName"}}},
    {"PIDs of DVB's tables",
     [](UserDb &db) {
         // The reserved PIDs end at 0x1f. They are legal numbers, so this is a warning, unlike the
         // PidRange error for values that do not fit.
         db.progs[0].u16PcrPid = 0x11;
         db.progs[1].u16Audio1Pid = 0x1f;
         db.progs[2].u16VideoPid = 0x20; // the first PID free for streams: fine
         db.tps[1].u16EmmPid = 1;
     },
     {{Code::PidReserved, T, 1, "u16EmmPid"},
      {Code::PidReserved, P, 0, "u16PcrPid"},
      {Code::PidReserved, P, 1, "u16Audio1Pid"}}},
    {"Ku transponder on a C-band LNB",
     [](UserDb &db) {
         // 11000 lies inside the Ku band, so FrequencyRange stays silent and only the mismatch
         // with satellite 1's LNB is left to report.
         const int t = lists::addTp(db, 1, "Ku", 11000, 1);
         lists::addService(db, t, "x", kProgTypeTv, {5, 5, 5});
     },
     {{Code::LnbRange, T, 3, "u16Freq"}}},
    {"satellite without LNB frequencies",
     [](UserDb &db) {
         // The cause is on the satellite, but the problem is reported once for each of its
         // transponders, rows 0 and 1. Transponder 2 belongs to the other satellite and is
         // unaffected.
         db.sats[0].u16LnbLowFreq = 0;
         db.sats[0].u16LnbHighFreq = 0;
     },
     {{Code::LnbRange, T, 0, "u16Freq"}, {Code::LnbRange, T, 1, "u16Freq"}}},
    {"satellite settings beyond the choices",
     [](UserDb &db) {
         // Two bad settings on one satellite give two problems with the same code and row, told
         // apart only by the field name.
         db.sats[0].setTone22K(3);
         db.sats[0].setMotorMode(3);
         db.sats[1].setDiseqcMode(3);
         db.sats[1].setLnbType(5);
     },
     {{Code::SettingRange, S, 0, "u8Tone22K"},
      {Code::SettingRange, S, 0, "u8MotorMode"},
      {Code::SettingRange, S, 1, "u8DiseqcMode"},
      {Code::SettingRange, S, 1, "u8LnbType"}}},

    // notes
    {"service id 0, twice on a transponder",
     [](UserDb &db) {
         db.progs[0].u16ServiceId = 0;
         db.progs[1].u16ServiceId = 0;
         // With the same transport stream id and service id on one transponder, these two would
         // look like duplicates. Id 0 is left out of that comparison, so only the two notes are
         // expected.
         db.progs[1].u16TsId = db.progs[0].u16TsId;
     },
     {{Code::ServiceIdZero, P, 0, "u16ServiceId"}, {Code::ServiceIdZero, P, 1, "u16ServiceId"}}},
    {"transponder without programs", [](UserDb &db) { lists::addTp(db, 1, "spare", 4000, 0); },
     {{Code::EmptyTransponder, T, 3, nullptr}}},
    {"satellite without transponders", [](UserDb &db) { tb::addSat(db, "Thor"); },
     {{Code::EmptySatellite, S, 2, nullptr}}},
};

// Found by googletest through the argument's namespace, so a failing case is shown by its label
// instead of as a dump of the struct.
void PrintTo(const RuleCase &c, std::ostream *os)
{
    *os << c.label;
}

class Rules : public testing::TestWithParam<RuleCase>
{
};

TEST_P(Rules, FindExactlyThePlantedProblems)
{
    // A new list for each case, so nothing planted by one case can reach the next.
    auto db = lists::cleanList();
    GetParam().plant(*db);
    // Comparing whole vectors makes a missing, an extra or a misplaced problem fail the case.
    EXPECT_EQ(found(check::checkList(*db)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Check, Rules, testing::ValuesIn(kRuleCases),
                         [](const testing::TestParamInfo<RuleCase> &info) {
                             // googletest accepts only letters, digits and underscores here, so
                             // "6501 TV programs" becomes "6501_TV_programs". The results must
                             // also be unique: two labels that differ only in punctuation would
                             // collide. The cast is needed because isalnum() is undefined for
                             // negative char values.
                             std::string name;
                             for (const char c : std::string(info.param.label))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(Check, DemoListsAreClean)
{
    auto db = tb::newDb();
    for (const bool max : {false, true}) {
        makeDemoDb(*db, max);
        const check::Report r = check::checkList(*db);
        // The streamed text is evaluated only when the expectation fails, that is, when there is
        // at least one problem, so problems[0] is not read from an empty vector.
        EXPECT_TRUE(r.problems.empty()) << (max ? "max: " : "small: ") << r.problems[0].message;
    }
}

TEST(Check, ReportIsOrderedByTableAndRowAndCounted)
{
    auto db = lists::cleanList();
    // The problems are planted roughly in reverse of the expected order, so a report that merely
    // kept the order of planting would fail.
    db->progs[5].u16VideoPid = 0x2000;   // error
    db->progs[5].u16ServiceId = 0;       // note, same row
    db->progs[1].u16PmtPid = 5;          // warning, earlier row
    tb::addSat(*db, "");                 // warning and note on a satellite
    db->tps[2].u16SymbolRate = 0;        // error on a transponder
    const check::Report r = check::checkList(*db);
    const std::vector<Where> expected = {
        {Code::EmptyName, S, 2, "acName"},
        {Code::EmptySatellite, S, 2, nullptr},
        {Code::SymbolRateRange, T, 2, "u16SymbolRate"},
        {Code::PidReserved, P, 1, "u16PmtPid"},
        {Code::PidRange, P, 5, "u16VideoPid"},
        {Code::ServiceIdZero, P, 5, "u16ServiceId"},
    };
    EXPECT_EQ(found(r), expected);
    // Errors are the symbol rate and the video PID; warnings the empty name and the reserved PMT
    // PID; notes the empty satellite and service id 0.
    EXPECT_EQ(r.errors, 2);
    EXPECT_EQ(r.warnings, 2);
    EXPECT_EQ(r.notes, 2);
    EXPECT_TRUE(r.hasErrors());
}

TEST(Check, MessagesNameTheValuesAtFault)
{
    auto db = lists::cleanList();
    db->tps[1].u16SymbolRate = 999;
    db->progs[0].u16VideoPid = 0x2008;
    // Program 2 is already on transponder 1, so the copy in row 6 is a duplicate on the same
    // transponder, and its problem comes last.
    copyProgram(*db, 2, 1);
    const check::Report r = check::checkList(*db);
    // An ASSERT, because the lines below index the vector and must not run if it is shorter.
    ASSERT_EQ(r.problems.size(), 3u);
    EXPECT_NE(r.problems[0].message.find("999 kS/s"), std::string::npos);
    // 0x2008 is 8192 + 8 = 8200; the message gives a PID in decimal and in hex.
    EXPECT_NE(r.problems[1].message.find("8200 (0x2008)"), std::string::npos);
    EXPECT_NE(r.problems[2].message.find("program row 2 on the same transponder"),
              std::string::npos) << r.problems[2].message;
}

TEST(Check, PublicTableNoteWhereTheTablesDoNotListTheTransponder)
{
    auto db = lists::cleanList();
    // The tables know ARD, have no ZDF, and there is none for CCTV's position.
    std::vector<int> asked;
    // Stands in for the public tables and records which transponders it was asked about. The index
    // picks the answer: 0 is listed, 1 is not, 2 has no table. It relies on the list having
    // exactly the indexes 0 to 2.
    const PublicTableLookup lookup = [&asked](const UserDb &, const TpRecord &t) {
        asked.push_back(t.u16TpIndex);
        const PublicListing answer[] = {PublicListing::Listed, PublicListing::NotListed,
                                        PublicListing::NoTable};
        return answer[t.u16TpIndex];
    };
    const check::Report r = check::checkList(*db, lookup);
    // Only NotListed produces a note. NoTable says nothing about the transponder, so CCTV stays
    // unreported.
    EXPECT_EQ(found(r), (std::vector<Where>{{Code::NotInPublicTable, T, 1, "u16Freq"}}));
    // Each transponder is looked up once, in table order.
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2}));
    EXPECT_NE(r.problems[0].message.find("(11953 MHz H)"), std::string::npos)
        << r.problems[0].message;
    EXPECT_NE(r.problems[0].message.find("(19.2E)"), std::string::npos) << r.problems[0].message;
    EXPECT_EQ(r.notes, 1);
    // Without a lookup the rule is off, and the same list gives no problems.
    EXPECT_TRUE(check::checkList(*db).problems.empty());

    // A polarization the record does not know is an error, not a question for the tables.
    db->tps[1].u8Pol = 4;
    // The lookup appends to this vector, so the indexes of the first run have to go before the
    // second.
    asked.clear();
    EXPECT_EQ(found(check::checkList(*db, lookup)),
              (std::vector<Where>{{Code::PolarizationCode, T, 1, "u8Pol"}}));
    EXPECT_EQ(asked, (std::vector<int>{0, 2}));
}

TEST(Check, CodesHaveStableNamesAndSeverities)
{
    // Scripts and the editor's settings key on these words: they must not drift.
    const std::pair<Code, const char *> names[] = {
        {Code::DuplicateProgram, "duplicate-program"},
        {Code::DuplicateTransponder, "duplicate-transponder"},
        {Code::PidRange, "pid-range"},
        {Code::SymbolRateRange, "symbol-rate-range"},
        {Code::FrequencyRange, "frequency-range"},
        {Code::EmptyName, "empty-name"},
        {Code::NameEncoding, "name-encoding"},
        {Code::EmptyTransponder, "empty-transponder"},
        {Code::EmptySatellite, "empty-satellite"},
        {Code::TypeLimit, "type-limit"},
        {Code::NotInPublicTable, "not-in-public-table"},
    };
    // The texts are compared literally, so changing one in codeName() fails here even if the
    // enumerator keeps its name.
    for (const auto &[code, name] : names)
        EXPECT_STREQ(check::codeName(code), name);
    EXPECT_EQ(check::severityOf(Code::DuplicateProgram), check::Severity::Warning);
    EXPECT_EQ(check::severityOf(Code::PidRange), check::Severity::Error);
    EXPECT_EQ(check::severityOf(Code::EmptyTransponder), check::Severity::Note);
    EXPECT_EQ(check::severityOf(Code::NotInPublicTable), check::Severity::Note);
    EXPECT_STREQ(check::severityName(check::Severity::Warning), "warning");
}

TEST(Check, RecordsTheLoaderDroppedAreReportedPerTable)
{
    // The list itself has no problems, so whatever is reported comes from the loader's counters.
    auto db = lists::cleanList();
    LoadResult load;
    load.droppedInvalidSats = 1;
    load.droppedMissingSat = 2;
    load.droppedMissingTp = 3;
    load.droppedOddType = 1;
    const check::Report r = check::checkLoaded(*db, load);
    // One problem per counter, not per dropped record: three programs without a transponder give a
    // single entry. The row is -1 because dropped records are not in the tables.
    const std::vector<Where> expected = {
        {Code::InvalidRecord, S, -1, "u8Valid"},
        {Code::BrokenReference, T, -1, "u16SatIndex"},
        {Code::BrokenReference, P, -1, "u16TpIndex"},
        {Code::ProgramType, P, -1, "u8ProgType"},
    };
    EXPECT_EQ(found(r), expected);
    // rfind() with position 0 can match only at the start, so a result of 0 means "begins with".
    // The two messages also cover the singular and the plural wording.
    EXPECT_EQ(r.problems[0].message.rfind("1 satellite record of the file", 0), 0u);
    EXPECT_EQ(r.problems[2].message.rfind("3 program records of the file", 0), 0u);
}

TEST(Names, GbkByteStructure)
{
    // Pairs take a lead byte from 0x81 to 0xFE and a trail byte from 0x40 to 0xFE except 0x7F. So
    // 0x80 is refused as a lead but accepted as a trail. One literal is split before "a" because a
    // hex escape would otherwise take that letter as another digit.
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},
        {"ZDF HD", true},
        {"\xd6\xd0\xce\xc4", true},          // two characters
        {"\x81\x40", true},                  // lowest lead and trail
        {"\xfe\xfe", true},                  // highest lead and trail
        {"\x81\x7e" "a", true},
        {"\x81\x80", true},
        {"\x80", false},                     // 0x80 stands for nothing
        {"a\xff", false},
        {"\xd6", false},                     // a lead byte without its trail
        {"\xd6\x3f", false},                 // trail below 0x40
        {"\xd6\x7f", false},                 // 0x7F is no trail
        {"\xd6\xff", false},
        {"\xd6\xd0\xd6", false},
    };
    for (const auto &[bytes, valid] : cases)
        EXPECT_EQ(isGbkSequence(bytes), valid) << testing::PrintToString(std::string(bytes));
    EXPECT_TRUE(isBlankName(""));
    EXPECT_TRUE(isBlankName("  "));
    // A leading space does not make a name blank; one other character is enough.
    EXPECT_FALSE(isBlankName(" a"));
}

} // namespace
