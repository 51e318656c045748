#pragma once
// GBK name bytes <-> UTF-8 text, without Qt: the one set of conversion rules that qvt-cli,
// the core's callers and the editor (through text/gbk.h) share. Built on a table of the C
// library's GBK converter, the same on every platform, with the few codes it lacks filled in
// so that every byte sequence and every character converts exactly as the editor always
// converted them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gbk {

// Decodes GBK bytes to UTF-8. A lead byte without a valid second byte becomes U+FFFD (the
// byte after it is read on its own); a lead byte at the very end is dropped.
std::string toUtf8(std::string_view gbkBytes);
// Decodes a fixed-size name field up to its first zero byte.
std::string fieldToUtf8(const char *field, std::size_t size);
template<std::size_t N>
std::string fieldToUtf8(const char (&field)[N]) { return fieldToUtf8(field, N); }

// Encodes UTF-8 text to GBK and cuts it to at most maxBytes at a character boundary, never
// in the middle of a two-byte character. Characters GBK has no code for become '?', except
// the invisible ones (soft hyphen, joiners, variation selectors...), which are left out.
// Bytes that are not UTF-8 count as U+FFFD each; a byte order mark at the start is skipped.
std::string fromUtf8Cut(std::string_view utf8, std::size_t maxBytes);

// Stores UTF-8 text into a fixed-size name field: encoded, cut to the field, zero padded.
void storeField(char *field, std::size_t size, std::string_view utf8);
template<std::size_t N>
void storeField(char (&field)[N], std::string_view utf8) { storeField(field, N, utf8); }

// The first character of the UTF-8 text that GBK has no code for (fromUtf8Cut would store
// it as '?' or leave it out), or nothing when GBK holds every character. Bytes that are not
// UTF-8 count as U+FFFD, which GBK lacks.
std::optional<char32_t> firstUnencodableUtf8(std::string_view utf8);

// Whether the bytes decode as GBK with no replacement and no byte dropped.
bool isValid(std::string_view bytes);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF, no sequence cut off at the end).
bool isUtf8(std::string_view bytes);

// The UTF-8 bytes of one character.
std::string utf8Char(char32_t c);

} // namespace gbk
