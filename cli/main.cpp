// qvt-cli: inspect, edit and generate receiver channel lists from the command line, with
// the same loader, record operations and writer as the editor.

#include "cli.h"

#include "diag.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

constexpr const char *kHelp =
    "Usage: qvt-cli [--verbose] COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  info FILE                 header form, counts, rows dropped while loading\n"
    "  dump FILE [--table T] [--format F]\n"
    "                            every field of every record (text, json or csv)\n"
    "  edit IN OUT [OP ...] [--no-versions]\n"
    "                            apply editor commands to IN and write OUT\n"
    "  demo OUT [--max]          write a demo channel list\n"
    "  check FILE [--format F]   problems the receiver would have with the list\n"
    "  diff A B [--format F]     records added, removed, changed and moved from A to B\n"
    "  tables [--near L] [--compare FILE]\n"
    "                            the public DVB-S transponder tables and their positions\n"
    "  export FILE OUT [--format dvbv5|csv|reference|m3u|xspf]\n"
    "                            a channel file for the Linux DVB tools, a CSV, a\n"
    "                            reference list to share, or a SAT>IP playlist\n"
    "  scanfile FILE [--format F]\n"
    "                            the services of a PC scan's channel file (text or json)\n"
    "  versions FILE [--restore N OUT]\n"
    "                            earlier versions of FILE that saves kept\n"
    "\n"
    "  --verbose                 also print the channel database's diagnostics on\n"
    "                            standard error\n"
    "  -v, --version             show the version and exit\n"
    "\n"
    "'qvt-cli COMMAND --help' describes each command. Exit status: 0 on success, 1 on\n"
    "any failure, with one line on standard error saying what was wrong (check and diff\n"
    "also use 2; see their help).\n";

int dispatch(std::vector<std::string> words)
{
    // --verbose is accepted anywhere before a "--".
    const auto end = std::find(words.begin(), words.end(), std::string("--"));
    const auto verboseEnd = std::remove(words.begin(), end, std::string("--verbose"));
    const bool verbose = verboseEnd != end;
    words.erase(verboseEnd, end);

    if (verbose) {
        setDiagSink([](std::string_view text) {
            std::fwrite(text.data(), 1, text.size(), stderr);
        });
    } else {
        // Standard output carries the command's result only.
        setDiagSink({});
    }

    if (words.empty())
        throw cli::Failure("no command given; try 'qvt-cli --help'");
    const std::string command = words.front();
    words.erase(words.begin());
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kHelp;
        return 0;
    }
    // The same form as the editor's "qvt (Velorin) 1.2.3", for scripts and packagers.
    if (command == "--version" || command == "-v") {
        std::cout << "qvt-cli (Velorin) " QVT_VERSION "\n";
        return 0;
    }
    if (command == "info")
        return cli::runInfo(words);
    if (command == "dump")
        return cli::runDump(words);
    if (command == "edit")
        return cli::runEdit(words);
    if (command == "demo")
        return cli::runDemo(words);
    if (command == "check")
        return cli::runCheck(words);
    if (command == "diff")
        return cli::runDiff(words);
    if (command == "tables")
        return cli::runTables(words);
    if (command == "export")
        return cli::runExport(words);
    if (command == "guide")
        return cli::runGuide(words);
    if (command == "scanfile")
        return cli::runScanfile(words);
    if (command == "versions")
        return cli::runVersions(words);
    throw cli::Failure("unknown command '" + command + "'; try 'qvt-cli --help'");
}

void reportFailure(std::string what)
{
    // One line, whatever a file name or a field held.
    std::replace(what.begin(), what.end(), '\n', ' ');
    std::replace(what.begin(), what.end(), '\r', ' ');
    std::cout.flush();
    std::fprintf(stderr, "qvt-cli: %s\n", what.c_str());
}

} // namespace

int main(int argc, char **argv)
{
#ifdef _WIN32
    // What scripts read is the same bytes as on Linux: "\n" line ends, UTF-8 names (the
    // program's code page is UTF-8, so argv arrives in it too); a console shows UTF-8.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
#endif
    try {
        return dispatch(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const cli::Failure &f) {
        reportFailure(f.what());
        return f.exitCode();
    } catch (const std::exception &e) {
        reportFailure(std::string("internal error: ") + e.what());
    }
    return 1;
}
