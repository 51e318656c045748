// The file limits of the program types: which store a command must refuse, and what the
// user is told about a list that already breaks a limit.

#include "filelimits.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Both have the field type of newType and oldType, so the table below can name program types
// directly.
constexpr uint8_t kTv = kProgTypeTv;
constexpr uint8_t kRadio = kProgTypeRadio;

// One call to typeLimitOnStore: tv and radio are the counts before the store, and oldType is
// kNoProgType when a program is added rather than replaced. A broken value of None means the store
// is allowed.
struct StoreCase
{
    const char *name;
    int32_t tv;
    int32_t radio;
    uint8_t newType;
    uint8_t oldType;
    TypeLimit broken;
};

// GoogleTest finds this by argument lookup and prints the case's name on failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const StoreCase &c, std::ostream *os)
{
    *os << c.name;
}

class StoreLimits : public testing::TestWithParam<StoreCase> {};

TEST_P(StoreLimits, RefuseOnlyAStoreThatTakesACountPastItsLimit)
{
    const StoreCase &c = GetParam();
    // DbCounts is filled by position: transponders, TV, radio, satellites. The 10 and the 2 stay
    // within their limits, so only the program counts can decide the result.
    const DbCounts counts{10, c.tv, c.radio, 2};
    EXPECT_EQ(typeLimitOnStore(counts, c.newType, c.oldType), c.broken);
}

// The limits are inclusive: adding TV to 6499 gives 6500 and passes, adding to 6500 would give
// 6501 and is refused. Retyping raises one count and lowers the other, so radio to TV at 6500 is
// refused although the total stays the same. Case names become test names, so they must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    FileLimits, StoreLimits,
    testing::Values(
        StoreCase{"AddTvBelowLimit", 6499, 1470, kTv, kNoProgType, TypeLimit::None},
        StoreCase{"AddTvAtLimit", 6500, 0, kTv, kNoProgType, TypeLimit::Tv},
        StoreCase{"AddRadioBesideFullTv", 6500, 0, kRadio, kNoProgType, TypeLimit::None},
        StoreCase{"AddRadioAtLimit", 0, 1470, kRadio, kNoProgType, TypeLimit::Radio},
        StoreCase{"EditRadioToTvAtLimit", 6500, 1, kTv, kRadio, TypeLimit::Tv},
        StoreCase{"EditTvToRadioAtLimit", 1, 1470, kRadio, kTv, TypeLimit::Radio},
        StoreCase{"EditRadioToTvBelowLimit", 6499, 1470, kTv, kRadio, TypeLimit::None},
        StoreCase{"EditKeepsTypeAtLimit", 6500, 1470, kTv, kTv, TypeLimit::None},
        // A list loaded past a limit can still be edited, and mended by retyping.
        StoreCase{"EditKeepsTypePastLimit", 6501, 1469, kTv, kTv, TypeLimit::None},
        StoreCase{"EditMendsPastLimit", 6501, 1469, kRadio, kTv, TypeLimit::None},
        StoreCase{"AddTvPastLimit", 6501, 0, kTv, kNoProgType, TypeLimit::Tv},
        // Other types are counted nowhere; appendProgram refuses them on its own.
        StoreCase{"OtherType", 6500, 1470, 3, kNoProgType, TypeLimit::None}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FileLimits, CountsWithinFileLimitsAreExactlyTheLoadersRanges)
{
    EXPECT_TRUE(countsWithinFileLimits(DbCounts{2500, 6500, 1470, 100}));
    EXPECT_TRUE(countsWithinFileLimits(DbCounts{0, 0, 0, 0}));
    // 6501 + 1469 is 7970, the same total as 6500 + 1470, so this fails only if each type is
    // checked against its own limit.
    EXPECT_FALSE(countsWithinFileLimits(DbCounts{2500, 6501, 1469, 100}));
    EXPECT_FALSE(countsWithinFileLimits(DbCounts{2500, 6499, 1471, 100}));
    EXPECT_FALSE(countsWithinFileLimits(DbCounts{2501, 0, 0, 0}));
    EXPECT_FALSE(countsWithinFileLimits(DbCounts{0, 0, 0, -1}));
    EXPECT_EQ(brokenTypeLimit(DbCounts{0, 6501, 1469, 0}), TypeLimit::Tv);
    EXPECT_EQ(brokenTypeLimit(DbCounts{0, 6499, 1471, 0}), TypeLimit::Radio);
    EXPECT_EQ(brokenTypeLimit(DbCounts{0, 6500, 1470, 0}), TypeLimit::None);
}

TEST(FileLimits, ProblemSaysWhichCountItsLimitAndWhatToDo)
{
    // An empty text means there is no problem, even with every count exactly at its limit.
    EXPECT_EQ(fileLimitProblem(DbCounts{2500, 6500, 1470, 100}), "");
    // The number to delete is the excess: 6501 - 6500 = 1 needs the singular wording, and 1472 -
    // 1470 = 2 below needs the plural.
    EXPECT_EQ(fileLimitProblem(DbCounts{3, 6501, 1469, 1}),
              "The channel list has 6501 TV programs, but a channel list file holds at most "
              "6500: delete 1 TV program or make it a radio program before saving.");
    EXPECT_EQ(fileLimitProblem(DbCounts{3, 6498, 1472, 1}),
              "The channel list has 1472 radio programs, but a channel list file holds at "
              "most 1470: delete 2 radio programs or make them TV programs before saving.");
    // Deleting programs cannot mend a negative count, so the text must speak of damage instead.
    EXPECT_NE(fileLimitProblem(DbCounts{3, -1, 0, 1}).find("damaged"), std::string::npos);
}

} // namespace
