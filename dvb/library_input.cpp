#include "library_input.h"

#include <libdvbv5/countries.h>
#include <libdvbv5/dvb-fe.h>
#include <libdvbv5/dvb-v5-std.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <strings.h>
#include <vector>

namespace {

// The library formats "value V is invalid for K", "parameter K invalid: V" and the like
// into 80 bytes; the bounds below keep every such message inside them. Names are the one
// text it copies whole, and a channel name longer than this is no name a scan gives.
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::size_t kMaxFieldBytes = 24;
constexpr std::size_t kMaxNumberBytes = 11;
constexpr std::size_t kMaxTextBytes = 64;   // LNB, VCHANNEL
constexpr std::size_t kMaxKeyBytes = 32;
constexpr std::size_t kMaxPidsInLine = 64;
// The library keeps a channel's properties in a fixed array of DTV_MAX_COMMAND (70) and
// fills what a delivery system lacks after the file's own; a DVB-S channel gives about a
// dozen, the installed ISDB-T tables at most 26.
constexpr int kMaxPropertiesInChannel = 48;

// A value of the file as a message shows it: cut, with "..." where it was.
std::string shown(std::string_view s)
{
    return s.size() <= kMaxFieldBytes ? std::string(s)
                                      : std::string(s.substr(0, kMaxFieldBytes)) + "...";
}

std::string lineError(int line, const std::string &why)
{
    return "line " + std::to_string(line) + ": " + why;
}

// Bytes the library would take for line ends, string ends or comment marks in the middle
// of a line; tabs and a carriage return before the line end are ordinary.
std::optional<std::string> controlCharacter(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == '\t' || (c == '\r' && i + 1 == line.size()))
            continue;
        if (c < 0x20 || c == 0x7f) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02x", c);
            return std::string("it holds the control character ") + code;
        }
    }
    return std::nullopt;
}

std::string_view trimSpace(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// What the library reads as a number (atol): an optional sign and decimal digits.
bool isNumber(std::string_view s)
{
    s = trimSpace(s);
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        s.remove_prefix(1);
    return !s.empty() && s.size() <= kMaxNumberBytes
           && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isNumberList(std::string_view s, std::string &why)
{
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < s.size()) {
        while (at < s.size() && (s[at] == ' ' || s[at] == '\t' || s[at] == '\r'))
            ++at;
        if (at == s.size())
            break;
        const std::size_t end = s.find_first_of(" \t\r", at);
        const std::string_view word = s.substr(at, end == std::string_view::npos ? end
                                                                               : end - at);
        if (!isNumber(word)) {
            why = "'" + shown(word) + "' is not a PID";
            return false;
        }
        if (++count > kMaxPidsInLine) {
            why = "it lists more than " + std::to_string(kMaxPidsInLine) + " PIDs";
            return false;
        }
        at = end == std::string_view::npos ? s.size() : end;
    }
    if (count == 0)
        why = "it lists no PID";
    return count > 0;
}

bool sameName(std::string_view a, const char *b)
{
    return b && std::strlen(b) == a.size() && ::strncasecmp(a.data(), b, a.size()) == 0;
}

// The names a value of an enumerated property may take, in the library's order.
std::string nameList(const char *const *names, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count && names[i]; ++i) {
        if (!*names[i])
            continue;
        out += (out.empty() ? "" : ", ") + std::string(names[i]);
    }
    return out;
}

bool oneOf(std::string_view value, const char *const *names, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (names[i] && sameName(value, names[i]))
            return true;
    }
    return false;
}

std::size_t countNames(const char *const *names)
{
    std::size_t n = 0;
    while (names[n])
        ++n;
    return n;
}

// Why a "KEY = VALUE" line of a DVBv5 channel is not one the library reads as meant. The
// value is what the library takes: everything after the spaces that follow '=', so a
// trailing space or carriage return is part of an enumerated value, as it is for the
// library.
std::string whyBadProperty(std::string_view key, std::string_view value, bool &isProperty)
{
    isProperty = false;
    const std::string keyText(key);
    for (std::size_t i = 0; i < std::size(dvb_v5_name); ++i) {
        if (!sameName(key, dvb_v5_name[i]))
            continue;
        isProperty = true;
        const char *const *names = dvb_attr_names(static_cast<int>(i));
        if (!names || !*names)
            return isNumber(value) ? std::string() : keyText + " takes a number";
        const std::size_t count = countNames(names);
        if (oneOf(value, names, count))
            return {};
        return keyText + " = " + shown(value)
               + " is not one of " + nameList(names, count);
    }
    for (const char *numeric : {"SERVICE_ID", "NETWORK_ID", "TRANSPORT_ID", "SAT_NUMBER",
                                "FREQ_BPF", "DISEQC_WAIT"}) {
        if (sameName(key, numeric))
            return isNumber(value) ? std::string() : keyText + " takes a number";
    }
    for (const char *text : {"VCHANNEL", "LNB"}) {
        if (sameName(key, text))
            return value.size() <= kMaxTextBytes
                       ? std::string()
                       : keyText + " is longer than " + std::to_string(kMaxTextBytes)
                             + " characters";
    }
    if (sameName(key, "COUNTRY")) {
        const std::string code(value.substr(0, 3));
        return value.size() <= 3 && dvb_country_a2_to_id(code.c_str()) != COUNTRY_UNKNOWN
                   ? std::string()
                   : "COUNTRY = " + shown(value) + " is not a country code";
    }
    std::string why;
    if (sameName(key, "VIDEO_PID") || sameName(key, "AUDIO_PID")) {
        return isNumberList(value, why) ? std::string() : keyText + ": " + why;
    }
    if (sameName(key, "POLARIZATION")) {
        if (oneOf(value, dvb_sat_pol_name, std::size(dvb_sat_pol_name)))
            return {};
        return "POLARIZATION = " + shown(value)
               + " is not one of "
               + nameList(dvb_sat_pol_name, std::size(dvb_sat_pol_name));
    }
    if (key.size() > 4 && key.size() <= 8 && sameName(key.substr(0, 4), "PID_")) {
        const std::string_view type = key.substr(4);
        const bool hex = std::all_of(type.begin(), type.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        });
        if (hex)
            return isNumberList(value, why) ? std::string() : keyText + ": " + why;
    }
    for (std::size_t i = 0; i < std::size(dvb_user_name); ++i) {
        if (sameName(key, dvb_user_name[i])) {
            isProperty = true;
            return isNumber(value) ? std::string() : keyText + " takes a number";
        }
    }
    // The library passes over keys it does not know, and the installed tables use some
    // (PLS_CODE): a plain name with a value of bounded length is let through to be ignored.
    if (key.size() > kMaxKeyBytes)
        return "unknown key " + shown(key) + " (longer than " + std::to_string(kMaxKeyBytes)
               + " characters)";
    if (value.size() > kMaxNameBytes)
        return "the value of " + keyText + " is longer than " + std::to_string(kMaxNameBytes)
               + " characters";
    return {};
}

bool isKeyCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
           || c == '_';
}

std::string checkDvbv5(std::string_view text)
{
    int line = 0;
    int channels = 0;
    int properties = 0;
    int channelLine = 0;
    std::map<std::string_view, int> onceSeen;   // line of VIDEO_PID, ... in this channel
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view l = text.substr(start, end - start);
        start = end + 1;
        ++line;
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t'))
            l.remove_prefix(1);
        if (l.empty() || l.front() == '#' || l == "\r")
            continue;
        if (const std::optional<std::string> why = controlCharacter(l))
            return lineError(line, *why);

        if (l.front() == '[') {
            // Installed tables write names such as "[[test card]]"; the library takes the
            // name up to the first ']'.
            const std::string_view whole = trimSpace(l);
            if (whole.size() < 2 || whole.back() != ']')
                return lineError(line, "a channel line does not end with ']'");
            const std::string_view name = whole.substr(1, whole.size() - 2);
            if (trimSpace(name).empty())
                return lineError(line, "the channel has no name between '[' and ']'");
            if (name.size() > kMaxNameBytes)
                return lineError(line, "the channel name is longer than "
                                           + std::to_string(kMaxNameBytes) + " bytes");
            if (++channels > kMaxLibraryEntries)
                return lineError(line, "the file lists more than "
                                           + std::to_string(kMaxLibraryEntries) + " channels");
            channelLine = line;
            properties = 0;
            onceSeen.clear();
            continue;
        }

        std::size_t keyEnd = 0;
        while (keyEnd < l.size() && isKeyCharacter(l[keyEnd]))
            ++keyEnd;
        const std::string_view key = l.substr(0, keyEnd);
        std::size_t eq = keyEnd;
        while (eq < l.size() && (l[eq] == ' ' || l[eq] == '\t'))
            ++eq;
        if (key.empty() || eq == l.size() || l[eq] != '=')
            return lineError(line, "it is neither a [channel] line nor KEY = VALUE");
        // The library drops the last character before '=' when it is not a space.
        if (eq == keyEnd)
            return lineError(line, "write a space before '=' (" + shown(key) + " = ...)");
        if (channels == 0)
            return lineError(line, shown(key) + " comes before the first [channel] line");
        std::string_view value = l.substr(eq + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        if (trimSpace(value).empty())
            return lineError(line, shown(key) + " has no value");

        bool isProperty = false;
        const std::string why = whyBadProperty(key, value, isProperty);
        if (!why.empty())
            return lineError(line, why);
        // The library keeps these in memory of their own and drops (leaks) an earlier
        // line's when a channel gives them again; no scan writes them twice.
        for (const char *once : {"VIDEO_PID", "AUDIO_PID", "LNB", "VCHANNEL"}) {
            if (!sameName(key, once))
                continue;
            int &first = onceSeen[once];
            if (first != 0)
                return lineError(line, std::string(once) + " is given twice for this channel "
                                           "(first on line " + std::to_string(first) + ")");
            first = line;
        }
        // Installed tables give a property twice now and then; the library stores each
        // line anew, so it is the count that must stay inside its array.
        if (isProperty && ++properties > kMaxPropertiesInChannel)
            return lineError(line, "the channel gives more than "
                                       + std::to_string(kMaxPropertiesInChannel)
                                       + " tuning properties (the channel begins on line "
                                       + std::to_string(channelLine) + ")");
    }
    return {};
}

// The one-line formats: fields as the library cuts them (runs of delimiters are one).
std::string checkOneLine(std::string_view text, std::string_view delimiters,
                         std::size_t firstFieldBytes)
{
    int line = 0;
    int entries = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view l = text.substr(start, end - start);
        start = end + 1;
        ++line;
        while (!l.empty() && l.front() == ' ')
            l.remove_prefix(1);
        if (l.empty() || l.front() == '#' || l == "\r")
            continue;
        if (const std::optional<std::string> why = controlCharacter(l))
            return lineError(line, *why);
        if (++entries > kMaxLibraryEntries)
            return lineError(line, "the file lists more than "
                                       + std::to_string(kMaxLibraryEntries) + " entries");
        int field = 0;
        std::size_t at = 0;
        while (at < l.size()) {
            at = l.find_first_not_of(delimiters, at);
            if (at == std::string_view::npos)
                break;
            std::size_t stop = l.find_first_of(delimiters, at);
            if (stop == std::string_view::npos)
                stop = l.size();
            const std::size_t limit = field == 0 ? firstFieldBytes : kMaxFieldBytes;
            if (stop - at > limit)
                return lineError(line, "field " + std::to_string(field + 1) + " ('"
                                           + shown(l.substr(at, stop - at))
                                           + "') is longer than " + std::to_string(limit)
                                           + " characters");
            ++field;
            at = stop;
        }
    }
    return {};
}

} // namespace

std::string whyLibraryCannotRead(std::string_view text, LibraryFileFormat format)
{
    switch (format) {
    case LibraryFileFormat::Dvbv5: return checkDvbv5(text);
    case LibraryFileFormat::Channel: return checkOneLine(text, " ", kMaxFieldBytes);
    // The first field is the service name.
    case LibraryFileFormat::Zap: return checkOneLine(text, ":", kMaxNameBytes);
    }
    return {};
}
