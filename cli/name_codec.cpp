/*
 * Converts names between UTF-8 and GBK by way of QString; the codec's toGbk and searchFor encode
 * with the same functions and the same length limit.
 */
#include "name_codec.h"

#include "gbk.h"

#include <QString>

namespace cli {

cmd::NameCodec nameCodec()
{
    cmd::NameCodec codec;
    codec.toUtf8 = [](std::string_view bytes) { return gbk::decode(bytes).toStdString(); };
    codec.toGbk = [](std::string_view utf8, std::string &out, char32_t &lacking) {
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        if (const std::optional<char32_t> c = gbk::firstUnencodable(text)) {
            // out is left untouched here; the caller learns only the first character that GBK
            // lacks.
            lacking = *c;
            return false;
        }
        // Cut far past any name field, so a name too long shows its whole length.
        const QByteArray bytes = gbk::encodeCut(text, static_cast<int>(utf8.size()) * 2 + 2);
        out.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return true;
    };
    return codec;
}

ProgSearch searchFor(const std::string &utf8, bool freeOnly)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    ProgSearch search;
    // A character takes at least one byte of UTF-8 and at most two of GBK, so twice the input size
    // holds it all: 3 bytes in, room for 8.
    const QByteArray bytes = gbk::encodeCut(text, static_cast<int>(utf8.size()) * 2 + 2);
    search.text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    search.unencodable = gbk::firstUnencodable(text).has_value();
    search.freeOnly = freeOnly;
    return search;
}

} // namespace cli
