/*
 * Tests programs against a search text and orders names, walking the bytes as GBK characters. A
 * ProgMatcher is prepared once per search: the constructor folds the text, parses it as a number
 * and, when it is one, collects the transponder indexes with that frequency, so testing a program
 * needs no walk of the transponder table. Only the searched text is folded in containsFolded, so
 * its needle must come in folded already.
 */
#include "progsearch.h"

#include "names.h"

#include <algorithm>
#include <vector>

namespace gbkname {

namespace {

bool isLead(unsigned char c)
{
    return c >= 0x81 && c <= 0xfe;
}

bool isTrail(unsigned char c)
{
    return c >= 0x40 && c <= 0xfe && c != 0x7f;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::size_t charLength(std::string_view text, std::size_t i)
{
    // A lead byte at the very end, or before a byte that is no trail byte, counts as one
    // character, so a walk by this length always advances and stays inside the text.
    if (i + 1 < text.size() && isLead(static_cast<unsigned char>(text[i]))
        && isTrail(static_cast<unsigned char>(text[i + 1])))
        return 2;
    return 1;
}

std::string foldCase(std::string_view text)
{
    std::string out(text);
    for (std::size_t i = 0; i < out.size();) {
        const std::size_t len = charLength(out, i);
        if (len == 1 && out[i] >= 'A' && out[i] <= 'Z')
            out[i] = static_cast<char>(out[i] - 'A' + 'a');
        i += len;
    }
    return out;
}

bool containsFolded(std::string_view text, std::string_view needle)
{
    if (needle.empty())
        return true;
    if (needle.size() > text.size())
        return false;
    // Folding keeps every character's length: a letter after a lead byte is a trail byte
    // and stays as it is. So the folded text has the same boundaries, marked once here.
    const std::string folded = foldCase(text);
    // The extra entry stands for the end of the text, where a match may also end.
    std::vector<uint8_t> boundary(folded.size() + 1, 0);
    for (std::size_t i = 0; i < folded.size(); i += charLength(folded, i))
        boundary[i] = 1;
    boundary[folded.size()] = 1;
    for (std::size_t start = 0; start + needle.size() <= folded.size(); ++start) {
        // Needle "a" (0x61) is not found in the bytes 0x81 0x61: the boundaries are 0 and 2, and
        // the equal byte starts at 1.
        if (boundary[start] && boundary[start + needle.size()]
            && folded.compare(start, needle.size(), needle) == 0)
            return true;
    }
    return false;
}

int compareNatural(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            // A trail byte is never a digit, so a digit is always a character of its own.
            std::size_t ie = i;
            std::size_t je = j;
            while (ie < a.size() && isDigit(a[ie]))
                ++ie;
            while (je < b.size() && isDigit(b[je]))
                ++je;
            // Leading zeros are skipped but the last digit stays, so "000" is compared as "0". The
            // longer rest is then the larger number, which needs no conversion and cannot
            // overflow: "007" is below "10" with one digit against two.
            std::size_t is = i;
            std::size_t js = j;
            while (is + 1 < ie && a[is] == '0')
                ++is;
            while (js + 1 < je && b[js] == '0')
                ++js;
            if (ie - is != je - js)
                return ie - is < je - js ? -1 : 1;
            for (; is < ie; ++is, ++js) {
                if (a[is] != b[js])
                    return a[is] < b[js] ? -1 : 1;
            }
            i = ie;
            j = je;
            continue;
        }
        // Compared unsigned, so GBK lead bytes sort after ASCII even where char is signed.
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

} // namespace gbkname

std::optional<uint16_t> searchNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<uint32_t>(c - '0');
        // Checked after every digit, so value is at most 65535 before the next multiplication and
        // cannot wrap.
        if (value > 0xffff)
            return std::nullopt;
    }
    return static_cast<uint16_t>(value);
}

ProgMatcher::ProgMatcher(const UserDb &db, const ProgSearch &search)
    : m_active(search.hasText())
    , m_freeOnly(search.freeOnly)
    , m_byName(!search.unencodable)
    , m_needle(gbkname::foldCase(search.text))
    , m_number(searchNumber(search.text))
{
    if (!m_number)
        return;
    std::bitset<0x10000> seen;
    const int tps = std::min(db.counts.iNumTp, kMaxTp);
    for (int r = 0; r < tps; ++r) {
        const TpRecord &t = db.tps[static_cast<std::size_t>(r)];
        // Only the first row of an index counts: if index 5 has 3840 in its first row and 4000 in
        // a later one, searching 4000 does not mark it.
        if (seen.test(t.u16TpIndex))
            continue;
        seen.set(t.u16TpIndex);
        if (t.u16Freq == *m_number)
            m_freqTps.set(t.u16TpIndex);
    }
}

bool ProgMatcher::matchesText(const ProgRecord &p) const
{
    if (m_number) {
        const uint16_t n = *m_number;
        if (p.u16ServiceId == n || p.u16TsId == n || p.u16VideoPid == n || p.u16Audio1Pid == n
            || p.u16Audio2Pid == n || p.u16PcrPid == n || p.u16PmtPid == n
            || m_freqTps.test(p.u16TpIndex))
            return true;
    }
    // Reached by numbers too, so "101" also finds a program with 101 in its name.
    return m_byName && gbkname::containsFolded(fieldText(p.acName), m_needle);
}
