#pragma once
// Where a satellite's transponders are refreshed from (tp_refresh.h): one public table
// file, or the <sat>s of a satellites.xml at the satellite's position. Both front ends
// name a source the same way and get the same entries and the same refusals.

#include "tp_import.h"

#include <string>
#include <vector>

struct RefreshSource
{
    std::string error;                  // why the source cannot be used (English clause)
    std::string name;                   // what it is, for the user: "Astra-19.2E",
                                        // "satellites.xml: Astra 1KR (19.2E)"
    std::vector<TableEntry> entries;
    std::vector<std::string> notes;     // entries skipped, with the reason
    bool ok() const { return error.empty(); }
};

// Whether path reads as a satellites.xml rather than a DVBv5 table: its name ends in
// ".xml", or its first character that is not blank is '<'.
bool isSatellitesXmlPath(const std::string &path);

// The entries of a public table for a satellite at position (tenths, positions.h). A
// table whose file name carries a position more than kSamePositionTenths away is refused:
// it is another satellite's.
RefreshSource refreshSourceFromTable(const std::string &path, int position);
// The entries of the file's <sat>s within kSamePositionTenths of position; none is an
// error that names the position.
RefreshSource refreshSourceFromSatellitesXml(const std::string &path, int position);
// Either of the two, by isSatellitesXmlPath; a table is first looked for by name in dir.
RefreshSource refreshSource(const std::string &nameOrPath, int position,
                            const std::string &dir);
