#include "program_csv.h"

#include "dump_formats.h"
#include "queries.h"
#include "safesave.h"

#include <sstream>

namespace cli {

void writeProgramCsv(std::ostream &out, const UserDb &db, std::span<const int> rows)
{
    TableDump table{"programs", {}, {}};
    for (const Field &f : progFields(db, ProgRecord{}, 0))
        table.columns.emplace_back(f.name);
    table.rows.reserve(rows.size());
    for (const int r : rows) {
        if (r >= 0 && r < db.numProgs())
            table.rows.push_back(progFields(db, db.progs[r], r));
    }
    writeCsv(out, {table});
}

bool writeProgramCsvFile(const std::string &path, const UserDb &db, std::span<const int> rows,
                         std::string *error)
{
    auto fail = [&](const std::string &why) {
        if (error)
            *error = why;
        return false;
    };
    // Through the replace routine of every file written: complete and flushed before it
    // takes the target's place, and never over a folder, device, FIFO or socket.
    std::ostringstream out(std::ios::binary);
    writeProgramCsv(out, db, rows);
    const std::string text = std::move(out).str();
    const std::string failure =
        replaceFile(path, reinterpret_cast<const uint8_t *>(text.data()), text.size());
    if (!failure.empty())
        return fail(failure);
    return true;
}

std::vector<int> viewRows(const UserDb &db, const EditState &es)
{
    std::vector<int> rows;
    const ProgView view(db, es);
    for (int r = 0; r < db.numProgs(); ++r) {
        if (view.contains(db.progs[r]))
            rows.push_back(r);
    }
    return rows;
}

} // namespace cli
