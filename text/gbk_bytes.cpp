#include "gbk_bytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

// The conversion is glibc's GBK converter, read from a table made from it (gbk_table.inc),
// and a few rules around it that make it give exactly the bytes and characters the editor's
// names always had (Qt's "GBK" codec, which is ICU's Windows code page 936). The two agree
// on every code both map; they differ only in these places, each handled below around the
// table:
//
//   - User-defined and unassigned two-byte codes. glibc refuses them; code page 936 maps all
//     of them to private-use characters U+E000..U+E864: the three user-defined areas by rule
//     (AAA1-AFFE, F8A1-FEFE, A140-A7A0) and 255 scattered codes by the table kExtraPua.
//   - The single byte 0xFF, which is U+F8F5, and U+F8F5, which is 0xFF.
//   - Bytes that are not GBK: a lead byte whose next byte cannot follow it becomes U+FFFD
//     and the next byte is read on its own; a lead byte at the end is dropped.
//   - Invisible characters GBK lacks (Unicode's default-ignorable ones: soft hyphen, zero
//     width joiners, variation selectors, tags...) are left out rather than stored as '?'.
//   - Any other character GBK lacks is stored as one '?', a surrogate pair included.

namespace gbk {

namespace {

// The GBK code of each private-use character U+E766 + i outside the user-defined areas.
constexpr std::array<uint16_t, 255> kExtraPua = {
    0xA2AB, 0xA2AC, 0xA2AD, 0xA2AE, 0xA2AF, 0xA2B0, 0xA2E3, 0xA2E4, 0xA2EF, 0xA2F0,
    0xA2FD, 0xA2FE, 0xA4F4, 0xA4F5, 0xA4F6, 0xA4F7, 0xA4F8, 0xA4F9, 0xA4FA, 0xA4FB,
    0xA4FC, 0xA4FD, 0xA4FE, 0xA5F7, 0xA5F8, 0xA5F9, 0xA5FA, 0xA5FB, 0xA5FC, 0xA5FD,
    0xA5FE, 0xA6B9, 0xA6BA, 0xA6BB, 0xA6BC, 0xA6BD, 0xA6BE, 0xA6BF, 0xA6C0, 0xA6D9,
    0xA6DA, 0xA6DB, 0xA6DC, 0xA6DD, 0xA6DE, 0xA6DF, 0xA6EC, 0xA6ED, 0xA6F3, 0xA6F6,
    0xA6F7, 0xA6F8, 0xA6F9, 0xA6FA, 0xA6FB, 0xA6FC, 0xA6FD, 0xA6FE, 0xA7C2, 0xA7C3,
    0xA7C4, 0xA7C5, 0xA7C6, 0xA7C7, 0xA7C8, 0xA7C9, 0xA7CA, 0xA7CB, 0xA7CC, 0xA7CD,
    0xA7CE, 0xA7CF, 0xA7D0, 0xA7F2, 0xA7F3, 0xA7F4, 0xA7F5, 0xA7F6, 0xA7F7, 0xA7F8,
    0xA7F9, 0xA7FA, 0xA7FB, 0xA7FC, 0xA7FD, 0xA7FE, 0xA896, 0xA897, 0xA898, 0xA899,
    0xA89A, 0xA89B, 0xA89C, 0xA89D, 0xA89E, 0xA89F, 0xA8A0, 0xA8BC, 0xA8BF, 0xA8C1,
    0xA8C2, 0xA8C3, 0xA8C4, 0xA8EA, 0xA8EB, 0xA8EC, 0xA8ED, 0xA8EE, 0xA8EF, 0xA8F0,
    0xA8F1, 0xA8F2, 0xA8F3, 0xA8F4, 0xA8F5, 0xA8F6, 0xA8F7, 0xA8F8, 0xA8F9, 0xA8FA,
    0xA8FB, 0xA8FC, 0xA8FD, 0xA8FE, 0xA958, 0xA95B, 0xA95D, 0xA95E, 0xA95F, 0xA989,
    0xA98A, 0xA98B, 0xA98C, 0xA98D, 0xA98E, 0xA98F, 0xA990, 0xA991, 0xA992, 0xA993,
    0xA994, 0xA995, 0xA997, 0xA998, 0xA999, 0xA99A, 0xA99B, 0xA99C, 0xA99D, 0xA99E,
    0xA99F, 0xA9A0, 0xA9A1, 0xA9A2, 0xA9A3, 0xA9F0, 0xA9F1, 0xA9F2, 0xA9F3, 0xA9F4,
    0xA9F5, 0xA9F6, 0xA9F7, 0xA9F8, 0xA9F9, 0xA9FA, 0xA9FB, 0xA9FC, 0xA9FD, 0xA9FE,
    0xD7FA, 0xD7FB, 0xD7FC, 0xD7FD, 0xD7FE, 0xFE50, 0xFE51, 0xFE52, 0xFE53, 0xFE54,
    0xFE55, 0xFE56, 0xFE57, 0xFE58, 0xFE59, 0xFE5A, 0xFE5B, 0xFE5C, 0xFE5D, 0xFE5E,
    0xFE5F, 0xFE60, 0xFE61, 0xFE62, 0xFE63, 0xFE64, 0xFE65, 0xFE66, 0xFE67, 0xFE68,
    0xFE69, 0xFE6A, 0xFE6B, 0xFE6C, 0xFE6D, 0xFE6E, 0xFE6F, 0xFE70, 0xFE71, 0xFE72,
    0xFE73, 0xFE74, 0xFE75, 0xFE76, 0xFE77, 0xFE78, 0xFE79, 0xFE7A, 0xFE7B, 0xFE7C,
    0xFE7D, 0xFE7E, 0xFE80, 0xFE81, 0xFE82, 0xFE83, 0xFE84, 0xFE85, 0xFE86, 0xFE87,
    0xFE88, 0xFE89, 0xFE8A, 0xFE8B, 0xFE8C, 0xFE8D, 0xFE8E, 0xFE8F, 0xFE90, 0xFE91,
    0xFE92, 0xFE93, 0xFE94, 0xFE95, 0xFE96, 0xFE97, 0xFE98, 0xFE99, 0xFE9A, 0xFE9B,
    0xFE9C, 0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0,
};
constexpr char32_t kFirstExtraPua = 0xE766;
constexpr char32_t kReplacement = 0xFFFD;

// The private-use character of a two-byte code glibc does not map, if it has one.
std::optional<char32_t> puaOfCode(unsigned lead, unsigned trail)
{
    if (lead >= 0xAA && lead <= 0xAF && trail >= 0xA1 && trail <= 0xFE)
        return 0xE000 + (lead - 0xAA) * 94 + (trail - 0xA1);
    if (lead >= 0xF8 && lead <= 0xFE && trail >= 0xA1 && trail <= 0xFE)
        return 0xE234 + (lead - 0xF8) * 94 + (trail - 0xA1);
    if (lead >= 0xA1 && lead <= 0xA7 && trail >= 0x40 && trail <= 0xA0 && trail != 0x7F)
        return 0xE4C6 + (lead - 0xA1) * 96 + (trail - 0x40 - (trail > 0x7F ? 1 : 0));
    const uint16_t code = static_cast<uint16_t>(lead << 8 | trail);
    const auto it = std::find(kExtraPua.begin(), kExtraPua.end(), code);
    if (it != kExtraPua.end())
        return kFirstExtraPua + static_cast<char32_t>(it - kExtraPua.begin());
    return std::nullopt;
}

// The two-byte code of a private-use character U+E000..U+E864.
std::optional<uint16_t> codeOfPua(char32_t c)
{
    if (c >= 0xE000 && c < 0xE234) {
        const unsigned i = c - 0xE000;
        return static_cast<uint16_t>((0xAA + i / 94) << 8 | (0xA1 + i % 94));
    }
    if (c >= 0xE234 && c < 0xE4C6) {
        const unsigned i = c - 0xE234;
        return static_cast<uint16_t>((0xF8 + i / 94) << 8 | (0xA1 + i % 94));
    }
    if (c >= 0xE4C6 && c < kFirstExtraPua) {
        const unsigned i = c - 0xE4C6;
        unsigned trail = 0x40 + i % 96;
        if (trail >= 0x7F)
            ++trail;
        return static_cast<uint16_t>((0xA1 + i / 96) << 8 | trail);
    }
    if (c >= kFirstExtraPua && c < kFirstExtraPua + kExtraPua.size())
        return kExtraPua[c - kFirstExtraPua];
    return std::nullopt;
}

// Unicode's default-ignorable characters: where GBK has no code for one, it is left out.
bool isIgnorable(char32_t c)
{
    struct Range
    {
        char32_t first, last;
    };
    static constexpr Range kRanges[] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},
        {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E},
        {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
        {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const Range &r : kRanges) {
        if (c >= r.first && c <= r.last)
            return true;
    }
    return false;
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One character of UTF-8 text: its code point and its length in bytes. A byte that does not
// start a well-formed sequence is one U+FFFD of length 1, and reading goes on at the next
// byte (the way the editor reads UTF-8 text).
struct Utf8Char
{
    char32_t c;
    std::size_t length;
    bool valid;
};

Utf8Char readUtf8(std::string_view s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned b = byte(i);
    if (b < 0x80)
        return {b, 1, true};
    std::size_t need = 0;
    char32_t c = 0;
    unsigned lo = 0x80, hi = 0xBF; // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2;
        c = b & 0x0F;
        if (b == 0xE0)
            lo = 0xA0;
        else if (b == 0xED)
            hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        need = 3;
        c = b & 0x07;
        if (b == 0xF0)
            lo = 0x90;
        else if (b == 0xF4)
            hi = 0x8F;
    } else {
        return {kReplacement, 1, false};
    }
    if (s.size() - i <= need)
        return {kReplacement, 1, false};
    for (std::size_t k = 1; k <= need; ++k) {
        const unsigned t = byte(i + k);
        if (k == 1 ? (t < lo || t > hi) : (t & 0xC0) != 0x80)
            return {kReplacement, 1, false};
        c = c << 6 | (t & 0x3F);
    }
    return {c, need + 1, true};
}

// The character of each two-byte code of glibc's GBK converter (0: none), generated from
// it by scripts/gbk-table.cpp. A table rather than the converter itself: the same bytes and
// characters on every platform, Windows included, with no converter to open.
constexpr uint16_t kTwoByteChars[] = {
#include "gbk_table.inc"
};
constexpr unsigned kTrailsPerLead = 0xFE - 0x40 + 1;
static_assert(sizeof kTwoByteChars / sizeof kTwoByteChars[0] == (0xFE - 0x81 + 1) * kTrailsPerLead);

// The character of a two-byte code in the table, if it has one.
std::optional<char32_t> tableChar(unsigned lead, unsigned trail)
{
    if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE)
        return std::nullopt;
    const uint16_t c = kTwoByteChars[(lead - 0x81) * kTrailsPerLead + (trail - 0x40)];
    if (c == 0)
        return std::nullopt;
    return c;
}

// The two-byte code of a character of the Basic Multilingual Plane in the table (0: none):
// the table turned round once, on first use.
uint16_t tableCode(char32_t c)
{
    static const std::unique_ptr<uint16_t[]> codes = [] {
        auto table = std::make_unique<uint16_t[]>(0x10000);
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                if (const std::optional<char32_t> ch = tableChar(lead, trail))
                    table[*ch] = static_cast<uint16_t>(lead << 8 | trail);
            }
        }
        return table;
    }();
    return c <= 0xFFFF ? codes[c] : 0;
}

// A byte order mark at the start of UTF-8 text is no part of the text: it is skipped, as
// Qt's UTF-8 reading always did.
std::string_view withoutBom(std::string_view utf8)
{
    if (utf8.substr(0, 3) == "\xef\xbb\xbf")
        utf8.remove_prefix(3);
    return utf8;
}

bool isAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Decodes bytes; counts what had to be replaced or dropped.
std::string decode(std::string_view in, int *faults)
{
    if (isAscii(in))
        return std::string(in);
    std::string out;
    out.reserve(in.size() * 3 / 2 + 4);
    for (std::size_t pos = 0; pos < in.size();) {
        const unsigned b = static_cast<unsigned char>(in[pos]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            pos += 1;
        } else if (b == 0x80) {
            appendUtf8(out, 0x20AC);
            pos += 1;
        } else if (b == 0xFF) {
            appendUtf8(out, 0xF8F5);
            pos += 1;
        } else if (pos + 1 == in.size()) {
            ++*faults; // a lead byte at the end: dropped
            pos += 1;
        } else {
            const unsigned t = static_cast<unsigned char>(in[pos + 1]);
            std::optional<char32_t> c = tableChar(b, t);
            if (!c && t >= 0x40 && t <= 0xFE && t != 0x7F)
                c = puaOfCode(b, t);
            if (c) {
                appendUtf8(out, *c);
                pos += 2;
            } else {
                // Not a code: the lead byte is marked and the byte after it read on its own.
                ++*faults;
                appendUtf8(out, kReplacement);
                pos += 1;
            }
        }
    }
    return out;
}

// The GBK bytes of one character; nothing when GBK has no code for it.
std::optional<std::string> encodeChar(char32_t c)
{
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    if (c == 0x20AC)
        return std::string(1, '\x80');
    if (c == 0xF8F5)
        return std::string(1, '\xff');
    std::optional<uint16_t> code = codeOfPua(c);
    if (!code && !isIgnorable(c)) {
        if (const uint16_t inTable = tableCode(c))
            code = inTable;
    }
    if (!code)
        return std::nullopt;
    return std::string{static_cast<char>(*code >> 8), static_cast<char>(*code & 0xFF)};
}

} // namespace

std::string toUtf8(std::string_view gbkBytes)
{
    int faults = 0;
    return decode(gbkBytes, &faults);
}

std::string fieldToUtf8(const char *field, std::size_t size)
{
    const auto *end = static_cast<const char *>(std::memchr(field, 0, size));
    return toUtf8(std::string_view(field, end ? static_cast<std::size_t>(end - field) : size));
}

std::string fromUtf8Cut(std::string_view utf8, std::size_t maxBytes)
{
    utf8 = withoutBom(utf8);
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char ch = readUtf8(utf8, i);
        std::string one;
        if (const std::optional<std::string> bytes = encodeChar(ch.c))
            one = *bytes;
        else if (!isIgnorable(ch.c))
            one = "?";
        if (out.size() + one.size() > maxBytes)
            break;
        out += one;
        i += ch.length;
    }
    return out;
}

void storeField(char *field, std::size_t size, std::string_view utf8)
{
    const std::string bytes = fromUtf8Cut(utf8, size);
    std::memset(field, 0, size);
    std::memcpy(field, bytes.data(), std::min(size, bytes.size()));
}

std::optional<char32_t> firstUnencodableUtf8(std::string_view utf8)
{
    utf8 = withoutBom(utf8);
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char ch = readUtf8(utf8, i);
        if (!encodeChar(ch.c))
            return ch.c;
        i += ch.length;
    }
    return std::nullopt;
}

bool isValid(std::string_view bytes)
{
    int faults = 0;
    decode(bytes, &faults);
    return faults == 0;
}

bool isUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Char ch = readUtf8(bytes, i);
        if (!ch.valid)
            return false;
        i += ch.length;
    }
    return true;
}

std::string utf8Char(char32_t c)
{
    std::string out;
    appendUtf8(out, c);
    return out;
}

} // namespace gbk
