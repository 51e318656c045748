/*
 * Reports how a list file was read. runInfo loads it through loadOrFail, takes what the file
 * claims from the LoadResult and what survived from the database's counts, and sets the two side
 * by side. The report grows in one string that is printed at the end, so a load that throws leaves
 * no partial report.
 */
#include "cli.h"

#include "filelimits.h"

#include <cstdio>
#include <iostream>

namespace cli {

namespace {

constexpr const char *kUsage = "qvt-cli info FILE";

constexpr const char *kHelp =
    "Usage: qvt-cli info FILE\n"
    "\n"
    "Loads FILE as the editor opens it and reports its header form, the counts as the\n"
    "file states them and as loaded, a count past what a file may hold, and the rows\n"
    "dropped while loading, with the reason.\n";

// Pads the label to 16 characters and right-aligns both values to 8, 37 characters with the
// newline. snprintf cuts at 79, so a very long label would lose the newline. Taking text lets the
// heading row use the same columns.
std::string countLine(const char *what, const std::string &stored, const std::string &loaded)
{
    char line[80];
    std::snprintf(line, sizeof line, "  %-16s %8s %8s\n", what, stored.c_str(), loaded.c_str());
    return line;
}

// The longest int32_t has 11 characters, which shifts the columns but still fits the buffer: 43
// characters with a label of up to 16.
std::string countLine(const char *what, int32_t stored, int32_t loaded)
{
    return countLine(what, std::to_string(stored), std::to_string(loaded));
}

} // namespace

int runInfo(const std::vector<std::string> &words)
{
    const Args args("info", words, {}, {});
    if (args.helpRequested()) {
        std::cout << kHelp;
        return 0;
    }
    args.expectPositional(1, 1, kUsage);
    const std::string &path = args.positional()[0];

    auto db = newDb();
    EditState es;
    const LoadResult r = loadOrFail(*db, es, path);
    const DbCounts &c = db->counts;

    std::string out;
    out += "file: " + path + "\n";
    out += "size: " + std::to_string(r.actualSize) + " bytes";
    // Only a surplus is mentioned: 1030 bytes where 1000 are expected adds "30 bytes after the
    // tables are ignored".
    if (r.actualSize > r.expectedSize)
        out += " (" + std::to_string(r.actualSize - r.expectedSize)
               + " bytes after the tables are ignored)";
    out += "\n";
    out += r.form == HeaderForm::DeadBeef
        ? "header: 0xDEADBEEF (16-byte header, counts at offset 16)\n"
        : "header: tagged (8-byte tag, counts at offset 8)\n";
    out += "counts:\n" + countLine("", "stored", "loaded");
    out += countLine("satellites", r.stored.iNumNet, c.iNumNet);
    out += countLine("transponders", r.stored.iNumTp, c.iNumTp);
    out += countLine("tv programs", r.stored.iNumTvProg, c.iNumTvProg);
    out += countLine("radio programs", r.stored.iNumRadioProg, c.iNumRadioProg);
    // The header's counts were within the limits, but the programs' types need not be.
    if (const std::string problem = fileLimitProblem(c); !problem.empty())
        out += "limits: " + problem + "\n";

    // The same six counters are listed one by one below, so a new drop reason has to be added in
    // both places for the total to match.
    const int dropped = r.droppedInvalidSats + r.droppedInvalidTps + r.droppedMissingSat
                        + r.droppedInvalidProgs + r.droppedMissingTp + r.droppedOddType;
    out += "dropped: " + std::to_string(dropped) + "\n";
    // Appends to out, so the reasons appear in the order of the calls. Reasons with a count of
    // zero are printed too.
    const auto drop = [&](const char *why, int n) {
        out += std::string("  ") + why + ": " + std::to_string(n) + "\n";
    };
    drop("invalid satellites", r.droppedInvalidSats);
    drop("invalid transponders", r.droppedInvalidTps);
    drop("transponders with a missing satellite", r.droppedMissingSat);
    drop("invalid programs", r.droppedInvalidProgs);
    drop("programs with a missing transponder", r.droppedMissingTp);
    drop("programs neither TV nor radio", r.droppedOddType);
    std::cout << out;
    return 0;
}

} // namespace cli
