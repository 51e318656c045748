#include "gbk.h"

#include <QTextCodec>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace gbk {

namespace {
QTextCodec *codec()
{
    static QTextCodec *const c = QTextCodec::codecForName("GBK");
    return c;
}

// The length in UTF-16 units of the character that starts at i: 2 for a surrogate pair.
qsizetype charUnits(const QString &text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
        ? 2
        : 1;
}
} // namespace

QString decode(std::string_view bytes)
{
    // Most names and labels are plain ASCII, which reads the same in GBK; the codec costs
    // far more per call, so only text with wider characters goes through it.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // The same names come back again and again (a transponder's name in every label and
    // list row of its programs, the names of the rows being repainted), so the last texts
    // decoded are kept, one per slot of a small table chosen by the bytes' hash. A slot
    // holds a copy of its bytes, so a hit is exact. Each thread has its own table.
    struct Slot
    {
        std::string bytes;
        QString text;
        bool used = false;
    };
    constexpr std::size_t kSlots = 512;
    thread_local std::array<Slot, kSlots> cache;
    Slot &slot = cache[std::hash<std::string_view>{}(bytes) % kSlots];
    if (slot.used && slot.bytes == bytes)
        return slot.text;
    slot.text = codec()->toUnicode(bytes.data(), static_cast<int>(bytes.size()));
    slot.bytes.assign(bytes.data(), bytes.size());
    slot.used = true;
    return slot.text;
}

QString decodeField(const char *field, std::size_t size)
{
    const auto *end = static_cast<const char *>(std::memchr(field, 0, size));
    return decode(std::string_view(field, end ? static_cast<std::size_t>(end - field) : size));
}

QByteArray encodeCut(const QString &text, int maxBytes)
{
    QByteArray out = codec()->fromUnicode(text);
    if (out.size() <= maxBytes)
        return out;
    // The bytes alone do not tell where a character ends: most take two, but a few (the
    // euro sign, 0x80) take one byte above 0x7f. So whole characters are encoded one by
    // one until the next does not fit.
    QByteArray cut;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = charUnits(text, i);
        const QByteArray one = codec()->fromUnicode(text.mid(i, units));
        if (cut.size() + one.size() > maxBytes)
            break;
        cut += one;
        i += units;
    }
    return cut;
}

void storeField(char *field, std::size_t size, const QString &text)
{
    const QByteArray bytes = encodeCut(text, static_cast<int>(size));
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), std::min<std::size_t>(size, bytes.size()));
}

std::optional<char32_t> firstUnencodable(const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = charUnits(text, i);
        const QString one = text.mid(i, units);
        // A lone surrogate is no character at all, and no codec can store it.
        if (text.at(i).isSurrogate() && units == 1)
            return text.at(i).unicode();
        if (text.at(i).unicode() >= 0x80 && !codec()->canEncode(one))
            return units == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                              : char32_t(text.at(i).unicode());
        i += units;
    }
    return std::nullopt;
}

bool isValid(std::string_view bytes)
{
    QTextCodec::ConverterState state;
    codec()->toUnicode(bytes.data(), static_cast<int>(bytes.size()), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

} // namespace gbk
