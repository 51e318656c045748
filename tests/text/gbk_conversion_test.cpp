// The Qt-free GBK conversion against the conversion names always had: Qt's "GBK" codec
// (Core5Compat QTextCodec), over every code of the GBK range, every way a byte sequence
// can be broken, every character of the BMP and a spread of the planes above it. This is
// the one place that old path is still built.

#include "gbk_bytes.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

QTextCodec *codec()
{
    static QTextCodec *const c = QTextCodec::codecForName("GBK");
    return c;
}

std::string hex(std::string_view s)
{
    std::string out;
    char b[4];
    for (unsigned char c : s) {
        std::snprintf(b, sizeof b, "%02X ", c);
        out += b;
    }
    return out;
}

// The old decoding: the codec's text, as UTF-8.
std::string qtToUtf8(std::string_view bytes)
{
    return codec()->toUnicode(bytes.data(), static_cast<int>(bytes.size())).toUtf8().toStdString();
}

// The old encoding: UTF-8 read by Qt, encoded whole, or character by character up to the
// first that does not fit.
std::string qtFromUtf8Cut(std::string_view utf8, int maxBytes)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QByteArray out = codec()->fromUnicode(text);
    if (out.size() > maxBytes) {
        QByteArray cut;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size()
                    && text.at(i + 1).isLowSurrogate() ? 2 : 1;
            const QByteArray one = codec()->fromUnicode(text.mid(i, units));
            if (cut.size() + one.size() > maxBytes)
                break;
            cut += one;
            i += units;
        }
        out = cut;
    }
    return std::string(out.constData(), static_cast<std::size_t>(out.size()));
}

std::optional<char32_t> qtFirstUnencodable(std::string_view utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size()
                && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString one = text.mid(i, units);
        if (text.at(i).isSurrogate() && units == 1)
            return text.at(i).unicode();
        if (text.at(i).unicode() >= 0x80 && !codec()->canEncode(one))
            return units == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                              : char32_t(text.at(i).unicode());
        i += units;
    }
    return std::nullopt;
}

void expectSameDecoding(std::string_view bytes)
{
    ASSERT_EQ(gbk::toUtf8(bytes), qtToUtf8(bytes)) << "bytes " << hex(bytes);
}

void expectSameEncoding(std::string_view utf8, std::initializer_list<int> cuts = {1000, 0, 1, 2, 3, 5})
{
    for (int max : cuts) {
        ASSERT_EQ(gbk::fromUtf8Cut(utf8, static_cast<std::size_t>(max)), qtFromUtf8Cut(utf8, max))
            << "UTF-8 " << hex(utf8) << " cut at " << max;
    }
    ASSERT_EQ(gbk::firstUnencodableUtf8(utf8), qtFirstUnencodable(utf8)) << "UTF-8 " << hex(utf8);
}

} // namespace

TEST(GbkConversion, CodecIsThere)
{
    ASSERT_NE(codec(), nullptr);
}

// Every single byte, and every pair of a byte 0x80..0xFF with any byte after it: all the
// two-byte codes (0x81..0xFE x 0x40..0xFE but 0x7F), the user-defined areas, and each lead
// byte with a byte that cannot follow it (control bytes, digits, 0x7F, 0xFF).
TEST(GbkConversion, DecodesEverySingleByteAndPairAsBefore)
{
    for (int a = 0; a < 256; ++a) {
        const std::string one(1, static_cast<char>(a));
        expectSameDecoding(one);
        expectSameDecoding("A" + one);
        if (a < 0x80)
            continue;
        for (int b = 0; b < 256; ++b) {
            const std::string pair{static_cast<char>(a), static_cast<char>(b)};
            expectSameDecoding(pair);
        }
    }
}

// Broken sequences inside longer text: lead bytes without their trail in the middle and at
// the end, 0x80 and 0xFF among pairs, a lead byte before another lead byte.
TEST(GbkConversion, DecodesBrokenSequencesAsBefore)
{
    const std::vector<std::string> cases = {
        "\xd6\xd0\x81",           "\x81\xd6\xd0",        "\xd6\x20\xd0\xc4",
        "\x81\x81\x40",           "\xfe\xfe\xfe",        "\x80\x80\xff\xff",
        "\xff\xd6\xd0\x80",       "CCTV\xb0",            "\xaa\xa1\xa1\x40\xfe\x50\xd7\xfa",
        "\xd6\x7f\xd6\x30\xd6",   "\xa1\xa1\x00\xa1",    std::string("\xd6\x00\xd0\xc4", 4),
    };
    for (const std::string &c : cases)
        expectSameDecoding(c);
    // Random strings over the bytes that matter: ASCII, leads, trails, 0x80, 0xFF.
    std::mt19937 rng(20261216);
    const std::string alphabet("\x00\x20\x39\x40\x7e\x7f\x80\x81\xa0\xa1\xaa\xd6\xd7\xf8\xfe\xff",
                               16);
    for (int n = 0; n < 20000; ++n) {
        std::string s(rng() % 9, '\0');
        for (char &c : s)
            c = rng() % 3 ? alphabet[rng() % alphabet.size()] : static_cast<char>(rng() % 256);
        expectSameDecoding(s);
    }
}

// Every character of the BMP but the surrogates, and every 61st above it, each alone, after
// a two-byte character and cut at each length.
TEST(GbkConversion, EncodesEveryCharacterAsBefore)
{
    for (char32_t c = 1; c < 0x110000; ++c) {
        if ((c >= 0xD800 && c < 0xE000)
            || (c >= 0x10000 && c % 61 != 0 && (c < 0xE0000 || c >= 0xE1000)))
            continue;
        const std::string one = gbk::utf8Char(c);
        const QString q = QString::fromUcs4(&c, 1);
        if (c != 0xFEFF) { // a byte order mark, which fromUcs4 drops
            ASSERT_EQ(one, q.toUtf8().toStdString());
        }
        expectSameEncoding(one, {1000, 1});
        expectSameEncoding("\xe4\xb8\xad" + one, {1000, 3});
    }
    for (const char *s : {"\xe4\xb8\xad\xc2\xad", "\xe4\xb8\xad" "A\xf0\x9f\x98\x80\xe2\x82\xac",
                          "\xef\xa3\xb5\xee\x80\x80\xee\xa1\xa4", "\xe2\x80\x8d\xe4\xb8\xad"})
        expectSameEncoding(s);
}

// Bytes that are not UTF-8, as Qt reads them: each a U+FFFD, stored as '?'.
TEST(GbkConversion, EncodesBrokenUtf8AsBefore)
{
    const std::vector<std::string> cases = {
        "\x80", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf8\x88",
        "\xe4\xb8", "\xe4\xb8" "A", "\xf0\x9f\x98", "\xfe\xff", "\xef\xbb\xbf" "A",
        "A\xef\xbb\xbf", "\xef\xbb\xbf\xef\xbb\xbf",
    };
    for (const std::string &c : cases)
        expectSameEncoding(c);
    std::mt19937 rng(7);
    const std::string alphabet("\x41\x80\x8f\xa0\xbf\xc2\xdf\xe0\xe4\xed\xef\xf0\xf4\xf5\xff", 15);
    for (int n = 0; n < 20000; ++n) {
        std::string s(rng() % 7, '\0');
        for (char &c : s)
            c = alphabet[rng() % alphabet.size()];
        expectSameEncoding(s);
        // What the option reader refuses is what Qt's decoder reports as an error, once the
        // text has ended (the decoder holds a cut sequence at the end back for more bytes,
        // so an 'A' after it shows it).
        QStringDecoder utf8(QStringDecoder::Utf8);
        const std::string ended = s + "A";
        const QString text = utf8(QByteArrayView(ended.data(), static_cast<qsizetype>(ended.size())));
        (void)text;
        ASSERT_EQ(gbk::isUtf8(s), !utf8.hasError()) << hex(s);
    }
}

// A decoded name encodes back to the same bytes, for every two-byte code and 0x80 / 0xFF.
TEST(GbkConversion, EveryCodeRoundTrips)
{
    for (int a = 0x80; a < 256; ++a) {
        for (int b = 0x40; b < 0xFF; ++b) {
            const std::string code = a == 0x80 || a == 0xFF
                ? std::string(1, static_cast<char>(a))
                : std::string{static_cast<char>(a), static_cast<char>(b)};
            if (b == 0x7F && code.size() == 2)
                continue;
            ASSERT_TRUE(gbk::isValid(code)) << hex(code);
            ASSERT_EQ(gbk::fromUtf8Cut(gbk::toUtf8(code), 2), code) << hex(code);
        }
    }
    for (const char *bad : {"\x81", "\xd6\xd0\xd6", "\x81\x30", "\xd6\x7f"})
        EXPECT_FALSE(gbk::isValid(bad)) << hex(bad);
}

TEST(GbkConversion, FieldsStopAtTheirFirstZero)
{
    const char field[8] = {'\xd6', '\xd0', 'A', 0, 'x', 'y', 0, 0};
    EXPECT_EQ(gbk::fieldToUtf8(field), "\xe4\xb8\xad" "A");
    const char full[4] = {'a', 'b', '\xd6', '\xd0'};
    EXPECT_EQ(gbk::fieldToUtf8(full), "ab\xe4\xb8\xad");
    char stored[5];
    std::memset(stored, 'z', sizeof stored);
    gbk::storeField(stored, "\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad"); // 3 x 中: 6 bytes
    EXPECT_EQ(std::string(stored, 5), std::string("\xd6\xd0\xd6\xd0\0", 5));
}
