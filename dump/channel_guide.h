#pragma once
// The channel guide to print: the list's TV and radio programs as one HTML page, with the
// number the receiver's list shows each of them under, its name, TV or radio, its
// satellite and whether it is free-to-air. "qvt-cli guide" writes this page as it is; the
// editor lays the same page out for its print preview, printer and PDF, so both give the
// same guide.
//
// Qt's rich text knows no CSS page counters, so the page itself carries no page numbers
// that Qt would show: a browser numbers its printed pages from the page's @page rule, the
// editor draws "Page N of M" under each page it prints.

#include "userdb.h"

#include <string>
#include <vector>

namespace guide {

enum class Group { Satellite, Type };
enum class Sort { Number, Name };

// The words of the page. qvt-cli prints them in English; the editor passes its
// translations. "%1" and "%2" stand for the values named in each comment.
struct Labels
{
    std::string heading = "Channel guide: %1";         // %1 the list's name
    std::string printed = "Printed %1";                // %1 the date
    std::string programsOne = "%1 program";            // %1 the count
    std::string programsMany = "%1 programs";
    std::string number = "No.";
    std::string name = "Name";
    std::string type = "Type";
    std::string satellite = "Satellite";
    std::string freeColumn = "Free-to-air";
    std::string free = "Free";                         // the mark of a free-to-air program
    std::string tv = "TV";
    std::string radio = "Radio";
    std::string noSatellite = "No satellite";          // a program whose transponder is gone
    std::string page = "Page %1 of %2";                // %1 this page, %2 the page count
};

struct Options
{
    std::string listName;  // the list's file name, for the heading and the title
    std::string date;      // as the header shows it ("YYYY-MM-DD")
    Group group = Group::Satellite;
    Sort sort = Sort::Number;
    bool large = false;    // larger print, for reading without glasses
    Labels labels;
};

struct Guide
{
    std::string html;
    int programs = 0;  // programs listed
    int groups = 0;    // satellites or types they are grouped under
};

// The TV and radio programs as a UTF-8 HTML page. Each group is a table of its own whose
// head (the group's name and the column titles) repeats on every page the group runs over.
// Grouped by satellite, the groups come in the satellites' order (the tree's), programs
// without a satellite last, and the rows give the type; grouped by type, TV comes before
// radio and the rows give the satellite. Within a group the rows are in list order, or by
// name in the list's own name order (Sort::Name; equal names in list order). Every text
// that comes from the list is escaped. A program a receiver does not list (neither TV nor
// radio) is left out.
Guide makeGuide(const UserDb &db, const Options &options);

// Options::group and Options::sort from the words qvt-cli takes ("sat", "type"; "number",
// "name"); false for another word.
bool groupFromName(const std::string &word, Group &group);
bool sortFromName(const std::string &word, Sort &sort);

// label with "%1" (and "%2") replaced by the values.
std::string fill(const std::string &label, const std::string &one, const std::string &two = {});

} // namespace guide
