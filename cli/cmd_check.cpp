/*
 * Loads one list file, lets check::checkLoaded examine it and prints the resulting report as text
 * or JSON. runCheck settles the arguments and the folder of public tables first, so a wrong word
 * or a missing named folder is refused before the list is read. The loader's result travels to the
 * checker together with the tables. Both writers walk the same report.problems in its order, and
 * the report alone then decides between exit status 0 and 2.
 */
#include "check.h"
#include "cli.h"
#include "dump_formats.h"
#include "tables.h"

#include <iostream>

namespace cli {

namespace {

constexpr const char *kUsage = "qvt-cli check FILE [--format text|json] [--tables DIR]";

constexpr const char *kHelp =
    "Usage: qvt-cli check FILE [--format text|json] [--tables DIR]\n"
    "\n"
    "Loads FILE as the editor opens it and lists every problem the receiver would have\n"
    "with it: errors break reception or the file's own rules, warnings are almost surely\n"
    "mistakes, notes are worth knowing. Rows count from 0, as in 'qvt-cli dump', in the\n"
    "messages too; the editor counts them from 1 and shows a program by its number in\n"
    "the program list. Records the loader had to drop from FILE are reported per table,\n"
    "without a row.\n"
    "\n"
    "  --format F   text (default): one line per problem,\n"
    "                 SEVERITY CODE TABLE ROW: MESSAGE\n"
    "               (no ROW for a problem of a whole table);\n"
    "               json: {\"problems\": [{\"code\", \"severity\", \"table\", \"row\",\n"
    "               \"field\", \"related\", \"message\"}], \"counts\": {\"error\",\n"
    "               \"warning\", \"note\"}}, with null for no row, field or related row\n"
    "  --tables DIR the public DVB-S transponder tables for the not-in-public-table note\n"
    "               (default /usr/share/dvb/dvb-s, from Debian's dtv-scan-tables; when\n"
    "               the default folder is missing there are no such notes)\n"
    "\n"
    "Exit status: 0 when there is no error (warnings and notes allowed), 2 when there is\n"
    "at least one error, 1 when FILE cannot be read or the arguments are wrong.\n";

// A negative row stands for "no row" and becomes null. The test is < 0 because row 0 is a real
// first record: jsonRow(-1) gives null, jsonRow(0) gives 0. It serves both the problem's own row
// and its related row.
std::string jsonRow(int row)
{
    return row < 0 ? std::string("null") : std::to_string(row);
}

void writeText(std::ostream &out, const check::Report &report)
{
    for (const check::Problem &p : report.problems) {
        out << check::severityName(p.severity) << ' ' << check::codeName(p.code) << ' '
            << dbTableName(p.table);
        // A problem of a whole table has a negative row; the number and the space before it are
        // then left out together, so the colon directly follows the table name.
        if (p.row >= 0)
            out << ' ' << p.row;
        out << ": " << p.message << '\n';
    }
}

// Each separator is written before its item, so no comma trails the last one. The flag first is
// still true after the loop when there were no problems, and the array then closes on the same
// line as []. The counts are taken from the report, not recounted here.
void writeJson(std::ostream &out, const check::Report &report)
{
    out << "{\n  \"problems\": [";
    bool first = true;
    for (const check::Problem &p : report.problems) {
        // p.field is tested before use: a problem not tied to one field yields a bare null, not a
        // quoted string.
        out << (first ? "\n" : ",\n") << "    {\"code\": " << jsonString(check::codeName(p.code))
            << ", \"severity\": " << jsonString(check::severityName(p.severity))
            << ", \"table\": " << jsonString(dbTableName(p.table))
            << ", \"row\": " << jsonRow(p.row)
            << ", \"field\": " << (p.field ? jsonString(p.field) : std::string("null"))
            << ", \"related\": " << jsonRow(p.relatedRow)
            << ", \"message\": " << jsonString(p.message) << "}";
        first = false;
    }
    out << (first ? "]" : "\n  ]") << ",\n  \"counts\": {\"error\": " << report.errors
        << ", \"warning\": " << report.warnings << ", \"note\": " << report.notes << "}\n}\n";
}

} // namespace

int runCheck(const std::vector<std::string> &words)
{
    const Args args("check", words, {"--format", "--tables"}, {});
    if (args.helpRequested()) {
        std::cout << kHelp;
        return 0;
    }
    args.expectPositional(1, 1, kUsage);
    const std::string format = args.value("--format", "text");
    if (format != "text" && format != "json")
        throw Failure("check: unknown format '" + format + "' (choose text or json)");

    // A folder named on the command line must be there; the default one is optional,
    // since the package that installs it is.
    PublicTables tables(args.value("--tables", kDvbSTableDir));
    // value() returns a folder in either case, so only has() can tell one the user named from the
    // default.
    if (args.has("--tables") && !tables.folder().ok())
        throw Failure("check: " + tables.folder().error);

    auto db = newDb();
    EditState es;
    const LoadResult load = loadOrFail(*db, es, args.positional()[0]);
    const check::Report report = check::checkLoaded(*db, load, tables.lookupFunction());

    if (format == "json")
        writeJson(std::cout, report);
    else
        writeText(std::cout, report);
    // Flushing pushes buffered output out now, so that a failed write, such as to a full disk,
    // shows in the stream's state. Without it the test below could pass and the command would
    // report success for a truncated report.
    std::cout.flush();
    if (!std::cout)
        throw Failure("check: cannot write to standard output");
    // Status 1 stays reserved for a Failure, whose default exit code it is, so a script can tell a
    // list with errors from a run that did not happen.
    return report.hasErrors() ? 2 : 0;
}

} // namespace cli
