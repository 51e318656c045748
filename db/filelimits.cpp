/*
 * Checks the counts in DbCounts against the capacities of a channel list file, without changing
 * them. A program type is mapped to its count and its limit, so the same comparison serves TV and
 * radio. One check asks ahead whether one more program would fit, while the others judge the
 * counts as they stand, up to a sentence for the user.
 */
#include "filelimits.h"

namespace {

bool within(int32_t value, int max)
{
    return value >= 0 && value <= max;
}

// Types other than TV and radio have no count here and give 0, matching TypeLimit::None in
// limitOf.
int32_t countOf(const DbCounts &c, uint8_t type)
{
    if (type == kProgTypeTv)
        return c.iNumTvProg;
    if (type == kProgTypeRadio)
        return c.iNumRadioProg;
    return 0;
}

TypeLimit limitOf(uint8_t type)
{
    if (type == kProgTypeTv)
        return TypeLimit::Tv;
    if (type == kProgTypeRadio)
        return TypeLimit::Radio;
    return TypeLimit::None;
}

std::string plural(long n, const char *one, const char *many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

bool countsWithinFileLimits(const DbCounts &c)
{
    return within(c.iNumNet, kMaxSat) && within(c.iNumTp, kMaxTp)
        && within(c.iNumTvProg, kMaxTvProg) && within(c.iNumRadioProg, kMaxRadioProg);
}

TypeLimit typeLimitOnStore(const DbCounts &c, uint8_t newType, uint8_t oldType)
{
    const TypeLimit limit = limitOf(newType);
    // Replacing a program by one of the same type leaves the count alone, so it passes even at the
    // limit. Otherwise a full count already refuses: 6499 TV programs accept one more, 6500 do
    // not.
    if (limit == TypeLimit::None || newType == oldType)
        return TypeLimit::None;
    // The count of the new type grows by one; it may already stand past its limit.
    return countOf(c, newType) >= typeLimitMax(limit) ? limit : TypeLimit::None;
}

// A count exactly at its limit is not broken, unlike in typeLimitOnStore, which asks about one
// more.
TypeLimit brokenTypeLimit(const DbCounts &c)
{
    if (c.iNumTvProg > kMaxTvProg)
        return TypeLimit::Tv;
    if (c.iNumRadioProg > kMaxRadioProg)
        return TypeLimit::Radio;
    return TypeLimit::None;
}

int typeLimitMax(TypeLimit limit)
{
    switch (limit) {
    case TypeLimit::Tv:
        return kMaxTvProg;
    case TypeLimit::Radio:
        return kMaxRadioProg;
    case TypeLimit::None:
        break;
    }
    return 0;
}

std::string fileLimitProblem(const DbCounts &c)
{
    struct Count
    {
        int32_t value;
        int max;
        const char *one;
        const char *many;
        const char *otherType; // what a program of this type can be made instead, if any
    };
    // The order decides which problem is reported, since the loop returns at the first.
    const Count counts[] = {
        {c.iNumTvProg, kMaxTvProg, "TV program", "TV programs", "radio"},
        {c.iNumRadioProg, kMaxRadioProg, "radio program", "radio programs", "TV"},
        {c.iNumNet, kMaxSat, "satellite", "satellites", nullptr},
        {c.iNumTp, kMaxTp, "transponder", "transponders", nullptr},
    };
    for (const Count &n : counts) {
        // Tested first because a negative count would pass the upper limit check below.
        if (n.value < 0)
            return "The channel list's counts are damaged (" + plural(n.value, n.one, n.many)
                + "), so it cannot be saved.";
        if (n.value <= n.max)
            continue;
        // With 6503 TV programs the excess is 3: "delete 3 TV programs or make them radio programs
        // before saving."
        const long excess = long(n.value) - n.max;
        std::string fix;
        if (n.otherType)
            fix = excess == 1 ? std::string(" or make it a ") + n.otherType + " program"
                              : std::string(" or make them ") + n.otherType + " programs";
        return "The channel list has " + plural(n.value, n.one, n.many)
            + ", but a channel list file holds at most " + std::to_string(n.max)
            + ": delete " + plural(excess, n.one, n.many) + fix + " before saving.";
    }
    return {};
}
