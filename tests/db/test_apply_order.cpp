// Reference lists: the plan that matches programs by key, then by name, and puts them in
// the reference's order (against a literal, step-by-step matcher on random tables), the
// command that applies it, and reading a reference from a CSV or a channel list.
//
// Programs are written in the letter notation of builders.h (lower case TV, upper case
// radio, a digit the transponder). Every program's key is (its letter, 1, 1); a "'" after
// the letter moves its service id by 100, a "~" makes its key all zero. Reference entries
// use the same marks, and "#" for a key that no program has (so only the name can match).

#include "builders.h"
#include "queries.h"
#include "reference_order.h"
#include "writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

namespace {

// Turns a letter and its mark into a service id: plain "a" gives its character code 97, "a'" gives
// 197 and "a#" gives 999. The highest id a letter of the notation can give is 222 ("z'"), so 999
// can never equal a program's id.
uint16_t sidOf(char letter, char mark)
{
    const auto base = static_cast<uint16_t>(letter);
    return mark == '\'' ? static_cast<uint16_t>(base + 100) : mark == '#' ? 999 : base;
}

// "a b' c~ D1": programs with their keys.
std::unique_ptr<UserDb> list(std::string_view text)
{
    auto db = tb::newDb();
    std::string plain;
    // Holds one mark per letter, 0 for none. Digits add nothing here, so entry r belongs to the
    // r-th program whatever transponders the text names.
    std::vector<char> marks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A mark overwrites the entry of the last letter seen, so it must come after a letter;
        // "a1'" and "a'1" both mark the "a". It is kept out of the plain text handed to
        // setPrograms.
        if (text[i] == '\'' || text[i] == '~') {
            marks.back() = text[i];
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(text[i])))
            marks.push_back(0);
        plain += text[i];
    }
    tb::setPrograms(*db, plain);
    // The keys are set after the rows exist, and the letter is read back from the name: "b'"
    // becomes (198, 1, 1) and "c~" becomes (0, 0, 0).
    for (int r = 0; r < db->numProgs(); ++r) {
        ProgRecord &p = db->progs[r];
        const char m = marks[static_cast<std::size_t>(r)];
        p.u16ServiceId = m == '~' ? 0 : sidOf(p.acName[0], m);
        p.u16TsId = m == '~' ? 0 : 1;
        p.u16OrigNetId = m == '~' ? 0 : 1;
    }
    return db;
}

// Builds one entry per letter and looks only at the character right after it for a mark.
// Everything else is skipped, so spaces are for the reader alone.
OrderReference reference(std::string_view text)
{
    OrderReference ref;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!std::isalpha(static_cast<unsigned char>(text[i])))
            continue;
        const char letter = text[i];
        const char m = i + 1 < text.size() ? text[i + 1] : ' ';
        OrderRefEntry e;
        e.name = std::string(1, letter);
        // With "~" the three ids stay as a new entry has them, which leaves the name as the only
        // way to match.
        if (m != '~') {
            e.serviceId = sidOf(letter, m);
            e.tsId = 1;
            e.origNetId = 1;
        }
        ref.entries.push_back(e);
    }
    return ref;
}

// The program table back in the notation: letter, transponder digit, key mark.
std::string order(const UserDb &db)
{
    // Transponder 0 prints no digit, so "a" and "a0" read back alike, and the digit is one
    // character, which limits the notation to transponders 0 to 9.
    std::string out;
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[r];
        out += (out.empty() ? "" : " ") + std::string(1, p.acName[0]);
        if (p.u16TpIndex)
            out += static_cast<char>('0' + p.u16TpIndex);
        // The mark is worked out from the service id alone: 0 prints "~", and an id other than the
        // letter's own code prints "'".
        if (p.u16ServiceId == 0)
            out += '~';
        else if (p.u16ServiceId != static_cast<uint16_t>(p.acName[0]))
            out += '\'';
    }
    return out;
}

// Gives letters only, without digits or key marks, so two rows named "a" look the same in the
// result.
std::string rowsAsText(const UserDb &db, const std::vector<int> &rows)
{
    std::string out;
    for (const int r : rows)
        out += (out.empty() ? "" : " ") + std::string(1, db.progs[r].acName[0]);
    return out;
}

// One planning case, filled by position in the table below: a field added anywhere but at the end
// shifts the values of every row.
struct PlanCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char *name;
    const char *before;
    const char *ref;
    Placement placement;
    // Written as order() prints it, with transponder digits and key marks, while the unmatched
    // field below uses the letters-only form of rowsAsText().
    const char *after;
    int byKey;
    int byName;
    const char *unmatched;
    int referenceUnused;
    const char *unused;      // the reference entries that match nothing, by letter
};

// GoogleTest finds this by argument lookup and prints the two lists in a failure message instead
// of the bytes of the struct.
void PrintTo(const PlanCase &c, std::ostream *os)
{
    *os << '"' << c.before << "\" by \"" << c.ref << '"';
}

class PlanOrder : public testing::TestWithParam<PlanCase> {};

// Checks the plan's figures first, then applies it to the same table. Nothing may edit the table
// in between, because a plan is refused once the table differs from the one it was made for.
TEST_P(PlanOrder, MatchesAndPlaces)
{
    const PlanCase &c = GetParam();
    auto db = list(c.before);
    const OrderPlan plan = planOrder(*db, reference(c.ref), c.placement);

    EXPECT_EQ(plan.matchedByKey, c.byKey);
    EXPECT_EQ(plan.matchedByName, c.byName);
    EXPECT_EQ(rowsAsText(*db, plan.unmatchedRows), c.unmatched);
    EXPECT_EQ(plan.referenceUnused, c.referenceUnused);
    // The plan names unused entries by index only, so the same text is parsed again to turn the
    // indexes back into letters.
    const OrderReference ref = reference(c.ref);
    std::string unused;
    for (const int i : plan.unusedEntries)
        unused += (unused.empty() ? "" : " ") + ref.entries[static_cast<std::size_t>(i)].name;
    EXPECT_EQ(unused, c.unused);
    EditState es;
    ASSERT_TRUE(cmd::applyOrder(*db, es, plan).ok());
    EXPECT_EQ(order(*db), c.after);
}

// Short names keep the case rows readable. With kAfter the matched rows lead the result; with
// kBefore the unmatched ones do.
constexpr Placement kAfter = Placement::UnmatchedAfter;
constexpr Placement kBefore = Placement::UnmatchedBefore;

// In the first case E and c match by key, "a#" has a foreign key and matches a by name, and x
// finds nothing: two by key, one by name, one entry unused. B and d are left over, keep their
// table order and follow the matched rows, giving "E c a B d". The second case has the same
// matches with the leftovers in front.
INSTANTIATE_TEST_SUITE_P(
    ApplyOrder, PlanOrder,
    testing::Values(
        PlanCase{"KeyNameUnmatchedAfter", "a B c d E", "E c a# x", kAfter, "E c a B d", 2, 1,
                 "B d", 1, "x"},
        PlanCase{"KeyNameUnmatchedBefore", "a B c d E", "E c a# x", kBefore, "B d E c a", 2, 1,
                 "B d", 1, "x"},
        // The key pass runs first: the second "a" owns the key, the first finds the entry
        // taken when its name is tried.
        PlanCase{"KeyBeforeName", "a a'", "a'", kAfter, "a' a", 1, 0, "a", 0, ""},
        // All-zero keys are no keys: these match by name.
        PlanCase{"ZeroKeysMatchByName", "a~ b~ c", "b~ a~", kAfter, "b~ a~ c", 0, 2, "c", 0, ""},
        // Programs with one key take the entries with that key in table order.
        PlanCase{"RepeatedKeyPairsInOrder", "b a1 a", "a b", kAfter, "a1 b a", 2, 0, "a", 0, ""},
        PlanCase{"RepeatedEntriesBothUsed", "b a1 a", "a b a", kAfter, "a1 b a", 3, 0, "", 0, ""},
        PlanCase{"NothingMatches", "a b", "x y", kBefore, "a b", 0, 0, "a b", 2, "x y"}),
    [](const testing::TestParamInfo<PlanCase> &i) { return i.param.name; });

// Old rows 4, 3 and 1 come first, then the unmatched 0 and 2. B therefore goes from row 1 to 2 and
// e from row 4 to 0, which turns the selection {1, 4} into {2, 0}, still in the order it was made.
TEST(ApplyOrder, PermutesRowsOnlyAndSelectionFollowsItsPrograms)
{
    auto db = list("a B1 c2 D3 e");
    db->progs[1].u16PmtPid = 4321; // something to see travel with its row
    EditState es;
    es.u32SelProgKeys = {1, 4}; // B, e
    // A copy, not a reference, so that it still shows the three TV and two radio programs from
    // before the command.
    const DbCounts counts = db->counts;

    const OrderPlan plan = planOrder(*db, reference("e D B"), kAfter);
    const cmd::Result r = cmd::applyOrder(*db, es, plan);

    ASSERT_TRUE(r.ok());
    EXPECT_EQ(order(*db), "e D3 B1 a c2");
    EXPECT_EQ(db->counts.iNumTvProg, counts.iNumTvProg);
    EXPECT_EQ(db->counts.iNumRadioProg, counts.iNumRadioProg);
    // Keys must equal row numbers again after the command; the selection is expressed in these new
    // keys.
    for (int row = 0; row < db->numProgs(); ++row)
        EXPECT_EQ(db->progs[row].u16ProgIndex, row);
    EXPECT_EQ(db->progs[2].u16PmtPid, 4321);
    EXPECT_EQ(db->progs[2].u16SatIndex, 1); // transponder 1 is on satellite 1
    EXPECT_EQ(es.u32SelProgKeys, (std::vector<uint32_t>{2, 0}));
    EXPECT_EQ(r.change.tables, cmd::kProgs);
    // Each of the five rows changes place in this example, so the change lists every key.
    EXPECT_EQ(r.change.progKeys, (std::vector<uint32_t>{0, 1, 2, 3, 4}));
}

TEST(ApplyOrder, ARowOfAnotherTypeIsNeverMatchedAndStaysWithTheUnmatched)
{
    auto db = list("a b c");
    db->progs[1] = ProgRecord{}; // a cleared row inside the rows in use
    // The two counts still add up to three. With a smaller sum the last row would drop out of the
    // rows in use and the test would no longer cover the cleared one.
    db->counts.iNumTvProg = 2;
    db->counts.iNumRadioProg = 1;
    const OrderPlan plan = planOrder(*db, reference("c a"), kAfter);
    // A cleared row is not reported as unmatched, although it is placed behind the matched rows
    // like one, as the final "c a -" shows.
    EXPECT_TRUE(plan.unmatchedRows.empty());
    EditState es;
    ASSERT_TRUE(cmd::applyOrder(*db, es, plan).ok());
    EXPECT_EQ(tb::programs(*db), "c a -");
}

// Covers two separate refusals: a good plan whose table has changed since, and a plan for the
// right table whose row order is not a permutation.
TEST(ApplyOrder, APlanForAnotherTableIsRefused)
{
    auto db = list("a b c");
    const OrderPlan plan = planOrder(*db, reference("c b a"), kAfter);
    EditState es;

    db->progs[0].u16VideoPid = 77; // any edit after the preview
    // Taken after the edit, so comparing with it proves that the refused command wrote nothing at
    // all.
    const auto edited = std::make_unique<UserDb>(*db);
    EXPECT_EQ(cmd::applyOrder(*db, es, plan).verdict.refusal, cmd::Refusal::BadValue);
    EXPECT_TRUE(tb::sameBytes(*db, *edited));

    // Planned afresh from the edited table, so the table matches and only the forged order can
    // cause the refusal: row 0 appears twice and row 2 is missing.
    OrderPlan forged = planOrder(*db, reference("c b a"), kAfter);
    forged.order = {0, 0, 1};
    EXPECT_FALSE(cmd::canApplyOrder(*db, forged).ok());
    EXPECT_TRUE(tb::sameBytes(*db, *edited));
}

// The matching written the slow, obvious way: each program scans the reference from the
// start for the first free entry with its key, then (second pass) with its name.
std::vector<uint16_t> literalOrder(const UserDb &db, const OrderReference &ref, Placement pl)
{
    const int n = db.numProgs();
    // Holds the entry each program took, or -1 for none. Together with the used flags it keeps the
    // pairing one to one.
    std::vector<int> match(static_cast<std::size_t>(n), -1);
    std::vector<bool> used(ref.entries.size());
    auto tvOrRadio = [](const ProgRecord &p) { return p.u8ProgType == 1 || p.u8ProgType == 2; };
    // The key pass must finish for all programs before any name is tried. With programs "a a'" and
    // the reference "a'", a single pass would let the first program take the entry by name before
    // the second could claim it by key.
    for (int pass = 0; pass < 2; ++pass) {
        for (int r = 0; r < n; ++r) {
            const ProgRecord &p = db.progs[r];
            const std::string name(fieldText(p.acName));
            // A program matched by key keeps its entry in the name pass. Rows that are neither TV
            // nor radio never match and end up with the rest.
            if (match[r] >= 0 || !tvOrRadio(p))
                continue;
            if (pass == 0 && p.u16ServiceId == 0 && p.u16TsId == 0 && p.u16OrigNetId == 0)
                continue;
            // Without this a nameless program would pair with a nameless entry, as both names
            // compare equal.
            if (pass == 1 && name.empty())
                continue;
            for (std::size_t i = 0; i < ref.entries.size(); ++i) {
                const OrderRefEntry &e = ref.entries[i];
                const bool same = pass == 0 ? e.serviceId == p.u16ServiceId && e.tsId == p.u16TsId
                                                  && e.origNetId == p.u16OrigNetId
                                            : e.name == name;
                // The first free entry wins, so of several entries with one key the earliest goes
                // to the earliest program. With programs "b a1 a" and the reference "a b a", a1
                // takes entry 0 and a takes entry 2.
                if (!used[i] && same) {
                    used[i] = true;
                    match[r] = static_cast<int>(i);
                    break;
                }
            }
        }
    }
    std::vector<uint16_t> matched;
    std::vector<uint16_t> rest;
    // The outer loop runs over the entries, which puts the matched rows in the reference's order;
    // the leftovers are gathered below in table order.
    for (std::size_t i = 0; i < ref.entries.size(); ++i) {
        for (int r = 0; r < n; ++r) {
            if (match[r] == static_cast<int>(i))
                matched.push_back(static_cast<uint16_t>(r));
        }
    }
    for (int r = 0; r < n; ++r) {
        if (match[r] < 0)
            rest.push_back(static_cast<uint16_t>(r));
    }
    std::vector<uint16_t> out = pl == kAfter ? matched : rest;
    const std::vector<uint16_t> &tail = pl == kAfter ? rest : matched;
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// Compares the whole row order of planOrder with the slow matcher, for both placements. The fixed
// seed repeats the same tables on each run, and the trace names the round that failed.
TEST(ApplyOrder, PlanEqualsTheLiteralMatcherOnRandomTables)
{
    std::mt19937 rng(12);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        auto db = tb::newDb();
        tb::addSat(*db);
        tb::addTp(*db, 0);
        // Few names and keys, so that repeats, zero keys and name-only matches abound.
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        // Gives 50 to 299 programs. The ids below allow only 60 different keys and the names only
        // 20 letters, so large tables are sure to repeat both.
        const int progs = 50 + pick(250);
        for (int i = 0; i < progs; ++i) {
            const int row = tb::addProg(*db, pick(2) ? 1 : 2, 0,
                                        pick(10) ? std::string(1, char('a' + pick(20))) : "");
            ProgRecord &p = db->progs[row];
            // One program in six keeps the ids addProg left it with. The others get network id 1,
            // so their key is not all zero even when both other ids are 0.
            if (pick(6)) {
                p.u16ServiceId = static_cast<uint16_t>(pick(30));
                p.u16TsId = static_cast<uint16_t>(pick(2));
                p.u16OrigNetId = 1;
            }
        }
        OrderReference ref;
        // The reference may have no entries at all, in which case every program stays unmatched.
        for (int i = 0, n = pick(300); i < n; ++i) {
            OrderRefEntry e;
            e.name = pick(10) ? std::string(1, char('a' + pick(20))) : "";
            if (pick(6)) {
                e.serviceId = static_cast<uint16_t>(pick(30));
                e.tsId = static_cast<uint16_t>(pick(2));
                e.origNetId = 1;
            }
            ref.entries.push_back(e);
        }
        const Placement pl = pick(2) ? kAfter : kBefore;
        EXPECT_EQ(planOrder(*db, ref, pl).order, literalOrder(*db, ref, pl));
    }
}

// ---- reading a reference ----------------------------------------------------------------

// The header "qvt-cli dump --table prog --format csv" writes.
constexpr const char *kHeader =
    "row,acName,u8Valid,u8ProgType,u16ProgIndex,u16TpIndex,tpLabel,u16ServiceId,u16TsId,"
    "u16OrigNetId,u32ServiceType,u16VideoPid,au8Reserved58,u16Audio1Pid,au8Reserved66,"
    "u16Audio2Pid,au8Reserved74,u16PcrPid,u16PmtPid,u16CaSystemId,u16SatIndex,au8Reserved88";

// Writes one value for each of the 22 header columns. The name goes in as given, so a caller adds
// any quotes itself, and the ids are plain ints so that a value beyond 16 bits, such as 70000, can
// be written too.
std::string csvRow(const std::string &name, int sid, int ts, int onid)
{
    return "0," + name + ",1,1,0,0,T-11000-27500-Vertical," + std::to_string(sid) + ","
           + std::to_string(ts) + "," + std::to_string(onid)
           + ",1,0,000000000000,0,000000000000,0,000000000000,0,0,0,0,00000000";
}

// An encoder whose effect is easy to see: a name that did not pass through it stays in lower case.
// The cast to unsigned char is needed because toupper is undefined for negative values.
NameEncoder upperCase()
{
    return [](std::string_view s) {
        std::string out(s);
        for (char &c : out)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    };
}

TEST(ReferenceCsv, ReadsTheDumpColumnsAndQuotedNames)
{
    // Mixes a byte order mark, CRLF and LF line ends, doubled quotes, a comma and a line break
    // inside quotes, and a last row without a line end.
    const std::string text = "\xEF\xBB\xBF" + std::string(kHeader) + "\r\n"
                             + csvRow("\"Say \"\"hi\"\", world\"", 5, 6, 7) + "\r\n"
                             + csvRow("\"two\nlines\"", 0, 0, 0) + "\n" + csvRow("plain", 1, 2, 3);
    const RefReadResult r = referenceFromCsv(text, upperCase());
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_TRUE(r.fromCsv);
    ASSERT_EQ(r.ref.entries.size(), 3u);
    EXPECT_EQ(r.ref.entries[0].name, "SAY \"HI\", WORLD"); // through the encoder
    EXPECT_EQ(r.ref.entries[0].serviceId, 5);
    EXPECT_EQ(r.ref.entries[0].tsId, 6);
    EXPECT_EQ(r.ref.entries[0].origNetId, 7);
    // The line break inside the quotes belongs to the name and does not end the row, which is why
    // there are three entries and not four.
    EXPECT_EQ(r.ref.entries[1].name, "TWO\nLINES");
    EXPECT_EQ(r.ref.entries[2].serviceId, 1);
}

TEST(ReferenceCsv, WholeDumpUsesTheProgramBlock)
{
    // Three tables stand one after another, divided by blank lines. The satellite and transponder
    // tables have an acName column too, so that column alone cannot pick out the programs.
    const std::string text = "row,acName,u8Tone22K\r\n0,Sat,1\r\n\r\n"
                             "row,acName,u16Freq\r\n0,Tp,11000\r\n\r\n"
                             + std::string(kHeader) + "\r\n" + csvRow("p", 9, 9, 9) + "\r\n";
    const RefReadResult r = referenceFromCsv(text, {});
    ASSERT_TRUE(r.ok()) << r.message;
    ASSERT_EQ(r.ref.entries.size(), 1u);
    EXPECT_EQ(r.ref.entries[0].name, "p");
}

TEST(ReferenceCsv, NameIsCutLikeANameField)
{
    // The four columns named here are enough; the rest of the dump's header may be absent. Of the
    // 50 characters, 40 are kept.
    const RefReadResult r = referenceFromCsv(
        "acName,u16ServiceId,u16TsId,u16OrigNetId\n" + std::string(50, 'x') + ",1,1,1\n", {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.ref.entries[0].name.size(), 40u);
}

struct BadCsvCase
{
    const char *name;
    std::string text;
    RefError error;
    // A fragment that must occur somewhere in the message, not the whole message.
    const char *says;
};

void PrintTo(const BadCsvCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReferenceCsvRefused : public testing::TestWithParam<BadCsvCase> {};

// No entries may come back on failure, not even those read before the bad row: in NumberTooLarge
// the row for "a" is good and is still dropped.
TEST_P(ReferenceCsvRefused, SaysWhereAndWhy)
{
    const RefReadResult r = referenceFromCsv(GetParam().text, {});
    EXPECT_EQ(r.error, GetParam().error);
    EXPECT_NE(r.message.find(GetParam().says), std::string::npos) << r.message;
    EXPECT_TRUE(r.ref.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ApplyOrder, ReferenceCsvRefused,
    testing::Values(
        BadCsvCase{"MissingColumn", "row,acName,u16ServiceId,u16OrigNetId\n0,a,1,1\n",
                   RefError::BadCsv, "u16TsId"},
        BadCsvCase{"NumberTooLarge", std::string(kHeader) + "\n" + csvRow("a", 1, 1, 1) + "\n"
                                         + csvRow("b", 70000, 1, 1) + "\n",
                   RefError::BadCsv, "line 3: u16ServiceId '70000'"},
        BadCsvCase{"NotANumber", "acName,u16ServiceId,u16TsId,u16OrigNetId\na,1,1,1\nb,1,-2,1\n",
                   RefError::BadCsv, "line 3: u16TsId '-2'"},
        BadCsvCase{"FieldCount", std::string(kHeader) + "\n0,a,1\n", RefError::BadCsv,
                   "line 2 has 3 fields"},
        BadCsvCase{"UnclosedQuote", std::string(kHeader) + "\n0,\"a,1\n", RefError::BadCsv,
                   "line 2: a quoted field is not closed"},
        BadCsvCase{"TextAfterQuote", std::string(kHeader) + "\n0,\"a\"b,1\n", RefError::BadCsv,
                   "line 2: text follows a closing quote"},
        BadCsvCase{"HeaderOnly", std::string(kHeader) + "\r\n", RefError::NoPrograms,
                   "no programs"},
        BadCsvCase{"Empty", "", RefError::NoPrograms, "empty"}),
    [](const testing::TestParamInfo<BadCsvCase> &i) { return i.param.name; });

// ---- reference lists ("number;name;ONID-TSID-SID") ----------------------------------------

TEST(ReferenceText, ReadsEntriesInOrderWithTheirLines)
{
    // A byte order mark, the header, a blank line, CRLF ends, a name holding ';', a line
    // without its number and trailing blanks after the ids.
    const std::string text = "\xEF\xBB\xBF# Velorin reference list of a.bin, 2026-01-02\r\n"
                             "1;zdf;1-1079-28006\r\n"
                             "\n"
                             "# a comment between entries\n"
                             "12;Tom; Jerry;65535-0-7  \n"
                             ";no number;0-0-9";
    const RefReadResult r = referenceFromText(text, upperCase());
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_TRUE(r.fromText);
    EXPECT_FALSE(r.fromCsv);
    ASSERT_EQ(r.ref.entries.size(), 3u);
    const struct
    {
        const char *name;
        uint16_t onid, tsid, sid;
        int line;
    } want[] = {{"ZDF", 1, 1079, 28006, 2}, {"TOM; JERRY", 65535, 0, 7, 5},
                {"NO NUMBER", 0, 0, 9, 6}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const OrderRefEntry &e = r.ref.entries[i];
        EXPECT_EQ(e.name, want[i].name); // through the encoder
        EXPECT_EQ(e.origNetId, want[i].onid);
        EXPECT_EQ(e.tsId, want[i].tsid);
        EXPECT_EQ(e.serviceId, want[i].sid);
        EXPECT_EQ(e.line, want[i].line);
    }
}

TEST(ReferenceText, LinesOfAReferenceGiveTheUnusedEntriesWhereTheyStand)
{
    // The ids in the text are the letters' codes: 99 is c and 97 is a, so both match by key, while
    // 120 (x) has no program.
    auto db = list("a b c");
    const RefReadResult r = referenceFromText("# ref\n1;c;1-1-99\n2;x;1-1-120\n3;a;1-1-97\n",
                                              {});
    ASSERT_TRUE(r.ok()) << r.message;
    const OrderPlan plan = planOrder(*db, r.ref, Placement::UnmatchedAfter);
    ASSERT_EQ(plan.unusedEntries, std::vector<int>{1});
    EXPECT_EQ(r.ref.entries[1].line, 3);
    EXPECT_EQ(rowsAsText(*db, plan.unmatchedRows), "b");
    EditState es;
    ASSERT_TRUE(cmd::applyOrder(*db, es, plan).ok());
    EXPECT_EQ(order(*db), "c a b");
}

struct BadTextCase
{
    const char *name;
    const char *text;
    RefError error;
    // The complete message, compared for equality, so a change of wording in the reader must be
    // repeated here.
    const char *says;
};

void PrintTo(const BadTextCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReferenceTextRefused : public testing::TestWithParam<BadTextCase> {};

TEST_P(ReferenceTextRefused, SaysWhereAndWhy)
{
    const RefReadResult r = referenceFromText(GetParam().text, {});
    EXPECT_EQ(r.error, GetParam().error);
    EXPECT_EQ(r.message, GetParam().says);
    EXPECT_TRUE(r.ref.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ApplyOrder, ReferenceTextRefused,
    testing::Values(
        BadTextCase{"OneSeparator", "# h\n1;a;1-1-1\n2;b\n", RefError::BadText,
                    "line 3: it is not \"number;name;ONID-TSID-SID\""},
        BadTextCase{"TwoIds", "1;a;1-2\n", RefError::BadText,
                    "line 1: '1-2' is not ONID-TSID-SID (three numbers from 0 to 65535)"},
        BadTextCase{"FourIds", "1;a;1-2-3-4\n", RefError::BadText,
                    "line 1: '1-2-3-4' is not ONID-TSID-SID (three numbers from 0 to 65535)"},
        BadTextCase{"IdTooLarge", "1;a;1-2-65536\n", RefError::BadText,
                    "line 1: '1-2-65536' is not ONID-TSID-SID (three numbers from 0 to 65535)"},
        BadTextCase{"NegativeId", "1;a;-1-2-3\n", RefError::BadText,
                    "line 1: '-1-2-3' is not ONID-TSID-SID (three numbers from 0 to 65535)"},
        BadTextCase{"NumberNotANumber", "\r\n\r\nx1;a;1-2-3\r\n", RefError::BadText,
                    "line 3: 'x1' is not a program number"},
        BadTextCase{"OnlyComments", "# just a header\n\n", RefError::NoPrograms,
                    "the reference list names no programs"}),
    [](const testing::TestParamInfo<BadTextCase> &i) { return i.param.name; });

TEST(ReferenceText, IsToldFromTheOtherReferences)
{
    EXPECT_TRUE(looksLikeReferenceText("# Velorin reference list\n"));
    EXPECT_TRUE(looksLikeReferenceText("3;ZDF;1-1079-28006\r\nmore"));
    EXPECT_FALSE(looksLikeReferenceText("acName,u16ServiceId\n"));
    EXPECT_FALSE(looksLikeReferenceText("just some words\n"));
    // The explicit length of 11 keeps the two zero bytes after the 9 characters of text. Without
    // it the string would end at the first zero and look like a proper reference list.
    EXPECT_FALSE(looksLikeReferenceText(std::string("# a list\n\0\0", 11)));
}

// Gives each test a scratch folder of its own, removed with all its contents afterwards.
class ReferenceFile : public testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        m_dir = std::filesystem::temp_directory_path()
                / ("qvt-ref-" + std::to_string(::getpid()) + "-"
                   + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string write(const std::string &name, const std::string &bytes)
    {
        const std::string p = (m_dir / name).string();
        // Binary mode keeps line ends and zero bytes as given. The stream is a temporary, so the
        // file is flushed and closed before the path is returned.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    std::string path(const std::string &name) const { return (m_dir / name).string(); }

    tb::DiagCapture m_quiet;
    std::filesystem::path m_dir;
};

TEST_F(ReferenceFile, ChannelListGivesItsTvAndRadioProgramsInOrder)
{
    auto db = list("c a' B");
    EditState es;
    ASSERT_EQ(writeDbFile(*db, es, path("ref.bin")), 0);
    // The encoder is passed on purpose: the name "c" must come back unchanged, where the CSV and
    // text readers would have made it "C".
    const RefReadResult r = readOrderReference(path("ref.bin"), upperCase());
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_FALSE(r.fromCsv);
    ASSERT_EQ(r.ref.entries.size(), 3u);
    EXPECT_EQ(r.ref.entries[0].name, "c"); // list names are bytes already: no encoding
    EXPECT_EQ(r.ref.entries[1].serviceId, 'a' + 100);
    EXPECT_EQ(r.ref.entries[2].name, "B");
}

TEST_F(ReferenceFile, CsvIsRecognisedByItsHeader)
{
    // The file is called ref.txt, so its content and not its extension must decide how it is read.
    const RefReadResult r =
        readOrderReference(write("ref.txt", std::string(kHeader) + "\r\n" + csvRow("x", 1, 2, 3)),
                           {});
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_TRUE(r.fromCsv);
}

TEST_F(ReferenceFile, ReferenceListIsRecognisedByItsLines)
{
    // Tried with and without a leading comment, since either a "#" line or a well-formed entry
    // must be enough to recognise the format.
    for (const std::string text : {"# header\n1;x;3-2-1\n", "1;x;3-2-1\n"}) {
        const RefReadResult r = readOrderReference(write("ref.txt", text), {});
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_TRUE(r.fromText);
        ASSERT_EQ(r.ref.entries.size(), 1u);
        EXPECT_EQ(r.ref.entries[0].serviceId, 1);
    }
    // The "#" line already marks this as a reference list, so the bad ids are reported with their
    // line and not as an unknown kind of file.
    const RefReadResult bad = readOrderReference(write("bad.txt", "# header\n1;x;3-2\n"), {});
    EXPECT_EQ(bad.error, RefError::BadText);
    EXPECT_EQ(bad.message, "line 2: '3-2' is not ONID-TSID-SID (three numbers from 0 to 65535)");
}

TEST_F(ReferenceFile, WhatIsNoReferenceIsRefusedWithItsReason)
{
    // A list with one satellite and no programs can be written and read, so the refusal must come
    // from the lack of programs and not from a damaged file.
    auto empty = tb::newDb();
    tb::addSat(*empty);
    EditState es;
    ASSERT_EQ(writeDbFile(*empty, es, path("noprogs.bin")), 0);
    // A fixed formula fills the bytes, so the noise is the same on every run; its first byte is
    // zero, unlike any text reference.
    std::string noise(4000, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>(i * 7919 % 251);
    std::filesystem::create_directory(path("folder"));

    // Each path pairs the expected error with a piece of its message. Missing paths and folders
    // count as unreadable, while files that open but hold nothing usable are not a list.
    const struct
    {
        std::string path;
        RefError error;
        const char *says;
    } cases[] = {
        {path("missing.bin"), RefError::Unreadable, "No such file"},
        {path("folder"), RefError::Unreadable, "folder"},
        {write("empty.bin", ""), RefError::NotAList, "empty"},
        {write("noise.bin", noise), RefError::NotAList, "neither a channel list nor"},
        {path("noprogs.bin"), RefError::NoPrograms, "no TV or radio programs"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const RefReadResult r = readOrderReference(c.path, {});
        EXPECT_EQ(r.error, c.error);
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
    }
}

} // namespace
