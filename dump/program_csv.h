#pragma once
// Programs as CSV in the columns of "qvt-cli dump --table prog --format csv", for any set
// of program rows: the CLI's export and the editor's "Export Shown Programs..." use it, and
// such a file is also a reference list for apply-order.

#include "userdb.h"

#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace cli {

// The header row, then one row per program row given (in the order given; rows outside
// the rows in use are left out). Names are UTF-8; RFC 4180 quoting; CRLF line ends.
void writeProgramCsv(std::ostream &out, const UserDb &db, std::span<const int> rows);

// Writes the CSV to path through a temporary file in the same folder, renamed over the
// target only when complete. Returns false with an English clause in error on failure, the
// target untouched.
bool writeProgramCsvFile(const std::string &path, const UserDb &db, std::span<const int> rows,
                         std::string *error = nullptr);

// The rows of the program list's current view (type and filters of es), in table order.
std::vector<int> viewRows(const UserDb &db, const EditState &es);

} // namespace cli
