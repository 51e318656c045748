#pragma once
// satellites.xml, the transponder list receivers' communities publish: one <sat> per
// satellite with its name and position, one <transponder> per transponder under it.
//
//   <satellites>
//     <sat name="Astra 19.2E" flags="1" position="192">
//       <transponder frequency="11494000" symbol_rate="22000000" polarization="0"
//                    fec_inner="2" system="1" modulation="2"/>
//
// position is in tenths of a degree, west negative (the list's own unit, positions.h);
// frequency is in kHz and symbol_rate in symbols per second, as the DVBv5 tables give
// them, and they become the record's MHz and kS/s the same way (tables.h). The codes and
// what they become are written once, in satellites_xml.cpp. The file is outside data:
// its size is bounded, a malformed file is refused with the line and column of the fault,
// and a transponder whose attributes are missing or out of range is skipped with the
// reason, never guessed.
//
// The XML library is an outside one and optional: a build without it refuses every
// satellites.xml with satellitesXmlUnsupported(), and the rest works as before.

#include "tables.h"
#include "tp_import.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct XmlSat
{
    std::string name;                     // as the file gives it (UTF-8)
    std::optional<int> position;          // none when missing or out of range
    int line = 0;                         // where the <sat> starts
    std::vector<TableEntry> entries;      // usable transponders, in file order
    std::vector<SkippedEntry> skipped;    // the others, with the reason
};

struct SatellitesXml
{
    std::string error;                    // why the file gave nothing at all
    std::vector<XmlSat> sats;             // in file order; a repeated position is kept
    bool ok() const { return error.empty(); }
};

// Whether this build reads satellites.xml; when not, why (an English clause).
bool satellitesXmlSupported();
std::string satellitesXmlUnsupported();

// The files this reader takes, in bytes.
constexpr std::int64_t kMaxSatellitesXmlBytes = 16 << 20;

// Reads the text of a satellites.xml. Errors are English clauses without the file name:
// "line 4, column 7: start-end tags mismatch", "it has no <satellites> element".
SatellitesXml parseSatellitesXml(std::string_view text);
// Reads the file: a file that is missing, not a regular file or larger than
// kMaxSatellitesXmlBytes is refused with the reason, then as parseSatellitesXml.
SatellitesXml readSatellitesXml(const std::string &path);

// The satellites of the file within kSamePositionTenths of position, nearest first, their
// entries together: "files" names the <sat>s ("Astra 1KR/1L/1M/1N (19.2E)").
PositionTables satellitesXmlAt(const SatellitesXml &file, int position);
