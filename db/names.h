#pragma once
// Rules about the name bytes of the records. The core keeps names as bytes and has no text
// codec; these are structural rules the check applies, not conversions.

#include <cstddef>
#include <string_view>

// The text of a fixed-size name field up to its first zero byte (at most size bytes).
std::string_view fieldText(const char *field, std::size_t size);
template<std::size_t N>
std::string_view fieldText(const char (&field)[N]) { return fieldText(field, N); }

// Whether the bytes follow GBK's byte structure: bytes below 0x80 stand alone; a lead byte
// 0x81-0xFE is followed by a trail byte 0x40-0x7E or 0x80-0xFE; 0x80 and 0xFF are never
// valid. A lead byte without its trail (at the end) makes the sequence invalid. Empty
// text is valid. This checks the structure only: a well-formed pair that GBK leaves
// unassigned still passes.
bool isGbkSequence(std::string_view bytes);

// Whether a name shows as nothing: no bytes, or only spaces.
bool isBlankName(std::string_view bytes);
