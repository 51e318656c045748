// Names convert to the same bytes and characters on every platform the core is built for.
// The conversion is checked against the codec names always had by gbk_conversion_test.cpp,
// which needs Qt and runs on Linux; this test needs nothing but the core and runs wherever
// the core does (Windows too, under Wine): it folds the result of every conversion over the
// whole range into one fingerprint, and the fingerprint is the one the Linux build makes.

#include "gbk_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Fingerprint
{
    std::uint64_t value = 14695981039346656037ull; // FNV-1a, 64 bits

    void add(const std::string &bytes)
    {
        for (unsigned char c : bytes) {
            value ^= c;
            value *= 1099511628211ull;
        }
        value ^= 0xFF; // a separator, so that "ab" + "c" and "a" + "bc" differ
        value *= 1099511628211ull;
    }
};

TEST(GbkWholeRange, DecodingEveryByteAndPairIsTheSameEverywhere)
{
    Fingerprint f;
    for (unsigned lead = 0; lead <= 0xFF; ++lead) {
        f.add(gbk::toUtf8(std::string(1, static_cast<char>(lead))));
        if (lead < 0x80)
            continue;
        for (unsigned trail = 0; trail <= 0xFF; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            f.add(gbk::toUtf8(pair));
            f.add(gbk::isValid(pair) ? "1" : "0");
        }
    }
    EXPECT_EQ(f.value, 11064987597170441350ull) << std::hex << f.value;
}

TEST(GbkWholeRange, EncodingEveryCharacterIsTheSameEverywhere)
{
    Fingerprint f;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string utf8 = gbk::utf8Char(c);
        f.add(gbk::fromUtf8Cut(utf8, 4));
        f.add(gbk::firstUnencodableUtf8(utf8) ? "?" : "=");
    }
    EXPECT_EQ(f.value, 13820454546383916202ull) << std::hex << f.value;
}

} // namespace
