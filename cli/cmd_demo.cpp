/*
 * Builds a demo list in a fresh database and saves it to the one path given, with --max passed
 * straight to makeDemoDb as its choice of size.
 */
#include "cli.h"

#include "demo.h"

#include <iostream>

namespace cli {

int runDemo(const std::vector<std::string> &words)
{
    const Args args("demo", words, {}, {"--max"});
    if (args.helpRequested()) {
        std::cout << "Usage: qvt-cli demo OUT [--max]\n"
                     "\n"
                     "Writes a demo channel list to OUT: a few real-looking satellites with\n"
                     "transponders and TV and radio programs, some named in Chinese.\n"
                     "\n"
                     "  --max   fill every table to capacity instead: 100 satellites,\n"
                     "          2500 transponders, 6500 TV and 1470 radio programs\n";
        return 0;
    }
    args.expectPositional(1, 1, "qvt-cli demo OUT [--max]");
    auto db = newDb();
    EditState es;
    makeDemoDb(*db, args.has("--max"));
    // keepVersions is left at its default of false, so an OUT replaced here is not kept as an
    // earlier version.
    writeOrFail(*db, es, args.positional()[0]);
    return 0;
}

} // namespace cli
