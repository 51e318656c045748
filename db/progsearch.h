#pragma once
// Finding programs as the list's find field does: by a part of the name or by a number.
//
// Names are GBK bytes. A two-byte character's second byte may lie in the ASCII range
// (0x40..0x7e holds '@', the capitals and the small letters), so the text is always walked
// character by character: only a one-byte character is an ASCII letter whose case is
// ignored, and a match starts and ends on character boundaries.

#include "userdb.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gbkname {

// The length of the character at text[i]: 2 for a lead byte (0x81..0xfe) followed by a
// trail byte (0x40..0xfe but 0x7f), else 1.
std::size_t charLength(std::string_view text, std::size_t i);
// The text with the ASCII letters of its one-byte characters in lower case.
std::string foldCase(std::string_view text);
// Whether text holds needle (folded with foldCase) from a character boundary to a
// character boundary, ignoring the case of ASCII letters. An empty needle is everywhere.
bool containsFolded(std::string_view text, std::string_view foldedNeedle);
// Orders two folded texts as people order names: byte by byte, but runs of digits by their
// value ("TP2" before "TP10"). Returns <0, 0 or >0.
int compareNatural(std::string_view a, std::string_view b);

} // namespace gbkname

// The value of a search text that spells a decimal number (ASCII spaces around it allowed,
// leading zeros too); nothing for any other text or a number past 16 bits, which no field
// of a program can hold.
std::optional<uint16_t> searchNumber(std::string_view text);

// One search, prepared once for a pass over the program table.
class ProgMatcher
{
public:
    ProgMatcher(const UserDb &db, const ProgSearch &search);

    // Whether the search narrows anything (an empty search matches every program).
    bool active() const { return m_active || m_freeOnly; }
    // The name holds the text, or the service id, TS id, a PID (video, audio 1 and 2, PCR,
    // PMT) or the frequency of the program's transponder equals the number it spells; and,
    // with the free-to-air filter, the program has no CA system.
    bool matches(const ProgRecord &p) const
    {
        if (m_freeOnly && p.u16CaSystemId != 0)
            return false;
        return !m_active || matchesText(p);
    }

private:
    bool matchesText(const ProgRecord &p) const;

    bool m_active = false;
    bool m_freeOnly = false;
    bool m_byName = false;
    std::string m_needle;
    std::optional<uint16_t> m_number;
    // The transponder indexes whose transponder (the first row with the index, as the
    // list's label shows it) has the frequency searched for.
    std::bitset<0x10000> m_freqTps;
};
