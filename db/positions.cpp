/*
 * Converts orbital positions between the stored longitude, text and signed tenths of a degree, and
 * measures the gap between two. Stored and computed values are wrapped onto one turn by normalise,
 * whereas parsePosition refuses text beyond 180 degrees.
 */
#include "positions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Keeps any stored value on the circle: -1800 < result <= 1800.
int normalise(int64_t tenths)
{
    // The remainder keeps the sign of its dividend, so one correction is enough: 1900 becomes
    // -1700, and -1800 becomes 1800.
    int64_t t = tenths % 3600;
    if (t > 1800)
        t -= 3600;
    else if (t <= -1800)
        t += 3600;
    return static_cast<int>(t);
}

} // namespace

int satPosition(const SatRecord &s)
{
    // The dialog keeps a negative number as its 32-bit pattern.
    const int64_t typed = static_cast<int32_t>(s.u32Longitude);
    // The flag and a minus sign do not cancel out: a negative number with the West flag is still
    // west.
    const bool west = s.u8WestEast() == 1 || typed < 0;
    const int64_t magnitude = typed < 0 ? -typed : typed;
    return normalise(west ? -magnitude : magnitude);
}

std::string positionText(int tenths)
{
    const int t = normalise(tenths);
    const int magnitude = std::abs(t);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d.%d%c", magnitude / 10, magnitude % 10, t < 0 ? 'W' : 'E');
    return buf;
}

std::optional<int> parsePosition(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool west = false;
    bool sided = false;
    if (!text.empty()) {
        const char c = text.back();
        if (c == 'E' || c == 'e' || c == 'W' || c == 'w') {
            sided = true;
            west = c == 'W' || c == 'w';
            text.remove_suffix(1);
        }
    }
    if (sided && negative)
        return std::nullopt;

    // Whole degrees, then the decimals; at least one digit before the point.
    int64_t thousandths = 0;
    std::size_t i = 0;
    int wholeDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        thousandths = thousandths * 10 + (text[i] - '0');
        // Checking inside the loop stops a long run of digits from overflowing the total.
        if (thousandths > 180)
            return std::nullopt;
        ++i;
        ++wholeDigits;
    }
    if (wholeDigits == 0)
        return std::nullopt;
    thousandths *= 1000;
    if (i < text.size() && text[i] == '.') {
        ++i;
        // The scale reaches 0 after three decimals, so further digits are accepted but add
        // nothing.
        int scale = 100;
        int decimals = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            thousandths += scale * (text[i] - '0');
            scale /= 10;
            ++i;
            ++decimals;
        }
        if (decimals == 0)
            return std::nullopt;
    }
    if (i != text.size() || thousandths > 180000)
        return std::nullopt;
    // Halves round away from zero because the sign is applied afterwards: 19.25 gives 19250, then
    // 193.
    const int tenths = static_cast<int>((thousandths + 50) / 100);
    return (negative || west) ? -tenths : tenths;
}

int positionDistance(int a, int b)
{
    const int d = std::abs(normalise(static_cast<int64_t>(a) - b));
    return d;
}
