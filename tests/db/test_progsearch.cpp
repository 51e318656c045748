// Finding programs by name or number, the view it narrows for the program commands, and
// the program orders: the list's column order and "Sort Programs".

#include "builders.h"
#include "invariants.h"

#include "commands.h"
#include "progsearch.h"
#include "progsort.h"
#include "queries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// GBK bytes spelled out: the trail bytes of these characters lie in the ASCII range.
//   "\x81\x41" (a lead byte and 'A'), "\xb0\x61" (a lead byte and 'a'), "\xd6\xd0" 中,
//   "\xb9\xfa" 国.
struct MatchCase
{
    const char *what;
    std::string name;
    std::string needle;
    bool found;
};

class GbkMatch : public testing::TestWithParam<MatchCase>
{
};

TEST_P(GbkMatch, FindsWholeCharactersIgnoringTheCaseOfAsciiLetters)
{
    const MatchCase &c = GetParam();
    EXPECT_EQ(gbkname::containsFolded(c.name, gbkname::foldCase(c.needle)), c.found) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Names, GbkMatch,
    testing::Values(
        MatchCase{"latin any case", "CCTV-News", "news", true},
        MatchCase{"needle in capitals", "Arte HD", "ARTE", true},
        MatchCase{"missing", "Arte HD", "zdf", false},
        MatchCase{"chinese part", "\xd6\xd0\xb9\xfa\xd6\xae\xc9\xf9", "\xb9\xfa", true},
        MatchCase{"chinese missing", "\xd6\xd0\xd6\xae", "\xb9\xfa", false},
        // A trail byte that spells 'A' is no letter: neither 'a' nor 'A' finds it.
        MatchCase{"trail byte is not a capital", "x\x81\x41y", "a", false},
        MatchCase{"trail byte is not a capital typed so", "x\x81\x41y", "A", false},
        MatchCase{"trail byte is not a small letter", "\xb0\x61", "a", false},
        // The same two bytes as a character are found, and a one-byte 'a' next to it too.
        MatchCase{"the character itself", "x\x81\x41y", "\x81\x41", true},
        MatchCase{"letter after a character", "\xb0\x61" "a", "A", true},
        // A match must not start on a trail byte: "\x61\xb0" would be there byte-wise.
        MatchCase{"no match across a boundary", "\xb0\x61\xb0\x62", "\x61\xb0", false},
        // A lead byte with no trail after it (cut name) is a character of its own.
        MatchCase{"lone lead byte at the end", "AB\x81", "b\x81", true},
        MatchCase{"empty needle", "any", "", true}),
    [](const testing::TestParamInfo<MatchCase> &info) {
        std::string name = info.param.what;
        for (char &ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(GbkName, NaturalOrderComparesDigitRunsByValue)
{
    EXPECT_LT(gbkname::compareNatural("tp2", "tp10"), 0);
    EXPECT_GT(gbkname::compareNatural("tp10", "tp2"), 0);
    EXPECT_EQ(gbkname::compareNatural("tp007", "tp7"), 0);
    EXPECT_LT(gbkname::compareNatural("arte", "arte hd"), 0);
    // Bytes above 0x7f come after ASCII: Chinese names after Latin ones.
    EXPECT_LT(gbkname::compareNatural("zdf", "\xd6\xd0"), 0);
}

TEST(GbkName, SearchNumberIsADecimalThatFitsAField)
{
    EXPECT_EQ(searchNumber(" 0101 "), std::optional<uint16_t>(101));
    EXPECT_EQ(searchNumber("65535"), std::optional<uint16_t>(65535));
    EXPECT_EQ(searchNumber("65536"), std::nullopt);
    EXPECT_EQ(searchNumber("99999999999999999999"), std::nullopt);
    EXPECT_EQ(searchNumber("12a"), std::nullopt);
    EXPECT_EQ(searchNumber(" "), std::nullopt);
}

// Three programs on two transponders; each number field holds a value of its own.
struct Fixture
{
    std::unique_ptr<UserDb> db = tb::newDb();
    Fixture()
    {
        tb::addSat(*db, "S0");
        tb::addTp(*db, 0, 11747);
        tb::addTp(*db, 0, 3840);
        tb::addProg(*db, kProgTypeTv, 0, "Arte");
        tb::addProg(*db, kProgTypeTv, 1, "ZDF 11747");
        tb::addProg(*db, kProgTypeRadio, 1, "\xd6\xd0\xb9\xfa");
        ProgRecord &arte = db->progs[0];
        arte.u16ServiceId = 501;
        arte.u16TsId = 502;
        arte.u16VideoPid = 503;
        arte.u16Audio1Pid = 504;
        arte.u16Audio2Pid = 505;
        arte.u16PcrPid = 506;
        arte.u16PmtPid = 507;
    }
    std::string found(const std::string &text, bool unencodable = false) const
    {
        ProgSearch s{text, unencodable};
        const ProgMatcher m(*db, s);
        std::string out;
        for (int r = 0; r < db->numProgs(); ++r)
            out += m.matches(db->progs[r]) ? std::to_string(r) : "";
        return out;
    }
};

TEST(ProgSearch, NumbersMatchEachIdPidAndTheFrequency)
{
    const Fixture f;
    for (const char *n : {"501", "502", "503", "504", "505", "506", "507", "0501"})
        EXPECT_EQ(f.found(n), "0") << n;
    // The frequency of transponder 0 is Arte's; the number is in ZDF's name too.
    EXPECT_EQ(f.found("11747"), "01");
    EXPECT_EQ(f.found("3840"), "12");
    EXPECT_EQ(f.found("508"), "");
    EXPECT_EQ(f.found(""), "012");
    // A character no name can hold finds nothing by name.
    EXPECT_EQ(f.found("?", true), "");
}

TEST(ProgSearch, MovesAndDeletesCountTheRowsTheSearchLeaves)
{
    Fixture f;
    tb::addProg(*f.db, kProgTypeTv, 0, "Arte HD");
    EditState es;
    es.search.text = "arte";
    ASSERT_EQ(countViewPrograms(*f.db, es), 2);
    // Moving "Arte HD" to row 1 of the searched view puts it before Arte, not at the top
    // of a view it is not in.
    const uint32_t key = 3;
    EXPECT_FALSE(cmd::canMoveProgramsTo(*f.db, es, {&key, 1}, 3));
    ASSERT_TRUE(cmd::movePrograms(*f.db, es, {&key, 1}, 1).ok());
    EXPECT_EQ(tb::programs(*f.db), "A A Z \xd6");
    EXPECT_EQ(std::string(fieldText(f.db->progs[0].acName)), "Arte HD");
    EXPECT_TRUE(tb::consistent(*f.db));
    // A program the search hides is not in the view.
    const uint32_t zdf = 2;
    EXPECT_EQ(cmd::canMoveProgramsTo(*f.db, es, {&zdf, 1}, 1).refusal, cmd::Refusal::NotInView);
}

TEST(ProgSort, ColumnOrderIsStableAndNatural)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "b a B c");
    db->progs[0].u16ServiceId = 10;
    db->progs[1].u16ServiceId = 9;
    db->progs[2].u16ServiceId = 10;
    db->progs[3].u16ServiceId = 100;
    const std::vector<int> rows{0, 1, 2, 3};
    using C = ProgColumn;
    const auto order = [&](C c, bool desc) { return columnOrder(*db, rows, int(c), desc); };
    // "b" and "B" are equal by name: they keep their table order both ways.
    EXPECT_EQ(order(C::ServiceName, false), (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(order(C::ServiceName, true), (std::vector<int>{3, 0, 2, 1}));
    EXPECT_EQ(order(C::ServiceId, false), (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(order(C::ServiceId, true), (std::vector<int>{3, 0, 2, 1}));
    EXPECT_EQ(order(C::TvRadioType, false), (std::vector<int>{0, 1, 3, 2}));
    EXPECT_EQ(order(C::Index, true), (std::vector<int>{3, 2, 1, 0}));
}

struct SortCase
{
    const char *before;
    ProgSortKey key;
    bool descending;
    std::array<uint32_t, 3> view;  // type mask, satellite and transponder filters
    const char *after;
};

class SortPrograms : public testing::TestWithParam<SortCase>
{
};

TEST_P(SortPrograms, ReordersTheViewInItsOwnRows)
{
    const SortCase &c = GetParam();
    auto db = tb::newDb();
    const std::vector<uint32_t> selected = tb::setPrograms(*db, c.before).selection;
    EditState es;
    es.u8ProgTypeMask = static_cast<uint8_t>(c.view[0]);
    es.u32FilterSatId = c.view[1];
    es.u32FilterTpId = c.view[2];
    es.u32SelProgKeys = selected;
    std::string selectedNames;
    for (const uint32_t k : selected)
        selectedNames += db->progs[k].acName[0];
    const DbCounts counts = db->counts;
    const cmd::Result r = cmd::sortPrograms(*db, es, c.key, c.descending);
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    EXPECT_EQ(tb::programs(*db), c.after);
    EXPECT_TRUE(tb::consistent(*db));
    EXPECT_EQ(std::memcmp(&counts, &db->counts, sizeof counts), 0);
    // The selection follows its programs.
    std::string selectedAfter;
    for (const uint32_t k : es.u32SelProgKeys)
        selectedAfter += db->progs[k].acName[0];
    EXPECT_EQ(selectedAfter, selectedNames);
    // The keys reported are the rows that changed.
    for (const uint32_t k : r.change.progKeys)
        EXPECT_LT(k, static_cast<uint32_t>(db->numProgs()));
}

constexpr uint32_t kAll = kFilterAll;

INSTANTIATE_TEST_SUITE_P(
    Cases, SortPrograms,
    testing::Values(
        SortCase{"c [a] b", ProgSortKey::Name, false, {3, kAll, kAll}, "a b c"},
        SortCase{"c [a] b", ProgSortKey::Name, true, {3, kAll, kAll}, "c b a"},
        // Radio only: the TV programs keep their rows, the radio ones share theirs.
        SortCase{"C a [B] d A", ProgSortKey::Name, false, {2, kAll, kAll}, "A a B d C"},
        // Transponder 1 is on satellite 1: the view of satellite 0 leaves it alone.
        SortCase{"c a1 b", ProgSortKey::Name, false, {3, 0, kAll}, "b a c"},
        // By transponder: satellite row first (tp 1 is on satellite 1), then frequency.
        SortCase{"a1 b2 c0", ProgSortKey::Transponder, false, {3, kAll, kAll}, "c b a"},
        // TV before radio; equal types keep their order.
        SortCase{"A b C d", ProgSortKey::Type, false, {3, kAll, kAll}, "b d A C"},
        SortCase{"A b C d", ProgSortKey::Type, true, {3, kAll, kAll}, "A C b d"}));

TEST(SortPrograms, RefusesAViewOfFewerThanTwoAndReportsNoChangeWhenSorted)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a B");
    EditState es;
    es.u8ProgTypeMask = 1;
    EXPECT_EQ(cmd::sortPrograms(*db, es, ProgSortKey::Name, false).verdict.refusal,
              cmd::Refusal::NoSuchRecord);
    es.u8ProgTypeMask = 3;
    const cmd::Result r = cmd::sortPrograms(*db, es, ProgSortKey::Name, false);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.change.tables, 0u);
    EXPECT_TRUE(r.change.progKeys.empty());
}

TEST(SortPrograms, ServiceIdsOfTheSearchedView)
{
    Fixture f;
    tb::addProg(*f.db, kProgTypeTv, 0, "Arte HD");
    f.db->progs[3].u16ServiceId = 7;
    EditState es;
    es.search.text = "ARTE";
    ASSERT_TRUE(cmd::sortPrograms(*f.db, es, ProgSortKey::ServiceId, false).ok());
    EXPECT_EQ(std::string(fieldText(f.db->progs[0].acName)), "Arte HD");
    EXPECT_EQ(std::string(fieldText(f.db->progs[3].acName)), "Arte");
    EXPECT_EQ(std::string(fieldText(f.db->progs[1].acName)), "ZDF 11747");
}

} // namespace
