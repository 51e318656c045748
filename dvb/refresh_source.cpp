/*
 * Turns a table name or path into the transponder entries for one orbital position. refreshSource
 * resolves the name, then picks the XML or the table reader by extension or first visible
 * character. Both readers return early with error set and entries empty, so callers check ok()
 * first; single entries that cannot be used only add a note and do not fail the source.
 */
#include "refresh_source.h"

#include "positions.h"
#include "satellites_xml.h"
#include "sys.h"
#include "tables.h"

#include <cctype>
#include <fstream>

bool isSatellitesXmlPath(const std::string &path)
{
    if (path.size() >= 4) {
        std::string ext = path.substr(path.size() - 4);
        for (char &c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".xml")
            return true;
    }
    // A file that cannot be opened, or holds only blanks in its first 4096 bytes, gives false and
    // so goes to the table reader.
    std::ifstream in(path, std::ios::binary);
    char c = 0;
    for (int i = 0; i < 4096 && in.get(c); ++i) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            return c == '<';
    }
    return false;
}

RefreshSource refreshSourceFromTable(const std::string &path, int position)
{
    RefreshSource out;
    // The names as given (UTF-8), not through std::filesystem, which reads them in the
    // system's code page on Windows.
    const std::string name = sys::fileName(path);
    // The extra 1 drops the separator: "tables/Astra" gives 12 - 5 - 1 = 6 characters, "tables".
    const std::string folder =
        path.size() > name.size() ? path.substr(0, path.size() - name.size() - 1) : std::string();
    const TableFile file = tableFileFromName(folder, name);
    out.name = file.name;
    // A file name that carries no position is accepted unchecked.
    if (file.position && positionDistance(*file.position, position) > kSamePositionTenths) {
        out.error = "the table " + file.name + " is for " + positionText(*file.position)
                    + ", the satellite stands at " + positionText(position);
        return out;
    }
    TableRead read = readTableFile(path);
    if (!read.ok()) {
        out.error = "cannot read the table " + path + ": " + read.error;
        return out;
    }
    for (const SkippedEntry &s : read.skipped)
        out.notes.push_back(file.name + ": entry " + std::to_string(s.number) + " ["
                            + s.channel + "] skipped: " + s.reason);
    out.entries = std::move(read.entries);
    return out;
}

RefreshSource refreshSourceFromSatellitesXml(const std::string &path, int position)
{
    RefreshSource out;
    out.name = sys::fileName(path);
    const SatellitesXml file = readSatellitesXml(path);
    if (!file.ok()) {
        out.error = "cannot read " + path + ": " + file.error;
        return out;
    }
    PositionTables at = satellitesXmlAt(file, position);
    // Tests the satellites, not their entries: a <sat> in range whose transponders were all
    // skipped still succeeds, with entries empty and the reasons in notes.
    if (at.files.empty()) {
        out.error = "no <sat> of " + path + " stands within "
                    + std::to_string(kSamePositionTenths / 10) + "."
                    + std::to_string(kSamePositionTenths % 10) + " degrees of "
                    + positionText(position);
        return out;
    }
    std::string sats;
    // Names come nearest satellite first, as satellitesXmlAt sorts them, while the notes below
    // follow file order.
    for (const std::string &s : at.files)
        sats += (sats.empty() ? "" : ", ") + s;
    out.name += ": " + sats;
    for (const XmlSat &s : file.sats) {
        // Must stay the same test as in satellitesXmlAt, so that notes cover just the satellites
        // whose entries are taken.
        if (!s.position || positionDistance(*s.position, position) > kSamePositionTenths)
            continue;
        for (const SkippedEntry &k : s.skipped)
            out.notes.push_back(s.name + " (line " + std::to_string(s.line) + "): transponder "
                                + std::to_string(k.number) + " skipped: " + k.reason);
    }
    out.entries = std::move(at.entries);
    return out;
}

RefreshSource refreshSource(const std::string &nameOrPath, int position, const std::string &dir)
{
    const std::string path = resolveTableFile(nameOrPath, dir);
    // Judged on the resolved path, because the check may have to open the file.
    if (isSatellitesXmlPath(path))
        return refreshSourceFromSatellitesXml(path, position);
    return refreshSourceFromTable(path, position);
}
