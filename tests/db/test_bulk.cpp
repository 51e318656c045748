// Commands on many programs at once: rename by a rule, set a field, keep only or delete
// what the list shows, each over the selection or the list's view.

#include "builders.h"
#include "bulk.h"
#include "history.h"
#include "queries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace {

using namespace cmd;

// A small stand-in for GBK: ASCII as is, two Chinese characters as their GBK codes, any
// other character lacking.
const std::map<std::string, std::string> kGbk = {{"中", "\xd6\xd0"}, {"文", "\xce\xc4"}};

// Builds the codec that the rename tests pass to planRename, which namedDb and nameAt also use to
// store and read names. Both directions look in kGbk, so a name survives the round trip only if it
// holds nothing but ASCII and the two characters listed there.
NameCodec testCodec()
{
    NameCodec c;
    c.toUtf8 = [](std::string_view bytes) {
        std::string out;
        // The two-byte codes are tried before the single byte, because a Chinese character has to
        // be taken whole. On a hit the extra ++i skips the second byte. A byte at or above 0x80
        // that starts no known pair becomes one '?', so "\xd6\xd0" gives 中 while a lone "\xd6"
        // gives '?'.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bool found = false;
            for (const auto &[utf8, gbk] : kGbk) {
                // At the last byte substr yields a single byte, which can't equal a two-byte code,
                // so the look ahead needs no bounds check.
                if (bytes.substr(i, 2) == gbk) {
                    out += utf8;
                    ++i;
                    found = true;
                    break;
                }
            }
            if (!found)
                out += static_cast<unsigned char>(bytes[i]) < 0x80 ? bytes[i] : '?';
        }
        return out;
    };
    c.toGbk = [](std::string_view utf8, std::string &out, char32_t &lacking) {
        out.clear();
        // The index moves inside the body: by one for ASCII, by three for a table character, since
        // 中 and 文 take three bytes each in UTF-8. Another Chinese character for kGbk fits this
        // step; a character of two or four UTF-8 bytes would not.
        for (std::size_t i = 0; i < utf8.size();) {
            if (static_cast<unsigned char>(utf8[i]) < 0x80) {
                out += utf8[i++];
                continue;
            }
            const auto it = kGbk.find(std::string(utf8.substr(i, 3)));
            if (it == kGbk.end()) {
                // The character reported is fixed at ü, the one the characterGbkLacks row puts in
                // its replace text. On this return out still holds what was converted before the
                // failure, so the caller must look at the result before using it.
                lacking = U'\u00fc';
                return false;
            }
            out += it->second;
            i += 3;
        }
        return true;
    };
    return c;
}

// Makes a database of TV programs in the order of the list, so the first name is row 0. Names are
// written in UTF-8 and stored as GBK bytes, as planRename expects to find them. The result of
// toGbk isn't looked at, so names must keep to ASCII and the characters of kGbk.
std::unique_ptr<UserDb> namedDb(std::initializer_list<const char *> names)
{
    auto db = tb::newDb();
    tb::addSat(*db);
    tb::addTp(*db, 0);
    for (const char *name : names) {
        std::string bytes;
        char32_t lacking = 0;
        testCodec().toGbk(name, bytes, lacking);
        tb::addProg(*db, kProgTypeTv, 0, bytes);
    }
    return db;
}

// Decodes the stored bytes again, so that expectations can be written in UTF-8 like the names
// given to namedDb.
std::string nameAt(const UserDb &db, int row)
{
    return testCodec().toUtf8(fieldText(db.progs[row].acName));
}

struct RenameCase
{
    const char *label;
    const char *name;
    // An empty find text together with an empty replace text leaves the name to the other parts of
    // the rule, as in the trim, upper and suffix rows.
    const char *find;
    const char *replace;
    bool regex;
    bool ignoreCase;
    bool trim;
    LetterCase letterCase;
    const char *suffix;
    // Only Renamed makes the command succeed. Same stands for a rule that leaves the name as it
    // was, and the remaining statuses in the table for a new name that can't be stored.
    RenameStatus status;
    // For a status other than Renamed this is the old name, since the row must stay untouched.
    const char *result;   // the name afterwards
};

class Rename : public testing::TestWithParam<RenameCase> {};

// Runs one rule through both steps, the plan and then the command that applies it. The scope is
// row 0 alone, so "Other" in row 1 shows that the command doesn't reach past its scope.
TEST_P(Rename, GivesTheNewNameOrRefusesTheRow)
{
    const RenameCase &c = GetParam();
    auto db = namedDb({c.name, "Other"});
    EditState es;
    const ReplacerBuild build = makeNameReplacer(c.find, c.replace, c.regex, c.ignoreCase);
    // An assertion rather than an expectation: without a valid build there is no replacer for the
    // rule to call.
    ASSERT_TRUE(build.ok()) << build.error;
    RenameRule rule;
    rule.replace = build.replacer;
    rule.trim = c.trim;
    rule.letterCase = c.letterCase;
    rule.suffix = c.suffix;
    const RenamePlan plan = planRename(*db, es, ProgScope::selected(std::vector<uint32_t>{0}),
                                       rule, testCodec());
    // The plan lists a row even when its name is refused or unchanged, which is what lets the
    // status be read from rows[0]. The assertion also guards that subscript.
    ASSERT_EQ(plan.rows.size(), 1u);
    EXPECT_EQ(plan.rows[0].status, c.status) << plan.rows[0].newName;
    EXPECT_EQ(plan.refused, plan.rows[0].refused() ? 1 : 0);
    if (plan.rows[0].refused()) {
        // The message must quote the old name, so that a user who renames many programs can tell
        // which one was refused.
        EXPECT_NE(renameRefusalText(plan.rows[0]).find(c.name), std::string::npos);
    }

    // The whole database is copied before the command runs; the copy serves the byte comparison at
    // the end.
    const auto before = tb::newDb();
    *before = *db;
    const Result r = renamePrograms(*db, es, plan);
    // A plan in which no row is to be renamed makes the command fail instead of succeeding with
    // nothing done. Here that covers the refused statuses and Same alike.
    EXPECT_EQ(r.ok(), c.status == RenameStatus::Renamed) << r.verdict.why;
    EXPECT_EQ(nameAt(*db, 0), c.result);
    EXPECT_EQ(nameAt(*db, 1), "Other");
    // A renamed program is marked edited, as the program dialog marks it.
    EXPECT_EQ((db->progs[0].u32ServiceType & kEditedServiceType) != 0,
              c.status == RenameStatus::Renamed);
    // Comparing all bytes catches more than the name, for example an edited mark set on a program
    // whose rename was refused.
    if (c.status != RenameStatus::Renamed) {
        EXPECT_TRUE(tb::sameBytes(*before, *db));
    }
}

constexpr LetterCase kKeep = LetterCase::Keep;
constexpr auto kRenamed = RenameStatus::Renamed;

// The length limit counts GBK bytes, not UTF-8 bytes or characters. 中文 takes 4 bytes in GBK, so a
// suffix of 36 digits gives 40 and fits, while 37 digits give 41 and are refused. In UTF-8 the
// accepted name would already take 42. In regexOverCharacters the pattern "^.. " removes 中文 and
// the space, which works only if a dot matches a whole character rather than a byte.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Rename,
    testing::Values(
        RenameCase{"literal", "BBC One HD", " HD", "", false, false, false, kKeep, "", kRenamed,
                   "BBC One"},
        RenameCase{"literalEveryMatch", "a-b-c", "-", "+", false, false, false, kKeep, "",
                   kRenamed, "a+b+c"},
        RenameCase{"literalCaseMatters", "BBC hd", " HD", "", false, false, false, kKeep, "",
                   RenameStatus::Same, "BBC hd"},
        RenameCase{"literalIgnoreCase", "BBC hd", " HD", "", false, true, false, kKeep, "",
                   kRenamed, "BBC"},
        RenameCase{"regexCaptures", "One Two", "^(\\w+) (\\w+)$", "\\2 \\1", true, false, false,
                   kKeep, "", kRenamed, "Two One"},
        RenameCase{"regexWholeMatchAndDollar", "ab12", "\\d+", "[\\0$]", true, false, false,
                   kKeep, "", kRenamed, "ab[12$]"},
        RenameCase{"regexOverCharacters", "中文 HD", "^.. ", "", true, false, false, kKeep, "",
                   kRenamed, "HD"},
        RenameCase{"regexIgnoreCase", "Sky hd", "HD$", "TV", true, true, false, kKeep, "",
                   kRenamed, "Sky TV"},
        RenameCase{"trim", "  Sky  ", "", "", false, false, true, kKeep, "", kRenamed, "Sky"},
        RenameCase{"upper", "Sky News", "", "", false, false, false, LetterCase::Upper, "",
                   kRenamed, "SKY NEWS"},
        RenameCase{"lowerLeavesChinese", "中文 TV", "", "", false, false, false,
                   LetterCase::Lower, "", kRenamed, "中文 tv"},
        RenameCase{"fitsFortyBytes", "中文", "", "", false, false, false, kKeep,
                   "123456789012345678901234567890123456", kRenamed,
                   "中文123456789012345678901234567890123456"},
        RenameCase{"tooLongInGbk", "中文", "", "", false, false, false, kKeep,
                   "1234567890123456789012345678901234567", RenameStatus::TooLong, "中文"},
        RenameCase{"characterGbkLacks", "Sky", "y", "\xc3\xbc", false, false, false, kKeep,
                   "", RenameStatus::Unencodable, "Sky"},
        RenameCase{"emptyResult", "HD", "HD", "", false, false, false, kKeep, "",
                   RenameStatus::Empty, "HD"}),
    [](const testing::TestParamInfo<RenameCase> &info) { return info.param.label; });

// What a find/replace does to one name: every match, the captures, the edges a regular
// expression can match empty, and the escapes of the replace text.
struct ReplaceCase
{
    const char *label;
    const char *find;
    const char *replace;
    // When false, both texts are literal: a dot in find matches only a dot, and \1 or $ in replace
    // is copied as it stands.
    bool regex;
    bool ignoreCase;
    const char *name;
    const char *result;
};

class ReplaceText : public testing::TestWithParam<ReplaceCase> {};

// Calls the replacer directly on a UTF-8 string, with no database or codec between. The limits on
// length and encoding that planRename applies therefore play no part in these rows.
TEST_P(ReplaceText, RewritesTheName)
{
    const ReplaceCase &c = GetParam();
    const ReplacerBuild build = makeNameReplacer(c.find, c.replace, c.regex, c.ignoreCase);
    ASSERT_TRUE(build.ok()) << build.error;
    EXPECT_EQ(build.replacer(c.name), c.result);
}

// Empty matches count even right after a longer match. With "b*" on "abba" there is one before the
// first a, then "bb", then an empty one before the last a, and one at the end, giving "-a--a-". A
// reference is one digit long, so "\10" is capture 1 followed by 0. Captures that are unmatched or
// don't exist give nothing. In "$0$&$$x$" only $0 and $$ are special; "$&" and the last "$" stay,
// which gives "a$&$x$".
INSTANTIATE_TEST_SUITE_P(
    Rules, ReplaceText,
    testing::Values(
        ReplaceCase{"noMatchKeepsTheName", "^(\\S+) (\\d+)$", "\\2 \\1", true, false,
                    "CGTN Documentary 5", "CGTN Documentary 5"},
        ReplaceCase{"swapCaptures", "^(\\S+) (\\d+)$", "\\2 \\1", true, false, "中文 12",
                    "12 中文"},
        ReplaceCase{"everyMatchWithWholeMatch", "\\d", "<\\0>", true, false, "a1b22",
                    "a<1>b<2><2>"},
        ReplaceCase{"emptyMatchesBetweenCharacters", "x*", "-", true, false, "ab", "-a-b-"},
        ReplaceCase{"emptyAndLongMatches", "b*", "-", true, false, "abba", "-a--a-"},
        ReplaceCase{"anchorOnlyAtTheStart", "^a", "X", true, false, "aaa", "Xaa"},
        ReplaceCase{"endAnchor", "$", "!", true, false, "ab", "ab!"},
        ReplaceCase{"wordEdges", "\\b", "|", true, false, "ab cd", "|ab| |cd|"},
        ReplaceCase{"unmatchedCaptureIsEmpty", "(a)|b", "[\\1]", true, false, "ab", "[a][]"},
        ReplaceCase{"captureBeyondThePattern", "(a)", "\\2", true, false, "ba", "b"},
        ReplaceCase{"digitAfterCapture", "(a)", "\\10", true, false, "a", "a0"},
        ReplaceCase{"dollarCaptures", "^(\\S+) (\\d+)$", "$2 $1", true, false, "中文 12",
                    "12 中文"},
        ReplaceCase{"dollarEscapes", "(a)", "$0$&$$x$", true, false, "a", "a$&$x$"},
        ReplaceCase{"namedCaptureByNumber", "(?P<n>\\d+)", "<\\1>", true, false, "a12",
                    "a<12>"},
        ReplaceCase{"backslashes", "a", "\\\\|\\n|\\", true, false, "a", "\\|\\n|\\"},
        ReplaceCase{"ignoreCaseKeepsTheCaptureAsWritten", "(hd)$", "[\\1]", true, true,
                    "Sky Hd", "Sky [Hd]"},
        ReplaceCase{"characterClassOverChinese", "[^ ]+$", "TV", true, false, "中文 台",
                    "中文 TV"},
        ReplaceCase{"ignoreCaseBeyondAscii", "ｈｄ$", "TV", true, true, "台 ＨＤ", "台 TV"},
        ReplaceCase{"classesAndRanges", "[[:digit:]a-c]+", "#", true, false, "xa1by", "x#y"},
        ReplaceCase{"plainTextIsNoPattern", "a.", "\\1$", false, false, "a.ab", "\\1$ab"},
        ReplaceCase{"plainTextIgnoreCase", "hd", "", false, true, "HD hD x", "  x"}),
    [](const testing::TestParamInfo<ReplaceCase> &info) { return info.param.label; });

// A pattern the engine refuses, with its reason; what needs backtracking says so.
struct BadPattern
{
    const char *label;
    const char *find;
    // A part of the message, not the whole of it; the test looks for it anywhere in the error
    // text.
    const char *reason;
};

class RefusedPattern : public testing::TestWithParam<BadPattern> {};

// A refused pattern must give an error and an empty replacer, so a caller that tests either one
// notices the failure.
TEST_P(RefusedPattern, GivesTheReason)
{
    const BadPattern &c = GetParam();
    // Both settings are tried because the choice of case must change neither the refusal nor the
    // pattern quoted in the message.
    for (const bool ignoreCase : {false, true}) {
        const ReplacerBuild bad = makeNameReplacer(c.find, "x", true, ignoreCase);
        EXPECT_FALSE(bad.ok());
        EXPECT_FALSE(bad.replacer);
        // rfind with position 0 can match only at the very start, so this checks the beginning of
        // the message. The quoted pattern must be exactly the text that was typed.
        EXPECT_EQ(bad.error.rfind("The regular expression \"" + std::string(c.find)
                                      + "\" is not valid: ", 0),
                  0u)
            << bad.error;
        EXPECT_NE(bad.error.find(c.reason), std::string::npos) << bad.error;
    }
    // The same text as plain text is no pattern at all.
    EXPECT_TRUE(makeNameReplacer(c.find, "x", false, false).ok());
}

// The first two patterns are malformed. The backreference and the two look-arounds are valid in
// many other engines, so their messages have to say that the feature is missing instead of calling
// the syntax wrong. The last one is well formed but repeats too often.
INSTANTIATE_TEST_SUITE_P(
    Rules, RefusedPattern,
    testing::Values(BadPattern{"unclosedGroup", "(HD", "missing )"},
                    BadPattern{"unclosedClass", "([a-", "missing ]"},
                    BadPattern{"backreference", "(a)\\1", "cannot refer back to a capture"},
                    BadPattern{"lookahead", "HD(?= )", "lookahead is not supported"},
                    BadPattern{"lookbehind", "(?<=CCTV)-", "lookbehind is not supported"},
                    BadPattern{"hugeRepeat", "a{2000}", "invalid repetition size"}),
    [](const testing::TestParamInfo<BadPattern> &info) { return info.param.label; });

// Patterns that take a backtracking engine exponential time in the name's length, on names
// of the longest a record holds: each must simply finish, with the result a match gives.
struct CostlyPattern
{
    const char *label;
    const char *find;
    char letter;         // the name is this letter, kProgNameSize times
    const char *result;  // the new name, or nullptr: no match
};

class CostlyPatterns : public testing::TestWithParam<CostlyPattern> {};

// Drives the patterns through planRename, the path a preview takes, instead of calling the
// replacer alone. There is no time limit in the code: a pattern that blows up shows itself by the
// test not finishing.
TEST_P(CostlyPatterns, FinishWithTheMatchesResult)
{
    const CostlyPattern &c = GetParam();
    // The letter is ASCII and takes one byte in GBK, so the name fills the field to its last byte.
    const std::string name(kProgNameSize, c.letter);
    auto db = namedDb({name.c_str(), "b"});
    EditState es;
    for (const bool ignoreCase : {false, true}) {
        RenameRule rule;
        const ReplacerBuild build = makeNameReplacer(c.find, "X", true, ignoreCase);
        ASSERT_TRUE(build.ok()) << build.error;
        rule.replace = build.replacer;
        const RenamePlan plan = planRename(*db, es, ProgScope::shown(), rule, testCodec());
        ASSERT_EQ(plan.rows.size(), 2u);
        // Without a match the new name must equal the old one. Only row 0 is compared, since the
        // short name "b" in row 1 can match where the long one doesn't, as with "(a*)*b".
        EXPECT_EQ(plan.rows[0].newName, c.result ? c.result : name) << ignoreCase;
    }
}

// A run of n letters can be cut into non-empty groups in 2^(n-1) ways, and a nested repeat lets a
// backtracking engine try them when the rest of the pattern fails, as in the two rows that never
// match. In the other rows one match takes the whole name, so the result is a single X.
INSTANTIATE_TEST_SUITE_P(
    Rules, CostlyPatterns,
    testing::Values(CostlyPattern{"nestedPlusAtTheEnd", "(a+)+$", 'a', "X"},
                    CostlyPattern{"overlappingAlternatives", "(a|aa)+$", 'a', "X"},
                    CostlyPattern{"nestedStarNeverMatching", "(a*)*b", 'a', nullptr},
                    CostlyPattern{"nestedPairsNeverMatching", "(x+x+)+y", 'x', nullptr},
                    CostlyPattern{"repeatedDotStar", "^(.*a){12}", 'a', "X"}),
    [](const testing::TestParamInfo<CostlyPattern> &info) { return info.param.label; });

// One bad name must not hold up the others. "A HD" loses HD and becomes "A ", which trim shortens
// to "A"; "HD" becomes empty and is refused; "B HD" becomes "B". That makes two renamed and one
// refused, and the command still succeeds.
TEST(RenameRule, RefusedRowsAreKeptAndTheRestApplied)
{
    auto db = namedDb({"A HD", "HD", "B HD"});
    EditState es;
    RenameRule rule;
    rule.replace = makeNameReplacer("HD", "", false, false).replacer;
    rule.trim = true;
    const RenamePlan plan = planRename(*db, es, ProgScope::shown(), rule, testCodec());
    EXPECT_EQ(plan.renamed, 2);
    EXPECT_EQ(plan.refused, 1);
    ASSERT_TRUE(renamePrograms(*db, es, plan).ok());
    EXPECT_EQ(nameAt(*db, 0), "A");
    EXPECT_EQ(nameAt(*db, 1), "HD");
    EXPECT_EQ(nameAt(*db, 2), "B");
}

// A dialog keeps one codec for all its previews; a name it decoded before must not stand in
// for the bytes the row holds now, nor for what another codec makes of them.
TEST(RenameRule, DecodedNamesFollowTheRowsAndTheCodec)
{
    auto db = namedDb({"Sky 1", "Sky 2"});
    EditState es;
    RenameRule rule;
    rule.replace = makeNameReplacer("Sky", "Sat", false, false).replacer;
    NameCodec codec = testCodec();
    // This first plan decodes both names with the codec, so that anything remembered from it would
    // be out of date after the next step.
    ASSERT_EQ(planRename(*db, es, ProgScope::shown(), rule, codec).rows[1].newName, "Sat 2");

    // Changes the bytes behind the codec's back, without a command that could announce it. Six
    // bytes replace the five of "Sky 2" and no terminator is copied, so the byte after them must
    // already be zero for the name to read as "Sky 22".
    std::memcpy(db->progs[1].acName, "Sky 22", 6);
    RenamePlan plan = planRename(*db, es, ProgScope::shown(), rule, codec);
    EXPECT_EQ(plan.rows[1].oldName, "Sky 22");
    EXPECT_EQ(plan.rows[1].newName, "Sat 22");

    // The copy differs from codec only in how it decodes, and the rows keep their bytes. The old
    // name can gain its "!" only if the names are decoded again.
    NameCodec shouting = codec;
    shouting.toUtf8 = [](std::string_view bytes) { return std::string(bytes) + "!"; };
    plan = planRename(*db, es, ProgScope::shown(), rule, shouting);
    EXPECT_EQ(plan.rows[0].oldName, "Sky 1!");
    // Now the same codec object gets the other function, so its address is no proof that earlier
    // decoded names still hold.
    codec = shouting;
    EXPECT_EQ(planRename(*db, es, ProgScope::shown(), rule, codec).rows[1].oldName, "Sky 22!");
}

// ---- scopes -----------------------------------------------------------------------------

struct ScopeCase
{
    const char *label;
    // As the expected results show, an upper-case letter is a radio program, a digit is the
    // transponder with none meaning 0, odd transponders belong to satellite 1, and brackets mark
    // the selection.
    const char *table;     // tb::setPrograms notation
    // 2 takes radio programs only and 3 takes TV and radio.
    uint8_t typeMask;
    uint32_t satId;
    const char *find;
    // The loop in the test gives a CA system id only to programs whose name begins with x, so
    // these are the ones this filter drops.
    bool freeOnly;
    bool selection;        // the bracketed programs instead of the view
    const char *expected;  // the programs in scope, as letters
};

class Scope : public testing::TestWithParam<ScopeCase> {};

// Sets the view's filters in every case, even when the selection is used, so the rows with a
// selection also show that the filters don't narrow it.
TEST_P(Scope, TakesTheChosenPrograms)
{
    const ScopeCase &c = GetParam();
    auto db = tb::newDb();
    const tb::Programs sel = tb::setPrograms(*db, c.table);
    // Letters in upper case have a CA system: they are not free to air.
    for (int r = 0; r < db->numProgs(); ++r)
        db->progs[r].u16CaSystemId = db->progs[r].acName[0] == 'x' ? 0x0b00 : 0;
    EditState es;
    es.u8ProgTypeMask = c.typeMask;
    es.u32FilterSatId = c.satId;
    es.search.text = c.find;
    es.search.freeOnly = c.freeOnly;
    const ProgScope scope = c.selection ? ProgScope::selected(sel.selection) : ProgScope::shown();
    std::string got;
    for (const int r : scopeRows(*db, es, scope))
        got += (got.empty() ? "" : " ") + std::string(1, db->progs[r].acName[0]);
    EXPECT_EQ(got, c.expected);
    // For the view, the rows a command would touch must be as many as countViewPrograms reports.
    // Otherwise the number shown to the user and the number changed would differ.
    if (!c.selection) {
        EXPECT_EQ(static_cast<int>(scopeRows(*db, es, scope).size()),
                  countViewPrograms(*db, es));
    }
}

// In selectionIgnoresTheView the filters would leave no program at all, yet b and D are taken.
// foundRows searches for "B" and finds b, so the search ignores case. In freeToAirOnSatellite, b1
// and x1 drop out by satellite and x by its CA system, leaving a and c.
INSTANTIATE_TEST_SUITE_P(
    Scopes, Scope,
    testing::Values(
        ScopeCase{"selectionInTableOrder", "a [b] c [D] e", 3, kFilterAll, "", false, true,
                  "b D"},
        ScopeCase{"selectionIgnoresTheView", "a [b1] c [D]", 2, 0, "zz", true, true, "b D"},
        ScopeCase{"wholeTable", "a b C", 3, kFilterAll, "", false, false, "a b C"},
        ScopeCase{"typeAndSatellite", "a b1 C D1 e", 2, 1, "", false, false, "D"},
        ScopeCase{"foundRows", "a b c", 3, kFilterAll, "B", false, false, "b"},
        ScopeCase{"freeToAirOnly", "a x b x1", 3, kFilterAll, "", true, false, "a b"},
        ScopeCase{"freeToAirOnSatellite", "a x b1 c x1", 3, 0, "", true, false, "a c"}),
    [](const testing::TestParamInfo<ScopeCase> &info) { return info.param.label; });

// ---- set a field ------------------------------------------------------------------------

struct FieldCase
{
    const char *label;
    ProgField field;
    uint32_t value;
    int alreadyRadio;     // radio programs beside the five TV programs a..e
    Refusal refusal;
    // Counts the programs whose value really changes, not those in scope.
    int changed;
};

class SetField : public testing::TestWithParam<FieldCase> {};

// Asks for the plan first and then runs the command with the same arguments, so that the two can't
// disagree on whether the change is allowed. Rows 0 to 2 are in scope; d and e in rows 3 and 4
// must keep their values.
TEST_P(SetField, SetsTheFieldWithinTheLimits)
{
    const FieldCase &c = GetParam();
    auto db = tb::newDb();
    tb::setPrograms(*db, "a b c d e");
    for (int i = 0; i < c.alreadyRadio; ++i)
        tb::addProg(*db, kProgTypeRadio, 0, "R");
    // Gives only the first program a CA system id, so that setting the field to 0 for three
    // programs has just one to change.
    db->progs[0].u16CaSystemId = 0x0b00;
    EditState es;
    const std::vector<uint32_t> keys{0, 1, 2};
    const ProgScope scope = ProgScope::selected(keys);
    const SetFieldPlan plan = planSetField(*db, es, scope, c.field, c.value);
    EXPECT_EQ(plan.verdict.refusal, c.refusal) << plan.verdict.why;
    // A copy, because the command changes the counts in place and the check at the end needs the
    // difference.
    const DbCounts counts = db->counts;
    const Result r = setField(*db, es, scope, c.field, c.value);
    ASSERT_EQ(r.ok(), c.refusal == Refusal::None);
    if (!r.ok())
        return;
    EXPECT_EQ(static_cast<int>(r.change.progKeys.size()), c.changed);
    for (int row = 0; row < 5; ++row) {
        const uint32_t v = progFieldValue(db->progs[row], c.field);
        // A service type is stored with the edited bit added, so 25 reads back as 25 |
        // kEditedServiceType.
        const uint32_t want = c.field == ProgField::ServiceType ? c.value | kEditedServiceType
                                                                : c.value;
        // Rows 3 and 4 are out of scope and must differ from the wanted value. The exception is CA
        // system id 0, which they hold from the start.
        EXPECT_EQ(v == want, row < 3 || (c.field == ProgField::CaSystemId && c.value == 0))
            << row;
    }
    // The type decides which total a program is counted in, so three programs turned to radio must
    // raise one count by 3 and lower the other by 3.
    if (c.field == ProgField::Type) {
        const int moved = c.value == kProgTypeRadio ? 3 : 0;
        EXPECT_EQ(db->counts.iNumRadioProg, counts.iNumRadioProg + moved);
        EXPECT_EQ(db->counts.iNumTvProg, counts.iNumTvProg - moved);
    }
}

// The limit is inclusive: with kMaxRadioProg - 3 radio programs present, three more reach it
// exactly and pass, while with kMaxRadioProg - 2 they would end one above and the whole change is
// refused. 0x10000 is the first value that doesn't fit in 16 bits. Setting the type the programs
// already have is refused as SamePlace.
INSTANTIATE_TEST_SUITE_P(
    Fields, SetField,
    testing::Values(
        FieldCase{"caSystemIdChangesOnlyDiffering", ProgField::CaSystemId, 0, 0, Refusal::None,
                  1},
        FieldCase{"pmtPid", ProgField::PmtPid, 0x1fff, 0, Refusal::None, 3},
        FieldCase{"serviceTypeKeepsTheEditedBit", ProgField::ServiceType, 25, 0, Refusal::None,
                  3},
        FieldCase{"pidPast16Bits", ProgField::VideoPid, 0x10000, 0, Refusal::BadValue, 0},
        FieldCase{"typeOther", ProgField::Type, 3, 0, Refusal::BadValue, 0},
        FieldCase{"alreadySo", ProgField::Type, kProgTypeTv, 0, Refusal::SamePlace, 0},
        FieldCase{"radioUpToTheLimit", ProgField::Type, kProgTypeRadio, kMaxRadioProg - 3,
                  Refusal::None, 3},
        FieldCase{"radioPastTheLimit", ProgField::Type, kProgTypeRadio, kMaxRadioProg - 2,
                  Refusal::TypeLimit, 0}),
    [](const testing::TestParamInfo<FieldCase> &info) { return info.param.label; });

// With kMaxRadioProg - 2 radio programs there is room for two of the three. The plan must give
// that number both as a value and in its message, so the user knows how far to cut the selection.
TEST(SetFieldLimit, SaysHowManyFit)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a b c");
    for (int i = 0; i < kMaxRadioProg - 2; ++i)
        tb::addProg(*db, kProgTypeRadio, 0, "R");
    EditState es;
    const SetFieldPlan plan = planSetField(*db, es, ProgScope::selected(std::vector<uint32_t>{
                                                       0, 1, 2}),
                                           ProgField::Type, kProgTypeRadio);
    EXPECT_EQ(plan.room, 2);
    EXPECT_NE(plan.verdict.why.find("Only 2 of the 3 programs fit"), std::string::npos)
        << plan.verdict.why;
}

// ---- keep only / delete shown -----------------------------------------------------------

struct ShownCase
{
    const char *label;
    const char *table;
    uint32_t satId;     // the view: this satellite (or all), TV and radio
    // True runs keepShown, which deletes what the view hides; false runs deleteShown, which
    // deletes what it shows.
    bool keep;
    bool clean;
    const char *programs;   // afterwards
    int tps;
    int sats;
    // Whether the command had to give up the satellite filter. It stays false when the filter
    // merely moves along with its satellite to a new number.
    bool filterReset;
};

class Shown : public testing::TestWithParam<ShownCase> {};

TEST_P(Shown, RemovesOnePartAndWhatItEmptied)
{
    const ShownCase &c = GetParam();
    auto db = tb::newDb();
    // Two satellites: even transponders on satellite 0, odd ones on satellite 1.
    tb::setPrograms(*db, c.table);
    EditState es;
    es.u32FilterSatId = c.satId;
    // The plan has to be made before the command, since it counts the view on the tables as they
    // are then.
    const ShownPlan plan = planShown(*db, es, c.keep);
    EXPECT_EQ(plan.shown + plan.hidden, db->numProgs());
    EXPECT_EQ(plan.kept + plan.deleted, db->numProgs());
    const int tpsBefore = db->counts.iNumTp;
    const int satsBefore = db->counts.iNumNet;
    const Result r = c.keep ? keepShown(*db, es, c.clean) : deleteShown(*db, es, c.clean);
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    EXPECT_EQ(tb::programs(*db), c.programs);
    EXPECT_EQ(db->counts.iNumTp, c.tps);
    EXPECT_EQ(db->counts.iNumNet, c.sats);
    // planShown isn't told whether a clean-up will follow; its emptied counts say what one would
    // remove. They can be compared with the tables only when the clean-up was asked for.
    if (c.clean) {
        EXPECT_EQ(tpsBefore - db->counts.iNumTp, plan.emptiedTps);
        EXPECT_EQ(satsBefore - db->counts.iNumNet, plan.emptiedSats);
    }
    EXPECT_EQ(r.change.filterReset, c.filterReset);
    // Every program still names a transponder of its satellite, keys are rows.
    for (int row = 0; row < db->numProgs(); ++row) {
        // Deleting can renumber the tables, so the transponder is looked up by the index the
        // program stores. The assertion comes before tpRow is used as a subscript, because a
        // failed lookup gives a negative row.
        const int tpRow = findTpRow(*db, db->progs[row].u16TpIndex);
        ASSERT_GE(tpRow, 0);
        EXPECT_EQ(db->tps[tpRow].u16SatIndex, db->progs[row].u16SatIndex);
        EXPECT_EQ(db->progs[row].u16ProgIndex, row);
    }
    for (int t = 0; t < db->counts.iNumTp; ++t)
        EXPECT_LT(db->tps[t].u16SatIndex, db->counts.iNumNet);
}

// The tables start with 10 transponders, five on each satellite. A clean-up takes what this
// command emptied, not whatever is empty: in keepWithCleanUp the unused even transponders stay
// because satellite 0 still has programs, which leaves 5.
INSTANTIATE_TEST_SUITE_P(
    KeepAndDelete, Shown,
    testing::Values(
        // Satellite 1 (odd transponders) holds b and D.
        ShownCase{"keepWithoutCleanUp", "a b1 c2 D3", 0, true, false, "a c", 10, 2, false},
        // b's and D's transponders go, and satellite 1 with all its transponders, the empty
        // ones too.
        ShownCase{"keepWithCleanUp", "a b1 c2 D3", 0, true, true, "a c", 5, 1, false},
        ShownCase{"deleteWithoutCleanUp", "a b1 c2 D3", 0, false, false, "b D", 10, 2, false},
        // Satellite 0 goes: the filter on it becomes "all"; transponder 0's empty mates too.
        ShownCase{"deleteWithCleanUp", "a b1 c2 D3", 0, false, true, "b D", 5, 1, true},
        // a keeps transponder 0: only transponder 2 goes.
        ShownCase{"cleanUpKeepsAUsedTransponder", "a c2 e2 b1", kFilterAll, false, true, "", 0,
                  0, false},
        ShownCase{"keepOnSatelliteOneMovesTheFilter", "a b1 c2 D3", 1, true, true, "b D", 5, 1,
                  false}),
    [](const testing::TestParamInfo<ShownCase> &info) { return info.param.label; });

// With no filter the view holds both programs, so keeping them would delete nothing and is refused
// as SamePlace. With a search that finds nothing, keeping the view would delete the whole list and
// deleting it would do nothing; each gets a refusal of its own.
TEST(ShownChecks, RefuseWhatWouldDoNothingOrEverything)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a b1");
    EditState es;
    EXPECT_EQ(canKeepShown(*db, es).refusal, Refusal::SamePlace);
    es.search.text = "zz";
    EXPECT_EQ(canKeepShown(*db, es).refusal, Refusal::NotInView);
    EXPECT_EQ(canDeleteShown(*db, es).refusal, Refusal::NoSuchRecord);
}

// Keeping satellite 1 with a clean-up removes satellite 0, and the one left moves down to number
// 0. A filter still set to 1 would then point past the table, so it has to follow.
TEST(ShownFilter, FollowsItsSatellite)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a b1");
    EditState es;
    es.u32FilterSatId = 1;
    ASSERT_TRUE(keepShown(*db, es, true).ok());
    EXPECT_EQ(db->counts.iNumNet, 1);
    EXPECT_EQ(es.u32FilterSatId, 0u);
}

// ---- undo -------------------------------------------------------------------------------

// Each command's undo data puts the tables back byte for byte.
TEST(BulkUndo, PutsBackEveryByte)
{
    const std::vector<std::function<Result(UserDb &, EditState &)>> commands = {
        [](UserDb &db, EditState &es) {
            // Doubles each word character, "a" becoming "aa", so the names really change and the
            // command can't fail for lack of work.
            RenameRule rule;
            rule.replace = makeNameReplacer("(\\w)", "\\1\\1", true, false).replacer;
            return renamePrograms(db, es,
                                  planRename(db, es, ProgScope::shown(), rule, testCodec()));
        },
        [](UserDb &db, EditState &es) {
            return setField(db, es, ProgScope::shown(), ProgField::Type, kProgTypeRadio);
        },
        [](UserDb &db, EditState &es) { return keepShown(db, es, true); },
        [](UserDb &db, EditState &es) { return deleteShown(db, es, true); },
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        auto db = tb::newDb();
        // The filter on satellite 1 shows b, d and f, all of them TV programs, so the change to
        // radio has work to do. Keeping or deleting them with a clean-up empties one satellite, so
        // the undo must also bring back transponders, a satellite and the old numbering.
        tb::setPrograms(*db, "a b1 C2 d3 E4 f5");
        EditState es;
        es.u32FilterSatId = 1;
        DbSnapshot snap;
        // The snapshot must be taken before the command and the undo data built after it, because
        // DbUndoData is made from the earlier state and the changed database together.
        snap.take(*db, es);
        const auto before = tb::newDb();
        *before = *db;
        ASSERT_TRUE(commands[i](*db, es).ok()) << i;
        const DbUndoData undo(snap, *db);
        undo.restore(*db, es);
        EXPECT_TRUE(tb::sameBytes(*before, *db)) << i;
        // The filter lives in the edit state, outside the bytes compared above, and both clean-up
        // commands change it: keeping moves it to 0, deleting removes its satellite. Undo must set
        // it back to 1.
        EXPECT_EQ(es.u32FilterSatId, 1u) << i;
    }
}

} // namespace
