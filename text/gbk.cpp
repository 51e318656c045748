#include "gbk.h"

#include "gbk_bytes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>

// The QString face of gbk_bytes.h: the rules are all there; this file only moves text
// between UTF-8 and QString.

namespace gbk {

QString decode(std::string_view bytes)
{
    // Most names and labels are plain ASCII, which reads the same in GBK.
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
    const std::string utf8 = toUtf8(bytes);
    slot.text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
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
    // A lone surrogate has no UTF-8 form; QString::toUtf8 writes it as U+FFFD, which GBK
    // stores as '?' like any character it lacks.
    const QByteArray utf8 = text.toUtf8();
    const std::string bytes = fromUtf8Cut(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
        static_cast<std::size_t>(std::max(maxBytes, 0)));
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void storeField(char *field, std::size_t size, const QString &text)
{
    const QByteArray bytes = encodeCut(text, static_cast<int>(size));
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), std::min<std::size_t>(size, bytes.size()));
}

std::optional<char32_t> firstUnencodable(const QString &text)
{
    // A lone surrogate is no character at all, and no conversion can store it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate()) {
            // Only what comes before it decides whether an earlier character is reported.
            const QByteArray before = text.left(i).toUtf8();
            if (const std::optional<char32_t> earlier = firstUnencodableUtf8(
                    std::string_view(before.constData(), static_cast<std::size_t>(before.size()))))
                return earlier;
            return c.unicode();
        }
    }
    const QByteArray utf8 = text.toUtf8();
    return firstUnencodableUtf8(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace gbk
