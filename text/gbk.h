#pragma once
// The editor's bridge between the file's GBK name bytes and Qt text. The conversion
// itself is gbk_bytes.h (no Qt), which qvt-cli uses directly, so both give the same bytes.

#include <QByteArray>
#include <QString>

#include "gbk_bytes.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace gbk {

// Decodes GBK bytes; bytes that are not valid GBK become replacement characters.
QString decode(std::string_view bytes);
// Decodes a fixed-size name field up to its first zero byte.
QString decodeField(const char *field, std::size_t size);
template<std::size_t N>
QString decodeField(const char (&field)[N]) { return decodeField(field, N); }

// Encodes text to GBK and cuts it to at most maxBytes at a character boundary, never in
// the middle of a two-byte character. Characters GBK cannot hold become '?'.
QByteArray encodeCut(const QString &text, int maxBytes);

// Stores text into a fixed-size name field: encoded, cut to the field, zero padded.
void storeField(char *field, std::size_t size, const QString &text);
template<std::size_t N>
void storeField(char (&field)[N], const QString &text) { storeField(field, N, text); }

// The first character of text that GBK has no code for (encodeCut would store it as '?'),
// or nothing when GBK holds every character.
std::optional<char32_t> firstUnencodable(const QString &text);

} // namespace gbk
