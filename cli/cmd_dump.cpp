/*
 * Loads one list file, turns the chosen tables into TableDump values of column names and rows, and
 * hands them to the writer for the chosen format. The columns and the rows of a table come from
 * the same field function, so they stay in step when a field is added. The search options narrow
 * the programs alone.
 */
#include "cli.h"
#include "dump_formats.h"
#include "name_codec.h"
#include "progsearch.h"
#include "record_fields.h"

#include <iostream>

namespace cli {

namespace {

constexpr const char *kUsage =
    "qvt-cli dump FILE [--table sat|tp|prog] [--format text|json|csv] [--find TEXT] [--free]";

constexpr const char *kHelp =
    "Usage: qvt-cli dump FILE [--table sat|tp|prog] [--format text|json|csv]\n"
    "                         [--find TEXT] [--free]\n"
    "\n"
    "Loads FILE as the editor opens it and prints every field of every kept record:\n"
    "names decoded from GBK to UTF-8, bit-packed bytes split into their named fields,\n"
    "reserved bits and bytes in hex, and each program's transponder labelled as the\n"
    "program list labels it.\n"
    "\n"
    "  --table T    only the satellites (sat), transponders (tp) or programs (prog);\n"
    "               all three by default\n"
    "  --format F   text (default), json (one object, one array per table) or csv\n"
    "               (a header row per table, tables separated by an empty line)\n"
    "  --find TEXT  only the programs the editor's find field shows for TEXT: the\n"
    "               name holds TEXT (ASCII letters in any case), or the service id,\n"
    "               TS id, a PID or the transponder frequency equals the number TEXT\n"
    "               spells\n"
    "  --free       only the programs without a CA system (CA system id 0), as the\n"
    "               editor's \"Free to air only\" filter shows them; with --find, the\n"
    "               programs that pass both\n";

// Keeps the names of a record's fields and drops their values. The callers pass a
// value-initialized record, not the first one of the list, so a table with no records still gets
// its header.
std::vector<std::string> columnsOf(const RecordFields &fields)
{
    std::vector<std::string> names;
    for (const Field &f : fields)
        names.emplace_back(f.name);
    return names;
}

TableDump satTable(const UserDb &db)
{
    TableDump t{"satellites", columnsOf(satFields(SatRecord{}, 0)), {}};
    // Only the first iNumNet entries are in use; the array itself has room for more.
    for (int i = 0; i < db.counts.iNumNet; ++i)
        t.rows.push_back(satFields(db.sats[i], i));
    return t;
}

TableDump tpTable(const UserDb &db)
{
    TableDump t{"transponders", columnsOf(tpFields(TpRecord{}, 0)), {}};
    for (int i = 0; i < db.counts.iNumTp; ++i)
        t.rows.push_back(tpFields(db.tps[i], i));
    return t;
}

// i is the row in the list, not the position in the output. When only programs 2 and 5 match, they
// are still numbered 2 and 5, which are the rows other commands expect. The matcher is built once,
// before the loop, and reused for each program.
TableDump progTable(const UserDb &db, const ProgSearch &search)
{
    TableDump t{"programs", columnsOf(progFields(db, ProgRecord{}, 0)), {}};
    const ProgMatcher matcher(db, search);
    for (int i = 0; i < db.numProgs(); ++i) {
        if (matcher.matches(db.progs[i]))
            t.rows.push_back(progFields(db, db.progs[i], i));
    }
    return t;
}

} // namespace

int runDump(const std::vector<std::string> &words)
{
    const Args args("dump", words, {"--table", "--format", "--find"}, {"--free"});
    if (args.helpRequested()) {
        std::cout << kHelp;
        return 0;
    }
    args.expectPositional(1, 1, kUsage);
    const std::string table = args.value("--table", "all");
    const std::string format = args.value("--format", "text");
    // "all" is the internal default but is also accepted when typed. The words are checked before
    // the file is loaded, so a mistyped one is refused at once.
    if (table != "all" && table != "sat" && table != "tp" && table != "prog")
        throw Failure("dump: unknown table '" + table + "' (choose sat, tp or prog)");
    if (format != "text" && format != "json" && format != "csv")
        throw Failure("dump: unknown format '" + format + "' (choose text, json or csv)");

    auto db = newDb();
    EditState es;
    loadOrFail(*db, es, args.positional()[0]);

    // The tables are collected in a fixed order of satellites, transponders, programs.
    std::vector<TableDump> tables;
    if (table == "all" || table == "sat")
        tables.push_back(satTable(*db));
    if (table == "all" || table == "tp")
        tables.push_back(tpTable(*db));
    // The search is built only when programs are printed, so --find and --free have no effect with
    // --table sat or tp. Without --find the search text is empty.
    if (table == "all" || table == "prog")
        tables.push_back(
            progTable(*db, searchFor(args.value("--find", ""), args.has("--free"))));

    if (format == "json")
        writeJson(std::cout, tables);
    else if (format == "csv")
        writeCsv(std::cout, tables);
    else
        writeText(std::cout, tables);
    // Buffered output has to leave before the stream is tested, or a failed write could still end
    // in exit status 0.
    std::cout.flush();
    if (!std::cout)
        throw Failure("dump: cannot write to standard output");
    return 0;
}

} // namespace cli
