#include "channel_guide.h"

#include "names.h"
#include "positions.h"
#include "progsort.h"
#include "queries.h"
#include "share_lists.h"
#include "tp_rows.h"

#include "gbk_bytes.h"

#include <charconv>
#include <span>

namespace guide {

namespace {

constexpr std::size_t kNoSatellite = static_cast<std::size_t>(-1);

// Text from the list or the user's words inside HTML: names are whatever the file holds,
// so every character HTML gives a meaning is written as a reference ("&#39;" rather than
// "&apos;", which older HTML readers do not know), and a control character, which HTML
// text may not hold, is a space.
void appendHtml(std::string &out, std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            out += ' ';
            continue;
        }
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
}

std::string number(int value)
{
    char digits[12] = {};
    const auto r = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, r.ptr);
}

// A label in a CSS string: the quotes and backslashes CSS gives a meaning are escaped, and
// so is '<', so the text cannot end the style element early.
std::string cssString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (c == '<')
            out += "\\3c ";
        else if (static_cast<unsigned char>(c) < 0x20)
            out += ' ';
        else
            out += c;
    }
    return out + "\"";
}

// The browser's page numbers: "Page %1 of %2" as CSS content around the page counters.
std::string pageCounterContent(const std::string &pattern)
{
    std::string out;
    std::string text;
    auto add = [&out](const std::string &part) {
        out += (out.empty() ? "" : " ") + part;
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()
            && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            if (!text.empty())
                add(cssString(text));
            text.clear();
            add(pattern[++i] == '1' ? "counter(page)" : "counter(pages)");
        } else {
            text += pattern[i];
        }
    }
    if (!text.empty())
        add(cssString(text));
    return out.empty() ? "none" : out;
}

// One group of the guide: its heading and its programs' table rows, in the order shown.
struct GroupRows
{
    std::string title;
    std::vector<int> rows;
};

std::string satelliteTitle(const SatRecord &s)
{
    return gbk::toUtf8(fieldText(s.acName)) + " (" + positionText(satPosition(s)) + ")";
}

void appendStyle(std::string &out, const Options &o)
{
    // Font sizes in points, which Qt's rich text and a browser's print both give the same
    // size on paper; spacing in px, the only length Qt takes for padding and borders. The
    // larger print is half as large again, for reading at arm's length.
    const int body = o.large ? 15 : 10;
    out += "<style>\n"
           "body { font-family: sans-serif; font-size: ";
    out += number(body);
    out += "pt; }\n"
           "h1 { font-size: ";
    out += number(body + body / 2 + 2);
    out += "pt; margin: 0 0 2px 0; }\n"
           "p.printed { margin: 0; color: #404040; }\n"
           "p.gap { margin: 0; font-size: ";
    out += number(body / 2 + 1);
    out += "pt; }\n"
           "table { width: 100%; }\n"
           "thead { display: table-header-group; }\n"
           "tr { page-break-inside: avoid; break-inside: avoid; }\n"
           "th { text-align: left; padding: 2px 8px; white-space: nowrap; }\n"
           "th.group { font-size: ";
    out += number(body + body / 5 + 1);
    out += "pt; background-color: #e0e0e0; }\n"
           "th.column { border-bottom: 2px solid #000000; }\n"
           "td { padding: 2px 8px; border-bottom: 1px solid #b0b0b0; "
           "overflow-wrap: anywhere; }\n"
           "td.number, th.number { text-align: right; }\n"
           "td.number { font-weight: bold; }\n"
           "</style>\n";
    // A browser numbers the printed pages from here. In a style element of its own: Qt's
    // rich text does not read the nested page-margin rule and would drop the rules after it.
    out += "<style>\n"
           "@page { margin: 15mm 12mm 18mm 12mm;\n"
           "  @bottom-center { content: ";
    out += pageCounterContent(o.labels.page);
    out += "; font-family: sans-serif; font-size: 9pt; } }\n"
           "</style>\n";
}

void appendGroup(std::string &out, const UserDb &db, const Options &o, const GroupRows &g,
                 const std::vector<int> &numbers, const TpRows &tpRows)
{
    const Labels &l = o.labels;
    const bool bySat = o.group == Group::Satellite;
    out += "<table width=\"100%\" cellspacing=\"0\">\n<thead>\n"
           "<tr><th class=\"group\" colspan=\"4\">";
    appendHtml(out, g.title);
    out += "</th></tr>\n<tr><th class=\"column number\" align=\"right\" width=\"9%\">";
    appendHtml(out, l.number);
    out += "</th><th class=\"column\">";
    appendHtml(out, l.name);
    out += bySat ? "</th><th class=\"column\" width=\"12%\">"
                 : "</th><th class=\"column\" width=\"30%\">";
    appendHtml(out, bySat ? l.type : l.satellite);
    out += "</th><th class=\"column\" width=\"16%\">";
    appendHtml(out, l.freeColumn);
    out += "</th></tr>\n</thead>\n<tbody>\n";
    for (const int r : g.rows) {
        const ProgRecord &p = db.progs[static_cast<std::size_t>(r)];
        out += "<tr><td class=\"number\" align=\"right\">";
        out += number(numbers[static_cast<std::size_t>(r)]);
        out += "</td><td>";
        appendHtml(out, share::programName(p));
        out += "</td><td>";
        if (bySat) {
            appendHtml(out, p.u8ProgType == kProgTypeTv ? l.tv : l.radio);
        } else {
            const int t = tpRows.row(p.u16TpIndex);
            const uint16_t sat = t < 0 ? 0xffff : db.tps[static_cast<std::size_t>(t)].u16SatIndex;
            if (sat < db.counts.iNumNet)
                appendHtml(out, gbk::toUtf8(fieldText(db.sats[sat].acName)));
        }
        out += "</td><td>";
        // The receiver descrambles a program that names a CA system only with a card.
        if (p.u16CaSystemId == 0)
            appendHtml(out, l.free);
        out += "</td></tr>\n";
    }
    // Space before the next group: Qt's rich text takes no margin on a table.
    out += "</tbody>\n</table>\n<p class=\"gap\">&#160;</p>\n";
}

} // namespace

std::string fill(const std::string &label, const std::string &one, const std::string &two)
{
    std::string out;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '%' && i + 1 < label.size() && (label[i + 1] == '1' || label[i + 1] == '2')) {
            out += label[i + 1] == '1' ? one : two;
            ++i;
        } else {
            out += label[i];
        }
    }
    return out;
}

bool groupFromName(const std::string &word, Group &group)
{
    if (word == "sat" || word == "type") {
        group = word == "sat" ? Group::Satellite : Group::Type;
        return true;
    }
    return false;
}

bool sortFromName(const std::string &word, Sort &sort)
{
    if (word == "number" || word == "name") {
        sort = word == "number" ? Sort::Number : Sort::Name;
        return true;
    }
    return false;
}

Guide makeGuide(const UserDb &db, const Options &options)
{
    const Labels &l = options.labels;
    const std::vector<int> numbers = share::listNumbers(db);
    const TpRows tpRows(db);

    // The groups in the order they print; a program without a satellite goes last.
    std::vector<GroupRows> groups;
    std::vector<std::size_t> satGroup;
    std::size_t noSatGroup = kNoSatellite;
    if (options.group == Group::Satellite) {
        satGroup.assign(static_cast<std::size_t>(db.counts.iNumNet), kNoSatellite);
    } else {
        groups.push_back({l.tv, {}});
        groups.push_back({l.radio, {}});
    }
    std::vector<std::pair<std::size_t, int>> placed;  // (group, row) in list order
    Guide guide;
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[static_cast<std::size_t>(r)];
        // The numbers stay the list's, which counts every program it shows.
        if (numbers[static_cast<std::size_t>(r)] == 0
            || (p.u8ProgType != kProgTypeTv && p.u8ProgType != kProgTypeRadio))
            continue;
        std::size_t group = 0;
        if (options.group == Group::Type) {
            group = p.u8ProgType == kProgTypeTv ? 0 : 1;
        } else {
            const int t = tpRows.row(p.u16TpIndex);
            const uint16_t sat = t < 0 ? 0xffff : db.tps[static_cast<std::size_t>(t)].u16SatIndex;
            group = sat < satGroup.size() ? satGroup[sat] : noSatGroup;
            if (group == kNoSatellite) {
                group = groups.size();
                groups.push_back({sat < satGroup.size() ? satelliteTitle(db.sats[sat])
                                                        : l.noSatellite,
                                  {}});
                (sat < satGroup.size() ? satGroup[sat] : noSatGroup) = group;
            }
        }
        groups[group].rows.push_back(r);
        ++guide.programs;
    }
    if (options.group == Group::Satellite) {
        // Satellites in table order, as the tree shows them; the programs without one last.
        std::vector<GroupRows> ordered;
        ordered.reserve(groups.size());
        for (const std::size_t g : satGroup) {
            if (g != kNoSatellite)
                ordered.push_back(std::move(groups[g]));
        }
        if (noSatGroup != kNoSatellite)
            ordered.push_back(std::move(groups[noSatGroup]));
        groups = std::move(ordered);
    }
    if (options.sort == Sort::Name) {
        for (GroupRows &g : groups) {
            const std::vector<int> order =
                columnOrder(db, g.rows, static_cast<int>(ProgColumn::ServiceName), false);
            std::vector<int> rows;
            rows.reserve(order.size());
            for (const int at : order)
                rows.push_back(g.rows[static_cast<std::size_t>(at)]);
            g.rows = std::move(rows);
        }
    }

    const std::string listName = share::fileNameText(options.listName);
    const std::string heading = fill(l.heading, listName);
    std::string &out = guide.html;
    out.reserve(static_cast<std::size_t>(guide.programs) * 120 + 4096);
    out += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    appendHtml(out, heading);
    out += "</title>\n";
    appendStyle(out, options);
    out += "</head>\n<body>\n<h1>";
    appendHtml(out, heading);
    out += "</h1>\n<p class=\"printed\">";
    appendHtml(out, fill(l.printed, options.date));
    out += " &#183; ";
    appendHtml(out, fill(guide.programs == 1 ? l.programsOne : l.programsMany,
                         number(guide.programs)));
    out += "</p>\n";
    for (const GroupRows &g : groups) {
        if (g.rows.empty())
            continue;
        appendGroup(out, db, options, g, numbers, tpRows);
        ++guide.groups;
    }
    out += "</body>\n</html>\n";
    return guide;
}

} // namespace guide
