#include "satellites_xml.h"

#include "input_file.h"
#include "positions.h"
#include "tp_refresh.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>

#if QVT_HAVE_PUGIXML
#include <pugixml.hpp>
#endif

namespace {

// The codes of a satellites.xml transponder, in one place. A code not listed here (or an
// attribute that is missing or not a number) is "not given": the entry is still used for
// what it does give, except the three a transponder cannot be without.
//
//   polarization  0 horizontal, 1 vertical, 2 circular left, 3 circular right
//                 (the record: 1, 0, 2, 3; required)
//   fec_inner     0 auto, 1 = 1/2, 2 = 2/3, 3 = 3/4, 4 = 5/6, 5 = 7/8, 6 = 8/9, 7 = 3/5,
//                 8 = 4/5, 9 = 9/10: the record's own codes (tp_refresh.h); 15 (none)
//                 and the rest are not given
//   system        0 DVB-S, 1 DVB-S2: no record field; kept as DELIVERY_SYSTEM
//   modulation    0 auto, 1 QPSK, 2 8PSK, 3 QAM16, 4 16APSK, 5 32APSK: no record field;
//                 kept as MODULATION, with the names the DVBv5 tables use
//   frequency     kHz (required), symbol_rate symbols/s (required)
constexpr uint8_t kPolFromXml[] = {1, 0, 2, 3};
constexpr const char *kSystems[] = {"DVBS", "DVBS2"};
constexpr const char *kModulations[] = {"AUTO", "QPSK", "PSK/8", "QAM/16", "APSK/16",
                                        "APSK/32"};

// A decimal attribute, digits only (a sign where allowed), within max. pugixml's own
// number readers would take "12abc" as 12.
std::optional<long long> number(std::string_view s, long long min, long long max)
{
    if (s.empty() || s.size() > 18)
        return std::nullopt;
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < min || v > max)
        return std::nullopt;
    return v;
}

template<std::size_t N>
void setName(char (&field)[N], const std::string &text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// One <transponder>'s attributes as a table entry, or the reason it cannot be one.
struct Attr
{
    std::string_view name;
    std::string_view value;
    bool present = false;
};

template<typename Get>
std::optional<TableEntry> toEntry(int number_, Get get, std::string &why)
{
    TableEntry out;
    out.number = number_;
    const Attr freq = get("frequency");
    const Attr rate = get("symbol_rate");
    const Attr pol = get("polarization");
    // 500 kHz is the least that rounds to 1 MHz: below it the record would hold 0.
    const auto f = number(freq.value, 500, 0xffffll * 1000 + 499);
    if (!freq.present) {
        why = "it has no frequency";
        return std::nullopt;
    }
    if (!f) {
        why = "frequency \"" + std::string(freq.value.substr(0, 24))
              + "\" is not 1 to 65535 MHz in kHz";
        return std::nullopt;
    }
    const auto r = number(rate.value, 500, 0xffffll * 1000 + 499);
    if (!rate.present) {
        why = "it has no symbol rate";
        return std::nullopt;
    }
    if (!r) {
        why = "symbol rate \"" + std::string(rate.value.substr(0, 24))
              + "\" is not 1 to 65535 kS/s in symbols per second";
        return std::nullopt;
    }
    const auto p = number(pol.value, 0, 3);
    if (!p) {
        why = pol.present ? "polarization \"" + std::string(pol.value.substr(0, 24))
                                + "\" is not 0 to 3"
                          : std::string("it has no polarization");
        return std::nullopt;
    }
    const auto khz = static_cast<uint32_t>(*f);
    const auto sps = static_cast<uint32_t>(*r);
    out.freqKHz = khz;
    out.symbolRate = sps;
    out.rec = TpRecord{};
    const uint8_t code = kPolFromXml[*p];
    setName(out.rec.acName, tableTpName(khz, code));
    out.rec.u16Freq = static_cast<uint16_t>(khz / 1000 + (khz % 1000 >= 500 ? 1 : 0));
    out.rec.u16SymbolRate = static_cast<uint16_t>(sps / 1000 + (sps % 1000 >= 500 ? 1 : 0));
    out.rec.u8Pol = code;
    out.rec.u8Valid = 1;
    if (const auto fec = number(get("fec_inner").value, 0, kFecLastCode))
        out.rec.u8Fec = static_cast<uint8_t>(*fec);
    if (const auto s = number(get("system").value, 0, std::size(kSystems) - 1))
        out.leftOut.push_back({"DELIVERY_SYSTEM", kSystems[*s]});
    if (const auto m = number(get("modulation").value, 0, std::size(kModulations) - 1))
        out.leftOut.push_back({"MODULATION", kModulations[*m]});
    return out;
}

#if QVT_HAVE_PUGIXML
// Line and column (from 1) of a byte offset, for the user to find the fault.
std::string placeOf(std::string_view text, std::ptrdiff_t offset)
{
    const std::size_t end = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)),
                                     text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}
#endif

} // namespace

#if QVT_HAVE_PUGIXML

bool satellitesXmlSupported()
{
    return true;
}

SatellitesXml parseSatellitesXml(std::string_view text)
{
    SatellitesXml out;
    pugi::xml_document doc;
    // Plain elements and attributes: a doctype is passed over and no entity beyond XML's
    // own five is expanded, so the file names nothing outside itself.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        // pugixml's description is a sentence; here it goes on after the place.
        std::string why = parsed.description();
        if (!why.empty())
            why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
        out.error = placeOf(text, parsed.offset) + ": " + why;
        return out;
    }
    const pugi::xml_node root = doc.child("satellites");
    if (!root) {
        out.error = "it has no <satellites> element; it is not a satellites.xml";
        return out;
    }
    // The newlines before each <sat> are counted once, in file order.
    std::size_t counted = 0;
    int line = 1;
    auto lineAt = [&](std::ptrdiff_t offset) {
        for (; offset >= 0 && counted < static_cast<std::size_t>(offset)
               && counted < text.size();
             ++counted)
            line += text[counted] == '\n';
        return line;
    };

    for (const pugi::xml_node s : root.children("sat")) {
        XmlSat sat;
        sat.name = s.attribute("name").value();
        if (sat.name.size() > 255)
            sat.name.resize(255);
        const auto pos = number(s.attribute("position").value(), -1800, 1800);
        if (pos)
            sat.position = static_cast<int>(*pos);
        sat.line = lineAt(s.offset_debug());
        int n = 0;
        for (const pugi::xml_node t : s.children("transponder")) {
            ++n;
            auto get = [&t](const char *name) {
                const pugi::xml_attribute a = t.attribute(name);
                return Attr{name, a.value(), static_cast<bool>(a)};
            };
            std::string why;
            std::optional<TableEntry> e = toEntry(n, get, why);
            if (e)
                sat.entries.push_back(std::move(*e));
            else
                sat.skipped.push_back({n, "", why});
        }
        out.sats.push_back(std::move(sat));
    }
    if (out.sats.empty())
        out.error = "it lists no <sat> element";
    return out;
}

#else

bool satellitesXmlSupported()
{
    return false;
}

SatellitesXml parseSatellitesXml(std::string_view)
{
    SatellitesXml out;
    out.error = satellitesXmlUnsupported();
    return out;
}

#endif

std::string satellitesXmlUnsupported()
{
    return "this build of Velorin has no XML library (pugixml) to read satellites.xml files; "
           "the public DVB-S tables can be used instead where the DVB library is present";
}

SatellitesXml readSatellitesXml(const std::string &path)
{
    SatellitesXml out;
    if (!satellitesXmlSupported()) {
        out.error = satellitesXmlUnsupported();
        return out;
    }
    std::int64_t size = 0;
    out.error = whyFileUnreadable(path, kMaxSatellitesXmlBytes, "a satellites.xml", size);
    if (!out.error.empty())
        return out;
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        // Read no more than the limit, whatever the file grew to since it was checked.
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        if (in.bad()) {
            out.error = "it cannot be read";
            return out;
        }
    }
    return parseSatellitesXml(text);
}

PositionTables satellitesXmlAt(const SatellitesXml &file, int position)
{
    std::vector<const XmlSat *> near;
    for (const XmlSat &s : file.sats) {
        if (s.position && positionDistance(*s.position, position) <= kSamePositionTenths)
            near.push_back(&s);
    }
    std::stable_sort(near.begin(), near.end(), [position](const XmlSat *a, const XmlSat *b) {
        return positionDistance(*a->position, position) < positionDistance(*b->position, position);
    });
    PositionTables out;
    for (const XmlSat *s : near) {
        out.files.push_back(s->name + " (" + positionText(*s->position) + ")");
        for (const TableEntry &e : s->entries) {
            out.entries.push_back(e);
            out.entryFile.push_back(static_cast<int>(out.files.size()) - 1);
        }
    }
    return out;
}
