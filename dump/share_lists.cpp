/*
 * Turns the TV and radio programs of a list into a reference list or into an M3U or XSPF playlist
 * of SAT>IP addresses. makeText picks the builder; both builders walk the programs in table order
 * and take their numbers from listNumbers. For a playlist, each program is followed to its
 * transponder and satellite, and satipAddress joins the three into one address. That function
 * inserts the host and system options as they stand, so whyBadHost and whyBadSystem have to accept
 * them beforehand. writeFile then stores the finished text.
 */
#include "share_lists.h"

#include "names.h"
#include "queries.h"
#include "safesave.h"
#include "sys.h"
#include "tp_rows.h"

#include "gbk_bytes.h"

#include <array>
#include <charconv>
#include <ctime>

namespace share {

namespace {

bool isTvOrRadio(const ProgRecord &p)
{
    return p.u8ProgType == kProgTypeTv || p.u8ProgType == kProgTypeRadio;
}

// PIDs have 13 bits. 0 is the PAT, which satipAddress adds by itself, and 0x1fff marks null
// packets, so neither counts as a program's own stream.
bool validPid(uint16_t pid)
{
    return pid > 0 && pid < 0x1fff;
}

void appendNumber(std::string &out, unsigned value)
{
    // Twelve characters hold the ten digits of a 32-bit value. to_chars writes no terminator, so
    // r.ptr marks the end.
    std::array<char, 12> digits{};
    const auto r = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), r.ptr);
}

// A name on one line of a text file or in an XML element: every control character (a
// line end in a name would split the entry; XML 1.0 allows none of them) becomes a space.
std::string lineSafe(std::string text)
{
    for (char &c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            c = ' ';
    }
    return text;
}

// Working byte by byte is fine for UTF-8, because these five characters never occur inside a
// multi-byte sequence. Control characters pass through, so names go through lineSafe first.
void appendXml(std::string &out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
}

// A line reads like "12;Some Name;1-1079-28006". A program whose transponder is missing is still
// listed, unlike in a playlist, because the three IDs come from the program record. entries is
// added to, not reset.
std::string referenceText(const UserDb &db, const Options &options, int &entries)
{
    const std::vector<int> numbers = listNumbers(db);
    std::string out;
    out.reserve(static_cast<std::size_t>(db.numProgs()) * 40 + 128);
    out += "# Velorin reference list of " + fileNameText(options.listName) + ", " + options.date
           + " (number;name;ONID-TSID-SID)\n";
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[static_cast<std::size_t>(r)];
        if (!isTvOrRadio(p))
            continue;
        appendNumber(out, static_cast<unsigned>(numbers[static_cast<std::size_t>(r)]));
        out += ';';
        out += programName(p);
        out += ';';
        appendNumber(out, p.u16OrigNetId);
        out += '-';
        appendNumber(out, p.u16TsId);
        out += '-';
        appendNumber(out, p.u16ServiceId);
        out += '\n';
        ++entries;
    }
    return out;
}

// Each TV or radio program raises exactly one counter of result: entries, noTransponder or
// noPolarization.
std::string playlistText(const UserDb &db, Format format, const Options &options, Text &result)
{
    const TpRows tpRows(db);
    const std::vector<int> numbers = listNumbers(db);
    std::string out;
    out.reserve(static_cast<std::size_t>(db.numProgs()) * 160 + 256);
    if (format == Format::M3u) {
        out += "#EXTM3U\n";
    } else {
        out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">\n"
               "  <title>";
        appendXml(out, fileNameText(options.listName));
        out += "</title>\n  <trackList>\n";
    }
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[static_cast<std::size_t>(r)];
        if (!isTvOrRadio(p))
            continue;
        const int t = tpRows.row(p.u16TpIndex);
        // The order of the tests matters: t must be known to be a row before it indexes tps, and
        // the satellite index must be in range before sats is read below.
        if (t < 0 || db.tps[static_cast<std::size_t>(t)].u16SatIndex >= db.counts.iNumNet) {
            ++result.noTransponder;
            continue;
        }
        const TpRecord &tp = db.tps[static_cast<std::size_t>(t)];
        const std::string address = satipAddress(db.sats[tp.u16SatIndex], tp, p, options);
        if (address.empty()) {
            ++result.noPolarization;
            continue;
        }
        const std::string name = programName(p);
        if (format == Format::M3u) {
            // A length of -1 is the usual M3U mark for a stream without a fixed duration. The name
            // must stay on this line, as the next line is read as the address.
            out += "#EXTINF:-1,";
            out += name;
            out += '\n';
            out += address;
            out += '\n';
        } else {
            out += "    <track>\n      <location>";
            // The address joins its parameters with '&', which has to become "&amp;" for the XML
            // to parse.
            appendXml(out, address);
            out += "</location>\n      <title>";
            appendXml(out, name);
            out += "</title>\n      <trackNum>";
            // The number is the one in the list, not a running count, so numbers skip where a
            // program was left out.
            appendNumber(out, static_cast<unsigned>(numbers[static_cast<std::size_t>(r)]));
            out += "</trackNum>\n    </track>\n";
        }
        ++result.entries;
    }
    if (format == Format::Xspf)
        out += "  </trackList>\n</playlist>\n";
    return out;
}

// Explicit ranges keep the answer independent of the locale and work for negative char values,
// which isalnum does not accept.
bool hostChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
           || c == '.' || c == '-' || c == '_';
}

} // namespace

// Returns an empty string for a usable host, otherwise the reason as a clause. Accepted forms are
// "nas", "nas:554", "[fe80::1]" and "[fe80::1]:554".
std::string whyBadHost(std::string_view host)
{
    if (host.empty())
        return "the SAT>IP server's name or address is empty";
    if (host.size() > 253)
        return "the SAT>IP server's name is longer than 253 characters";
    std::string_view name = host;
    std::string_view port;
    if (host.front() == '[') {
        const std::size_t close = host.find(']');
        // A close of 1 means "[]", brackets with no address in them.
        if (close == std::string_view::npos || close == 1)
            return "an IPv6 address needs its closing ']'";
        for (const char c : host.substr(1, close - 1)) {
            if (!(c == ':' || c == '.' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')
                  || (c >= 'A' && c <= 'F')))
                return "'" + std::string(host) + "' is not an IPv6 address in brackets";
        }
        const std::string_view rest = host.substr(close + 1);
        if (!rest.empty() && rest.front() != ':')
            return "only ':port' may follow the IPv6 address";
        // For "[::1]:554" close is 4, rest is ":554" and port is "554". A lone ":" leaves port
        // empty, which the next test reports.
        port = rest.empty() ? rest : rest.substr(1);
        if (!rest.empty() && port.empty())
            return "the port after ':' is missing";
        name = {};
    } else {
        // The first colon splits name and port, so an IPv6 address without brackets is refused:
        // "fe80::1" would give the port ":1", which is no number.
        const std::size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            name = host.substr(0, colon);
            port = host.substr(colon + 1);
            if (port.empty())
                return "the port after ':' is missing";
        }
        if (name.empty())
            return "the SAT>IP server's name or address is empty";
        for (const char c : name) {
            if (!hostChar(c))
                return "'" + std::string(host)
                       + "' is not a server name or address (letters, digits, '.', '-' and "
                         "'_', optionally ':port')";
        }
    }
    if (!port.empty()) {
        unsigned value = 0;
        // from_chars skips no spaces and reports overflow in ec. It stops quietly at the first
        // non-digit, so "554x" is caught only by comparing r.ptr with the end.
        const auto r = std::from_chars(port.data(), port.data() + port.size(), value);
        if (r.ec != std::errc{} || r.ptr != port.data() + port.size() || value == 0
            || value > 65535)
            return "the port '" + std::string(port) + "' is not a number from 1 to 65535";
    }
    return {};
}

// The match is exact, lower case included, because the word goes unchanged into the address as
// msys.
std::string whyBadSystem(std::string_view system)
{
    if (system == "dvbs" || system == "dvbs2")
        return {};
    return "the delivery system '" + std::string(system) + "' is neither dvbs nor dvbs2";
}

// The result is indexed by table row, and a row that inView rejects keeps 0. Rows shown, not
// shown, shown give 1, 0, 2.
std::vector<int> listNumbers(const UserDb &db)
{
    std::vector<int> numbers(static_cast<std::size_t>(db.numProgs()), 0);
    int shown = 0;
    for (int r = 0; r < db.numProgs(); ++r) {
        if (inView(db.progs[static_cast<std::size_t>(r)], 3, kFilterAll, kFilterAll))
            numbers[static_cast<std::size_t>(r)] = ++shown;
    }
    return numbers;
}

std::string fileNameText(const std::string &name)
{
    std::string text = lineSafe(name);
    // A file name can hold any bytes, and invalid UTF-8 would spoil the playlist or its XML. Each
    // byte from 0x80 up then becomes '?', so a Latin-1 "ü" turns into one '?', while valid UTF-8
    // is kept.
    if (!gbk::isUtf8(text)) {
        for (char &c : text) {
            if (static_cast<unsigned char>(c) >= 0x80)
                c = '?';
        }
    }
    return text;
}

// The result is UTF-8 on a single line, which the line-based formats depend on. It is not escaped
// for XML; playlistText does that for XSPF.
std::string programName(const ProgRecord &p)
{
    return lineSafe(gbk::toUtf8(fieldText(p.acName)));
}

std::string satipAddress(const SatRecord &sat, const TpRecord &tp, const ProgRecord &p,
                         const Options &options)
{
    static constexpr char kPolarization[] = {'v', 'h', 'l', 'r'};
    // This also guards the index into kPolarization further down; sizeof equals the number of
    // letters because each is one byte.
    if (tp.u8Pol >= sizeof kPolarization)
        return {};
    // Only a DiSEqC 1.0 switch gives a port a SAT>IP server can select as its source.
    const uint8_t diseqc = sat.u8DiseqcMode();
    // src counts from 1, so port 2 becomes src=3. In the other modes the source is 1.
    const unsigned src = diseqc == 1 || diseqc == 2 ? sat.u8Diseqc10Port() + 1u : 1u;

    std::string out;
    out.reserve(128);
    out += "rtsp://";
    out += options.host;
    out += "/?src=";
    appendNumber(out, src);
    out += "&freq=";
    appendNumber(out, tp.u16Freq);
    out += "&pol=";
    out += kPolarization[tp.u8Pol];
    out += "&msys=";
    out += options.system;
    out += "&sr=";
    appendNumber(out, tp.u16SymbolRate);
    // The PAT first, then the PIDs a player needs for this program; a PID named twice
    // (the PCR on the video PID, as most programs have it) is asked for once.
    std::array<uint16_t, 6> pids{};
    std::size_t count = 0;
    // Six slots fit the PAT and the five PIDs of the loop; a further PID in the loop needs a
    // larger array.
    pids[count++] = 0;
    for (const uint16_t pid : {p.u16PmtPid, p.u16VideoPid, p.u16Audio1Pid, p.u16Audio2Pid,
                               p.u16PcrPid}) {
        if (!validPid(pid))
            continue;
        bool seen = false;
        for (std::size_t i = 0; i < count; ++i)
            seen = seen || pids[i] == pid;
        // With PMT 256, video 512, audio 650, no second audio and PCR 512, the list becomes
        // 0,256,512,650.
        if (!seen)
            pids[count++] = pid;
    }
    out += "&pids=";
    for (std::size_t i = 0; i < count; ++i) {
        if (i)
            out += ',';
        appendNumber(out, pids[i]);
    }
    return out;
}

// Any format but Reference goes to playlistText, which opens everything except M3u as XSPF but
// writes the closing tags for Xspf alone, so a new format needs its own handling there.
Text makeText(const UserDb &db, Format format, const Options &options)
{
    Text result;
    if (format == Format::Reference)
        result.text = referenceText(db, options, result.entries);
    else
        result.text = playlistText(db, format, options, result);
    return result;
}

// The date is in local time, in the form "YYYY-MM-DD"; its ten characters and the terminator fit
// the buffer.
std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    sys::localtime_r(&now, &local);
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d", &local);
    return text.data();
}

// The string returned is replaceFile's own, passed on unchanged. The size goes along, so the
// text's length does not depend on a terminator.
std::string writeFile(const std::string &path, const std::string &text)
{
    return replaceFile(path, reinterpret_cast<const uint8_t *>(text.data()), text.size());
}

} // namespace share
