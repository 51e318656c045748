/*
 * Exports chosen program rows as CSV, to a stream or to a file. Row indices, from viewRows or from
 * any other source, are turned into one "programs" table that writeCsv prints. The file variant
 * sends the same output to a temporary file first and renames it over the target as its last step,
 * so each earlier failure leaves the target as it was.
 */
#include "program_csv.h"

#include "dump_formats.h"
#include "queries.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace cli {

void writeProgramCsv(std::ostream &out, const UserDb &db, std::span<const int> rows)
{
    TableDump table{"programs", {}, {}};
    // A blank record supplies the column names, so the header is there even when rows is empty.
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
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path()
                                                                  : std::filesystem::path(".");
    // A hidden name beside the target; built by appending, which GCC 12 does not
    // misread as an overlapping copy.
    std::string hidden(".");
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string temp = (folder / hidden).string();
    // mkstemp overwrites the six X's in temp itself, so from here temp holds the real name. The
    // file shares the target's folder because rename cannot cross file systems.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return fail("cannot create a file in " + folder.string() + ": " + std::strerror(errno));
    ::close(fd);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        writeProgramCsv(out, db, rows);
        // Without the flush, an error in data still buffered, such as a full disk, would go
        // unnoticed by the test below.
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            return fail("writing the file failed");
        }
    }
    // mkstemp creates the file for its owner only. The umask can only be read by setting it, hence
    // the two calls; a mask of 022 gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temp.c_str(), 0666 & ~mask);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        // The reason is copied before std::remove, which may change errno.
        const std::string why = std::strerror(errno);
        std::remove(temp.c_str());
        return fail("cannot put the file in place: " + why);
    }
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
