#include "gbk.h"

#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace gbk {

namespace {
QTextCodec *codec()
{
    static QTextCodec *const c = QTextCodec::codecForName("GBK");
    return c;
}

// Length of the GBK character that starts with lead byte b: 1 for ASCII, 2 otherwise.
int charLength(unsigned char b)
{
    return b < 0x80 ? 1 : 2;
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
    return codec()->toUnicode(bytes.data(), static_cast<int>(bytes.size()));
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
    // Walk whole characters so the cut never splits a two-byte character.
    int pos = 0;
    while (pos < out.size()) {
        const int len = charLength(static_cast<unsigned char>(out.at(pos)));
        if (pos + len > maxBytes)
            break;
        pos += len;
    }
    out.truncate(pos);
    return out;
}

void storeField(char *field, std::size_t size, const QString &text)
{
    const QByteArray bytes = encodeCut(text, static_cast<int>(size));
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), std::min<std::size_t>(size, bytes.size()));
}

bool isValid(std::string_view bytes)
{
    QTextCodec::ConverterState state;
    codec()->toUnicode(bytes.data(), static_cast<int>(bytes.size()), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

} // namespace gbk
