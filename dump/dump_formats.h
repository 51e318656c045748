#pragma once
// The output formats of "qvt-cli dump".

#include "record_fields.h"

#include <ostream>
#include <string>
#include <vector>

namespace cli {

struct TableDump
{
    const char *key;            // "satellites", "transponders", "programs"
    std::vector<std::string> columns;
    std::vector<RecordFields> rows;
};

// One block per record, a field per line, coded numbers followed by their meaning.
void writeText(std::ostream &out, const std::vector<TableDump> &tables);
// One object whose members are the tables, each an array of records (objects).
void writeJson(std::ostream &out, const std::vector<TableDump> &tables);
// Per table a header row and a row per record (RFC 4180 quoting); tables are separated
// by an empty line.
void writeCsv(std::ostream &out, const std::vector<TableDump> &tables);

// A JSON string literal for UTF-8 text, quotes included.
std::string jsonString(const std::string &text);
// A CSV field, quoted only when it has to be.
std::string csvField(const std::string &text);

} // namespace cli
