/*
 * Turns the editor's INI settings into a version store: a root folder and two limits.
 * configuredVersionStore picks the settings file and the default root from environment variables,
 * readVersionStore reduces the file to a folder text and two optional numbers, and storeFrom fills
 * in defaults and clamps. Emptiness carries meaning all the way: variables that name no folder
 * give an empty path, and an empty root gives a store that keeps nothing.
 */
#include "version_settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace versionsettings {

namespace {

constexpr std::string_view kSection = "versions";

[[maybe_unused]] std::string envFolder(const char *variable, const char *underHome)
{
    // As the XDG rules say: a relative path in the variable is ignored.
    if (const char *value = std::getenv(variable); value && value[0] == '/')
        return value;
    // An empty HOME counts as unset, since underHome alone would name a folder at the top of the
    // file system, such as /.config.
    if (const char *home = std::getenv("HOME"); home && home[0])
        return std::string(home) + underHome;
    return {};
}

std::string trim(const std::string &text)
{
    // Carriage returns count as edge space because readVersionStore opens the file in binary mode,
    // where CRLF line ends leave a '\r' on the line.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Appends one code point as one to four bytes: the lead byte tells the length and each later byte
// carries six bits. 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29). A code of 0x110000 or
// more appends nothing.
void appendUtf8(std::string &out, unsigned long code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x110000) {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A value as QSettings writes a string into an INI file: parts in double quotes where it
// holds separators or edge spaces, C-style escapes (\\, \", \n, \xHHHH for a control
// character), and a leading '@' doubled.
std::string iniString(const std::string &raw)
{
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        // Inside quotes a semicolon is text: "a;b" gives a;b, while a bare a;b ends at a.
        if (c == ';' && !quoted)
            break; // a comment
        if (c != '\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const char e = raw[++i];
        switch (e) {
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        case 'x': {
            unsigned long code = 0;
            std::size_t digits = 0;
            // Six digits at most keep code below 0x1000000. The index stops on the last digit
            // taken, so the for loop steps to the character after it.
            while (i + 1 < raw.size() && digits < 6
                   && std::isxdigit(static_cast<unsigned char>(raw[i + 1]))) {
                const char h = static_cast<char>(std::tolower(raw[++i]));
                code = code * 16 + static_cast<unsigned long>(h <= '9' ? h - '0' : h - 'a' + 10);
                ++digits;
            }
            appendUtf8(out, code);
            break;
        }
        default:
            out += e; // \\ \" \' \? and anything unknown stand for themselves
        }
    }
    if (out.starts_with("@@"))
        out.erase(0, 1);
    return out;
}

std::optional<long long> number(const std::string &text)
{
    if (text.empty())
        return std::nullopt;
    char *end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // Text left after the digits rejects the whole value: 12a gives none, not 12. A number out of
    // range comes back from strtoll as the nearest limit of long long, which storeFrom then
    // clamps.
    if (*end != '\0')
        return std::nullopt;
    return value;
}

} // namespace

VersionStore storeFrom(const std::string &folder, std::optional<long long> maxPerFile,
                       std::optional<long long> maxTotalMB, const std::string &defaultRoot)
{
    VersionStore s;
    s.root = folder.empty() ? defaultRoot : folder;
    if (s.root.empty())
        return s;
    if (maxPerFile)
        s.limits.maxPerFile = int(std::clamp<long long>(*maxPerFile, 1, 1000000));
    // A megabyte limit past what 64 bits of bytes hold is no limit at all.
    const long long mb = std::clamp<long long>(maxTotalMB.value_or(kDefaultMaxTotalMB), 1,
                                               (1ll << 43));
    // The largest mb is 2^43, and times 2^20 bytes that makes 2^63, which still fits in uint64_t.
    s.limits.maxTotalBytes = uint64_t(mb) * 1024 * 1024;
    return s;
}

#ifdef _WIN32
// Where Windows keeps a user's settings and data: the editor writes its settings as an INI
// file under %APPDATA% (roaming with the user), the versions stay on this machine under
// %LOCALAPPDATA%, as Qt's AppLocalDataLocation names it.
namespace {
std::string windowsFolder(const char *variable)
{
    std::string value = std::getenv(variable) ? std::getenv(variable) : "";
    // makeFolders looks for '/' alone when it splits a path, so backslashes must go before the
    // root is used.
    std::replace(value.begin(), value.end(), '\\', '/');
    return value;
}
} // namespace

std::string editorSettingsFile()
{
    const std::string config = windowsFolder("APPDATA");
    return config.empty() ? config : config + "/Velorin/Velorin.ini";
}

std::string defaultVersionsRoot()
{
    const std::string data = windowsFolder("LOCALAPPDATA");
    return data.empty() ? data : data + "/Velorin/Velorin/versions";
}
#else
std::string editorSettingsFile()
{
    const std::string config = envFolder("XDG_CONFIG_HOME", "/.config");
    return config.empty() ? config : config + "/Velorin/Velorin.conf";
}

std::string defaultVersionsRoot()
{
    const std::string data = envFolder("XDG_DATA_HOME", "/.local/share");
    return data.empty() ? data : data + "/Velorin/Velorin/versions";
}
#endif

VersionStore readVersionStore(const std::string &iniPath, const std::string &defaultRoot)
{
    std::string folder;
    std::optional<long long> maxPerFile, maxTotalMB;
    std::ifstream in(iniPath, std::ios::binary);
    std::string section;
    for (std::string line; std::getline(in, line);) {
        line = trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[') {
            // For [versions] the closing bracket is at 9, so 8 characters are taken from position
            // 1. Without a ']' the rest of the line is the name.
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = trim(line.substr(0, eq));
        // A key outside its group's section is written "group\key" (as in [General]).
        if (section != kSection) {
            if (!key.starts_with(std::string(kSection) + "\\"))
                continue;
            // Drops the 8 letters of the section and the backslash, so versions\folder becomes
            // folder.
            key.erase(0, kSection.size() + 1);
        }
        // Trimming comes before unquoting, so spaces inside quotes survive. A key that occurs
        // twice takes its last value.
        const std::string value = iniString(trim(line.substr(eq + 1)));
        if (key == "folder")
            folder = value;
        else if (key == "maxPerFile")
            maxPerFile = number(value);
        else if (key == "maxTotalMB")
            maxTotalMB = number(value);
    }
    return storeFrom(folder, maxPerFile, maxTotalMB, defaultRoot);
}

VersionStore configuredVersionStore()
{
    const std::string file = editorSettingsFile();
    return readVersionStore(file, defaultVersionsRoot());
}

} // namespace versionsettings
